"""The look of the screens: parchment panels in slate frames with gold trim.

Sizes are design points. The engine stretches the centre third of a nine-slice and draws its corners pixel for pixel, so
the `SURFACES` are small, and even in their middle. Everything else is drawn at the size it is shown at.
"""

from .draw import (BLUE, CREAM, GEM, GOLD, GREEN, GREY, INK, PARCHMENT, PURPLE, RED, SLATE, WHITE, box, clipped, dark,
                   disc, flat, glow, graded, light, mix, moved, polygon, solid, stroke)
from .pictures import Svg

DENSITY = 2  # pixels a design point, which keeps the skin sharp in a large window
COLOURS = {"green": GREEN, "red": RED, "gold": "#E9A42C", "blue": BLUE, "purple": PURPLE, "grey": GREY,
           "slate": "#56677E", "gem": GEM}
_NIGHT = "#1A212B"
_TAN = "#B99B68"


def drawing(width, height, body):
    return Svg(round(width * DENSITY), round(height * DENSITY), body, (0, 0, width, height))


def _inside(width, height, margin, radius):
    return box(margin, margin, width - 2 * margin, height - 2 * margin, max(radius - margin, 1))


def _stud(x, y, radius=4.5):
    return solid(disc(x, y, radius), GOLD, radius / 3, 1.5)


def _window():
    side = 120
    def ring(margin):
        return _inside(side, side, margin, 24)

    corner = solid("M2 36V22Q2 2 22 2H36L30 13H24Q13 13 13 24V30Z", GOLD, 2, 2) + flat(disc(12, 12, 2.6), dark(GOLD, 0.5))
    corners = "".join(f'<g transform="matrix({across} 0 0 {down} {side * (across < 0)} {side * (down < 0)})">{corner}</g>'
                      for across in (1, -1) for down in (1, -1))
    aged = "".join(stroke(ring(17), _TAN, width, 0.1) for width in (8, 16, 26, 38))
    return Svg(side, side, solid(ring(3), light(SLATE, 0.08), 2, 3) + flat(ring(17), PARCHMENT) + clipped(ring(17), aged)
               + stroke(ring(16), INK, 5) + stroke(ring(16), GOLD, 2.5) + corners)


def raised(colour, edge, width=48, height=48):
    """A card that stands out of what it lies on."""
    face = box(1.5, 1.5, width - 3, height - 5, 10)
    return (flat(box(1, 3, width - 2, height - 3, 11), INK, 0.25) + flat(face, colour)
            + stroke(box(3.5, 3.5, width - 7, height - 9, 8), light(colour, 0.5), 1.5, 0.6) + stroke(face, edge, 2))


def sunken(colour, edge, width=48, height=48, radius=10):
    """A well that is pressed into what it lies on."""
    face = _inside(width, height, 1.5, radius)
    return flat(face, colour) + clipped(face, moved(stroke(face, INK, 6, 0.18), 0, 1.5)) + stroke(face, edge, 2)


def _trimmed():
    return Svg(48, 48, flat(_inside(48, 48, 1, 14), INK) + flat(_inside(48, 48, 3, 14), SLATE)
               + stroke(_inside(48, 48, 3.5, 14), GOLD, 2))


# name -> (nine-slice, whether text on it must be light)
SURFACES = {
    "window": (_window(), False),
    "panel": (Svg(48, 48, raised("#FBF2DA", _TAN)), False),
    "chosen": (Svg(48, 48, raised("#E2F3C4", dark(GREEN, 0.15))), False),
    "inset": (Svg(48, 48, sunken("#DECAA0", _TAN)), False),
    "field": (Svg(36, 36, sunken("#FFFBF0", dark(_TAN), 36, 36, 8)), False),
    "slate": (_trimmed(), True),
    "card": (Svg(48, 48, raised("#46566B", _NIGHT)), True),
    "well": (Svg(48, 48, sunken("#28313D", _NIGHT)), True),
    "glass": (Svg(30, 30, flat(box(0, 0, 30, 30, 10), _NIGHT, 0.72)), True),
    # The same ground, whole: for words over the city, where a villager walking under a see-through ground shows.
    "night": (Svg(30, 30, flat(box(0, 0, 30, 30, 10), _NIGHT)), True),
    # The dark, gold-edged ground of a figure over the map, for a panel whose height follows the rows it shows.
    "plaque": (Svg(48, 48, flat(box(1.5, 1.5, 45, 45, 14), _NIGHT, 0.78) + stroke(box(1.5, 1.5, 45, 45, 14), INK, 3)
                   + stroke(box(1.5, 1.5, 45, 45, 14), GOLD, 1.2, 0.75)), True),
}


def button(width, height, colour="green"):
    colour = COLOURS.get(colour, colour)
    radius, lip = min(14, height * 0.26), min(6, height * 0.1)
    body = box(1.5, 1.5, width - 3, height - 4.5, radius)
    face = box(1.5, 1.5, width - 3, height - 4.5 - lip, radius)
    gloss = box(6, 5, width - 12, min(26, (height - lip) * 0.38), radius * 0.7)
    return drawing(width, height, flat(box(1, 4, width - 2, height - 4, radius + 1), INK, 0.3)
                   + flat(body, dark(colour, 0.42)) + graded(face, light(colour, 0.2), colour, dark(colour, 0.14))
                   + flat(gloss, WHITE, 0.2) + clipped(face, stroke(face, light(colour, 0.6), 6, 0.4))
                   + stroke(body, mix(INK, dark(colour, 0.7), 0.5), 2.5))


def tab(width, height, chosen=False):
    colour = COLOURS["gold" if chosen else "slate"]
    top = 1.5 if chosen else 5
    body = f"M1.5 {height - 1}V{top + 14}q0 -14 14 -14H{width - 15.5}q14 0 14 14V{height - 1}Z"
    return drawing(width, height, graded(body, light(colour, 0.22), colour, dark(colour, 0.22))
                   + clipped(body, stroke(body, light(colour, 0.6), 7, 0.35)) + stroke(body, INK, 2.5))


def ribbon(width, height, colour=RED):
    """The banner behind a title."""
    tail = height * 0.62
    def end(x, inward):
        fold = x + inward * tail * 1.45
        return (solid(polygon(x, 15, fold, 15, fold, height - 2, x, height - 2, x + inward * tail * 0.45, height / 2 + 6.5),
                      dark(colour, 0.25), 2, 2.5))

    band = box(tail, 2, width - 2 * tail, height - 14, 7)
    trim = stroke(box(tail + 5, 7, width - 2 * tail - 10, height - 24, 4), GOLD, 1.6)
    return drawing(width, height, end(2, 1) + end(width - 2, -1) + graded(band, light(colour, 0.1), dark(colour, 0.25))
                   + trim + stroke(band, INK, 2.5))


def bar_track(width, height):
    return drawing(width, height, sunken("#242B35", INK, width, height, height * 0.4))


def bar_margin(height):
    return min(3.5, height / 4)


def bar_fill(width, height, colour="green"):
    colour, margin = COLOURS.get(colour, colour), bar_margin(height)
    gloss = box(margin + 2, margin + 1, width - 2 * margin - 4, (height - 2 * margin) * 0.34, 4)
    return drawing(width, height, graded(_inside(width, height, margin, height * 0.4), light(colour, 0.25), colour,
                                         dark(colour, 0.22)) + flat(gloss, WHITE, 0.28))


def slot(colour=None, side=96):
    """The ground of an item or portrait, lit in the colour of its quality."""
    face = _inside(side, side, 2, 14)
    if not colour:
        return drawing(side, side, sunken("#39465A", _NIGHT, side, side, 14))
    return drawing(side, side, flat(face, dark(colour, 0.55)) + glow(side / 2, side / 2, side * 0.48, light(colour, 0.2))
                   + _rim(colour, side))


def _rim(colour, side):
    ring = _inside(side, side, 2, 15) + _inside(side, side, 8.5, 16)
    return solid(ring, colour, 1.6, 2) + "".join(_stud(x, y, 3.6) for x in (8, side - 8) for y in (8, side - 8))


def frame(colour, side=96):
    """A quality frame, open in the middle, to lie over an icon."""
    opening = _inside(side, side, 8, 16)
    return drawing(side, side, clipped(opening, stroke(opening, colour, 12, 0.3)) + _rim(colour, side))


def rule(width, height=8):
    """A dividing line with a gem in its middle."""
    x, y = width / 2, height / 2
    return drawing(width, height, flat(polygon(0, y, x, y - 1.5, width, y, x, y + 1.5), _TAN)
                   + flat(polygon(x - 7, y, x, 0, x + 7, y, x, height), dark(_TAN, 0.15)))


def bubble(width, height, colour=CREAM):
    """A speech bubble that points down."""
    x, foot = width / 2, height * 0.82
    r = min(width, foot) * 0.28
    outline = (f"M2 {2 + r}q0 {-r} {r} {-r}H{width - 2 - r}q{r} 0 {r} {r}V{foot - r}q0 {r} {-r} {r}"
               f"H{x + height * 0.13}L{x} {height - 2}L{x - height * 0.13} {foot}H{2 + r}q{-r} 0 {-r} {-r}Z")
    return drawing(width, height, solid(outline, colour, 2.5, 3))


def shade(opacity=0.6):
    return Svg(12, 12, flat(box(0, 0, 12, 12), "#0C1016", opacity))
