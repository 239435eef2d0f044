"""Pictures and sprite sheets, drawn from SVG. All are PNG inside: the engine goes by content, not by name."""

import math
from dataclasses import dataclass
from pathlib import PurePosixPath

from .markup import E, flatten
from .registry import SourceError, cached, file, provide
from .rsvg import rasterise

_NAMESPACES = 'xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink"'
_MAX_TEXTURE_SIDE = 4096
_FRAME_GAP = 2  # keeps a filtered frame from picking up its neighbour


@dataclass(frozen=True)
class Svg:
    """A drawing of width x height pixels. `view` is the (x, y, width, height) of `body` that it shows."""

    width: int
    height: int
    body: str
    view: tuple = None

    def at(self, x, y, width=None, height=None):
        """Markup that places this drawing inside another, fitted to a box when one is given."""
        return self._markup(f'x="{x}" y="{y}"', width or self.width, height or width or self.height)

    def sized(self, width, height=None):
        return Svg(width, height or width, self.body, self.view or (0, 0, self.width, self.height))

    def document(self):
        return self._markup(_NAMESPACES, self.width, self.height)

    def _markup(self, attributes, width, height):
        view = " ".join(map(str, self.view or (0, 0, self.width, self.height)))
        return f'<svg {attributes} width="{width}" height="{height}" viewBox="{view}">{self.body}</svg>'


def picture(paths, drawing):
    """Registers a drawing under one path or a list of them, and returns the first."""
    content = cached(rasterise, drawing.document())
    return [file(path, content) for path in flatten([paths])][0]


def arrange(drawings):
    """Lays drawings out on shelves. Returns the whole as one drawing, and drawing -> (x, y)."""
    drawings = sorted(dict.fromkeys(drawings), key=lambda drawing: -drawing.height)
    area = sum((drawing.width + _FRAME_GAP) * (drawing.height + _FRAME_GAP) for drawing in drawings)
    width = min(_MAX_TEXTURE_SIDE, max(math.isqrt(area) * 9 // 8, *(drawing.width for drawing in drawings)))
    places, x, y, bottom = {}, 0, 0, 0
    for drawing in drawings:
        if x + drawing.width > width:
            x, y = 0, bottom + _FRAME_GAP
        places[drawing] = (x, y)
        x += drawing.width + _FRAME_GAP
        bottom = max(bottom, y + drawing.height)
    if bottom > _MAX_TEXTURE_SIDE:
        raise SourceError(f"the frames do not fit a texture of {_MAX_TEXTURE_SIDE} pixels a side")
    return Svg(width, bottom, "".join(drawing.at(*place) for drawing, place in places.items())), places


def _property(value):
    if isinstance(value, dict):
        return E("dict", ((E("key", key), _property(item)) for key, item in value.items()))
    if isinstance(value, bool):
        return E("true" if value else "false")
    return E("integer" if isinstance(value, int) else "string", value)


def sheet(path, frames, texture=None):
    """Registers the frame list `path` and its texture, from frame name -> drawing. Equal frames share a place."""
    texture = texture or str(PurePosixPath(path).with_suffix(".png"))
    whole, places = arrange(frames.values())
    entries = {}
    for name, drawing in frames.items():
        size = "{%d,%d}" % (drawing.width, drawing.height)
        entries[provide(name, "frame")] = {"frame": "{{%d,%d},%s}" % (*places[drawing], size), "offset": "{0,0}",
                                           "rotated": False, "sourceSize": size}
    picture(texture, whole)
    metadata = {"format": 2, "textureFileName": PurePosixPath(texture).name}
    return file(path, E("plist", _property({"frames": entries, "metadata": metadata}), version="1.0"))
