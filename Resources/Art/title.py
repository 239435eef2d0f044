"""The title picture, the logo and the parts of the loading bar."""

import random

from forge import Svg, picture
from forge.draw import *
from forge.icons import art

WIDTH, HEIGHT = 1366, 768
EMBER, WINDOW_LIGHT, DUSK_STONE, PINE = "#FF8A2A", "#FFD977", "#8E8798", "#2F5F46"


def ridge(base, height, step, colour, seed):
    chance = random.Random(seed)
    peaks = [number for index, x in enumerate(range(-step, WIDTH + 2 * step, step))
             for number in (x, base - height * chance.uniform(0.55, 1) * (index % 2 or 0.35))]
    return graded(polygon(*peaks, WIDTH + step, HEIGHT, -step, HEIGHT), colour, dark(colour))


def battlements(x, y, width, height):
    merlons = max(2, round(width / 34))
    pitch = width / (2 * merlons - 1)
    top = [number for index in range(2 * merlons - 1) for edge in (0, 1)
           for number in (x + (index + edge) * pitch, y + 14 * (index % 2))]
    return solid(polygon(*top, x + width, y + height, x, y + height), DUSK_STONE, depth=8)


def lit_window(x, y):
    return glow(x, y + 12, 30, WINDOW_LIGHT, 0.5) + solid(f"M{x - 7} {y + 26}v-19a7 7 0 0 1 14 0v19z", WINDOW_LIGHT, depth=0)


def tower(x, top, width, roof):
    half = width / 2
    return (solid(box(x - half, top, width, 590 - top), DUSK_STONE, depth=10) + lit_window(x, top + 24)
            + rod(f"M{x} {top - width}v-40", TIMBER, 3) + solid(polygon(x, top - width - 40, x + 34, top - width - 31, x, top - width - 21), GOLD, depth=2)
            + solid(polygon(x, top - width * 1.15, x + half + 12, top + 4, x - half - 12, top + 4), roof, depth=9))


def pine(x, y, size):
    return "".join(solid(polygon(x, y - size * (1 - 0.24 * tier), x + size * (0.17 + 0.07 * tier), y - size * (0.55 - 0.25 * tier),
                                 x - size * (0.17 + 0.07 * tier), y - size * (0.55 - 0.25 * tier)), PINE) for tier in (2, 1, 0))


def hold(x):
    return "".join([
        glow(x, 320, 250, EMBER, 0.6), moved(art("flame"), x - 52, 252, 1.04), battlements(x - 72, 345, 144, 240),
        lit_window(x - 32, 390), lit_window(x + 32, 390), tower(x - 128, 420, 62, ROOF_BLUE), tower(x + 128, 420, 62, ROOF_BLUE),
        battlements(x - 230, 490, 460, 100), tower(x - 238, 465, 76, ROOF_RED), tower(x + 238, 465, 76, ROOF_RED),
        solid(f"M{x - 38} 590v-36a38 38 0 0 1 76 0v36z", WINDOW_LIGHT, depth=0), glow(x, 570, 80, WINDOW_LIGHT, 0.5)])


def landscape():
    chance = random.Random(7)
    middle = WIDTH / 2
    stars = [sparkle(chance.uniform(0, WIDTH), chance.uniform(0, 260), chance.uniform(2, 6)) for _ in range(60)]
    embers = [glow(chance.gauss(middle, 130), chance.uniform(200, 420), chance.uniform(3, 8), WINDOW_LIGHT, 1) for _ in range(36)]
    woods = sorted(((middle + side * chance.uniform(330, 700), chance.uniform(625, 720)) for side in (-1, 1) for _ in range(15)),
                   key=lambda place: place[1])
    return "".join([
        graded(box(0, 0, WIDTH, 620), "#1F2850", "#5B4483", "#D9705A", "#FFC574"), *stars,
        ridge(540, 210, 120, "#6C5790", 1), ridge(600, 150, 90, "#47466F", 2), hold(middle), *embers,
        solid(f"M-20 660Q300 630 {middle - 310} 584H{middle + 310}Q1066 630 1386 660V800H-20z", dark(GRASS, 0.22), depth=10),
        graded(f"M{middle - 36} 586h72C{middle + 50} 660 {middle + 150} 700 {middle + 170} 770h-260C{middle - 20} 690 {middle - 50} 650 {middle - 36} 586z",
               light(EARTH), dark(EARTH)),
        *(pine(x, y, 70 + (y - 620) * 0.9) for x, y in woods)])


picture("ui/res/load_bk.png", Svg(WIDTH, HEIGHT, landscape()))
picture(["ui/res/logo.png", "ui/res/logo_tr.png"],
        Svg(760, 150, glow(380, 75, 380, EMBER, 0.45, 75) + lettering("Emberhold", 380, 75, 104, GOLD, line=14)))
picture("ui/res/load_glow.png", Svg(64, 64, glow(32, 32, 32, WINDOW_LIGHT, 1) + sparkle(32, 32, 16)))

# The spinner of waits: eight embers in a ring, one after the other the brightest.
for frame in range(8):
    picture(f"ui/res/interlude/{frame:02}.png", Svg(96, 96, "".join(
        faded(solid(disc(*around(48, 48, 34, 45 * (frame - age)), 10 - age * 0.7), GOLD, depth=2, line=2), 1 - age / 9) for age in range(8))))
