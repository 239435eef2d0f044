"""The drawing kit that gives all the art one style: light from the upper left, three tones and a dark outline.

Outlines (`box`, `disc`, `polygon`...) are SVG path data, and several may be joined with +. Paints (`solid`, `flat`,
`stroke`...) turn them into markup, which is joined with + as well, from back to front.
"""

import colorsys
import hashlib
import math
from html import escape

GRASS, EARTH, STONE, TIMBER = "#6FA84B", "#B58A56", "#A9A49A", "#7A4E2D"
ROOF_RED, ROOF_BLUE, PARCHMENT, SLATE = "#C2503A", "#3F6FA8", "#F1E3C2", "#2F3A48"
GOLD, CRYSTAL, GEM = "#E8B63C", "#9B6BE0", "#3CCB8E"
INK, WHITE, CREAM = "#2B1D16", "#FFFFFF", "#FFF6DE"
STEEL, IRON, COPPER, WOOD, LEATHER, SKIN = "#C3CFDA", "#6B7787", "#CE7C46", "#A96F3B", "#96582F", "#F0BE92"
RED, ORANGE, YELLOW, GREEN, BLUE, SKY = "#D6473A", "#F08A2C", "#FFD84F", "#5DB343", "#3E8FDB", "#86D4F2"
PURPLE, PINK, GREY = "#A259D9", "#EE7FA8", "#8F949B"
QUALITY = {"green": GREEN, "blue": BLUE, "purple": PURPLE, "orange": ORANGE}

DISPLAY_FONT = "DejaVu Serif"
_EVERYTHING = "M-4000 -4000H4000V4000H-4000Z"


def rgb(colour):
    return tuple(int(colour[start:start + 2], 16) for start in (1, 3, 5))


def mix(colour, other, amount):
    return "#%02X%02X%02X" % tuple(round(a + (b - a) * amount) for a, b in zip(rgb(colour), rgb(other)))


def light(colour, amount=0.4):
    """Towards warm sunlight."""
    return mix(colour, "#FFFBE0", amount)


def dark(colour, amount=0.28):
    """Darker, richer and a little redder, so that shade never looks muddy."""
    hue, saturation, value = colorsys.rgb_to_hsv(*(channel / 255 for channel in rgb(colour)))
    hue += amount * (-0.09 if hue < 0.2 else 0.06)
    shaded = colorsys.hsv_to_rgb(hue % 1, min(1, saturation * (1 + amount * 0.6)), value * (1 - amount))
    return "#%02X%02X%02X" % tuple(round(channel * 255) for channel in shaded)


def _name(*content):
    """An id that depends only on what it names, so that drawings can share a document."""
    return "i" + hashlib.sha1(repr(content).encode()).hexdigest()[:12]


def _pairs(numbers):
    return " ".join(f"{round(number, 2):g}" for number in numbers)


# Outlines


def polygon(*coordinates):
    return f"M{_pairs(coordinates)}Z"


def box(x, y, width, height, radius=0):
    r = min(radius, width / 2, height / 2)
    across, down, arc = f"{width - 2 * r:g}", f"{height - 2 * r:g}", f"a{r:g} {r:g} 0 0 1"
    return (f"M{x + r:g} {y:g}h{across}{arc} {r:g} {r:g}v{down}{arc} {-r:g} {r:g}"
            f"h-{across}{arc} {-r:g} {-r:g}v-{down}{arc} {r:g} {-r:g}Z")


def disc(x, y, radius, vertical_radius=None):
    arc = f"a{radius:g} {vertical_radius or radius:g} 0 1 1"
    return f"M{x - radius:g} {y:g}{arc} {2 * radius:g} 0{arc} {-2 * radius:g} 0Z"


def around(x, y, radius, degrees):
    """The point at an angle from straight up, clockwise."""
    return x + radius * math.sin(math.radians(degrees)), y - radius * math.cos(math.radians(degrees))


def star(x, y, radius, inner=0.5, points=5):
    corners = (around(x, y, radius * (inner if step % 2 else 1), step * 180 / points) for step in range(2 * points))
    return polygon(*(number for corner in corners for number in corner))


# Paints


def flat(outline, colour, opacity=1):
    return f'<path d="{outline}" fill="{colour}" fill-rule="evenodd" fill-opacity="{opacity:g}"/>'


def stroke(outline, colour=INK, width=3, opacity=1):
    return (f'<path d="{outline}" fill="none" stroke="{colour}" stroke-width="{width:g}" stroke-opacity="{opacity:g}" '
            'stroke-linecap="round" stroke-linejoin="round"/>')


def clipped(outline, markup):
    name = _name(outline)
    return (f'<clipPath id="{name}"><path d="{outline}" clip-rule="evenodd"/></clipPath>'
            f'<g clip-path="url(#{name})">{markup}</g>')


def _gradient(tag, attributes, outline, stops):
    name = _name(tag, attributes, stops)
    markup = "".join(f'<stop offset="{index / (len(stops) - 1):g}" stop-color="{colour}" stop-opacity="{opacity:g}"/>'
                     for index, (colour, opacity) in enumerate(stops))
    return f'<{tag} id="{name}" {attributes}>{markup}</{tag}>' + flat(outline, f"url(#{name})")


def graded(outline, *colours):
    """Evenly spaced colours, from top to bottom."""
    return _gradient("linearGradient", 'x2="0" y2="1"', outline, [(colour, 1) for colour in colours])


def glow(x, y, radius, colour=WHITE, opacity=0.8, vertical_radius=None):
    stops = [(colour, opacity), (colour, opacity * 0.55), (colour, 0)]
    return _gradient("radialGradient", "", disc(x, y, radius, vertical_radius), stops)


def ground_shadow(x, y, radius):
    return glow(x, y, radius, INK, 0.5, radius / 2)


def solid(outline, colour, depth=4, line=3, detail=""):
    """A shape in three tones with an outline. `depth` is the width of its shaded edge; `detail` is clipped to it."""
    beyond = _EVERYTHING + outline
    tones = (moved(flat(beyond, light(colour)), depth * 0.75, depth * 0.9)
             + moved(flat(beyond, dark(colour)), -depth, -depth * 1.2))
    edge = stroke(outline, mix(INK, dark(colour, 0.6), 0.3), line) if line else ""
    return graded(outline, light(colour, 0.12), dark(colour, 0.06)) + clipped(outline, tones + detail) + edge


def rod(path, colour, width=6, line=3):
    """An outlined stick, rope or ring along a path."""
    shine = moved(stroke(path, light(colour), width * 0.3), -width * 0.15, -width * 0.18)
    return stroke(path, INK, width + 2 * line) + stroke(path, colour, width) + shine


def sparkle(x, y, radius, colour=WHITE):
    return flat(star(x, y, radius, 0.28, 4), colour)


def lettering(words, x, y, size, colour=CREAM, line=None, font=DISPLAY_FONT, edge=INK):
    """Bold outlined words, centred on x, with their baseline at y."""
    text = (f'<text x="{x:g}" y="{y:g}" font-family="{font}" font-weight="bold" font-size="{size:g}" '
            'text-anchor="middle" stroke-linejoin="round" ')
    width = size / 6 if line is None else line
    content = f">{escape(words)}</text>"
    outline = f'{text}fill="{edge}" stroke="{edge}" stroke-width="{width:g}"{content}' if width else ""
    return f'{outline}{text}fill="{colour}"{content}'


# Transforms


def moved(markup, x=0, y=0, scale=1):
    return f'<g transform="translate({x:g} {y:g}) scale({scale:g})">{markup}</g>'


def turned(markup, degrees, x=50, y=50):
    return f'<g transform="rotate({degrees:g} {x:g} {y:g})">{markup}</g>'


def mirrored(markup, x=50):
    return f'<g transform="matrix(-1 0 0 1 {2 * x:g} 0)">{markup}</g>'


def faded(markup, opacity):
    return f'<g opacity="{opacity:g}">{markup}</g>'


def greyed(markup):
    return ('<filter id="grey" color-interpolation-filters="sRGB"><feColorMatrix type="saturate" values="0"/></filter>'
            f'<g filter="url(#grey)">{markup}</g>')
