"""The regional edition's opening story in four pictures, set among the city's own buildings and figures: a quiet
village, raiders on the ridge, the lord's army gathering, and the city grown strong."""

from forge import Svg, picture
from forge.draw import CREAM, GOLD, GRASS, INK, ORANGE, WHITE, box, clipped, dark, disc, flat, glow, graded, light, moved, polygon, sparkle
from forge.iso import Model
from forge.nodes import STAND
from Scene import _architecture as designs
from Scene._cast import HERO_LOOKS, SOLDIER_LOOKS, VILLAGER

WIDTH, HEIGHT = 800, 500
DENSITY = 2  # pixels a design point: a picture the size of a large window stays sharp
HORIZON = 300

DAWN = (("#F4B77A", "#FCE8C4"), "#8E8FA8", "#C9B7B0", GRASS)
DUSK = (("#3B2338", "#E8793A"), "#4A3642", ORANGE, "#6B5555")
NOON = (("#6DBDEB", "#DDF3F2"), "#6F9FA8", "#A9CDB8", GRASS)
GLORY = (("#E8A23C", "#FFF2C6"), "#A08A7A", "#F6DFA0", "#7DB356")


def built(design, x, y, scale, level=3):
    design(model := Model(), designs.Style(level, (level - 1) // 2))
    return moved(model.still(), x, y, scale)


def figure(look, x, y, scale, facing=30):
    return glow(x, y, 40 * scale, INK, 0.35, 12 * scale) + moved(look.pose(facing, STAND, 0).markup(), x, y, scale)


def mountain(colour, peaks, x, height):
    top, foot = HORIZON - height, height * 1.2
    cap = polygon(x, top, x + 40, top + 36, x + 16, top + 30, x + 2, top + 48, x - 14, top + 30, x - 40, top + 36)
    return (flat(polygon(x - foot, HORIZON, x, top, x + foot, HORIZON), colour)
            + flat(polygon(x, top, x + foot, HORIZON, x + 26, HORIZON), dark(colour, 0.14)) + flat(cap, peaks))


def story(path, land, subject, sun=(640, 90)):
    """A picture that covers the whole window, so it has no frame; its edges may be cut off on a window of
    another shape, and nothing that tells the story lies near them."""
    sky, hills, peaks, ground = land
    backdrop = (graded(box(0, 0, WIDTH, HORIZON), *sky) + glow(*sun, 110, CREAM, 0.8)
                + "".join(mountain(hills, peaks, *peak) for peak in ((380, 190), (120, 220), (690, 170)))
                + flat(disc(150, 380, 420, 120), dark(ground, 0.12))
                + graded(disc(520, 470, 620, 190), light(ground, 0.15), dark(ground, 0.15)))
    trees = "".join(built(designs.oak, *place) for place in ((60, 330, 0.7), (750, 340, 0.75), (40, 440, 1), (770, 460, 0.95)))
    picture(path, Svg(WIDTH * DENSITY, HEIGHT * DENSITY, clipped(box(0, 0, WIDTH, HEIGHT), backdrop + trees + subject),
                      (0, 0, WIDTH, HEIGHT)))


# A quiet village at dawn.
story("ui/res/halvex/cartoon/1.png", DAWN,
      built(designs.centre, 400, 370, 1.0, 1) + built(designs.gold_mine, 230, 400, 0.8, 1)
      + figure(VILLAGER, 560, 430, 1.3), sun=(200, 110))
# Raiders gather on the ridge at dusk.
story("ui/res/halvex/cartoon/2.png", DUSK,
      glow(400, 300, 260, ORANGE, 0.35, 70) + figure(SOLDIER_LOOKS["raider"], 290, 360, 1.5)
      + figure(SOLDIER_LOOKS["raider"], 520, 350, 1.5, 20) + figure(SOLDIER_LOOKS["sapper"], 400, 400, 1.7)
      + figure(SOLDIER_LOOKS["ironclad"], 640, 420, 1.6, 20), sun=(400, 250))
# The lord's army musters before the barracks.
story("ui/res/halvex/cartoon/3.png", NOON,
      built(designs.barracks, 230, 360, 0.95, 3) + figure(SOLDIER_LOOKS["footman"], 420, 400, 1.5)
      + figure(SOLDIER_LOOKS["archer"], 520, 380, 1.5) + figure(HERO_LOOKS["kessa"], 470, 460, 1.3)
      + figure(SOLDIER_LOOKS["footman"], 620, 420, 1.5))
# The city stands, grown strong.
story("ui/res/halvex/cartoon/4.png", GLORY,
      built(designs.centre, 400, 380, 1.1, 5) + built(designs.arrow_tower, 220, 380, 0.85, 5)
      + built(designs.magic_tower, 590, 390, 0.85, 5) + figure(HERO_LOOKS["aldric"], 400, 470, 1.2)
      + "".join(sparkle(x, y, 14, WHITE) for x, y in ((300, 160), (520, 130), (680, 210), (150, 220))), sun=(400, 120))

picture("ui/res/guide/cartoon_backdrop.png", Svg(64, 64, graded(box(0, 0, 64, 64), "#2F3A48", "#1A212B")))
picture("ui/res/guide/cartoon_cover.png", Svg(8, 8, flat(box(0, 0, 8, 8), "#0D1117")))
