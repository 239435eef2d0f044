"""Team defence: the ground on which a member lays out a base, and the room where up to sixteen such bases stand side by
side, four by four, sharing the two cells of border between neighbours."""

from forge import E, Svg, picture
from forge.draw import EARTH, GOLD, WHITE, flat, light, mix, polygon, stroke
from Maps._land import CELL_HEIGHT, CELL_WIDTH, SORTED, Land, cell_point
from Scene.outposts import ROCKS, TORCH

BASE_CELLS = 32  # a member's base with its border
BORDER = 2
STEP = BASE_CELLS - 2 * BORDER  # from one position to the next
ROOM_CELLS = 4 * STEP + 2 * BORDER


def layout():
    land = Land("team_layout", 3400, 1700, "#7CAE52", "#3F8B3C", cells=BASE_CELLS)
    land.meadow(tufts=500)
    land.forest(3)
    return land.write(decorations=[(TORCH, (-1150, 120), SORTED), (TORCH, (1150, 120), SORTED), (ROCKS, (0, 700), SORTED)],
                      number=12)


def room():
    land = Land("team_room", 8500, 5100, "#7CAE52", "#3F8B3C", cells=ROOM_CELLS)
    land.meadow(tufts=2400)
    inner = (BASE_CELLS - 2 * BORDER) * CELL_WIDTH / 2, (BASE_CELLS - 2 * BORDER) * CELL_HEIGHT / 2
    areas = []
    for position in range(16):
        column, row = position % 4, position // 4
        x, y = cell_point((STEP * column + BASE_CELLS // 2, STEP * row + BASE_CELLS // 2), ROOM_CELLS, centre=False)
        plot = polygon(-inner[0], 0, 0, inner[1], inner[0], 0, 0, -inner[1])
        land._mark(x, y, 1000, stroke(plot, mix(EARTH, WHITE, 0.3), 10, 0.5) + flat(plot, light(land.grass, 0.06), 0.5))
        areas.append(land.area(position, (x, y), BASE_CELLS, 1, MapBaseType=1, MapBaseType0=2, MapBaseScale=1))
    land.forest(2.4)
    return land.write(areas=areas, number=13)


# The frame that shows the layout's building ground while a building is moved: free, then taken.
FRAME = polygon(1, CELL_HEIGHT + 1, CELL_WIDTH + 1, 1, 2 * CELL_WIDTH + 1, CELL_HEIGHT + 1, CELL_WIDTH + 1, 2 * CELL_HEIGHT + 1)
picture("map/MoveBase1.png.pvr.ccz", Svg(2 * CELL_WIDTH + 2, 4 * CELL_HEIGHT + 12, (
    flat(FRAME, GOLD, 0.28) + stroke(FRAME, light(GOLD), 2, 0.8)
    + f'<g transform="translate(0 {2 * CELL_HEIGHT + 9})">{flat(FRAME, "#E8402F", 0.45) + stroke(FRAME, "#E8402F", 2)}</g>')))

layout()
room()
