"""The rings under a hero's feet, in the colour of its quality or of its awakening."""

import math

from forge import nodes
from forge.draw import BLUE, GOLD, GREEN, ORANGE, PURPLE, WHITE, disc, flat, glow, light, sparkle, star, stroke
from forge.nodes import canvas

QUALITY_HALO, AWAKENED_HALO, TWICE_AWAKENED_HALO = 20159, 20370, 20400
IN_FRONT = 100  # added to a quality, for the status that is shown in front of the hero
FRAMES, RADIUS, POINTS = 8, 40, 8


def ring(colour, phase, radius=RADIUS):
    rays = f'<g transform="rotate({360 * phase / POINTS:g})">{flat(star(0, 0, radius + 10, 0.68, POINTS), light(colour), 0.6)}</g>'
    circle = stroke(disc(0, 0, radius - 6), colour, 6) + stroke(disc(0, 0, radius - 6), WHITE, 1.6, 0.8)
    reach = radius + 14
    return canvas(f'<g transform="scale(1 0.5)">{glow(0, 0, reach, colour, 0.6)}{rays}{circle}</g>', -reach, -reach // 2, reach, reach // 2)


def motes(colour, phase):
    rises = ((x, (phase + start) % 1) for x, start in ((-26, 0), (4, 0.6), (27, 0.3)))
    return canvas("".join(sparkle(x, 10 - 36 * rise, 1 + 5 * math.sin(math.pi * rise), light(colour, 0.6)) for x, rise in rises),
                  -36, -34, 36, 18)


def looping(draw, colour, **options):
    return [draw(colour, frame / FRAMES, **options) for frame in range(FRAMES)]


nodes.animation(QUALITY_HALO, {quality + layer: looping(draw, colour) for quality, colour in enumerate((GREEN, BLUE, PURPLE))
                               for layer, draw in ((0, ring), (IN_FRONT, motes))}, delay=130)
nodes.animation(AWAKENED_HALO, looping(ring, GOLD, radius=48))
nodes.animation(TWICE_AWAKENED_HALO, looping(ring, ORANGE, radius=54))
