"""The territory war's map file, from the map of `_territory_map`, with the buffs that each stronghold level gives.

The game reads only the "Block" and "Line" elements; "Buffs" is the server's, which sends it as the buff pairs of
the war map: for each level, the buff of those who fight on such a node (none on a level-1 outpost) and the buff that
its holders earn, both rows of "FortBuff.xml", whose terrain of the same level they are."""

from forge import E, file
from Tables._territory_map import NODES, PATHS
from Tables.guild import STRONGHOLD_LEVELS, TERRAINS

assert len(TERRAINS) == STRONGHOLD_LEVELS, "one terrain buff for each stronghold level"

file("zt_data/Judian_map.xml", E("Map",
     E("Block", [E("Hold", ID=node["id"], X=node["x"], Y=node["y"], Lv=node["level"])
                 for node in sorted(NODES.values(), key=lambda node: node["id"])]),
     E("Line", [E("Path", [E("Point", XX=x, YY=y) for x, y in points], Id0=a, Id1=b) for a, b, points in PATHS]),
     E("Buffs", [E("Buff", Lv=level, First=0 if level == 1 else level, Second=level)
                 for level in range(1, STRONGHOLD_LEVELS + 1)])))
