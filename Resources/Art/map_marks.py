"""What is drawn on a map's ground for its buildings: paved patches, the placing marker, ranges and shadows."""

import random

from forge import E, Svg, file, picture
from forge.draw import *

CELL_WIDTH, CELL_HEIGHT = 64, 32
TILE_WIDTH, TILE_HEIGHT = 2 * CELL_WIDTH, 2 * CELL_HEIGHT


def diamond(x, y, width, height):
    return polygon(x, y - height / 2, x + width / 2, y, x, y + height / 2, x - width / 2, y)


def patch(size, top, colour, opacity):
    """Worn ground under a footprint of `size` tiles a side."""
    chance = random.Random(size)
    x, y, width, height = size * CELL_WIDTH, top + size * CELL_HEIGHT, size * TILE_WIDTH - 44, size * TILE_HEIGHT - 22
    outline = diamond(x, y, width, height)
    pebbles = [flat(disc(x + (a - b) * width / 2, y + (a + b) * height / 2, chance.uniform(3, 7), 2.5), chance.choice([light, dark])(colour), 0.6)
               for a, b in ((chance.uniform(-0.46, 0.46), chance.uniform(-0.46, 0.46)) for _ in range(9 * size * size))]
    return faded(stroke(outline, colour, 17, 0.35) + stroke(outline, colour, 9) + flat(outline, colour) + "".join(pebbles), opacity)


for number, colour, opacity in ((1, mix(STONE, EARTH, 0.35), 0.8), (2, EARTH, 0.7), (4, STONE, 0.85)):
    picture(f"map/MapBase{number}.png.pvr.ccz", Svg(6 * TILE_WIDTH, 21 * TILE_HEIGHT, "".join(
        patch(size, size * (size - 1) // 2 * TILE_HEIGHT, colour, opacity) for size in range(1, 7))))

picture("map/MoveBase.png.pvr.ccz", Svg(TILE_WIDTH + 2, 2 * TILE_HEIGHT + 12, "".join(
    flat(tile, colour, 0.7) + stroke(tile, light(colour), 2)
    for top, colour in ((0, "#3FD35A"), (TILE_HEIGHT + 9, "#E8402F"))
    for tile in [diamond(CELL_WIDTH + 1, top + CELL_HEIGHT + 1, TILE_WIDTH - 4, TILE_HEIGHT - 2)])))

ARROW = polygon(-14, -7, 2, -7, 2, -16, 19, 0, 2, 16, 2, 7, -14, 7)
for number, degrees in enumerate((225, 315, 135, 45), 1):
    picture(f"map/ArrowTip{number}.png.pvr.ccz", Svg(52, 30, (
        f'<g transform="translate(26 15) scale(1.2 0.6) rotate({degrees})">{solid(ARROW, "#8BE35A", depth=3)}</g>')))

for name, cells, colour in (("White", 12, WHITE), ("Red", 8, "#FF4A3A")):
    ring = disc(cells * 45.25 / 2 + 2, cells * 22.63 / 2 + 2, cells * 45.25 / 2, cells * 22.63 / 2)
    picture(f"map/{name}Ellipse.png.pvr.ccz", Svg(round(cells * 45.25) + 4, round(cells * 22.63) + 4, flat(ring, colour, 0.13) + stroke(ring, colour, 2.5, 0.85)))

# The nine pieces of the defence overlay: a tile with none, one or two of its sides drawn as the shape's edge.
CORNERS = [(-CELL_WIDTH, 0), (0, -CELL_HEIGHT), (CELL_WIDTH, 0), (0, CELL_HEIGHT)]
OPEN_SIDES = [(), (0,), (1,), (2,), (3,), (0, 1), (2, 3), (0, 3), (1, 2)]
for name, colour in (("White", WHITE), ("Red", "#FF3B2A")):
    picture(f"map/FillArea{name}.png.pvr.ccz", Svg(TILE_WIDTH + 4, 9 * (TILE_HEIGHT + 10), "".join(
        moved(flat(diamond(0, 0, TILE_WIDTH, TILE_HEIGHT), colour, 0.22) + "".join(
            stroke("M{} {}L{} {}".format(*CORNERS[side], *CORNERS[(side + 1) % 4]), colour, 3, 0.8) for side in sides),
            CELL_WIDTH + 2, index * (TILE_HEIGHT + 10) + CELL_HEIGHT)
        for index, sides in enumerate(OPEN_SIDES))))

# Buildings carry their shadows in their pictures; every figure gets this one, scaled to its width.
file("xml/node/Shadow.xml", E(
    "Shadows", E("Frames", E("Frame", Id=1, x=0, y=0, w=150, h=75)), E("Nodes"), E("Specials"),
    defalut=1, ShadowFileName=picture("map/Shadow.png", Svg(150, 75, glow(75, 37.5, 74, "#16240F", 0.75, 37)))))
