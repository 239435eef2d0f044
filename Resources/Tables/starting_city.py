"""The city that the server gives to a new account. Places are the upper corners of the outer footprints, in cells."""

from forge import E, table
from Tables._roster import BUILDINGS

# The town stands left of the ground's middle, towards the caravan, and its springs and vaults keep to its left: the
# first view frames the Keep, the Treasury and the caravan, and in every window what it shows of the town and the wilds
# stands clear of the display's columns and bars, or wholly out of the window.
# Without a store, a city can hold none of that resource.
TOWN = (
    ("centre", 38, 50), ("barracks", 36, 66), ("gold_mine", 26, 54), ("crystal_mine", 26, 62),
    ("gold_store", 28, 46), ("crystal_store", 34, 40), ("watchtower", 50, 50), ("hero_site", 50, 60),
    ("flower_bed", 38, 60), ("flower_bed", 44, 60),
)

# A ring around the Keep, with a gate between the flower beds.
RING_X, RING_Y = range(36, 48, 2), range(48, 60, 2)
GATE = ((40, 58), (42, 58))
WALLS = [("wall", x, y) for x in RING_X for y in RING_Y
         if (x in (RING_X[0], RING_X[-1]) or y in (RING_Y[0], RING_Y[-1])) and (x, y) not in GATE]

WILDS = (
    ("oak", 14, 16), ("pine", 18, 10), ("pine", 10, 22), ("bush", 20, 18), ("boulder", 42, 8), ("bush", 48, 14),
    ("pine", 62, 14), ("oak", 66, 20), ("pine", 70, 14), ("bush", 62, 26), ("boulder", 72, 38), ("oak", 64, 66),
    ("bush", 62, 62), ("pine", 68, 58), ("boulder", 46, 70), ("oak", 20, 62), ("pine", 14, 66), ("bush", 22, 68),
    ("oak", 12, 52), ("bush", 16, 48),
)


def place(key, x, y):
    building = BUILDINGS[key]
    return E("Building", Id=building.id, X=x + building.road, Y=y + building.road)


table("StartingCity.xml", [place(*entry) for entry in (*TOWN, *WALLS, *WILDS)])
