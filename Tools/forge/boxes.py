"""Places controls, and writes them as layout elements for either reading direction."""

from collections import namedtuple

from .markup import E, flatten
from .registry import SourceError

Rect = namedtuple("Rect", "x y w h")  # design points, from the top left
# `right_to_left` mirrors the places of a group; `reading_right_to_left` is the language's direction, which a tab bar
# follows even inside a group that keeps its places.
Setting = namedtuple("Setting", "right_to_left on_dark reading_right_to_left", defaults=(False,))
_Axis = namedtuple("_Axis", "size start end share offset centre_bit")
_ACROSS = _Axis("W", "X", "Right", "R_W", "R_X", 1)
_UP = _Axis("H", "Y", "Top", "R_H", "R_Y", 2)
_TOLERANCE = 0.01


def _span(start, room, size, before, after):
    """Without a size, fills the room between the margins; with one, keeps to the margin given, or to the middle."""
    if size is None:
        return start + (before or 0), room - (before or 0) - (after or 0)
    if before is not None:
        return start + before, size
    return start + (room - size - after if after is not None else (room - size) / 2), size


def _padded(rect, pad):
    across, down = pad if isinstance(pad, tuple) else (pad, pad)
    return Rect(rect.x + across, rect.y + down, rect.w - 2 * across, rect.h - 2 * down)


class Box:
    """Something that takes up room. `floating` places it in the whole parent, regardless of padding."""

    def __init__(self, w=None, h=None, size=None, left=None, right=None, top=None, bottom=None, grow=1, floating=False):
        if size is not None:
            w, h = size if isinstance(size, tuple) else (size, size)
        self.w, self.h, self.grow, self.floating = w, h, grow, floating
        self.left, self.right, self.top, self.bottom = left, right, top, bottom

    def within(self, room):
        x, w = _span(room.x, room.w, self.w, self.left, self.right)
        y, h = _span(room.y, room.h, self.h, self.top, self.bottom)
        return Rect(x, y, w, h)

    def controls(self, rect):
        """Yields (control, rectangle) for each control that this box stands for."""
        return ()


class Stack(Box):
    """Lays its children over one another. Like every group, it adds no step to a control's path."""

    def __init__(self, *children, pad=0, **place):
        super().__init__(**place)
        self.children, self.pad = list(flatten(children)), pad

    def controls(self, rect):
        for child in self.children:
            yield from child.controls(child.within(rect if child.floating else _padded(rect, self.pad)))


class Line(Stack):
    """A row or column. Children without a length share what is left; if there are none, `align` (0 to 1) applies."""

    def __init__(self, is_row, *children, gap=10, align=0.5, **place):
        super().__init__(*children, **place)
        self.is_row, self.gap, self.align = is_row, gap, align
        self.lengths = [child.w if is_row else child.h for child in self.children]
        self._fit_to_children()

    def _fit_to_children(self):
        border = _padded(Rect(0, 0, 0, 0), self.pad)
        heights = [child.h for child in self.children if type(child) is not Box]
        widths = [child.w for child in self.children if type(child) is not Box]
        is_rigid = None not in self.lengths and self.align == 0.5
        if self.h is None and (self.top is None or self.bottom is None):
            if self.is_row and heights and None not in heights:
                self.h = max(heights) - border.h
            elif not self.is_row and is_rigid:
                self.h = self._taken() - border.h
        if self.w is None and (self.left is None or self.right is None):
            if not self.is_row and widths and None not in widths:
                self.w = max(widths) - border.w
            elif self.is_row and is_rigid:
                self.w = self._taken() - border.w

    def _refuse(self, excess, quality):
        if excess > _TOLERANCE:
            names = ", ".join(getattr(child, "name", None) or "..." for child in self.children)
            raise SourceError(f"the {'row' if self.is_row else 'column'} ({names}) is {excess:g} too {quality}")

    def within(self, room):
        self._refuse((self.w or 0) - room.w, "wide")
        self._refuse((self.h or 0) - room.h, "tall")
        return super().within(room)

    def _taken(self):
        return sum(length or 0 for length in self.lengths) + self.gap * (len(self.children) - 1)

    def controls(self, rect):
        room = _padded(rect, self.pad)
        spare = (room.w if self.is_row else room.h) - self._taken()
        self._refuse(-spare, "long")
        shares = sum(child.grow for child, length in zip(self.children, self.lengths) if length is None)
        at = (room.x if self.is_row else room.y) + (0 if shares else spare * self.align)
        for child, length in zip(self.children, self.lengths):
            length = spare * child.grow / shares if length is None else length
            cell = Rect(at, room.y, length, room.h) if self.is_row else Rect(room.x, at, room.w, length)
            yield from child.controls(child.within(cell))
            at += length + self.gap


class Control(Box):
    """One element of a layout. Keywords that hold a capital are written as its attributes.

    `look(rect, setting)` gives the attributes that depend on its size or surroundings. With `mirror=False` its
    children keep their left-to-right places in a right-to-left language.
    """

    def __init__(self, tag, name, *children, look=None, pad=0, on_dark=None, mirror=True, reads=False, **options):
        self.attributes = {key: options.pop(key) for key in list(options) if not key.islower()}
        super().__init__(**options)
        self.tag, self.name, self.look, self.on_dark, self.mirror = tag, name, look, on_dark, mirror
        self.reads = reads  # placed in the reading direction, whatever its group does (tabs are read in order)
        self.content = Stack(children, pad=pad)

    def controls(self, rect):
        yield self, rect

    def mirrors(self, setting):
        return setting.reading_right_to_left if self.reads else setting.right_to_left

    def element(self, name, geometry, rect, stretched, setting):
        inner = Setting(self.mirrors(setting) and self.mirror, setting.on_dark if self.on_dark is None else self.on_dark,
                        setting.reading_right_to_left)
        try:
            children = elements(self.content, rect[2:], stretched, inner)
        except SourceError as error:
            raise SourceError(f"{name}: {error}") from None
        return E(self.tag, {"Name": name}, geometry, self.look and self.look(rect, inner), self.attributes, children)


def _geometry(axis, first, second, rooms):
    """The attributes that put a span where it belongs in both rooms, and its length in the second.

    The layout format can hold a span to an edge or the middle; any other one moves in proportion.
    """
    (start, size), (other_start, other_size), (room, other_room) = first, second, rooms
    def same(a, b):
        return abs(a - b) < _TOLERANCE

    is_fixed = same(size, other_size)
    attributes = {axis.size: round(size)} if is_fixed else {axis.share: size / room}
    if same(room, other_room) or is_fixed and same(start, other_start):
        attributes[axis.start] = round(start)
    elif is_fixed and same(room - start, other_room - other_start):
        attributes[axis.end] = round(room - start - size)
    elif is_fixed and same(2 * start + size, room):
        attributes["Center"] = axis.centre_bit
    elif is_fixed and axis is _ACROSS:
        attributes[axis.offset] = (start / room + other_start / other_room) / 2
    else:
        attributes[axis.offset] = start / room
    return attributes, size if is_fixed else size / room * other_room


def _from_bottom_left(rect, room, right_to_left):
    x = room[0] - rect.x - rect.w if right_to_left else rect.x
    return (x, rect.w), (room[1] - rect.y - rect.h, rect.h)


def elements(content, size, stretched, setting):
    """The elements of a group in a parent of `size`, which grows to `stretched` in a window of another shape."""
    result, names = [], set()
    placed = zip(content.controls(Rect(0, 0, *size)), content.controls(Rect(0, 0, *stretched)))
    for number, ((control, rect), (_, other)) in enumerate(placed, 1):
        name = f"Decor{number}" if control.name is None else control.name
        if name in names or "." in name:
            raise SourceError(f'the name "{name}" is used twice, or holds a dot')
        if min(rect.w, rect.h) <= 0:
            raise SourceError(f'there is no room left for "{name}"')
        names.add(name)
        mirrored = control.mirrors(setting)
        spans = zip(_from_bottom_left(rect, size, mirrored), _from_bottom_left(other, stretched, mirrored))
        (across, width), (up, height) = (_geometry(axis, *span, rooms)
                                         for axis, span, rooms in zip((_ACROSS, _UP), spans, zip(size, stretched)))
        geometry = {**across, **up, "Center": across.get("Center", 0) | up.get("Center", 0) or None}
        result.append(control.element(name, geometry, rect, (width, height), setting))
    return result
