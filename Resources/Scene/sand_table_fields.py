"""What stands on the cells of the sand table: the essence well, the ember vein, the event cache, the four function
buildings, the ring under the hero team, the treasure chest and the rune stone of an advanced event. Each field has
status 0 within reach and status 1 greyed, out of reach. Node ids 20312 to 20338, as the plot table names them."""

from forge import nodes
from forge.draw import *
from forge.nodes import canvas
from Scene.landmarks import pennant, shade, tent

LEFT, TOP, RIGHT, BOTTOM = -120, -230, 120, 50


def reach_looks(body):
    """Status 0 as drawn, status 1 greyed for a cell out of reach."""
    return {0: canvas(body, LEFT, TOP, RIGHT, BOTTOM), 1: canvas(greyed(body), LEFT, TOP, RIGHT, BOTTOM)}


def crystal(x, y, size, colour):
    shard = polygon(x, y - 60 * size, x + 18 * size, y - 20 * size, x, y, x - 18 * size, y - 20 * size)
    return solid(shard, colour, 3, 3, stroke(f"M{x} {y - 56 * size}V{y - 4 * size}", light(colour, 0.5), 2))


def essence_well():
    ring = disc(0, -10, 70, 30)
    water = disc(0, -16, 52, 20)
    return (shade(86) + solid(ring, STONE, 14, 4) + graded(water, light(SKY, 0.2), BLUE) + stroke(water, dark(BLUE), 3)
            + rod("M-58 -12V-110", TIMBER, 9) + rod("M58 -12V-110", TIMBER, 9) + solid(polygon(-74, -110, 0, -150, 74, -110), ROOF_BLUE, 6, 4)
            + crystal(0, -22, 1.1, BLUE) + crystal(-26, -14, 0.6, SKY) + crystal(28, -16, 0.7, SKY) + glow(0, -50, 40, SKY, 0.35))


def ember_vein():
    rock = "M-90 0Q-96 -60 -40 -84Q10 -110 60 -70Q98 -40 88 0Q0 26 -90 0Z"
    return (shade(96) + solid(rock, dark(STONE, 0.2), 10, 4) + crystal(-30, -40, 0.9, RED) + crystal(12, -58, 1.2, ORANGE)
            + crystal(46, -30, 0.7, RED) + glow(10, -70, 46, ORANGE, 0.3) + moved(pennant(ROOF_RED), 70, -60, 0.5))


def event_cache():
    crate = box(-56, -78, 112, 74, 8)
    lid = box(-62, -92, 124, 20, 6)
    return (shade(74) + solid(crate, WOOD, 8, 4, stroke("M-56 -42H56M-20 -78V-4M20 -78V-4", dark(WOOD), 4))
            + solid(lid, dark(WOOD, 0.1), 4, 3) + solid(disc(0, -60, 14), GOLD, 3, 3)
            + lettering("?", 0, -122, 46, GOLD) + sparkle(-40, -110, 10) + sparkle(44, -100, 8))


def function_building(roof, emblem):
    hall = box(-70, -110, 140, 110, 4)
    return (shade(100) + solid(hall, PARCHMENT, 10, 4, stroke("M-70 -56H70", dark(PARCHMENT), 3))
            + solid(polygon(-86, -108, 0, -180, 86, -108), roof, 8, 4) + solid(box(-18, -54, 36, 54, 16), dark(TIMBER), 3, 3)
            + solid(disc(0, -140, 18), GOLD, 3, 3) + emblem)


FUNCTIONS = (
    (ROOF_RED, flat(star(0, -140, 12), INK, 0.6)),
    (ROOF_BLUE, rod("M-8 -130L8 -150", IRON, 5)),
    (mix(GREEN, EARTH, 0.3), flat(disc(0, -140, 8), GEM)),
    (CRYSTAL, flat(star(0, -140, 12, 0.45, 4), WHITE, 0.8)),
)


def team_ring():
    ring = disc(0, 0, 90, 40)
    return canvas(flat(ring, GOLD, 0.25) + stroke(ring, GOLD, 6, 0.9) + stroke(disc(0, 0, 74, 32), light(GOLD), 3, 0.6), -100, -50, 100, 50)


def treasure_chest():
    body = box(-64, -70, 128, 70, 6)
    lid = "M-66 -70Q0 -130 66 -70Z"
    return canvas(shade(80) + solid(body, dark(ROOF_RED, 0.1), 8, 4, stroke("M-64 -36H64", GOLD, 6))
                  + solid(lid, ROOF_RED, 5, 4, stroke("M-30 -90Q0 -104 30 -90", GOLD, 5)) + solid(box(-12, -60, 24, 28, 4), GOLD, 3, 3)
                  + glow(0, -80, 60, YELLOW, 0.3) + sparkle(-44, -112, 10) + sparkle(50, -96, 8), LEFT, TOP, RIGHT, BOTTOM)


def rune_stone():
    stone = "M-44 0L-52 -120Q0 -160 52 -120L44 0Q0 14 -44 0Z"
    return canvas(shade(60) + solid(stone, STONE, 8, 4) + lettering("!", 0, -52, 64, light(GEM, 0.3), edge=dark(GEM, 0.4))
                  + glow(0, -80, 64, GEM, 0.35), LEFT, TOP, RIGHT, BOTTOM)


ESSENCE_WELL = nodes.still(20312, reach_looks(essence_well()))
EMBER_VEIN = nodes.still(20313, reach_looks(ember_vein()))
EVENT_CACHE = nodes.still(20314, reach_looks(event_cache()))
FUNCTION_BUILDINGS = [nodes.still(20316 + index, reach_looks(function_building(roof, emblem)))
                      for index, (roof, emblem) in enumerate(FUNCTIONS)]
TEAM_RING = nodes.still(20328, team_ring())
TREASURE_CHEST = nodes.still(20337, treasure_chest())
RUNE_STONE = nodes.still(20338, rune_stone())
