#!/usr/bin/env python3
"""Draws built pictures and layouts as contact sheets, to look at without starting the game.

    Tools/preview.py                      the icon library and the skin
    Tools/preview.py 'icon/bag/*' ...     the pictures that match
    Tools/preview.py mail.xml ...         layouts, in both directions; --size picks the window
"""

import argparse
import base64
import struct
import sys
import textwrap
from pathlib import Path
from xml.etree import ElementTree

sys.dont_write_bytecode = True

from forge import icons, ui
from forge.draw import GRASS, box, flat, lettering, mirrored, moved
from forge.pictures import Svg, rasterise

_PNG = b"\x89PNG"
_CELL, _COLUMNS = 112, 14


def _embedded(path):
    data = path.read_bytes()
    width, height = struct.unpack(">II", data[16:24])
    return Svg(width, height, f'<image width="{width}" height="{height}" '
                              f'xlink:href="data:image/png;base64,{base64.b64encode(data).decode()}"/>')


def contact_sheet(drawings):
    cells = []
    for index, (name, drawing) in enumerate(drawings.items()):
        cell = drawing.at(10, 4, _CELL - 20) + lettering(name[-20:], _CELL / 2, _CELL - 4, 9, line=0, font="DejaVu Sans")
        cells.append(moved(cell, index % _COLUMNS * _CELL, index // _COLUMNS * _CELL))
    width, height = _COLUMNS * _CELL, max(1, -(-len(cells) // _COLUMNS)) * _CELL
    return Svg(width, height, flat(box(0, 0, width, height), "#66758A") + "".join(cells))


class LayoutSketch:
    """Follows the game's placement rules, with sample texts, bars part full and lists filled."""

    def __init__(self, resources, folder, window):
        self._resources, self._folder, self._window = resources, resources / folder, window
        self._scale = min(window[0] / ui.DESIGN_SIZE[0], window[1] / ui.DESIGN_SIZE[1])

    def draw(self, name):
        root = self._read(name)
        width, height = self._size(root, *self._window)
        return (flat(box(0, 0, *self._window), GRASS)
                + moved(self._children(root, width, height), (self._window[0] - width) // 2, (self._window[1] - height) // 2))

    def _read(self, name):
        root = ElementTree.parse(self._folder / name).getroot()
        if root.get("Inherit"):
            root[:0] = self._read(root.get("Inherit"))
        return root

    def _size(self, element, *room):
        return [int(float(element.get(name)) * self._scale) if element.get(name) else round(float(element.get("R_" + name)) * whole)
                for name, whole in zip("WH", room)]

    def _offset(self, element, start, end, centre_bit, size, room):
        if element.get(end):
            return room - size - float(element.get(end)) * self._scale
        if element.get("R_" + start):
            return room * float(element.get("R_" + start))
        if int(element.get("Center", 0)) & centre_bit:
            return (room - size) / 2
        return float(element.get(start, 0)) * self._scale

    def _children(self, parent, width, height):
        markup = ""
        for child in parent:
            w, h = self._size(child, width, height)
            x, y = self._offset(child, "X", "Right", 1, w, width), self._offset(child, "Y", "Top", 2, h, height)
            ground = self._image if child.tag == "CheckBox" else self._nine_slice
            markup += moved(ground(child.get("Background"), w, h) + self._content(child, w, h), round(x), round(height - y - h))
        return markup

    def _content(self, element, w, h):
        if "Label" in element.tag:
            return self._label(element, w, h)
        if element.tag == "ListBox":
            return self._list(element, w, h)
        if element.tag == "ProgressEx":
            return self._image(element.get("ProgressBackground2"), w, h) + self._image(element.get("ProgressImage"), w * 0.6, h)
        if element.tag == "Image":
            markup = self._image(element.get("Image"), w, h, element.get("SizeMode") == "0")
            return mirrored(markup, w / 2) if element.get("FlipX") else markup
        return self._children(self._read(element.get("File")) if element.tag == "Custom" else element, w, h)

    def _list(self, element, w, h):
        if not len(element):
            return ""
        size = self._size(element[0], w, h)
        item = self._nine_slice(element[0].get("Background"), *size) + self._children(element[0], *size)
        steps = ([(x, 0) for x in range(0, w, size[0])] if element.get("ScrollViewDir") == "0"
                 else [(0, y) for y in range(0, h, size[1])])
        return Svg(w, h, "".join(moved(item, *step) for step in steps)).at(0, 0)

    def _label(self, element, w, h):
        size = float(element.get("FSize", 0)) * self._scale or float(element.get("R_FSize", 1)) * h
        words = element.get("Text") or element.get("Name")
        lines = textwrap.wrap(words, max(1, int(w / size / 0.62))) if element.get("Multline") else [words]
        size = min(size, w / 0.62 / max(map(len, lines)))
        align = int(element.get("TextAlignment", 1))
        top = (h - len(lines) * size * 1.2) * int(element.get("VTextAlignment", 1)) / 2
        markup = "".join(lettering(line, w * align / 2, top + size * (1.2 * index + 0.95), size, f"rgb({element.get('Color')})",
                                   3 if element.get("EnableBorder") else 0, "DejaVu Sans") for index, line in enumerate(lines))
        return markup.replace('"middle"', ('"start"', '"middle"', '"end"')[align])

    def _load(self, value):
        path = self._resources / (value or "").strip("{}").removeprefix("1,")
        return _embedded(path) if path.is_file() else None

    def _image(self, value, w, h, fit=False):
        drawing = self._load(value)
        if not drawing:
            return ""
        markup = drawing.at(0, 0, w, h)
        return markup if fit else markup.replace("<svg ", '<svg preserveAspectRatio="none" ', 1)

    def _nine_slice(self, value, w, h):
        drawing = self._load(value)
        if not drawing:
            return ""
        def thirds(source, target):
            cap = source / 3
            return (0, cap, 0, cap), (cap, cap, cap, target - 2 * cap), (2 * cap, cap, target - cap, cap)

        return "".join(f'<svg x="{x}" y="{y}" width="{across}" height="{down}" viewBox="{u} {v} {du} {dv}" '
                       f'preserveAspectRatio="none">{drawing.body}</svg>' for u, du, x, across in thirds(drawing.width, w)
                       for v, dv, y, down in thirds(drawing.height, h) if across > 0 and down > 0)


def _pictures(resources, pattern):
    paths = sorted(path for path in resources.glob(pattern) if path.is_file() and path.read_bytes().startswith(_PNG))
    return {str(path.relative_to(resources)): _embedded(path) for path in paths}


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawTextHelpFormatter)
    parser.add_argument("names", nargs="*")
    parser.add_argument("--resources", type=Path, default=Path(__file__).resolve().parents[1] / "build" / "resources")
    parser.add_argument("--size", default="1024x768", type=lambda size: tuple(map(int, size.split("x"))))
    options = parser.parse_args()
    resources, (width, height) = options.resources, options.size
    sheets = {} if options.names else {"icons": contact_sheet({name: icons.icon(name) for name in icons.LIBRARY}),
                                       "skin": contact_sheet(_pictures(resources, "ui/res/**/*"))}
    for name in options.names:
        if name.endswith(".xml"):
            left, right = (Svg(width, height, LayoutSketch(resources, folder, options.size).draw(name))
                           for folder in (ui.LEFT_TO_RIGHT_FOLDER, ui.RIGHT_TO_LEFT_FOLDER))
            sheets["layout_" + name[:-4]] = Svg(width * 3 // 2, height, left.at(0, 0) + right.at(width, 0, width // 2, height // 2))
        else:
            sheets["sheet_" + "".join(filter(str.isalnum, name))] = contact_sheet(_pictures(resources, name))
    shots = resources.parent / "shots"
    shots.mkdir(exist_ok=True)
    for name, drawing in sheets.items():
        (shots / f"{name}.png").write_bytes(rasterise(drawing.document()))
        print(shots / f"{name}.png")


if __name__ == "__main__":
    main()
