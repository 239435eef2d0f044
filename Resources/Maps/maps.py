"""The home map, which attacks are fought on too, and the dungeons' map."""

from forge.draw import GRASS
from Maps._land import FLYING, SORTED, Land
from Scene.landmarks import BIRD, BULLETIN_BOARD, CARAVAN, MONSTER_CAMP, SAND_TABLE_GATE, TEAM_CAMP
from Scene.outposts import HAYSTACK, HOME_BANNERS, LOG_PILE, ROCKS, SIGNPOST, WELL
from Scene.wayside import BRAZIER


def home():
    # The market stands just off the building ground below the keep, so that the town's first view takes it in. The
    # other sites stand wholly out of that view in every window, from 800 x 600 to 1920 x 1080: nearer, they showed
    # half under the display's columns and buttons.
    camp, board, allies, gate, market = sites = (-1900, 1200), (-800, -2120), (1900, -960), (2050, 900), (-1300, -1165)
    land = Land("home", 6800, 5100, GRASS, "#3F8B3C")
    land.meadow()
    for x, y in sites:
        land.clearing(x, y, 520)
    land.pond(760, -1640, 560)
    land.clearing(0, 1700, 420)
    land.forest()
    # The scenes know the first six by their place in this list, and the signpost (the ninth), and hide the thirteenth
    # in battle.
    landmarks = [(MONSTER_CAMP, camp, SORTED), (SAND_TABLE_GATE, gate, SORTED), (BULLETIN_BOARD, board, SORTED),
                 (TEAM_CAMP, allies, SORTED), (BIRD, (-3399, -2549), FLYING), (CARAVAN, market, SORTED)]
    wayside = [(HAYSTACK, (-2250, 420), SORTED), (WELL, (-200, 1750), SORTED), (SIGNPOST, (1250, -900), SORTED),
               (LOG_PILE, (2500, -250), SORTED), (ROCKS, (-1950, -900), SORTED), (BRAZIER, (200, 1640), SORTED)]
    return land.write(sites, landmarks + wayside + [(HOME_BANNERS, (0, 1780), SORTED)], number=7)


def wilds():
    land = Land("wilds", 6800, 5100, "#8FA04E", "#A8742E")
    land.meadow()
    land.pond(-1900, -1150, 520)
    land.forest()
    return land.write(number=5)


home()
wilds()
