"""The figure rig: parts placed in three dimensions and seen from any side, so that one description serves every direction.

Places are (forward, left, up) from the ground between the feet.
"""

import functools
import math

from .draw import WHITE, dark, disc, flat, light, moved, solid, stroke
from .iso import edge_of, path
from .nodes import canvas
from .pictures import Svg

YAWS = (0, 42, 76, 132, 180)  # by direction; the profile turns a little to the viewer, so that it keeps its face
LINE = 1.5
_TILT = 0.42  # how much of a step towards the viewer shows as a step down the screen

_edge, _dark, _light = map(functools.cache, (edge_of, dark, light))


@functools.cache
def shape(outline, colour, depth=2, detail=""):
    """`solid` with the finer line of a figure."""
    return solid(outline, colour, depth, LINE, detail)


def stick(outline, colour, width):
    return (stroke(outline, _edge(colour), width + 2 * LINE) + stroke(outline, _dark(colour, 0.16), width)
            + moved(stroke(outline, _light(colour, 0.1), width * 0.6), -width * 0.13, -width * 0.13))


def shifted(place, forward=0, left=0, up=0):
    return place[0] + forward, place[1] + left, place[2] + up


class Puppet:
    """Collects parts and draws them from far to near. `nearer` moves a part forward in that order only."""

    def __init__(self, yaw, scale=1):
        self.sine, self.cosine = math.sin(math.radians(yaw)), math.cos(math.radians(yaw))
        self.yaw, self.scale = yaw, scale
        self.lean = self.lift = 0  # of the parts added from now on: forward for each unit of height, and up
        self._parts, self._points = [], []

    def see(self, place):
        """The (x, y) of a place in the unscaled drawing, and how near it is."""
        forward, left, up = place
        forward += self.lean * up
        near = forward * self.cosine + left * self.sine
        return round(left * self.cosine - forward * self.sine, 1), round(near * _TILT - up - self.lift, 1), near

    def _add(self, markup, seen, margin, nearer):
        self._parts.append((round(sum(near for _, _, near in seen) / len(seen) + nearer, 3), markup))
        self._points += [(x + way * margin, y + way * margin) for x, y, _ in seen for way in (-1, 1)]

    def put(self, place, markup, reach, nearer=0, middle=(0, 0)):
        """Markup that faces the viewer and stays within `reach` of its `middle`."""
        x, y, near = self.see(place)
        self._add(moved(markup, x, y), [(x + middle[0], y + middle[1], near)], reach, nearer)

    def ball(self, place, radius, colour, nearer=0):
        self.put(place, shape(disc(0, 0, radius), colour, radius / 4), radius, nearer)

    def limb(self, places, width, colour, nearer=0):
        seen = [self.see(place) for place in places]
        self._add(stick(path(point[:2] for point in seen), colour, width), seen, width / 2, nearer)

    def sheet(self, places, colour, nearer=0, ribs=()):
        """A cape or fin, with lines from its first corner to the corners numbered in `ribs`."""
        seen = [self.see(place) for place in places]
        outline = path(point[:2] for point in seen) + "Z"
        lines = "".join(path([seen[0][:2], seen[rib][:2]]) for rib in ribs)
        self._add(flat(outline, colour) + stroke(lines, _dark(colour), 1.2) + stroke(outline, _edge(colour), LINE), seen, 0, nearer)

    def trail(self, places):
        """The streak that a blade leaves in the air."""
        seen = [self.see(place) for place in places]
        self._add(flat(path(point[:2] for point in seen) + "Z", WHITE, 0.75), seen, 0, 0)

    def spike(self, base, tip, radius, colour, nearer=0):
        """A cone with a round foot: a beak, horn or tail."""
        (x, y, _), (tip_x, tip_y, _) = seen = [self.see(base), self.see(tip)]
        length = max(math.hypot(tip_x - x, tip_y - y), radius * 1.1)
        outline = f"M0 {radius}A{radius} {radius} 0 0 1 0 {-radius}Q{length * 0.6:.0f} {-radius * 0.8:g} {length:.0f} 0Q{length * 0.6:.0f} {radius * 0.8:g} 0 {radius}Z"
        angle = math.degrees(math.atan2(tip_y - y, tip_x - x))
        markup = f'<g transform="translate({x} {y}) rotate({angle:.0f})">{flat(outline, colour)}{stroke(outline, _edge(colour), LINE)}</g>'
        self._add(markup, seen, radius, nearer)

    def held(self, place, pitch, markup, extent, nearer=0, outward=0):
        """Markup drawn pointing up with its edge to the left, tipped `pitch` degrees forward; it is never seen end-on.

        `extent` is (half its width, its length above the grip, its length below).
        """
        x, y, near = self.see(place)
        forward, up = math.sin(math.radians(pitch)), math.cos(math.radians(pitch))
        dx, dy = outward * self.cosine - forward * self.sine, (forward * self.cosine + outward * self.sine) * _TILT - up
        length = math.hypot(dx, dy) or 1
        dx, dy, squash = dx / length, dy / length, min(1, max(0.75, length))
        matrix = f"{-dy:.2f} {dx:.2f} {-dx * squash:.2f} {-dy * squash:.2f} {x} {y}"
        half, above, below = extent
        ends = [(x + dx * squash * reach, y + dy * squash * reach, near) for reach in (above - half / 2, half / 2 - below)]
        self._add(f'<g transform="matrix({matrix})">{markup}</g>', ends, half * 1.2, nearer)

    def markup(self):
        return moved("".join(markup for _, markup in sorted(self._parts, key=lambda part: part[0])), scale=self.scale)

    def bounds(self):
        xs, ys = ([number * self.scale for number in numbers] for numbers in zip(*self._points))
        margin = math.ceil(2 * self.scale)
        left, top, right, bottom = math.floor(min(xs)), math.floor(min(ys)), math.ceil(max(xs)), math.ceil(max(ys))
        # Even sides keep the centre, from which a frame's offset counts, on a whole pixel.
        return left - margin, top - margin, right + margin + (right - left) % 2, bottom + margin + (bottom - top) % 2

    def frame(self):
        return canvas(self.markup(), *self.bounds())

    def picture(self, size):
        left, top, right, bottom = self.bounds()
        side = max(right - left, bottom - top)
        return Svg(size, size, self.markup(), ((left + right - side) / 2, (top + bottom - side) / 2, side, side))
