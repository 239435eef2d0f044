"""The sand table: a board of nine by nine cells on a table in a war tent. Each cell is a raised piece of the board, six
map cells a side, coloured by its ring from the middle; the scene lays the pieces that the plots name."""

import random

from forge import E, Svg, effects as fx, picture
from forge.draw import *
from Maps._land import CELL_HEIGHT, CELL_WIDTH, SORTED, Land
from Scene.outposts import ROCKS, TORCH
from Scene.wayside import BRAZIER
from Tables.sand_table import GROUND_PIECES

SAND_TABLE_MAP = 9
GRID_CELLS = 60
BOARD_CELLS = 9
CELL_SIDE = 6  # map cells to a cell of the board
STEP_X, STEP_Y = CELL_SIDE * CELL_WIDTH, CELL_SIDE * CELL_HEIGHT
THICKNESS, GAP, MARGIN = 28, 6, 2
RINGS = (GOLD, mix(YELLOW, EARTH, 0.45), "#9DBE5C", "#6FA84B", "#5E8A4A")
APPEAR, SETTLE, RISE, CHANGE = 25440, 25441, 25442, 25443


def piece(colour, seed):
    half_x, half_y = STEP_X / 2 - GAP, STEP_Y / 2 - GAP / 2
    cx, top = MARGIN + STEP_X / 2, MARGIN + GAP / 2
    face = polygon(cx, top, cx + half_x, top + half_y, cx, top + 2 * half_y, cx - half_x, top + half_y)
    left = polygon(cx - half_x, top + half_y, cx, top + 2 * half_y, cx, top + 2 * half_y + THICKNESS, cx - half_x, top + half_y + THICKNESS)
    right = polygon(cx, top + 2 * half_y, cx + half_x, top + half_y, cx + half_x, top + half_y + THICKNESS, cx, top + 2 * half_y + THICKNESS)
    chance = random.Random(seed)
    specks = "".join(flat(disc(cx + (a - b) * half_x, top + half_y + (a + b) * half_y, chance.uniform(3, 6), 2), chance.choice([light, dark])(colour, 0.2), 0.7)
                     for a, b in ((chance.uniform(-0.42, 0.42), chance.uniform(-0.42, 0.42)) for _ in range(40)))
    return (flat(left, dark(colour, 0.3)) + flat(right, dark(colour, 0.45)) + graded(face, light(colour, 0.15), dark(colour, 0.05))
            + specks + stroke(face, light(colour, 0.35), 3) + stroke(face + left + right, INK, 3, 0.8))


def board_sheet():
    width, height = STEP_X + 2 * MARGIN, STEP_Y + THICKNESS + 2 * MARGIN
    pieces = [Svg(width, height, piece(colour, ring)) for ring, colour in enumerate(RINGS)]
    sheet = picture("map/sand_table/pieces.png.pvr.ccz", Svg(len(pieces) * width, height, "".join(
        drawing.at(index * width, 0) for index, drawing in enumerate(pieces))))
    # The piece's face is centred on its cell, a little above the middle of its picture; the file adds half a step.
    lift = height / 2 - (MARGIN + STEP_Y / 2)
    entries = [E("Piece", id=GROUND_PIECES + ring + 1, x=ring * width, y=0, w=width, h=height, ox=0, oy=round(-lift - STEP_Y / 2))
               for ring in range(len(RINGS))]
    return E("puzzles", *entries, filename=sheet, Scale=1)


def appearances():
    fx.effect_group(APPEAR, fx.Effect([fx.set_scale(0, 0.4, 0.4), fx.fade(0, 0.25, 0, 255), fx.ease_scale(0, 0.3, 0.6, 0.6)]))
    fx.effect_group(SETTLE, fx.Effect([fx.set_position(0, 0, 40, True), fx.fade(0, 0.2, 0, 255), fx.ease_move(0, 0.3, 0, -40, fx.BOUNCE_OUT)]))
    fx.effect_group(RISE, fx.Effect([fx.set_scale(0, 0.2, 0.2), fx.ease_scale(0, 0.4, 0.8, 0.8)]))
    fx.effect_group(CHANGE, fx.Effect([fx.shake(0, 0.3, 8, 0, mode=fx.SIDEWAYS), fx.pulse_scale(0, 0.3, 0.15, 0.15, count=1)]))
    return E("Action", enabled=1, delay=0.04, act1=APPEAR, act2=SETTLE, buildingAct=RISE, buildingAct1=CHANGE)


def tent_floor(land):
    """Boards of a floor, a table under the board, and a rug."""
    planks = "".join(f"M{x} -3000L{x + 3000} 3000" for x in range(-8000, 8000, 170))
    land._mark(0, 0, land.width, stroke(planks, dark(land.grass, 0.25), 5, 0.5))
    rug = polygon(-2300, 0, 0, -1150, 2300, 0, 0, 1150)
    land._mark(0, -110, land.width, flat(rug, "#7A2E2E") + stroke(rug, GOLD, 20, 0.7) + stroke(rug, "#5A1E1E", 60, 0.4))
    half_x, half_y = GRID_CELLS * CELL_WIDTH / 2, GRID_CELLS * CELL_HEIGHT / 2
    top = polygon(-half_x, 0, 0, -half_y, half_x, 0, 0, half_y)
    sides = polygon(-half_x, 0, 0, half_y, half_x, 0, half_x, 70, 0, half_y + 70, -half_x, 70)
    cloth = polygon(-half_x + 120, 0, 0, -half_y + 60, half_x - 120, 0, 0, half_y - 60)
    land._mark(0, 0, land.width, flat(sides, dark(WOOD, 0.35)) + stroke(sides, INK, 4) + flat(top, WOOD) + stroke(top, light(WOOD), 10)
               + graded(cloth, light(EARTH, 0.35), mix(EARTH, PARCHMENT, 0.4)) + stroke(cloth, dark(EARTH, 0.2), 6))


def sand_table():
    land = Land("sand_table", 5100, 3400, "#8A6240", "#3F8B3C", cells=GRID_CELLS)
    tent_floor(land)
    centre = land.on_map(0, 0)
    layout = [E("cell", w=CELL_SIDE, cx=centre[0], cy=centre[1], DisableColor=0x7F7F86), board_sheet(), appearances()]
    corners = ((-2100, 0), (2100, 0), (0, 1200), (0, -1150))
    decorations = [(BRAZIER, place, SORTED, {"Status": 1}) for place in corners]
    decorations += [(TORCH, (-1400, 900), SORTED), (TORCH, (1400, 900), SORTED), (ROCKS, (-2200, -1200), SORTED)]
    return land.write(decorations=decorations, more=layout, number=SAND_TABLE_MAP)


sand_table()
