"""The paid pass of a lost sand-table battle: a blade of light falls on each monster still standing (node 1239), and the
monster vanishes in a burst of gold dust where it stood (node 20195). Both play once, pinned at the figure's feet."""

import math

from forge import nodes
from forge.draw import CREAM, GOLD, ORANGE, WHITE, YELLOW, around, dark, disc, faded, flat, glow, light, moved, polygon, \
    solid, sparkle, star, stroke
from forge.nodes import canvas
from Scene.effects import ground_ring, puff

FALL = 4  # frames in which the blade falls; the rest flash on the ground
FLASH = 4
HEIGHT = 260  # where the blade starts above the feet


def blade():
    """A broad sword of light, point down at (0, 0)."""
    edge = polygon(0, 0, 16, -34, 12, -150, -12, -150, -16, -34)
    guard = polygon(-40, -150, 40, -150, 34, -164, -34, -164)
    grip = polygon(-7, -164, 7, -164, 7, -196, -7, -196)
    return (glow(0, -90, 60, YELLOW, 0.45, 120) + solid(edge, light(GOLD, 0.5), 3, 2, flat(polygon(0, -8, 5, -34, 3, -146, 0, -146), WHITE, 0.8))
            + solid(guard, GOLD, 3, 2) + solid(grip, dark(ORANGE, 0.3), 3, 2) + solid(disc(0, -204, 10), GOLD, 3, 2))


def falling(phase):
    drop = HEIGHT * (1 - phase) ** 2
    trail = glow(0, -drop - 120, 26, CREAM, 0.5 * phase, 160)
    return canvas(trail + moved(blade(), 0, -drop), -64, -HEIGHT - 230, 64, 30)


def flash(phase):
    burst = flat(star(0, -20, 40 + 50 * phase, 0.35, 8), YELLOW) + flat(star(0, -20, 24 + 30 * phase, 0.35, 8), WHITE)
    rays = "".join(stroke("M%.1f %.1fL%.1f %.1f" % (*around(0, -20, 50 + 40 * phase, angle), *around(0, -20, 70 + 50 * phase, angle)),
                          CREAM, 4) for angle in range(0, 360, 45))
    sunk = moved(blade(), 0, 10 * phase)
    body = ground_ring(GOLD, 50 + 40 * phase, 5) + faded(sunk, 1 - phase) + faded(burst + rays, 1 - phase ** 2)
    return canvas(body, -64, -HEIGHT - 230, 64, 30)


def dust(phase):
    spread = 20 + 60 * math.sqrt(phase)
    motes = "".join(sparkle(*around(0, -40 - 30 * phase, spread, angle + 40 * phase), 9 * (1 - phase) + 3, YELLOW)
                    for angle in range(15, 360, 50))
    smoke = "".join(flat(disc(*around(0, -24 - 24 * phase, spread * 0.55, angle), 20 - 6 * phase), light(GOLD, 0.55))
                    for angle in range(0, 360, 72))
    body = faded(glow(0, -30, spread, GOLD, 0.5) + smoke + moved(puff(CREAM), 0, -30 - 30 * phase, 1 + phase), 1 - phase ** 2)
    return canvas(body + faded(motes, 1 - phase), -110, -160, 110, 40)


STRIKE = nodes.animation(1239, [falling(index / FALL) for index in range(1, FALL + 1)]
                         + [flash(index / FLASH) for index in range(FLASH)], delay=70, vanish=True)
VANISH = nodes.animation(20195, [dust(index / 7) for index in range(7)], delay=80, vanish=True)
