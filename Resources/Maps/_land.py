"""A meadow in a forest, as the ground of a map, and the map's file."""

import math
import random

from forge import E, Svg, file, picture, require, rows
from forge.draw import *

CELLS, CELL_WIDTH, CELL_HEIGHT = 84, 64, 32
TILE, TILE_SCALE = 850, 2
TILE_GRID = 1
SORTED, FLYING, GROUND = 1, 2, -3


def _tree(colour):
    crown = "".join(solid(disc(x, y, radius), colour, 9, 4) for x, y, radius in ((-44, -84, 48), (44, -82, 46), (0, -132, 56), (0, -76, 44)))
    return flat(disc(16, 2, 84, 30), "#16240F", 0.3) + solid(box(-11, -50, 22, 54, 6), TIMBER, 4, 4) + crown


def _fir(colour, snow=None):
    tiers = "".join(solid(polygon(-half, -bottom, 0, -bottom - 100, half, -bottom, 0, 16 - bottom), colour, 9, 4)
                    + (flat(polygon(-half * 0.45, -bottom - 55, 0, -bottom - 100, half * 0.45, -bottom - 55, 0, -bottom - 62), snow) if snow else "")
                    for half, bottom in ((74, 34), (58, 84), (42, 130)))
    return flat(disc(16, 2, 72, 26), "#16240F", 0.3) + solid(box(-9, -34, 18, 38, 5), TIMBER, 4, 4) + tiers


def _crag(colour):
    return (flat(disc(16, 2, 90, 30), "#16240F", 0.3) + solid(polygon(-86, 0, -64, -96, -14, -150, 30, -120, 80, -40, 70, 8), colour, 10, 4)
            + flat(polygon(-14, -150, 30, -120, 6, -104, -30, -126), light(colour, 0.5)))


def woods(leaves):
    return [_tree(leaves), _tree(light(leaves, 0.14)), _fir(dark(leaves, 0.16)), _fir(leaves)]


def snowy_woods(leaves):
    return [_fir(leaves, WHITE), _fir(dark(leaves, 0.18), WHITE), _fir(light(leaves, 0.1), WHITE), _crag(mix(STONE, SKY, 0.2))]


def crags(colour):
    return [_crag(colour), _crag(dark(colour, 0.12)), _crag(light(colour, 0.1)), _fir(mix(GRASS, INK, 0.35))]


class Land:
    """Places are given from the middle of the map, with y upwards. `cells` is the side of the open building ground."""

    def __init__(self, name, width, height, grass, leaves, cells=CELLS, trees=None):
        self.name, self.width, self.height, self.grass = name, width, height, grass
        self.half_width, self.half_height = cells * CELL_WIDTH // 2, cells * CELL_HEIGHT // 2
        self.cells = cells
        self.chance = random.Random(name)
        self.trees = trees or woods(leaves)
        self.clearings = []
        self.marks = []  # (x, y, reach, markup), back to front

    def on_map(self, x, y):
        return self.width // 2 + x, self.height // 2 + y

    def _mark(self, x, y, reach, markup, scale=1):
        left, top = self.width / 2 + x, self.height / 2 - y
        self.marks.append((left, top, reach, moved(markup, round(left), round(top), round(scale, 2))))

    def _anywhere(self, count):
        return [(self.chance.uniform(-0.5, 0.5) * self.width, self.chance.uniform(-0.5, 0.52) * self.height) for _ in range(count)]

    def _out(self, x, y):
        """1 on the edge of the building ground."""
        return abs(x) / self.half_width + abs(y) / self.half_height

    def meadow(self, edge=EARTH, tufts=2600, checkers=True):
        lawn = polygon(-self.half_width, 0, 0, -self.half_height, self.half_width, 0, 0, self.half_height)
        self._mark(0, 0, self.width, stroke(lawn, mix(self.grass, edge, 0.4), 120, 0.5) + stroke(lawn, edge, 56, 0.8) + flat(lawn, light(self.grass, 0.1)))
        if checkers:
            squares = "".join(
                f"M{(a - b) * CELL_WIDTH} {(a + b) * CELL_HEIGHT - self.half_height}l{CELL_WIDTH} {CELL_HEIGHT}l{-CELL_WIDTH} {CELL_HEIGHT}l{-CELL_WIDTH} {-CELL_HEIGHT}z"
                for a in range(self.cells // 2) for b in range(a % 2, self.cells // 2, 2))
            self._mark(0, 0, self.width, flat(squares, WHITE, 0.045))
        for x, y in self._anywhere(tufts // 10):
            radius = self.chance.randrange(160, 420, 40)
            self._mark(x, y, radius, glow(0, 0, radius, self.chance.choice([light(self.grass, 0.3), dark(self.grass, 0.2)]), 0.3, radius / 2))
        for x, y in self._anywhere(tufts):
            tuft = stroke("M-9 0l-4 -11M0 0v-15M9 0l5 -10", dark(self.grass, 0.18), 3.5, 0.6)
            blossom = flat(disc(0, 0, 4.5) + disc(17, 6, 3.5) + disc(-8, 11, 3.5), self.chance.choice([CREAM, YELLOW, PINK]), 0.8)
            self._mark(x, y, 30, blossom if self.chance.random() < 0.14 else tuft)

    def clearing(self, x, y, radius):
        """Trodden ground, with a track from the meadow."""
        self.clearings.append((x, y, radius))
        share = 1 / self._out(x, y) - 1
        track = f"M0 0L{x * share:.0f} {-y * share:.0f}"
        self._mark(x, y, 1200, stroke(track, EARTH, 110, 0.35) + stroke(track, EARTH, 70, 0.7) + glow(0, 0, radius, EARTH, 1, radius / 2) + flat(disc(0, 0, radius * 0.66, radius * 0.33), EARTH, 0.6))

    def road(self, points, width=90, colour=EARTH):
        """A trodden track through map points (from the middle, y up), with a line of wheel ruts."""
        x0, y0 = points[0]
        path = "M0 0" + "".join(f"L{x - x0:.0f} {y0 - y:.0f}" for x, y in points[1:])
        ruts = stroke(path, dark(colour, 0.2), 5, 0.35)
        reach = max(math.hypot(x - x0, y - y0) for x, y in points) + width
        self._mark(x0, y0, reach, stroke(path, colour, width * 1.5, 0.3) + stroke(path, colour, width, 0.75) + ruts)

    def patch(self, x, y, radius, colour, opacity=0.8):
        """A broad spot of other ground: sand, ash, snow."""
        self._mark(x, y, radius, glow(0, 0, radius, colour, opacity, radius / 2) + flat(disc(0, 0, radius * 0.6, radius * 0.3), colour, opacity * 0.6))

    def pond(self, x, y, radius):
        self.clearings.append((x, y, radius))
        pools = disc(0, 0, radius * 0.7, radius * 0.32), disc(radius * 0.4, radius * 0.16, radius * 0.5, radius * 0.24)
        water = "".join(pools)
        ripples = "".join(stroke(f"M{self.chance.uniform(-0.5, 0.5) * radius:.0f} {self.chance.uniform(-0.2, 0.25) * radius:.0f}h60", WHITE, 6, 0.4) for _ in range(12))
        self._mark(x, y, radius, stroke(water, light(EARTH), 70) + stroke(water, SKY, 22) + "".join(flat(pool, mix(BLUE, SKY, 0.35)) for pool in pools) + ripples)

    def forest(self, thickness=2.2):
        def is_open(x, y):
            return self._out(x, y) < 1.24 or any(math.hypot(x - cx, 1.5 * (y + 90 - cy)) < radius + 60 for cx, cy, radius in self.clearings)

        places = [(x + self.chance.uniform(-50, 50) + y % 220 * 0.7, y + self.chance.uniform(-36, 36))
                  for x in range(-self.width // 2 - 150, self.width // 2 + 150, 170) for y in range(-self.height // 2 - 220, self.height // 2, 110)]
        for x, y in sorted(places, key=lambda place: -place[1]):
            if not is_open(x, y) and self.chance.random() < (self._out(x, y) - 1.15) * thickness:
                self._mark(x, y, 330, f'<use href="#tree{self.chance.randrange(len(self.trees))}"/>', self.chance.uniform(0.85, 1.3))

    def _tile(self, row, column):
        side = TILE * TILE_SCALE
        left, top = column * side, row * side
        trees = "".join(f'<g id="tree{index}">{tree}</g>' for index, tree in enumerate(self.trees))
        seen = "".join(markup for x, y, reach, markup in self.marks if left - reach < x < left + side + reach and top - reach < y < top + side + reach)
        return Svg(TILE, TILE, f"<defs>{trees}</defs>" + flat(box(left - 9, top - 9, side + 18, side + 18), self.grass) + seen, view=(left, top, side, side))

    def area(self, number, place, cells, scale=1, **bases):
        x, y = self.on_map(*place)
        return E("Area", Id=number, CellWidth=CELL_WIDTH * scale, CellHeight=CELL_HEIGHT * scale, CellX=cells, CellY=cells, PositionX=x, PositionY=y, **bases)

    def ground(self):
        return self.area(0, (0, 0), self.cells, 1, MapBaseType=1, MapBaseType0=2, MapBaseScale=1)

    def write(self, sites=(), decorations=(), areas=None, more=(), number=None):
        """`sites` become the areas from 1 up; `decorations` are (node, place, layer) or (node, place, layer, {more
        attributes}); `areas` replaces the building ground and the sites; `more` are further elements of the file.
        With a `number` the map joins the map list."""
        rows_down, columns = self.height // (TILE * TILE_SCALE), self.width // (TILE * TILE_SCALE)
        pattern = f"map/{self.name}/%d_%d.png.pvr.ccz"
        for row in range(rows_down):
            for column in range(columns):
                picture(pattern % (row, column), self._tile(row, column))

        def decoration(node, place, layer, extra=None):
            x, y = self.on_map(*place)
            return E("Node", {"NodeId": require(node, "node"), "LevelId": 1, "Status": 0, "LayerId": layer, "x": x, "y": y} | (extra or {}))

        if areas is None:
            areas = [self.ground(), *(self.area(index, place, 6, 2) for index, place in enumerate(sites, 1))]
        name = f"xml/map/{self.name}.xml"
        file(name, E(
            "Map",
            E("Images", E("Image", FileName=pattern, MapWidth=self.width, MapHeigth=self.height, width=columns, height=rows_down, BlockWidth=TILE, BlockHeight=TILE,
                          ScaleX=TILE_SCALE, ScaleY=TILE_SCALE, SceneWidth=1024, MaxZoom=0.9, MaxScale=1.05,
                          ContinueTouchLive=0.35, ContinueTouchInterval=0.12, DoubleTouchInterval=1.5)),
            E("Areas", *areas),
            E("Nodes", *(decoration(*entry) for entry in decorations)),
            *more))
        if number is not None:
            rows("xml/map/MapList.xml", E("Map", Id=number, Type=TILE_GRID, Name=self.name, FileName=name), root=E("MapList", E("Maps")), unique="Id")
        return name


def cell_point(cell, cells=CELLS, centre=True):
    """The map point (from the middle, y up) of a cell of a square grid of `cells` centred on the map's middle."""
    x, y = cell
    return (x - y) * CELL_WIDTH / 2, -(x + y - cells) * CELL_HEIGHT / 2 - (CELL_HEIGHT / 2 if centre else 0)


def cell_at(place, cells=CELLS):
    """The cell whose top corner is nearest to a point from the middle, in the grid that `cell_point` describes."""
    x, y = place
    across, down = x / (CELL_WIDTH / 2), cells - y / (CELL_HEIGHT / 2)
    return round((across + down) / 2), round((down - across) / 2)
