"""The territory war's map file, from the map of `_territory_map`."""

from forge import E, file
from Tables._territory_map import NODES, PATHS

file("zt_data/Judian_map.xml", E("Map",
     E("Block", [E("Hold", ID=node["id"], X=node["x"], Y=node["y"], Lv=node["level"]) for node in sorted(NODES.values(), key=lambda node: node["id"])]),
     E("Line", [E("Path", [E("Point", XX=x, YY=y) for x, y in points], Id0=a, Id1=b) for a, b, points in PATHS])))
