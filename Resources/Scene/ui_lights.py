"""The lights of the screens that are not centred on a control or run round it: a flash, a sweep, badge glints and
the little lights that loop around a card. Node ids 25480 to 25489."""

import math

from forge import Svg, nodes, picture, script
from forge.draw import CREAM, GOLD, WHITE, YELLOW, faded, flat, glow, polygon, sparkle, star
from forge.nodes import ADDITIVE
from Scene._ui_effects import lasting, lights, shown, stepped, sweep
from Scene.effects import frames, square

LIGHT = 25480


def burst(size):
    return square(90, glow(0, 0, 88, YELLOW, 0.8) + flat(star(0, 0, 80 * size, 0.35, 10), CREAM, 0.8) + sparkle(0, 0, 40, WHITE))


def glint(phase):
    """A star that opens and closes."""
    size = math.sin(math.pi * phase)
    return square(36, faded(glow(0, 0, 34, GOLD, 0.7) + sparkle(0, 0, 6 + 26 * size, WHITE), 0.4 + 0.6 * size))


def streak():
    """A slanted band of light; drawn across, since a moving node turns to its way."""
    return square(48, flat(polygon(-46, -6, 46, -16, 46, 6, -46, 16), WHITE, 0.45) + flat(polygon(-46, -2, 46, -8, 46, 2, -46, 8), WHITE, 0.6))


picture(f"animation/{LIGHT}/1.png.pvr.ccz", Svg(32, 32, glow(16, 16, 15, CREAM, 1) + sparkle(16, 16, 9, WHITE)))
FLASH = nodes.scripted(25481, burst(1), [script.pop(0.25, 0.3), script.fade_out(0.35, wait=0.3)], blend=ADDITIVE)
GLINT = nodes.animation(25482, frames(glint, 8), delay=70)
SHEEN = nodes.projectile(25483, streak(), speed=420, tilt=0, blend=ADDITIVE)

lights(66, LIGHT)                       # a war team in the editor
stepped(10, GLINT, 1.2, x=30, y=20)     # the caravan goes up a level
shown(22, FLASH, scale=1.2)             # a special banner comes
lasting(23, GLINT, 2, y=24)             # and stays a while
sweep(110, SHEEN, depth=2)              # a territory's cell is picked
lights(21, LIGHT)                       # an achievement's reward is claimed
lights(46, LIGHT)                       # the main task's reward is claimed
