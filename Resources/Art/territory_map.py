"""The territory war's map: a country of meadows, woods and hills with a river, the roads that the strongholds' paths
follow, drawn as one picture cut into nine tiles; and the strongholds themselves, one look for each level."""

import math
import random

from forge import Svg, picture
from forge.draw import (EARTH, GOLD, GRASS, INK, ROOF_BLUE, ROOF_RED, STONE, TIMBER, WHITE, box, dark, disc, flat,
                        graded, light, mix, moved, polygon, rod, solid, stroke)
from Art._country import peak, pine, tree
from Tables._territory_map import MAP_H, MAP_W, NODES, PATHS, cell_centre

TILE_WIDTHS = (1144, 1143, 1143)
TILE_HEIGHTS = (732, 732, 731)  # from the bottom row up
WATER, BANKS, LEAVES = "#3F7FB8", "#E3CF9B", "#4E8A35"


def _down(x, y):
    """The map places things with y up; the drawing runs down."""
    return x, MAP_H - y


def _river_x(y):
    """The river runs from the northern hills to the south between the second and third columns of strongholds."""
    return 1195 + 70 * math.sin(y / 260) + 25 * math.sin(y / 97)


def _river():
    points = [(_river_x(y), y) for y in range(-40, MAP_H + 60, 20)]
    return "M" + " L".join(f"{x:.0f} {y:.0f}" for x, y in points), points


def _bridges():
    """A timber bridge wherever a road crosses the river."""
    markup = ""
    for a, b, way in PATHS:
        ends = [_down(*point) for point in (cell_centre(NODES[a]), *way, cell_centre(NODES[b]))]
        for (x0, y0), (x1, y1) in zip(ends, ends[1:]):
            side0, side1 = x0 - _river_x(y0), x1 - _river_x(y1)
            if side0 * side1 > 0:
                continue
            t = side0 / (side0 - side1)
            x, y = x0 + (x1 - x0) * t, y0 + (y1 - y0) * t
            dx, dy = x1 - x0, y1 - y0
            scale = 46 / math.hypot(dx, dy)
            deck = f"M{x - dx * scale:.0f} {y - dy * scale:.0f}L{x + dx * scale:.0f} {y + dy * scale:.0f}"
            markup += stroke(deck, INK, 34, 0.25) + stroke(deck, TIMBER, 28) + stroke(deck, light(TIMBER, 0.25), 20)
            ux, uy = dx / math.hypot(dx, dy), dy / math.hypot(dx, dy)
            planks = "".join(f"M{x + ux * k * 10 - uy * 11:.0f} {y + uy * k * 10 + ux * 11:.0f}"
                             f"L{x + ux * k * 10 + uy * 11:.0f} {y + uy * k * 10 - ux * 11:.0f}" for k in range(-4, 5))
            markup += stroke(planks, dark(TIMBER, 0.3), 2.5, 0.7)
    return markup


def _roads():
    track = ""
    for a, b, way in PATHS:
        ends = [cell_centre(NODES[a]), *way, cell_centre(NODES[b])]
        track += "M" + " L".join("{:.0f} {:.0f}".format(*_down(x, y)) for x, y in ends) + " "
    return (stroke(track, dark(EARTH, 0.25), 30, 0.5) + stroke(track, mix(EARTH, GRASS, 0.25), 22, 0.9)
            + stroke(track, light(EARTH, 0.3), 6, 0.45))


def _keep_clear():
    """The places that woods and hills leave free: the strongholds, the roads and the river."""
    spots = [(_down(*cell_centre(node)), 105) for node in NODES.values()]
    for a, b, way in PATHS:
        spots += [(_down(x, y), 36) for x, y in way]
    return spots


def country():
    dice = random.Random(2195)
    markup = graded(box(0, 0, MAP_W, MAP_H), light(GRASS, 0.12), dark(GRASS, 0.08))
    for _ in range(60):  # meadows and hollows
        x, y = dice.uniform(0, MAP_W), dice.uniform(0, MAP_H)
        shade = light(GRASS, 0.22) if dice.random() < 0.5 else dark(GRASS, 0.15)
        markup += flat(disc(x, y, dice.uniform(120, 300), dice.uniform(60, 140)), shade, 0.2)
    river, _ = _river()
    markup += stroke(river, BANKS, 70, 0.9) + stroke(river, WATER, 48) + stroke(river, light(WATER, 0.45), 12, 0.6)
    markup += _roads() + _bridges()
    clear = _keep_clear()
    free = lambda x, y, room: (all(math.dist((x, y), spot) > reach + room for spot, reach in clear)
                               and abs(x - _river_x(y)) > 55 + room)
    things = []
    for _ in range(320):  # woods, pine stands and hills, in clumps
        cx, cy = dice.uniform(30, MAP_W - 30), dice.uniform(40, MAP_H - 20)
        kind = dice.random()
        for _ in range(dice.randint(3, 8)):
            x, y = cx + dice.uniform(-110, 110), cy + dice.uniform(-60, 60)
            size = dice.uniform(18, 30)
            if not free(x, y, size):
                continue
            if kind < 0.55:
                thing = tree(x, y, size, dice.choice((LEAVES, light(LEAVES, 0.1), dark(LEAVES, 0.1))))
            elif kind < 0.85:
                thing = pine(x, y, size, dark(LEAVES, 0.2), snow=y < 260)
            else:
                thing = peak(x, y, size * 1.7, light(STONE, 0.05), WHITE)
            things.append((y, thing))
    markup += "".join(thing for _, thing in sorted(things, key=lambda entry: entry[0]))
    return markup + stroke(box(4, 4, MAP_W - 8, MAP_H - 8, 10), dark(EARTH, 0.3), 8)


def tiles():
    """Row 0 lies at the bottom of the map, as the map view lays the tiles."""
    body = country()
    top = MAP_H
    for row, height in enumerate(TILE_HEIGHTS):
        top -= height
        left = 0
        for column, width in enumerate(TILE_WIDTHS):
            picture(f"ui/res/FortifiedWar/fortifiedBg_{row * 3 + column}.png", Svg(width, height, body, (left, top, width, height)))
            left += width


# ---- The strongholds, each drawn with its foot in the middle of the picture's bottom

def _tower(x, foot, width, height, roof=None):
    """A round-shouldered stone tower: crenels on top, or a pointed roof in the given colour."""
    top = foot - height
    markup = solid(box(x - width / 2, top, width, height, 3), STONE, 4, 3)
    markup += flat(box(x + width * 0.12, top + 4, width * 0.36, height - 6), dark(STONE, 0.2), 0.6)
    markup += solid(box(x - width * 0.12, top + height * 0.3, width * 0.24, height * 0.22, 3), dark(INK, 0.1), 1, 2)
    if roof:
        markup += solid(polygon(x - width * 0.68, top + 4, x, top - width * 1.05, x + width * 0.68, top + 4), roof, 4, 3)
    else:
        for crenel in range(3):
            markup += solid(box(x - width / 2 + crenel * width * 0.38, top - width * 0.2, width * 0.24, width * 0.24), STONE, 2, 3)
    return markup


def _wall(left, right, foot, height):
    markup = solid(box(left, foot - height, right - left, height, 2), dark(STONE, 0.06), 4, 3)
    for crenel in range(int((right - left) // 22)):
        markup += solid(box(left + 4 + crenel * 22, foot - height - 10, 12, 12), STONE, 2, 2)
    return markup


def _gate(x, foot, width, height):
    arch = f"M{x - width / 2} {foot}V{foot - height * 0.6}Q{x} {foot - height * 1.1} {x + width / 2} {foot - height * 0.6}V{foot}Z"
    return solid(arch, TIMBER, 3, 3) + stroke(f"M{x} {foot}V{foot - height * 0.85}", dark(TIMBER, 0.4), 3)


def _flag(x, foot, colour, height=60):
    return rod(f"M{x} {foot}V{foot - height}", TIMBER, 5, 2) + solid(
        f"M{x + 2} {foot - height}Q{x + 20} {foot - height - 8} {x + 36} {foot - height + 4}Q{x + 20} {foot - height + 12} {x + 2} {foot - height + 22}Z",
        colour, 3, 2)


def _ground(x, foot, width):
    return flat(disc(x + 8, foot - 4, width * 0.55, width * 0.16), INK, 0.22)


def _camp(w, h):
    """A born place: the guild's tents around a tall standard."""
    x, foot = w / 2, h - 8
    tent = lambda cx, size, colour: solid(polygon(cx - size, foot - 6, cx, foot - 6 - size * 1.2, cx + size, foot - 6),
                                          colour, 4, 3) + solid(polygon(cx - size * 0.22, foot - 6, cx, foot - 6 - size * 0.7,
                                                                        cx + size * 0.22, foot - 6), dark(TIMBER, 0.4), 1, 2)
    return (_ground(x, foot, w) + _flag(x - 4, foot - 30, GOLD, 58) + tent(x - 36, 26, light(ROOF_RED, 0.1))
            + tent(x + 38, 24, light(ROOF_BLUE, 0.15)) + tent(x + 2, 40, mix(WHITE, EARTH, 0.3))
            + solid(disc(x - 52, foot - 2, 7, 4), dark(EARTH, 0.3), 1, 2) + solid(disc(x + 54, foot - 2, 6, 4), dark(EARTH, 0.3), 1, 2))


def _outpost(w, h):
    """Level 1: a timber watchtower behind a palisade."""
    x, foot = w / 2, h - 8
    markup = _ground(x, foot, w) + solid(box(x - 16, foot - 78, 32, 60, 2), TIMBER, 3, 3)
    markup += solid(polygon(x - 26, foot - 76, x, foot - 102, x + 26, foot - 76), ROOF_RED, 3, 3)
    for stake in range(-4, 5):
        markup += solid(polygon(x + stake * 11 - 5, foot, x + stake * 11 - 5, foot - 28, x + stake * 11, foot - 36,
                                x + stake * 11 + 5, foot - 28, x + stake * 11 + 5, foot), light(TIMBER, 0.1), 2, 2)
    return markup


def _fort(w, h):
    """Level 2: a stone tower with a red roof inside a low wall."""
    x, foot = w / 2, h - 8
    return (_ground(x, foot, w) + _tower(x, foot - 16, 40, 62, ROOF_RED) + _wall(x - 56, x + 56, foot, 24)
            + _gate(x, foot, 20, 22) + _flag(x + 24, foot - 24, GOLD, 36))


def _castle(w, h):
    """Level 3: two blue-roofed towers about a gate."""
    x, foot = w / 2, h - 8
    return (_ground(x, foot, w) + _tower(x, foot - 26, 46, 70) + _wall(x - 66, x + 66, foot - 4, 34)
            + _tower(x - 56, foot, 30, 62, ROOF_BLUE) + _tower(x + 56, foot, 30, 62, ROOF_BLUE) + _gate(x, foot - 4, 26, 30)
            + _flag(x - 6, foot - 112, ROOF_RED, 30))


def _citadel(w, h):
    """Level 4: the great keep in the middle of the map, with four towers and gold-crowned roofs."""
    x, foot = w / 2, h - 8
    return (_ground(x, foot, w) + _tower(x - 50, foot - 40, 30, 66, ROOF_RED) + _tower(x + 50, foot - 40, 30, 66, ROOF_RED)
            + _tower(x, foot - 34, 60, 96, mix(ROOF_RED, GOLD, 0.35)) + _flag(x, foot - 190, GOLD, 34)
            + _wall(x - 86, x + 86, foot - 4, 40) + _tower(x - 82, foot, 34, 72, ROOF_BLUE)
            + _tower(x + 82, foot, 34, 72, ROOF_BLUE) + _gate(x, foot - 4, 30, 36))


STRONGHOLDS = {0: (_camp, 130, 110), 1: (_outpost, 110, 112), 2: (_fort, 130, 120), 3: (_castle, 160, 160),
               4: (_citadel, 210, 240)}

for level, (draw, width, height) in STRONGHOLDS.items():
    picture(f"ui/res/FortifiedWar/fortified_lv{level}.png", Svg(width, height, draw(width, height)))

tiles()
