"""The background that follows the tilt of the device: a sky with far peaks, and three layers in front of it that drift
by how near they are. Node ids 25490 to 25499."""

from forge import E, Svg, file, nodes, picture, require
from forge.draw import *
from forge.nodes import canvas
from Scene.city_hud import TWINKLES

WIDTH, HEIGHT = 1120, 840


def cloud(scale):
    lobes = ((-60, 0, 40), (-10, -22, 52), (48, -6, 42), (0, 10, 46))
    body = "".join(flat(disc(x, y + 6, r), mix(SKY, SLATE, 0.25), 0.5) for x, y, r in lobes) + "".join(flat(disc(x, y, r), WHITE) for x, y, r in lobes)
    return canvas(moved(body, 0, 0, scale), -110 * scale, -80 * scale, 100 * scale, 60 * scale)


def peak(x, height, colour):
    top, foot = HEIGHT * 0.62 - height, height * 1.2
    cap = polygon(x, top, x + 34, top + 34, x + 12, top + 28, x - 14, top + 30, x - 34, top + 34)
    return flat(polygon(x - foot, HEIGHT * 0.62, x, top, x + foot, HEIGHT * 0.62), colour) + flat(polygon(x, top, x + foot, HEIGHT * 0.62, x + 24, HEIGHT * 0.62), dark(colour, 0.12)) + flat(cap, WHITE)


def backdrop():
    sky = graded(box(0, 0, WIDTH, HEIGHT), "#5FA9E0", "#DDF0F0")
    sun = glow(860, 170, 130, CREAM, 0.9) + flat(disc(860, 170, 46), "#FFF3C8")
    ranges = "".join(peak(x, height, "#7FA3B8") for x, height in ((150, 230), (420, 300), (700, 210), (990, 270)))
    plain = flat(box(0, HEIGHT * 0.6, WIDTH, HEIGHT * 0.4), "#9CC27A")
    return Svg(WIDTH, HEIGHT, sky + sun + ranges + plain)


def hill(colour, trees):
    """A green hump with a few trees along its back."""
    crowns = "".join(solid(box(x - 6, y - 4, 12, 30, 4), TIMBER, 2, 2) + solid(disc(x, y - 22, r), dark(GRASS, 0.2), 5, 3)
                     + solid(disc(x - r * 0.35, y - 22 - r * 0.5, r * 0.6), dark(GRASS, 0.1), 4, 2) for x, y, r in trees)
    return canvas(solid("M-350 180Q-250 -40 -60 -70Q150 -100 350 180Z", colour, 8, 3) + crowns, -350, -140, 350, 180)


def meadow_edge():
    tufts = "".join(stroke(f"M{x} 0l-8 -26M{x + 6} 0v-32M{x + 12} 0l9 -24", dark(GRASS, 0.25), 5) for x in range(-520, 520, 46))
    blossoms = "".join(flat(disc(x, -20 - (x * 7) % 30, 6), (CREAM, YELLOW, PINK)[x % 3]) for x in range(-500, 520, 60))
    return canvas(flat(box(-560, -10, 1120, 60), dark(GRASS, 0.05)) + tufts + blossoms, -560, -60, 560, 50)


FAR_CLOUD, NEAR_CLOUD = nodes.still(25490, cloud(1)), nodes.still(25491, cloud(0.7))
HILLS = nodes.still(25492, hill("#7DB05A", ((-170, -40, 34), (-110, -56, 28), (120, -60, 38), (190, -30, 26))))
EDGE = nodes.still(25493, meadow_edge())


def layer(speed, reach, *entries):
    return E("Layer", [E("Node", Id=require(node, "node"), x=x, y=y) for node, x, y in entries],
             xSpeed=speed, ySpeed=speed // 2, xMax=reach, yMax=reach // 2)


file("xml/node/3DSimulator.xml", E("Simulators", E(
    "Simulator",
    layer(8, 24, (FAR_CLOUD, -300, 250), (NEAR_CLOUD, 120, 300), (FAR_CLOUD, 380, 200)),
    layer(16, 48, (HILLS, -260, -170), (HILLS, 300, -200)),
    layer(32, 96, (EDGE, 0, -390), (TWINKLES, -200, -280), (TWINKLES, 260, -300)),
    Id=1, background=picture("ui/res/tilt/meadow.png", backdrop()))))
