"""Bitmap fonts, cut from an installed typeface."""

import struct
import subprocess
from pathlib import Path, PurePosixPath

from .draw import INK, lettering
from .pictures import Svg, arrange, picture
from .registry import SourceError, file

LATIN = "".join(map(chr, range(32, 127))) + "×…–·ÇĞİÖŞÜçğıöşü"
FIGURES = " +-x%.,/:!0123456789"


class _Typeface:
    """The advance widths of a TrueType font."""

    def __init__(self, family):
        found = subprocess.run(["fc-match", "-f", "%{family}\n%{file}", f"{family}:bold"], capture_output=True, text=True)
        families, _, path = found.stdout.partition("\n")
        if family not in families.split(","):
            raise SourceError(f'the typeface "{family}" is not installed')
        self._data = Path(path).read_bytes()
        self._tables = dict(self._read("4s4xI", 12 + 16 * index) for index in range(self._word(4)))

    def _read(self, layout, offset):
        return struct.unpack_from(">" + layout, self._data, offset)

    def _word(self, offset):
        return self._read("H", offset)[0]

    def _glyph(self, code):
        cmap = self._tables[b"cmap"]
        subtables = (cmap + self._read("I", cmap + 8 + 8 * index)[0] for index in range(self._word(cmap + 2)))
        table = next(offset for offset in subtables if self._word(offset) == 4)  # format 4: segments of 16-bit codes
        stride = self._word(table + 6)
        end = next(at for at in range(table + 14, table + 14 + stride, 2) if self._word(at) >= code)
        start, delta, jump = (self._word(end + 2 + stride * column) for column in (1, 2, 3))
        index = self._word(end + 2 + 3 * stride + jump + 2 * (code - start)) if jump else code
        return (index + delta) & 0xFFFF

    def advance(self, character):
        """In ems."""
        glyph = min(self._glyph(ord(character)), self._word(self._tables[b"hhea"] + 34) - 1)
        return self._word(self._tables[b"hmtx"] + 4 * glyph) / self._word(self._tables[b"head"] + 18)


def bitmap_font(path, family, size, colours, characters=LATIN, edge=INK):
    """Registers a ".fnt" file and its page. `colours` is the (top, bottom) of the letters."""
    typeface, margin = _Typeface(family), size // 6
    height, base = round(size * 1.25), round(size * 0.98)
    fill = (f'<linearGradient id="fill" gradientUnits="userSpaceOnUse" x2="0" y1="{base - size * 0.7}" y2="{base}">'
            f'<stop stop-color="{colours[0]}"/><stop offset="1" stop-color="{colours[1]}"/></linearGradient>')
    glyphs = {}
    for character in characters:
        width = round(typeface.advance(character) * size) + 2 * margin
        glyphs[character] = Svg(width, height, fill + lettering(character, width / 2, base, size, "url(#fill)",
                                                                size / 7, family, edge))
    page, places = arrange(glyphs.values())
    page_path = PurePosixPath(picture(str(PurePosixPath(path).with_suffix(".png")), page))
    lines = [f'info face="{page_path.stem}" size={size} bold=1 italic=0 unicode=1 padding=0,0,0,0 spacing=0,0',
             f"common lineHeight={height} base={base} scaleW={page.width} scaleH={page.height} pages=1 packed=0",
             f'page id=0 file="{page_path.name}"', f"chars count={len(glyphs)}"]
    for character, glyph in glyphs.items():
        x, y = places[glyph]
        lines.append(f"char id={ord(character)} x={x} y={y} width={glyph.width} height={height} xoffset={-margin} "
                     f"yoffset=0 xadvance={glyph.width - 2 * margin + 1} page=0 chnl=15")
    return file(path, "\n".join(lines) + "\n")
