"""The city that the server gives to a new account. Places are the upper corners of the outer footprints, in cells."""

from forge import E, table
from Tables._roster import BUILDINGS

# Without a store, a city can hold none of that resource.
TOWN = (
    ("centre", 38, 38), ("barracks", 36, 54), ("gold_mine", 26, 42), ("crystal_mine", 42, 26),
    ("gold_store", 28, 34), ("crystal_store", 34, 28), ("watchtower", 50, 38), ("hero_site", 50, 48),
    ("flower_bed", 38, 48), ("flower_bed", 44, 48),
)

# A ring around the Keep, with a gate between the flower beds.
RING = range(36, 48, 2)
GATE = ((40, 46), (42, 46))
WALLS = [("wall", x, y) for x in RING for y in RING if {x, y} & {RING[0], RING[-1]} and (x, y) not in GATE]

WILDS = (
    ("oak", 14, 16), ("pine", 18, 12), ("pine", 10, 22), ("bush", 20, 18), ("boulder", 40, 12), ("bush", 46, 14),
    ("pine", 62, 14), ("oak", 66, 20), ("pine", 70, 14), ("bush", 62, 26), ("boulder", 68, 42), ("oak", 66, 64),
    ("bush", 62, 62), ("pine", 72, 60), ("boulder", 46, 70), ("oak", 20, 62), ("pine", 14, 66), ("bush", 26, 60),
    ("oak", 12, 42), ("bush", 16, 48),
)


def place(key, x, y):
    building = BUILDINGS[key]
    return E("Building", Id=building.id, X=x + building.road, Y=y + building.road)


table("StartingCity.xml", [place(*entry) for entry in (*TOWN, *WALLS, *WILDS)])
