"""The icon library. Each is drawn in a square of 100, and many take a colour: `icon("potion", BLUE)`."""

from .draw import (BLUE, COPPER, CREAM, CRYSTAL, EARTH, GEM, GOLD, GRASS, GREEN, GREY, INK, IRON, LEATHER, ORANGE,
                   PARCHMENT, PINK, PURPLE, RED, ROOF_BLUE, ROOF_RED, SKIN, SKY, SLATE, STEEL, STONE, TIMBER, WHITE, WOOD,
                   YELLOW, around, box, clipped, dark, disc, flat, glow, graded, lettering, light, mirrored, mix, moved,
                   polygon, rod, solid, sparkle, stroke, turned)
from .draw import star as star_outline
from .pictures import Svg, picture
from .registry import SourceError

LIBRARY = {}


def art(name, *variant):
    """The markup of an icon, for use in a larger drawing."""
    if name not in LIBRARY:
        raise SourceError(f'there is no icon "{name}"; the library has: {", ".join(sorted(LIBRARY))}')
    return LIBRARY[name](*variant)


def icon(name, *variant, size=128):
    return Svg(size, size, art(name, *variant), (0, 0, 100, 100))


def emit(paths, name, *variant, size=128):
    """Registers an icon under one path or a list of them."""
    return picture(paths, icon(name, *variant, size=size))


def small(markup, x, y, scale):
    """An icon's markup, shrunk and centred on a point."""
    return moved(markup, x - 50 * scale, y - 50 * scale, scale)


def tile(name, colour, *variant, size=128):
    """An icon on a glowing square, as skills, talents and spells have."""
    face = box(3, 3, 94, 94, 14)
    ground = flat(face, dark(colour, 0.55)) + clipped(face, glow(50, 50, 62, light(colour, 0.15), 1) + rays(light(colour)))
    return Svg(size, size, ground + small(art(name, *variant), 50, 50, 0.8) + stroke(face, INK, 4), (0, 0, 100, 100))


def rays(colour, opacity=0.25, radius=80, count=12):
    turn = 360 / count
    beams = (polygon(50, 50, *around(50, 50, radius, step * turn), *around(50, 50, radius, (step + 0.45) * turn))
             for step in range(count))
    return flat("".join(beams), colour, opacity)


def _icon(function):
    LIBRARY[function.__name__.removeprefix("_")] = function
    return function


def _cut(outline, colour, lit, shaded):
    """A faceted stone, from the outlines of its lit and shaded faces."""
    return flat(outline, colour) + flat(lit, light(colour, 0.5)) + flat(shaded, dark(colour)) + stroke(outline)


def _shine(path, width=4):
    return stroke(path, WHITE, width, 0.65)


def _glyph(path, width=10):
    return stroke(path, INK, width + 5, 0.55) + stroke(path, WHITE, width)


def _roundel(colour, sign):
    return solid(disc(50, 50, 44), GOLD, 3) + solid(disc(50, 50, 36), colour, 4, 2.5) + sign


_FLAME = "M52 6C56 26 82 36 82 62C82 82 68 94 50 94S18 82 18 63C18 50 25 42 30 33C33 41 36 44 40 46C38 32 42 16 52 6Z"
_SHIELD = "M50 7C62 15 74 17 86 17C88 56 78 80 50 94C22 80 12 56 14 17C26 17 38 15 50 7Z"
_HEART = "M50 88C20 66 8 52 8 35C8 12 40 6 50 30C60 6 92 12 92 35C92 52 80 66 50 88Z"
_DROP = "M50 6C60 26 80 42 80 64A30 30 0 0 1 20 64C20 42 40 26 50 6Z"


# Resources


@_icon
def _gold(colour=GOLD):
    return (solid(disc(53, 53, 41), dark(colour, 0.3), 2) + solid(disc(48, 48, 41), colour)
            + flat(disc(48, 48, 30), dark(colour, 0.14)) + stroke(disc(48, 48, 30), dark(colour, 0.4), 2.5)
            + small(flat(_FLAME, dark(colour, 0.45)), 50, 49, 0.5) + small(flat(_FLAME, light(colour, 0.55)), 48, 47, 0.5)
            + sparkle(22, 22, 11))


@_icon
def _gold_pile():
    def coin(x, y):
        return (solid(f"M{x - 20} {y}v8a20 9 0 0 0 40 0v-8Z", dark(GOLD, 0.15), 2, 2.5)
                + solid(disc(x, y, 20, 9), light(GOLD, 0.2), 1.5, 2.5))

    piles = ((50, 58, 5), (25, 72, 3), (75, 70, 4))
    return ("".join(coin(x, y - 9 * level) for x, y, count in piles for level in range(count))
            + small(_gold(), 52, 73, 0.5))


@_icon
def _crystal(colour=CRYSTAL):
    def spike(height, width):
        top, left, right = 92 - height, 50 - width, 50 + width
        return _cut(polygon(50, top, right, top + 20, right - 4, 84, 50, 92, left + 4, 84, left, top + 20), colour,
                    polygon(50, top, 45, top + 24, 46, 90, left + 4, 84, left, top + 20),
                    polygon(50, top, right, top + 20, right - 4, 84, 55, 90, 57, top + 24))

    return turned(spike(64, 13), -33, 50, 90) + turned(spike(58, 13), 36, 50, 90) + spike(86, 19) + sparkle(36, 26, 10)


@_icon
def _gem(colour=GEM):
    return (_cut(polygon(27, 16, 73, 16, 94, 41, 50, 92, 6, 41), colour,
                 polygon(27, 16, 32, 41, 6, 41) + polygon(50, 16, 68, 41, 32, 41),
                 polygon(68, 41, 94, 41, 50, 92) + polygon(73, 16, 68, 41, 50, 16))
            + stroke("M9 41H91M32 41L50 88L68 41", light(colour, 0.7), 1.5, 0.8) + sparkle(28, 24, 12))


@_icon
def _gem_pile(colour=GEM):
    return "".join(small(turned(_gem(colour), tilt), x, y, 0.58) for x, y, tilt in ((50, 32, 0), (28, 66, -18), (72, 68, 16)))


@_icon
def _honour(colour=RED):
    band = solid(polygon(18, 6, 42, 6, 62, 46, 40, 52), colour, 3, detail=stroke("M30 6L51 48", CREAM, 5))
    return (mirrored(band) + band + solid(disc(50, 64, 30), GOLD)
            + solid(star_outline(50, 65, 21), light(GOLD, 0.6), 2, 2))


@_icon
def _shard(colour=ORANGE):
    piece = ("M14 28H36C26 4 66 4 56 28H76V48C100 38 100 78 76 68V90H55C64 68 28 68 37 90H14V68C36 78 36 38 14 48Z")
    return solid(piece, colour) + sparkle(54, 48, 13, CREAM)


@_icon
def _essence(colour=BLUE):
    return (solid(_DROP, colour, 5, detail=glow(50, 66, 26, light(colour, 0.8), 1))
            + stroke("M50 66c6 -6 12 4 4 9c-12 6 -22 -8 -12 -19c4 -4 9 -5 14 -4", WHITE, 3.5, 0.85) + sparkle(78, 24, 11, light(colour)))


@_icon
def _ingot(colour=STEEL):
    bar = _cut(polygon(14, 46, 62, 26, 86, 36, 94, 56, 38, 82, 6, 66), colour, polygon(14, 46, 62, 26, 86, 36, 38, 58),
               polygon(38, 58, 86, 36, 94, 56, 38, 82))
    return moved(bar, 0, 10) + moved(bar, 8, -8, 0.84) + sparkle(34, 26, 10)


@_icon
def _rainbow_stone():
    outline = polygon(50, 5, 84, 24, 90, 64, 50, 95, 10, 64, 16, 24)
    return (graded(outline, RED, ORANGE, YELLOW, GEM, BLUE, PURPLE) + flat(polygon(50, 5, 50, 26, 32, 36, 29, 58, 10, 64, 16, 24), WHITE, 0.35)
            + flat(polygon(90, 64, 71, 58, 50, 74, 50, 95), INK, 0.25)
            + stroke(polygon(50, 26, 68, 36, 71, 58, 50, 74, 29, 58, 32, 36), WHITE, 2, 0.8) + stroke(outline) + sparkle(30, 26, 12))


@_icon
def _token(colour=COPPER, emblem="attack"):
    return (solid(star_outline(50, 50, 47, 0.88, 12), colour) + flat(disc(50, 50, 32), dark(colour, 0.45))
            + small(art(emblem), 50, 50, 0.58))


@_icon
def _laurel(colour=GOLD):
    def leaf(degrees):
        return turned(solid("M50 94q-10 -14 -26 -6q10 12 26 6Z", GREEN, 2, 2.5)
                      + solid("M50 90q-2 -16 -20 -16q2 14 20 16Z", light(GREEN, 0.15), 2, 2.5), degrees)

    branch = "".join(leaf(degrees) for degrees in (116, 88, 60, 32, 4))
    return branch + mirrored(branch) + small(_star(colour), 50, 47, 0.5)


@_icon
def _bolt(colour=YELLOW):
    return solid(polygon(44, 5, 78, 5, 60, 38, 84, 38, 32, 96, 44, 56, 18, 56), colour)


@_icon
def _experience(colour=BLUE):
    return solid(star_outline(50, 50, 47, 0.78, 10), colour) + lettering("XP", 50, 62, 34, font="DejaVu Sans")


# Items


def _chest_body(colour):
    straps = flat(box(18, 0, 11, 100) + box(71, 0, 11, 100), GOLD) + stroke("M18 0V99M29 0V99M71 0V99M82 0V99", INK, 2)
    return straps, solid(box(10, 50, 80, 38, 5), dark(colour, 0.12), detail=stroke("M10 69H90", dark(colour, 0.5), 2) + straps)


@_icon
def _chest(colour=WOOD):
    straps, body = _chest_body(colour)
    return (body + solid("M7 52V38Q7 16 28 16H72Q93 16 93 38V52Z", colour, detail=stroke("M8 34H92", dark(colour, 0.4), 2) + straps)
            + solid(box(40, 42, 20, 25, 6), GOLD, 2) + flat(disc(50, 52, 3.5), INK) + stroke("M50 53V60", INK, 3))


@_icon
def _chest_open(colour=WOOD):
    return (solid("M12 52L7 22Q7 8 24 8H76Q93 8 93 22L88 52Z", colour) + flat("M19 52L16 20H84L81 52Z", dark(colour, 0.6))
            + glow(50, 42, 42, YELLOW, 1) + solid("M14 54Q24 36 36 40Q50 26 64 40Q78 36 86 54Z", YELLOW, 3, 2.5)
            + _chest_body(colour)[1] + solid(box(41, 50, 18, 16, 5), GOLD, 2) + sparkle(34, 28, 9) + sparkle(68, 24, 7))


@_icon
def _key(colour=GOLD):
    return turned(solid("M44 36H56V68H72V78H62V84H72V96H44Z", colour, 3) + solid(box(38, 40, 24, 8, 4), colour, 2)
                  + solid(disc(50, 20, 21) + disc(50, 20, 9), colour, 3), -42)


@_icon
def _potion(colour=RED):
    glass = "M40 20H60V36A30 30 0 1 1 40 36Z"
    liquid = graded("M10 54Q30 46 50 54T90 54V100H10Z", light(colour, 0.15), dark(colour, 0.3))
    return (solid(box(41, 4, 18, 18, 4), WOOD, 2) + solid(glass, "#D8EEF5", 3, detail=liquid + flat(disc(58, 70, 5) + disc(45, 80, 3), WHITE, 0.5))
            + solid(box(35, 17, 30, 9, 4), "#D8EEF5", 2) + _shine("M29 66Q28 52 38 45"))


@_icon
def _book(colour=ROOF_BLUE, emblem="star"):
    return turned(solid(box(18, 20, 66, 72, 8), dark(colour), 2) + solid(box(24, 74, 58, 12, 3), CREAM, 2, 2)
                  + solid(box(16, 8, 68, 70, 8), colour, detail=flat(box(16, 8, 12, 70), dark(colour, 0.35))
                          + stroke("M16 22H28M16 64H28", GOLD, 4)) + small(art(emblem), 56, 42, 0.44), -8)


@_icon
def _scroll(colour=RED):
    return (solid(box(22, 14, 56, 70), PARCHMENT, 3) + stroke("M32 36H68M32 47H68M32 58H52", EARTH, 3.5)
            + solid(box(13, 8, 74, 16, 8), PARCHMENT, 3) + solid(box(13, 76, 74, 16, 8), PARCHMENT, 3)
            + solid(star_outline(70, 68, 15, 0.85, 9), colour, 2, 2.5) + stroke(disc(70, 68, 6), light(colour), 2))


_RUNE_MARKS = ("M42 72V28L62 41L42 52L62 72", "M50 74V28M34 44L50 28L66 44", "M50 74V28M34 32L50 52L66 32",
               "M50 28L66 46L36 72M50 28L34 46L64 72", "M58 27L39 47L61 53L42 74", "M35 70V31L65 70V31Z")


@_icon
def _rune(colour=SKY, mark=0):
    path = _RUNE_MARKS[mark % len(_RUNE_MARKS)]
    return (solid("M32 9Q50 3 70 10L87 34Q90 56 84 74L62 93Q44 96 30 91L13 68Q10 48 15 30Z", mix(IRON, colour, 0.3), 6)
            + glow(50, 50, 33, colour) + stroke(path, dark(colour, 0.6), 10) + stroke(path, light(colour, 0.6), 5))


@_icon
def _card(colour=PURPLE, emblem="hero"):
    return (turned(solid(box(20, 10, 58, 80, 7), dark(GOLD), 2), -14)
            + turned(solid(box(22, 8, 60, 84, 7), GOLD, 2) + flat(box(28, 14, 48, 72, 4), dark(colour))
                     + glow(52, 50, 24, light(colour), 1, 34) + small(art(emblem), 52, 50, 0.52), 7))


@_icon
def _gift(colour=RED):
    band, loop = flat(box(42, 0, 16, 100), GOLD), solid("M50 32C44 6 18 2 20 20C21 30 36 32 50 32Z", GOLD, 3)
    return (loop + mirrored(loop) + solid(box(16, 46, 68, 46, 5), colour, detail=band + flat(box(0, 46, 100, 10), INK, 0.25))
            + solid(box(10, 30, 80, 20, 5), light(colour, 0.1), 3, detail=band))


@_icon
def _pouch(emblem="gold", colour=EARTH):
    return (solid("M38 32L26 10Q38 14 42 7Q52 13 60 7Q64 14 75 11L62 32Z", colour, 3)
            + solid("M38 30H62C84 44 94 66 86 82Q80 94 50 94T14 82C6 66 16 44 38 30Z", colour, 6)
            + rod("M36 31H64", RED, 5) + small(art(emblem), 50, 65, 0.44))


@_icon
def _ring(colour=RED):
    return solid(disc(50, 62, 32) + disc(50, 62, 20), GOLD, 3) + small(_gem(colour), 50, 26, 0.52)


@_icon
def _amulet(colour=GEM):
    return (rod("M50 48C10 28 18 8 50 8S90 28 50 48", GOLD, 4) + solid(polygon(50, 36, 78, 64, 50, 96, 22, 64), GOLD, 3)
            + solid(disc(50, 65, 14), colour, 3, 2.5) + sparkle(45, 60, 6))


@_icon
def _armour(colour=STEEL):
    shoulder = solid("M32 14Q8 14 5 44Q20 48 30 36Z", colour, 3, detail=stroke("M5 44Q20 48 30 36", GOLD, 9))
    return (solid("M28 14L40 10Q50 22 60 10L72 14L78 48L72 70L78 88Q50 98 22 88L28 70L22 48Z", colour, 5,
                  detail=stroke("M50 18V68M28 46Q40 54 50 44Q60 54 72 46", dark(colour, 0.4), 2.5) + flat(box(0, 67, 100, 10), LEATHER))
            + solid(box(43, 65, 14, 14, 3), GOLD, 2, 2) + shoulder + mirrored(shoulder))


@_icon
def _helmet(colour=STEEL):
    return (solid("M16 84V46C16 2 84 2 84 46V84L60 94V62L73 56V46L55 50V66L50 71L45 66V50L27 46V56L40 62V94Z", colour, 4,
                  detail=stroke("M14 36Q50 44 86 36M50 8V40", INK, 10) + stroke("M14 36Q50 44 86 36M50 8V40", GOLD, 6)))


@_icon
def _hero(colour=RED):
    return (solid("M44 34C30 4 70 -4 88 18Q96 32 92 50Q84 34 74 32Z", colour) + flat(box(26, 50, 44, 36), SLATE)
            + small(_helmet(), 48, 57, 0.86))


@_icon
def _bracers(colour=STEEL):
    fingers = "".join(solid(box(x, y, 13, 30, 6), colour, 2, 2.5) for x, y in ((62, 14), (50, 7), (38, 5), (26, 9)))
    return turned(fingers + solid("M28 56Q10 48 12 32Q22 28 30 40Z", colour, 2) + solid("M26 28H75L70 62H32Z", colour)
                  + solid("M32 58H70L80 92Q50 100 22 92Z", colour, detail=stroke("M22 90Q50 98 80 90M30 60H72", GOLD, 11))
                  + solid(disc(51, 44, 8), RED, 2, 2.5), 14)


@_icon
def _boots(colour=LEATHER):
    return (solid("M24 20H58L56 54Q66 62 80 64Q94 68 92 88H18Q16 70 24 56Z", colour, 5,
                  detail=flat(box(0, 80, 100, 10), dark(colour, 0.55)) + stroke("M46 38H58M46 48H58", GOLD, 3.5))
            + solid(box(17, 9, 48, 19, 6), light(colour, 0.35), 3))


@_icon
def _quill(colour=SKY):
    return (solid("M24 72C22 36 52 10 92 6C90 24 84 34 72 42L80 44C70 58 60 60 52 62L56 66C44 72 34 72 24 72Z", colour)
            + rod("M10 92Q34 52 68 26", CREAM, 3, 2))


@_icon
def _hourglass(colour=GOLD):
    glass = "M27 16H73C73 40 57 42 57 50S73 60 73 84H27C27 60 43 58 43 50S27 40 27 16Z"
    sand = flat("M20 30H80L52 52V66L76 84H24L48 66V52Z", colour)
    return solid(glass, "#D8EEF5", 3, detail=sand) + solid(box(17, 6, 66, 12, 5) + box(17, 82, 66, 12, 5), WOOD, 2)


@_icon
def _orb(colour=PURPLE):
    return (solid(disc(50, 50, 42), colour, 6, detail=glow(54, 58, 32, light(colour, 0.7), 0.9))
            + _shine("M22 44Q26 24 44 20", 6) + sparkle(58, 58, 13))


@_icon
def _egg(colour=GREEN):
    spots = flat(disc(36, 42, 8) + disc(64, 58, 11) + disc(38, 76, 7) + disc(60, 26, 5), colour)
    return solid("M50 6C70 6 84 40 84 60A34 34 0 0 1 16 60C16 40 30 6 50 6Z", CREAM, 6, detail=spots)


@_icon
def _meat():
    return turned(solid("M45 56H55V80A8 8 0 1 1 50 93A8 8 0 1 1 45 80Z", CREAM, 2)
                  + solid("M50 2C84 2 82 48 59 66H41C18 48 16 2 50 2Z", "#B9552F", 6) + _shine("M35 32Q34 18 45 13"), 40)


@_icon
def _lamp(colour=GOLD):
    return (rod("M72 52C98 36 100 72 70 70", colour, 5) + solid("M32 90Q42 84 44 74H58Q60 84 70 90Z", colour, 2)
            + solid("M4 42Q22 44 30 52H78Q78 78 50 78C26 78 22 56 4 42Z", colour) + solid("M36 52Q52 28 70 52Z", colour, 3)
            + solid(disc(53, 36, 5), RED, 1, 2) + small(_flame(SKY), 14, 23, 0.32))


# Arms and powers


def _blade():
    return (_cut(polygon(50, -6, 60, 8, 58, 68, 42, 68, 40, 8), STEEL, polygon(50, -6, 50, 68, 42, 68, 40, 8), "")
            + solid(box(45, 72, 10, 22), LEATHER, 2) + solid(box(29, 66, 42, 10, 5), GOLD, 2) + solid(disc(50, 97, 7), GOLD, 2))


@_icon
def _sword():
    return turned(_blade(), 45)


@_icon
def _attack():
    return turned(_blade(), -45) + turned(_blade(), 45)


@_icon
def _shield(colour=ROOF_BLUE):
    return (solid(_SHIELD, STEEL, 3) + small(solid(_SHIELD, colour, 3, detail=flat(box(50, 0, 50, 100), INK, 0.18)), 50, 49, 0.78)
            + solid(star_outline(50, 47, 19, 0.42, 4), GOLD, 1.5, 2))


@_icon
def _bow():
    return turned(stroke("M2 58L50 76L98 58", INK, 4) + stroke("M2 58L50 76L98 58", CREAM, 1.5)
                  + rod("M2 58C16 56 16 28 50 28S84 56 98 58", WOOD, 7) + rod("M50 92V12", EARTH, 3, 2)
                  + solid(polygon(50, -4, 60, 17, 40, 17), STEEL, 2, 2.5) + solid(polygon(50, 78, 59, 86, 59, 99, 50, 92, 41, 99, 41, 86), RED, 2, 2.5), 45)


@_icon
def _staff(colour=CRYSTAL):
    return turned(glow(50, 16, 22, colour) + rod("M50 102V36", WOOD, 7) + rod("M33 14C28 44 72 44 67 14", GOLD, 5)
                  + small(_orb(colour), 50, 15, 0.33), 40)


@_icon
def _axe():
    bit = solid("M54 20Q68 20 76 6C96 22 96 48 76 62Q68 46 54 44Z", STEEL)
    return turned(rod("M50 98V10", WOOD, 8) + bit + mirrored(bit) + solid(box(42, 18, 16, 28, 3), GOLD, 2), 30)


@_icon
def _build():
    return turned(rod("M50 98V30", WOOD, 11) + solid(box(22, 10, 56, 32, 7), STEEL, detail=flat(box(42, 0, 16, 50), IRON)), 38)


@_icon
def _bomb():
    return (rod("M62 32Q68 14 82 18", EARTH, 4) + turned(solid(box(34, 18, 20, 16, 3), IRON, 2), 30, 44, 60)
            + solid(disc(44, 60, 34), "#454E5E", 6) + _shine("M22 56Q24 42 36 37") + solid(star_outline(84, 17, 14, 0.5, 7), YELLOW, 1, 2))


@_icon
def _flame(colour=ORANGE):
    return solid(_FLAME, colour, 5) + small(flat(_FLAME, light(mix(colour, YELLOW, 0.6), 0.3)), 50, 69, 0.5)


@_icon
def _snow(colour=SKY):
    arms = "M50 50V9M38 17L50 29L62 17"
    return "".join(turned(stroke(arms, paint, width), degrees) for paint, width in ((INK, 12), (colour, 7), (WHITE, 2))
                   for degrees in range(0, 360, 60))


@_icon
def _heart(colour=RED):
    return solid(_HEART, colour, 5) + _shine("M19 36Q19 24 30 23")


@_icon
def _heal(colour=GREEN):
    return _plus(colour) + sparkle(80, 20, 13) + sparkle(20, 80, 9)


@_icon
def _leaf(colour=GRASS):
    return solid("M20 80C2 36 44 10 90 10C92 56 66 96 20 80Z", colour) + stroke("M10 92Q38 56 68 32M38 60V40M50 48H66", dark(colour, 0.55), 3.5)


@_icon
def _wing(colour=CREAM):
    return (solid("M14 84C0 40 44 24 94 10Q92 32 72 40L84 42Q76 58 58 60L68 65Q56 76 42 74L46 82Q30 90 14 84Z", colour)
            + stroke("M72 40L44 48M58 60L36 61M42 74L28 72", dark(colour, 0.4), 2.5))


@_icon
def _skull(colour=CREAM):
    return (solid("M50 8C92 8 98 58 74 70V84Q74 92 66 92H34Q26 92 26 84V70C2 58 8 8 50 8Z", colour, 5)
            + flat(disc(34, 49, 11) + disc(66, 49, 11) + polygon(50, 60, 56, 72, 44, 72), INK) + stroke("M42 82V91M58 82V91"))


@_icon
def _boss(colour=RED):
    horn = solid("M30 42C8 38 2 20 10 4C14 18 24 22 38 24Z", CREAM, 3)
    half = flat(polygon(26, 46, 45, 55, 42, 62, 29, 59), YELLOW) + stroke("M24 44L46 55", INK, 4) + flat(polygon(34, 82, 37, 68, 44, 80), WHITE)
    return (horn + mirrored(horn) + solid("M50 20C92 20 90 62 78 76Q68 95 50 95T22 76C10 62 8 20 50 20Z", colour, 5)
            + flat("M30 74Q50 70 70 74Q66 87 50 87T30 74Z", INK) + half + mirrored(half))


@_icon
def _target():
    return (solid(disc(48, 52, 42), RED) + flat(disc(48, 52, 30) + disc(48, 52, 20) + disc(48, 52, 9), CREAM)
            + rod("M49 51L84 16", WOOD, 3, 2) + solid(polygon(74, 26, 74, 14, 84, 4, 86, 14, 96, 16, 86, 26), BLUE, 1.5, 2))


@_icon
def _crown(colour=GOLD):
    return (solid(polygon(16, 78, 8, 30, 32, 50, 50, 18, 68, 50, 92, 30, 84, 78), colour)
            + solid(disc(10, 28, 6) + disc(50, 16, 7) + disc(90, 28, 6), colour, 2, 2.5) + solid(box(13, 74, 74, 14, 5), colour, 2)
            + solid(polygon(50, 46, 59, 58, 50, 70, 41, 58), RED, 2, 2))


@_icon
def _star(colour=YELLOW):
    facets = "".join(polygon(50, 54, *around(50, 54, 47, turn), *around(50, 54, 24.5, turn + 36)) for turn in range(0, 360, 72))
    return solid(star_outline(50, 54, 47, 0.52), colour, 2.5, 4, flat(facets, dark(colour, 0.22), 0.7))


@_icon
def _star_empty():
    return flat(star_outline(50, 54, 47, 0.52), SLATE, 0.65) + stroke(star_outline(50, 54, 47, 0.52), INK, 4, 0.8)


# Places and features


@_icon
def _shop():
    stripes = flat("".join(box(x, 0, 18, 60) for x in (23, 59)), CREAM)
    return (solid(box(14, 36, 72, 54), dark(TIMBER, 0.4), 2) + small(_gold(), 36, 62, 0.26) + small(_gem(), 63, 61, 0.28)
            + solid(box(9, 70, 82, 22, 3), WOOD, 3)
            + solid("M16 10H84L95 38" + "a9 9 0 0 1 -18 0" * 5 + "Z", RED, 3, detail=stripes))


@_icon
def _mail():
    return turned(solid(box(7, 22, 86, 58, 7), PARCHMENT, detail=stroke("M8 80L40 50M92 80L60 50", EARTH, 2.5))
                  + solid("M9 24H91L50 59Z", CREAM, 2, 2.5) + solid(disc(50, 56, 11), RED, 2, 2.5), -7)


@_icon
def _settings(colour=STEEL):
    corners = (around(50, 50, radius, turn + offset) for turn in range(0, 360, 45)
               for radius, offset in ((33, -15), (45, -9), (45, 9), (33, 15)))
    return solid(polygon(*(number for corner in corners for number in corner)) + disc(50, 50, 14), colour)


@_icon
def _chat(colour=CREAM):
    return (solid("M28 14H72Q93 14 93 35V51Q93 72 72 72H48L22 92L27 72Q7 70 7 51V35Q7 14 28 14Z", colour)
            + flat(disc(30, 43, 6) + disc(50, 43, 6) + disc(70, 43, 6), ROOF_BLUE))


@_icon
def _bag(colour=LEATHER):
    return (rod("M36 22C36 2 64 2 64 22", dark(colour), 5) + solid(box(5, 52, 90, 32, 9), dark(colour, 0.15), 3)
            + solid(box(16, 20, 68, 73, 16), colour, 5) + solid("M14 34Q14 18 30 18H70Q86 18 86 34V44Q86 60 50 62Q14 60 14 44Z", light(colour, 0.2))
            + solid(box(44, 44, 12, 34, 4), dark(colour), 1, 2) + solid(box(39, 52, 22, 17, 4) + box(45, 57, 10, 7), GOLD, 1.5, 2))


@_icon
def _trophy(colour=GOLD):
    handle = rod("M28 20H10C8 42 20 50 34 52", colour, 5)
    return (handle + mirrored(handle) + solid("M24 8H76C78 44 68 58 56 62V72L66 80H34L44 72V62C32 58 22 44 24 8Z", colour)
            + solid(box(26, 79, 48, 14, 3), TIMBER, 2) + flat(star_outline(50, 33, 14), light(colour, 0.8)))


@_icon
def _guild(colour=ROOF_BLUE, emblem="crown"):
    cloth = polygon(20, 14, 80, 14, 80, 94, 50, 78, 20, 94)
    return solid(cloth, colour, detail=stroke("M27 10V86M73 10V86", GOLD, 3)) + rod("M11 13H89", GOLD, 6) + small(art(emblem), 50, 46, 0.42)


@_icon
def _flag(colour=RED):
    return (solid("M26 16C46 4 62 28 92 16L80 38L92 58C62 70 46 46 26 58Z", colour) + rod("M24 92V12", WOOD, 6)
            + solid(disc(24, 10, 7), GOLD, 2))


@_icon
def _map():
    land = flat("M0 30Q30 20 34 44T14 70L0 72Z", GRASS, 0.8) + flat("M100 56Q70 56 62 100H100Z", SKY) + flat(polygon(36, 0, 64, 0, 64, 100, 36, 100), INK, 0.12)
    return (solid(polygon(7, 20, 36, 11, 64, 21, 93, 12, 93, 80, 64, 89, 36, 79, 7, 88), PARCHMENT, 3, detail=land)
            + f'<g stroke-dasharray="3 7">{stroke("M22 70Q48 72 48 54T66 40", TIMBER, 3.5)}</g>' + stroke("M70 29L84 43M84 29L70 43", RED, 5))


@_icon
def _quest():
    return _scroll(GOLD) + small(_tick(), 72, 68, 0.5)


def _bust(colour, hair):
    return (solid("M14 92C14 50 86 50 86 92Z", colour)
            + solid(disc(50, 36, 25), SKIN, 3, detail=flat("M20 38Q40 34 48 22Q60 34 80 36V0H20Z", hair))
            + flat(disc(41, 41, 2.8) + disc(59, 41, 2.8), INK) + stroke("M44 50Q50 55 56 50", INK, 2))


@_icon
def _player(colour=ROOF_BLUE):
    return _bust(colour, TIMBER)


@_icon
def _friends():
    return small(_bust(GREEN, GOLD), 68, 43, 0.72) + small(_bust(ROOF_BLUE, TIMBER), 38, 58, 0.82)


@_icon
def _train():
    return small(_helmet(), 44, 48, 0.9) + small(_plus(), 75, 75, 0.48)


@_icon
def _home():
    return (solid(box(66, 14, 12, 26), STONE, 2) + solid(box(19, 44, 62, 46, 3), PARCHMENT) + solid("M39 90V70a11 11 0 0 1 22 0V90Z", TIMBER, 2)
            + solid(polygon(50, 8, 95, 50, 84, 58, 50, 32, 16, 58, 5, 50), ROOF_RED))


@_icon
def _tower(colour=STONE):
    return (solid("M27 36H73L79 93H21Z", colour, 5, detail=stroke("M20 56H42M58 50H80M20 74H34M66 72H80", dark(colour, 0.35), 2))
            + solid("M18 8H32V19H43V8H57V19H68V8H82V38H18Z", colour) + solid("M39 93V74a11 11 0 0 1 22 0V93Z", TIMBER, 2))


@_icon
def _calendar():
    days = flat("".join(box(x, y, 12, 11, 2) for x in (23, 44, 65) for y in (48, 68)), EARTH)
    return solid(box(11, 15, 78, 76, 9), CREAM, detail=flat(box(0, 0, 100, 38), RED) + days) + rod("M31 9V24M69 9V24", STEEL, 5)


@_icon
def _clock():
    return _roundel(CREAM, stroke("M50 27V51L66 60", INK, 6) + flat(disc(50, 51, 5), RED))


@_icon
def _globe():
    land = flat("M20 18Q48 14 46 32T32 48Q46 56 40 80Q22 66 22 52Q6 44 20 18ZM62 22Q90 24 92 54Q82 80 70 74Q72 56 60 52Q54 40 68 36Z", GRASS)
    return solid(disc(50, 50, 42), BLUE, 5, detail=land) + _shine("M19 42Q23 24 40 18")


@_icon
def _music(colour=GOLD):
    return solid("M32 18L86 7V68A15 12 0 1 1 77 57V30L41 37V79A15 12 0 1 1 32 68Z", colour, 3)


@_icon
def _sound(colour=GOLD):
    return solid(polygon(8, 36, 28, 36, 54, 13, 54, 87, 28, 64, 8, 64), colour) + rod("M66 37Q75 50 66 63M77 23Q98 50 77 77", CREAM, 5)


@_icon
def _camera():
    return (solid("M16 28H30L36 16H64L70 28H84Q93 28 93 37V76Q93 85 84 85H16Q7 85 7 76V37Q7 28 16 28Z", IRON)
            + solid(disc(50, 55, 22), STEEL, 2) + small(_orb(BLUE), 50, 55, 0.35))


@_icon
def _eye():
    return (solid("M5 50Q50 -2 95 50Q50 102 5 50Z", CREAM, 3) + solid(disc(50, 50, 20), BLUE, 3) + flat(disc(50, 50, 9), INK)
            + flat(disc(43, 43, 4), WHITE))


# Signs


@_icon
def _up(colour=GOLD):
    return solid(polygon(50, 8, 90, 52, 67, 52, 67, 90, 33, 90, 33, 52, 10, 52), colour)


@_icon
def _down(colour=GOLD):
    return solid(polygon(50, 92, 90, 48, 67, 48, 67, 10, 33, 10, 33, 48, 10, 48), colour)


@_icon
def _back(colour=GOLD):
    return solid(polygon(8, 50, 52, 10, 52, 33, 90, 33, 90, 67, 52, 67, 52, 90), colour)


@_icon
def _next(colour=GOLD):
    return solid(polygon(92, 50, 48, 10, 48, 33, 10, 33, 10, 67, 48, 67, 48, 90), colour)


# Steps through a list, unlike "back", which leaves the screen.
@_icon
def _previous():
    return _roundel(BLUE, _glyph("M58 28L36 50L58 72", 12))


@_icon
def _following():
    return _roundel(BLUE, _glyph("M42 28L64 50L42 72", 12))


# The ends of a list: the same round step with a bar where the list stops, so a pager reads as one row of four.
@_icon
def _first():
    return _roundel(BLUE, _glyph("M33 30V70M64 28L42 50L64 72", 11))


@_icon
def _last():
    return _roundel(BLUE, _glyph("M67 30V70M36 28L58 50L36 72", 11))


@_icon
def _upgrade():
    return _up(GREEN) + sparkle(82, 20, 12, YELLOW) + sparkle(17, 74, 9, YELLOW)


@_icon
def _tick(colour=GREEN):
    return solid(polygon(7, 54, 22, 39, 39, 56, 78, 13, 94, 28, 40, 88), colour, 3.5, 4)


_PLUS = polygon(37, 10, 63, 10, 63, 37, 90, 37, 90, 63, 63, 63, 63, 90, 37, 90, 37, 63, 10, 63, 10, 37, 37, 37)


@_icon
def _cross(colour=RED):
    return solid(polygon(27, 11, 50, 34, 73, 11, 89, 27, 66, 50, 89, 73, 73, 89, 50, 66, 27, 89, 11, 73, 34, 50, 11, 27), colour, 3.5, 4)


@_icon
def _plus(colour=GREEN):
    return solid(_PLUS, colour, 4, 4)


@_icon
def _minus(colour=RED):
    return solid(box(10, 37, 80, 26, 3), colour, 4, 4)


@_icon
def _close():
    return _roundel(RED, _glyph("M36 36L64 64M64 36L36 64"))


@_icon
def _info():
    return _roundel(BLUE, _glyph("M50 47V70M50 30v0.1", 11))


@_icon
def _help():
    return _roundel(BLUE, _glyph("M38 39C38 24 63 24 63 39C63 48 50 47 50 56M50 71v0.1", 9))


@_icon
def _forbidden():
    return solid(disc(50, 50, 42) + disc(50, 50, 29), RED, 3) + stroke("M27 27L73 73", RED, 12)


@_icon
def _warning():
    return solid("M43 13Q50 3 57 13L93 78Q97 89 85 89H15Q3 89 7 78Z", YELLOW) + stroke("M50 34V59M50 75v0.1", INK, 10)


@_icon
def _badge(colour=RED):
    return solid(disc(50, 50, 46), CREAM, 2, 5) + solid(disc(50, 50, 38), colour, 5, 0)


@_icon
def _checkbox():
    return flat(box(8, 8, 84, 84, 18), CREAM) + stroke(box(12, 13, 76, 76, 15), EARTH, 6, 0.5) + stroke(box(8, 8, 84, 84, 18), TIMBER, 6)


@_icon
def _bingo_card(colour=RED):
    """A parchment card of three rows of cells, a line of them stamped."""
    card = solid(box(10, 8, 80, 84, 10), PARCHMENT, 4) + flat(box(16, 14, 68, 14, 5), colour)
    cells = ""
    for row in range(3):
        for column in range(3):
            x, y = 18 + column * 22, 34 + row * 18
            cells += flat(box(x, y, 18, 14, 3), CREAM) + stroke(box(x, y, 18, 14, 3), EARTH, 2, 0.7)
            if row == column:
                cells += solid(disc(x + 9, y + 7, 6), colour, 1, 2)
    return card + cells + sparkle(78, 18, 5)


@_icon
def _refresh(colour=GREEN):
    half = solid("M12 46C16 8 60 0 78 24L89 15L90 52L54 46L65 36C54 22 32 26 29 46Z", colour, 3)
    return half + turned(half, 180)


@_icon
def _search():
    return (rod("M62 62L87 87", WOOD, 11) + solid(disc(41, 41, 33), GOLD, 3) + solid(disc(41, 41, 23), "#BFE6F5", 3, 2.5)
            + _shine("M27 40Q28 29 39 27"))


def _padlock(shackle, colour):
    return rod(shackle, STEEL, 8) + solid(box(17, 44, 66, 49, 10), colour) + flat(disc(50, 63, 7), INK) + stroke("M50 66V79", INK, 7)


@_icon
def _lock(colour=GOLD):
    return _padlock("M32 46V30a18 18 0 0 1 36 0V46", colour)


@_icon
def _unlock(colour=GREY):
    return _padlock("M32 46V26a18 18 0 0 1 36 -2", colour)


@_icon
def _move(colour=CREAM):
    arm = ((-7, -7), (-7, -26), (-18, -26), (0, -46), (18, -26), (7, -26))
    turns = ((1, 0), (0, 1), (-1, 0), (0, -1))
    return solid(polygon(*(50 + value for c, s in turns for x, y in arm for value in (x * c - y * s, x * s + y * c))), colour, 3)


@_icon
def _trash():
    return (rod("M40 20V10H60V20", IRON, 4) + solid(polygon(22, 30, 78, 30, 72, 92, 28, 92), STEEL, detail=stroke("M38 44L40 80M50 44V80M62 44L60 80", IRON, 4))
            + solid(box(14, 19, 72, 13, 5), STEEL, 2))


@_icon
def _play(colour=GREEN):
    return solid(polygon(22, 10, 88, 50, 22, 90), colour)


@_icon
def _pause(colour=GOLD):
    return solid(box(19, 13, 23, 74, 5) + box(58, 13, 23, 74, 5), colour)


@_icon
def _fast(colour=GOLD):
    return solid(polygon(46, 18, 94, 50, 46, 82), colour) + solid(polygon(8, 18, 56, 50, 8, 82), colour)


@_icon
def _share(colour=SKY):
    return rod("M74 22L26 50L74 78", CREAM, 5) + solid(disc(74, 22, 15) + disc(24, 50, 15) + disc(74, 78, 15), colour, 3)
