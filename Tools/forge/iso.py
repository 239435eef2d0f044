"""The isometric kit: blocks, roofs, round towers and props, added to a Model from back to front.

Places are (x, y, z) from the middle of the footprint: x runs down to the right, y down to the left and z up, and a
cell is CELL units long. The face towards +y is the lit "left" one; the face towards +x is the shaded "right" one.
"""

import math
import random
from dataclasses import dataclass

from .draw import (GOLD, INK, IRON, TIMBER, WHITE, WOOD, YELLOW, box, clipped, dark, disc, flat, glow, light, mix, moved,
                   polygon, rod, solid, sparkle, stroke)
from .nodes import canvas
from .pictures import Svg

CELL = 32
LEFT, RIGHT = 1, -1  # the slope of a face on the screen
LINE = 2.2


def project(x, y, z=0):
    return x - y, (x + y) / 2 - z


def path(points):
    return "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in points)


def between(start, end, amount):
    return tuple(a + (b - a) * amount for a, b in zip(start, end))


def edge_of(colour):
    return mix(INK, dark(colour, 0.6), 0.3)


def outlined(outline, colour, line=LINE):
    return flat(outline, colour) + stroke(outline, edge_of(colour), line)


# Materials. A pattern covers a face from (0, 0) to (width, -height).


def bricks(width, height, colour):
    chance, rows = random.Random(int(width * height)), max(1, round(height / 12))
    step, joints, tints = height / rows, "", ""
    for row in range(rows):
        joints += f"M0 {-row * step:.1f}H{width:g}"
        for start in range(-9 * (row % 2), int(width), 18):
            left, right = max(start, 0), min(start + 18, width)
            joints += f"M{left} {-row * step:.1f}v{-step:.1f}"
            if chance.random() < 0.35:
                tint = chance.choice((light(colour, 0.25), dark(colour, 0.1)))
                tints += flat(box(left, -(row + 1) * step, right - left, step), tint)
    return tints + stroke(joints, dark(colour, 0.4), 1.2, 0.55)


def planks(width, height, colour):
    count = max(1, round(width / 11))
    step = width / count
    tints = "".join(box(index * step, -height, step, height) for index in range(1, count, 3))
    return flat(tints, dark(colour, 0.08)) + stroke("".join(f"M{index * step:.1f} 0v{-height:g}" for index in range(count)),
                                                    dark(colour, 0.45), 1.3, 0.7)


def half_timber(width, height, colour):
    bays = max(1, round(width / 30))
    step = (width - 4) / bays
    posts = "".join(f"M{2 + bay * step:.1f} -2V{2 - height:g}" for bay in range(bays + 1))
    rails = f"M2 -2H{width - 2:g}M2 {2 - height:g}H{width - 2:g}M2 {-height * 0.35:.1f}H{width - 2:g}"
    return stroke(posts + rails, TIMBER, 3.6)


@dataclass(frozen=True)
class Material:
    colour: str
    pattern: object = None


def _material(value):
    return value if isinstance(value, Material) else Material(value)


# Flat fittings for Model.on_face, standing on (0, 0)


def arch(width, height):
    half = width / 2
    return f"M{-half:g} 0V{half - height:g}a{half:g} {half:g} 0 0 1 {width:g} 0V0Z"


def door(width=22, height=32, colour=TIMBER, frame="#D8D0C0"):
    boards = "".join(f"M{width * share:g} 0V{3 - height:g}" for share in (-0.22, 0, 0.22))
    return (outlined(arch(width + 8, height + 4), frame, 1.6) + outlined(arch(width, height), colour, 1.6)
            + stroke(boards, INK, 1, 0.45) + flat(disc(width * 0.3, -height * 0.4, 1.8), GOLD))


def window(width=10, height=16, colour=YELLOW):
    return (flat(arch(width, height), colour) + stroke(f"M0 0V{-height}M{-width / 2:g} {-height / 2:g}h{width}", TIMBER, 1.2)
            + stroke(arch(width, height), INK, 2))


def hanging(colour, width=16, height=32):
    """A swallow-tailed banner that hangs from (0, 0)."""
    half = width / 2
    return (outlined(polygon(-half, 0, half, 0, half, height, 0, height - half, -half, height), colour, 1.6)
            + flat(polygon(0, height * 0.2, half / 2, height * 0.4, 0, height * 0.6, -half / 2, height * 0.4), GOLD)
            + rod(f"M{-half - 2:g} 0H{half + 2:g}", GOLD, 2, 1))


class Model:
    """A drawing that knows its own extent, with the moving `parts` and the `muzzle` of the building that it shows."""

    def __init__(self):
        self.markup, self.parts, self.muzzle = "", [], None
        self._points, self._stand_ins = [], ""

    # Results

    def bounds(self):
        xs, ys = zip(*self._points)
        return math.floor(min(xs)) - 3, math.floor(min(ys)) - 3, math.ceil(max(xs)) + 3, math.ceil(max(ys)) + 3

    def pinned(self, drop=0):
        """Pinned `drop` pixels above the middle of the footprint."""
        left, top, right, bottom = self.bounds()
        return canvas(moved(self.markup, 0, drop), left, top + drop, right, bottom + drop)

    def still(self):
        """Markup of the whole, with its moving parts at rest."""
        return self.markup + self._stand_ins

    def icon(self, size):
        left, top, right, bottom = self.bounds()
        side = max(right - left, bottom - top, 110)
        return Svg(size, size, self.still(), ((left + right - side) / 2, (top + bottom - side) / 2, side, side))

    # Flat things

    def add(self, markup, points=()):
        self.markup += markup
        self._points += points

    def put(self, at, markup, reach=0, up=0, down=0):
        """Markup that faces the viewer, reaching so far to each side, up and down."""
        x, y = project(*at)
        self.add(moved(markup, x, y), [(x - reach, y - up), (x + reach, y + down)])

    def part(self, at, node, stand_in="", up=0):
        """Another node on top. Icons show the markup `stand_in` in its place."""
        x, y = project(*at)
        self.parts.append((node, x, y))
        self._stand_ins += moved(stand_in, x, y)
        self._points.append((x, y - up))

    def on_face(self, side, at, markup):
        x, y = project(*at)
        self.add(f'<g transform="matrix(1 {side / 2:g} 0 1 {x:.1f} {y:.1f})">{markup}</g>')

    def face(self, corners, colour, line=LINE):
        points = [project(*corner) for corner in corners]
        self.add(outlined(path(points) + "Z", colour, line), points)

    def beam(self, start, end, colour=TIMBER, width=6):
        points = [project(*start), project(*end)]
        self.add(rod(path(points), colour, width, 1.6),
                 [(x + way * width / 2, y + way * width / 2) for x, y in points for way in (-1, 1)])

    def shadow(self, radius):
        self.put((radius * 0.06, 0, 0), glow(0, 0, radius, INK, 0.55, radius / 2), radius, radius / 2, radius / 2)

    # Square things. `at` is the middle of the base.

    def block(self, at, size, material, top=None):
        (x, y, z), (width, depth, height), material = at, size, _material(material)
        x0, x1, y0, y1, z1 = x - width / 2, x + width / 2, y - depth / 2, y + depth / 2, z + height
        for side, start, length, colour in ((LEFT, (x0, y1, z), width, material.colour),
                                            (RIGHT, (x1, y1, z), depth, dark(material.colour))):
            outline = box(0, -height, length, height)
            pattern = material.pattern(length, height, colour) if material.pattern else ""
            self.on_face(side, start, flat(outline, colour) + pattern + stroke(outline, edge_of(colour), LINE))
        self.face([(x0, y0, z1), (x1, y0, z1), (x1, y1, z1), (x0, y1, z1)], top or light(material.colour, 0.35))
        self._points.append(project(x1, y1, z))

    def battlements(self, at, width, depth, material, inside=None):
        """A projecting parapet. `inside()` draws what stands on it, between the far merlons and the near ones."""
        (x, y, z), colour, size = at, _material(material).colour, 11
        self.block(at, (width, depth, 9), colour, top=dark(colour, 0.16))
        across, along = ([(length - size) * (step / count - 0.5) for step in range(count + 1)]
                         for length in (width, depth) for count in [max(1, round((length - size) / 21))])
        far = sorted({(u, along[0]) for u in across[:-1]} | {(across[0], v) for v in along[:-1]}, key=lambda p: (sum(p), p))
        near = sorted({(u, along[-1]) for u in across} | {(across[-1], v) for v in along}, key=lambda p: (sum(p), p))
        for u, v in far:
            self.block((x + u, y + v, z + 9), (size, size, 10), colour)
        if inside:
            inside()
        for u, v in near:
            self.block((x + u, y + v, z + 9), (size, size, 10), colour)

    def _tiles(self, eave, ridge, colour):
        corners = [project(*corner) for corner in (*eave, *ridge[::-1])]
        outline, rows = path(corners) + "Z", max(2, round(math.dist(eave[0], ridge[0]) / 12))
        markup = ""
        for row in range(rows):
            low, high = ([project(*between(a, b, share)) for a, b in zip(eave, ridge)] for share in (row / rows, (row + 1) / rows))
            count = max(1, round(math.dist(*low) / 14))
            shares = [(index + 0.5 * (row % 2)) / count for index in range(count)]
            joints = "".join(path([between(*low, share), between(between(*low, share), between(*high, share), 0.7)])
                             for share in shares)
            markup += (flat(path(low + high[::-1]) + "Z", light(colour, 0.22 * row / rows))
                       + stroke(path(low) + joints, dark(colour, 0.35), 1.4, 0.75))
        self.add(flat(outline, colour) + markup + stroke(outline, edge_of(colour), LINE), corners)

    def gable(self, at, size, colour, wall, end=RIGHT, trim=TIMBER):
        """A pitched roof over a block of this width and depth, whose triangle shows on the face `end`."""
        (x, y, z), (width, depth, height), wall = at, size, _material(wall).colour
        length, span = (width / 2, depth / 2) if end == RIGHT else (depth / 2, width / 2)

        def place(along, across, up):
            return (x + along, y + across, z + up) if end == RIGHT else (x + across, y + along, z + up)

        reach, out, low = length + 6, span + 7, -7 * height / span
        ridge = place(-reach, 0, height), place(reach, 0, height)
        self.face([place(-reach, -out, low), place(reach, -out, low), *ridge[::-1]], dark(colour, 0.2 if end == RIGHT else 0))
        self.face([place(length, -span, 0), place(length, span, 0), place(length, 0, height)], dark(wall) if end == RIGHT else wall)
        self._tiles((place(-reach, out, low), place(reach, out, low)), ridge, colour if end == RIGHT else dark(colour, 0.16))
        for way in (-1, 1):
            self.beam(place(reach, way * out, low), ridge[1], trim, 4)
        self.beam(*ridge, trim, 4)

    def pyramid(self, at, size, colour, flat_top=0, tiled=True):
        (x, y, z), (width, depth, height) = at, size
        low, high = ([(x + u * width * share / 2, y + v * depth * share / 2, z + up) for u, v in ((-1, 1), (1, 1), (1, -1), (-1, -1))]
                     for share, up in ((1, 0), (flat_top, height)))
        for first, shade in ((0, colour), (1, dark(colour))):
            eave, ridge = low[first:first + 2], high[first:first + 2]
            self._tiles(eave, ridge, shade) if tiled else self.face(eave + ridge[::-1], shade)
        if flat_top:
            self.face(high, light(colour))

    # Round things. A radius is in pixels across the screen.

    def _rounded(self, at, outline, colour, radius, height, top_radius, detail=""):
        def band(start, end, tone):
            return flat(polygon(start * radius, radius, end * radius, radius, end * radius, 0, end * top_radius, -height,
                                end * top_radius, -height - radius, start * top_radius, -height - radius,
                                start * top_radius, -height, start * radius, 0), tone)
        tones = band(-0.72, -0.3, light(colour, 0.25)) + band(0.2, 1.2, dark(colour, 0.15)) + band(0.6, 1.2, dark(colour))
        self.put(at, flat(outline, colour) + clipped(outline, tones + detail) + stroke(outline, edge_of(colour), LINE),
                 max(radius, top_radius), height + top_radius / 2, radius / 2)

    @staticmethod
    def _courses(radius, top_radius, height, colour, upright=False):
        rows, lines = 1 if upright else max(1, round(height / 12)), ""
        for row in range(rows):
            low, high = (radius + (top_radius - radius) * step / rows for step in (row, row + 1))
            y, count = -row * height / rows, max(2, round(low / (4 if upright else 6.5)))
            lines += f"M{-low:.1f} {y:.1f}a{low:.1f} {low / 2:.1f} 0 0 0 {2 * low:.1f} 0"
            for index in range(count):
                angle = math.pi * (index + 0.25 + 0.5 * (row % 2)) / count
                lines += path([(r * math.cos(angle), r * math.sin(angle) / 2 + level)
                               for r, level in ((low, y), (high, y - height / rows))])
        return stroke(lines, dark(colour, 0.45), 1.2, 0.55)

    def drum(self, at, radius, height, material, top=None, top_radius=None):
        material, upper = _material(material), top_radius or radius
        outline = f"M{-upper:g} {-height:g}L{-radius:g} 0a{radius:g} {radius / 2:g} 0 0 0 {2 * radius:g} 0L{upper:g} {-height:g}Z"
        detail = self._courses(radius, upper, height, material.colour, material.pattern is not bricks) if material.pattern else ""
        self._rounded(at, outline, material.colour, radius, height, upper, detail)
        self.put(at, outlined(disc(0, -height, upper, upper / 2), top or light(material.colour, 0.35)))

    def cone(self, at, radius, height, colour, finial=GOLD):
        outline = (f"M0 {-height:g}Q{-radius * 0.35:g} {-height * 0.4:g} {-radius:g} -2v2a{radius:g} {radius / 2:g} 0 0 0 "
                   f"{2 * radius:g} 0v-2Q{radius * 0.35:g} {-height * 0.4:g} 0 {-height:g}Z")
        self._rounded(at, outline, colour, radius, height, 0, self._courses(radius, 1, height, colour))
        if finial:
            self.put(at, solid(disc(0, -height, 4), finial, 1, 1.6), 5, height + 5)

    def dome(self, at, radius, height, colour, ribs=GOLD):
        outline = f"M{-radius:g} 0a{radius:g} {radius / 2:g} 0 0 0 {2 * radius:g} 0a{radius:g} {height:g} 0 0 0 {-2 * radius:g} 0Z"
        lines = "".join(f"M0 {-height:g}Q{radius * u * 1.1:g} {-height * 0.8:g} {radius * u:g} {radius / 2:g}" for u in (-0.75, -0.28, 0.28, 0.75))
        self.put(at, solid(outline, colour, radius / 5, LINE, stroke(lines, ribs, 2)), radius, height, radius / 2)

    def ring(self, at, radius, count, draw, half=None):
        """Calls draw(place) around a circle from back to front: for all of it, or only the "far" or "near" half."""
        angles = sorted((math.tau * (index + 0.5) / count for index in range(count)), key=lambda a: round(math.sin(a), 3))
        for angle in angles:
            if half is None or (math.sin(angle) < 0) == (half == "far"):
                across, down = radius * math.cos(angle) / 2, radius * math.sin(angle) / 2
                draw((at[0] + across + down, at[1] - across + down, at[2]))

    def crown(self, at, radius, material, inside=None):
        """Battlements for a round tower."""
        colour, top = _material(material).colour, (at[0], at[1], at[2] + 12)
        self.drum(at, radius - 5, 12, colour, dark(colour, 0.16), radius)
        for half in ("far", "near"):
            self.ring(top, radius - 7, 2 * round(radius / 9), lambda place: self.drum(place, 7, 9, colour), half)
            if inside and half == "far":
                inside()

    # Props

    def flag(self, at, colour, height=44, size=1):
        cloth = "M0 0C10 -6 18 6 34 1L26 9L34 18C18 23 10 11 0 17Z"
        self.put(at, rod(f"M0 0V{-height}", WOOD, 2.5, 1.4) + moved(solid(cloth, colour, 2, 1.8), 1, 4 - height, size)
                 + solid(disc(0, -height, 3), GOLD, 1, 1.4), 36 * size, height + 4)

    def barrel(self, at, radius=11, colour=WOOD, top=None):
        height = radius * 1.8
        self.drum(at, radius, height, Material(colour, planks), top)
        hoops = "".join(f"M{-radius} {-height * share:g}a{radius} {radius / 2} 0 0 0 {2 * radius} 0" for share in (0.22, 0.75))
        self.put(at, stroke(hoops, dark(IRON), radius / 5))

    def crate(self, at, size=18):
        self.block(at, (size, size, size), Material(WOOD, planks))

    def shard(self, at, height, colour, lean=0):
        w, h = height * 0.2 + 2, height
        outline = polygon(-w * 0.7, 0, -w, -h * 0.72, 0, -h, w, -h * 0.72, w * 0.7, 0, 0, w * 0.35)
        facets = (flat(polygon(-w * 0.7, 0, -w, -h * 0.72, 0, -h, -w * 0.35, -h * 0.66, -w * 0.25, w * 0.2), light(colour, 0.55))
                  + flat(polygon(w * 0.7, 0, w, -h * 0.72, 0, -h, w * 0.4, -h * 0.66, w * 0.3, w * 0.2), dark(colour)))
        reach = w + abs(math.sin(math.radians(lean))) * h
        self.put(at, f'<g transform="rotate({lean})">{flat(outline, colour)}{facets}{stroke(outline, edge_of(colour), 2)}</g>', reach, h, w)

    def crystals(self, at, height, colour):
        x, y, z = at
        for across, forward, share, lean in ((-0.14, -0.04, 0.7, -20), (0.14, -0.04, 0.78, 18), (0, 0, 1, 0),
                                             (-0.1, 0.16, 0.42, -36), (0.1, 0.18, 0.46, 30)):
            self.shard((x + (forward + across / 2) * height, y + (forward - across / 2) * height, z), height * share, colour, lean)
        self.put(at, sparkle(-height * 0.1, -height * 0.75, 3 + height / 10))

    def heap(self, at, radius, height, colour=GOLD):
        """A mound of coins or ore."""
        outline = (f"M{-radius:g} 0Q{-radius * 0.5:g} {-height * 0.55:g} {-radius * 0.2:g} {-height * 0.9:g}Q0 {-height * 1.1:g} "
                   f"{radius * 0.2:g} {-height * 0.9:g}Q{radius * 0.5:g} {-height * 0.55:g} {radius:g} 0"
                   f"A{radius:g} {radius / 2:g} 0 0 1 {-radius:g} 0Z")
        chance, coins = random.Random(radius), ""
        for _ in range(int(radius * (radius + height) / 50)):
            coin = disc(round(chance.uniform(-radius, radius)), round(chance.uniform(-height, radius / 2)), 5, 3)
            coins += flat(coin, chance.choice((light(colour), light(colour, 0.15)))) + stroke(coin, dark(colour, 0.35), 1.1)
        self.put(at, solid(outline, colour, radius / 6, LINE, coins) + sparkle(-radius * 0.25, -height * 0.6, 3 + radius / 8, WHITE),
                 radius, height + 4, radius / 2)

    def rock(self, at, radius, height, colour):
        r, h = radius, height
        outline = polygon(-r, 0, -r * 0.85, -h * 0.5, -r * 0.4, -h * 0.95, r * 0.2, -h, r * 0.75, -h * 0.6, r, 0, r * 0.5, r * 0.4,
                          -r * 0.35, r * 0.42)
        facets = (flat(polygon(-r * 0.85, -h * 0.5, -r * 0.4, -h * 0.95, r * 0.2, -h, r * 0.25, -h * 0.55, -r * 0.3, -h * 0.38), light(colour, 0.35))
                  + flat(polygon(r * 0.2, -h, r * 0.75, -h * 0.6, r, 0, r * 0.5, r * 0.4, r * 0.1, r * 0.41, r * 0.25, -h * 0.55), dark(colour))
                  + stroke(path([(-r * 0.3, -h * 0.38), (-r * 0.45, -h * 0.1), (-r * 0.35, r * 0.42)]), dark(colour), 1.5))
        self.put(at, flat(outline, colour) + facets + stroke(outline, edge_of(colour), LINE), r, h, r * 0.45)

    def foliage(self, at, radius, colour, fruit=None):
        steps = [(radius * math.cos(math.tau * index / 9), 0.82 * radius * math.sin(math.tau * index / 9)) for index in range(10)]
        lobe = radius * 0.38
        outline = "M%.1f %.1f" % steps[0] + "".join(f"A{lobe:.1f} {lobe:.1f} 0 0 1 {x:.1f} {y:.1f}" for x, y in steps[1:]) + "Z"
        spots = [(u * radius, v * radius) for u, v in ((-0.5, -0.1), (0.05, -0.45), (0.45, 0.05), (-0.1, 0.35))]
        leaves = stroke("".join(f"M{x - 5:.1f} {y:.1f}q5 6 10 0" for x, y in spots), dark(colour), 1.6)
        berries = "".join(solid(disc(round(x), round(y) - 3, 3.2), fruit, 1, 1.2) for x, y in spots) if fruit else ""
        self.put(at, solid(outline, colour, radius / 5, LINE, leaves) + berries, radius * 1.25, radius * 1.1, radius * 1.1)
