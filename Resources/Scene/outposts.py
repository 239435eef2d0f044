"""What stands on the battle and mode maps: banners, torches, camps, farm things and the marks of line-up zones.
Node ids 25400 to 25449, and the marks that the team and sand-table scenes ask for by number."""

from forge import nodes
from forge.draw import *
from forge.icons import art
from forge.nodes import canvas
from Scene.effects import flame, frames
from Scene.landmarks import pennant, shade, tent

CELL_WIDTH, CELL_HEIGHT = 64, 32


def diamond(width, height):
    return polygon(-width / 2, 0, 0, -height / 2, width / 2, 0, 0, height / 2)


def standard(colour, emblem=None):
    """A tall war banner on a cross-bar, with an emblem of the icon library."""
    cloth = "M-46 -236H46V-112L0 -84L-46 -112Z"
    badge = moved(art(emblem), -30, -206, 0.6) if emblem else flat(star(0, -170, 26), GOLD)
    return (shade(60) + rod("M0 4V-262", WOOD, 10) + rod("M-54 -238H54", WOOD, 7) + solid(cloth, colour, 6, 4)
            + stroke("M-40 -226H40", light(colour, 0.3), 4) + badge + solid(disc(0, -268, 11), GOLD, 3, 3))


def furled(colour):
    return shade(40) + rod("M0 4V-262", WOOD, 10) + solid("M-9 -250H9V-120Q0 -110 -9 -120Z", colour, 4, 3) + solid(disc(0, -268, 11), GOLD, 3, 3)


def torch(phase):
    post = shade(30) + rod("M0 6V-118", TIMBER, 9) + solid("M-16 -130H16L10 -112H-10Z", IRON, 3, 3)
    return canvas(post + moved(flame(phase).drawing.body, 0, -126), -34, -190, 40, 20)


def haystack():
    straw = stroke("M-40 -20Q-20 -40 0 -22M6 -40Q24 -56 40 -30M-26 -54Q-8 -70 10 -58", dark(YELLOW, 0.35), 4)
    return canvas(shade(70) + solid("M-66 0Q-70 -70 0 -86Q70 -70 66 0Q0 14 -66 0Z", mix(YELLOW, EARTH, 0.45), 8, 4, straw),
                  -80, -96, 90, 30)


def well():
    rim = solid(disc(0, -26, 48, 24), STONE, 6, 4) + flat(disc(0, -30, 34, 15), "#2A3B4A")
    frame = rod("M-40 -26V-120M40 -26V-120", TIMBER, 9) + rod("M-44 -116H44", WOOD, 6)
    return canvas(shade(64) + solid(box(-48, -28, 96, 34, 8), STONE, 5, 4) + rim + frame
                  + solid(polygon(-62, -112, 0, -152, 62, -112), ROOF_RED, 6, 4) + rod("M0 -112V-62", IRON, 3, 1.5), -70, -160, 80, 30)


def rocks():
    return canvas(shade(70) + solid(polygon(-64, 0, -50, -42, -12, -58, 18, -30, 10, 4), STONE, 8, 4)
                  + solid(polygon(4, 6, 16, -30, 46, -40, 70, -8, 56, 10), dark(STONE, 0.1), 7, 4)
                  + flat(disc(-70, 6, 12, 6) + disc(76, 8, 10, 5), dark(GRASS, 0.1)), -86, -70, 90, 24)


def signpost():
    boards = solid(polygon(-62, -118, 44, -118, 62, -104, 44, -90, -62, -90), WOOD, 5, 3) + solid(polygon(58, -78, -48, -78, -66, -64, -48, -50, 58, -50), WOOD, 5, 3)
    return canvas(shade(36) + rod("M0 6V-130", TIMBER, 10) + boards, -72, -140, 72, 20)


def log_pile():
    ends = "".join(solid(disc(x, y, 18), WOOD, 3, 3) + stroke(disc(x, y, 9), dark(WOOD), 2) for x, y in ((-36, -18), (0, -18), (36, -18), (-18, -48), (18, -48)))
    return canvas(shade(70) + solid(box(-58, -66, 100, 66, 18), TIMBER, 6, 4) + ends, -72, -74, 80, 26)


def crowd_stand(colours):
    """Wooden tiers with onlookers, for the edge of the arena."""
    tiers = "".join(solid(box(-150 + 14 * row, -34 - 36 * row, 300 - 28 * row, 38, 4), WOOD, 5, 3) for row in range(3))
    heads = "".join(solid(disc(-128 + 14 * row + 30 * seat, -46 - 36 * row, 12), colours[(seat + row) % len(colours)], 3, 2)
                    for row in range(3) for seat in range(9 - row))
    poles = rod("M-156 0V-190M156 0V-190", TIMBER, 8)
    return canvas(shade(170) + poles + solid("M-170 -186H170L150 -150H-150Z", ROOF_RED, 6, 4) + tiers + heads, -180, -200, 190, 40)


def zone(colour, cells):
    ground = diamond(cells * CELL_WIDTH, cells * CELL_HEIGHT)
    return canvas(flat(ground, colour, 0.22) + stroke(ground, colour, 6, 0.9) + stroke(diamond(cells * CELL_WIDTH - 26, cells * CELL_HEIGHT - 13), WHITE, 3, 0.5),
                  -cells * CELL_WIDTH // 2 - 6, -cells * CELL_HEIGHT // 2 - 6, cells * CELL_WIDTH // 2 + 6, cells * CELL_HEIGHT // 2 + 6)


def position_mark():
    """Where a member's base may stand in the team room."""
    plate = disc(0, 0, 92, 46)
    return canvas(flat(plate, INK, 0.25) + stroke(plate, GOLD, 6) + moved(pennant(BLUE), -4, -10, 0.5), -100, -140, 100, 52)


def step_mark():
    return canvas(flat(disc(0, 0, 14, 7), INK, 0.3) + solid(disc(0, -4, 10, 6), GOLD, 2, 2), -16, -12, 16, 10)


ZONE_CELLS = 4
TERRAIN_LOOKS = ((RED, "attack"), (GREEN, "heart"), (SKY, "wing"), (PURPLE, "bolt"))

BLUE_BANNER = nodes.still(25400, canvas(standard(ROOF_BLUE), -70, -290, 80, 20))
RED_BANNER = nodes.still(25401, canvas(standard(ROOF_RED), -70, -290, 80, 20))
# The home banners are furled, in status 4, while a battle is fought on the home map.
HOME_BANNERS = nodes.still(25402, {0: canvas(standard(GOLD, "shield"), -70, -290, 80, 20), 4: canvas(furled(GOLD), -70, -290, 80, 20)})
TORCH = nodes.animation(25403, frames(torch, 6), delay=80)
# A territory battlefield shows the ground whose bonus its guild chose: status = the bonus number - 1.
TERRAIN_STANDARD = nodes.still(25404, {status: canvas(standard(colour, emblem), -70, -290, 80, 20)
                                       for status, (colour, emblem) in enumerate(TERRAIN_LOOKS)})
CAMP = nodes.still(25405, canvas("".join(moved(tent(colour), x, y, size) for colour, (x, y, size) in zip((CREAM, ROOF_RED), ((0, -30, 0.9), (150, 40, 0.7)))), -120, -220, 240, 70))
HAYSTACK = nodes.still(25406, haystack())
WELL = nodes.still(25407, well())
ROCKS = nodes.still(25408, rocks())
SIGNPOST = nodes.still(25409, signpost())
LOG_PILE = nodes.still(25410, log_pile())
STAND = nodes.still(25411, crowd_stand((RED, BLUE, GOLD, GREEN, CREAM)))
ATTACK_ZONE = nodes.still(25420, zone(BLUE, ZONE_CELLS))
DEFENCE_ZONE = nodes.still(25421, zone(RED, ZONE_CELLS))
TEAM_POSITION = nodes.still(20344, position_mark())
PATH_STEP = nodes.still(2014, step_mark())
