"""The health and rage bars over units in battle, drawn at twice the size at which they show."""

from forge import Svg, picture
from forge.draw import BLUE, CREAM, GOLD, GREEN, INK, RED, SLATE, YELLOW, box, dark, disc, flat, graded, light, solid, stroke


def bar(name, body, width=160, height=24):
    picture(f"ui/res/pro3/{name}.png.pvr.ccz", Svg(width, height, body))


def fill(outline, colour):
    return graded(outline, light(colour, 0.45), colour, dark(colour, 0.2))


for name, colour in dict(pro_hero=GREEN, pro_hero_enemy=RED, pro_hero_yellow=YELLOW, pro_hero_power=BLUE,
                         pro_hero_power_yellow=CREAM).items():
    bar(name, fill(box(0, 2, 160, 20, 5), colour))

# A soldier's frame is drawn over its fill.
_SLOT = box(3, 6, 154, 12, 5)
bar("pro_soldier", fill(_SLOT, GREEN))
bar("pro_soldier_enemy", fill(_SLOT, RED))
bar("pro_soldier_bkg", flat(_SLOT, INK, 0.25) + stroke(_SLOT, INK, 3.5))

bar("pro_hero_bkg", flat(box(40, 3, 180, 42, 8), SLATE, 0.9) + stroke(box(40, 3, 179, 42, 8), INK, 3)
    + solid(disc(26, 26, 24), GOLD, 2, 2.5) + flat(disc(26, 26, 18), SLATE), 221, 53)
