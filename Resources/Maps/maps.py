"""The maps, and their list."""

from forge import E, file
from forge.draw import GRASS
from Maps._land import TILE_GRID, Land
from Scene.landmarks import BIRD, BULLETIN_BOARD, CARAVAN, MONSTER_CAMP, SAND_TABLE_GATE, TEAM_CAMP

SORTED, FLYING = 1, 2


def home():
    camp, board, allies, gate, market = sites = (-1900, 900), (-800, -1420), (1900, -960), (1900, 900), (-1950, -900)
    land = Land("home", 6800, 5100, GRASS, "#3F8B3C")
    land.meadow()
    for x, y in sites:
        land.clearing(x, y, 520)
    land.pond(760, -1640, 560)
    land.forest()
    return land.write(sites, [(MONSTER_CAMP, camp, SORTED), (SAND_TABLE_GATE, gate, SORTED), (BULLETIN_BOARD, board, SORTED),
                              (TEAM_CAMP, allies, SORTED), (BIRD, (-3399, -2549), FLYING), (CARAVAN, market, SORTED)])


def wilds():
    land = Land("wilds", 6800, 5100, "#8FA04E", "#A8742E")
    land.meadow()
    land.pond(-1900, -1150, 520)
    land.forest()
    return land.write()


file("xml/map/MapList.xml", E("MapList", E("Maps", *(
    E("Map", Id=number, Type=TILE_GRID, Name=make.__name__, FileName=make()) for number, make in ((5, wilds), (7, home))))))
