"""The country's standing things, drawn as the city's are: round trees, pines and peaks, each on its ground shadow.
They take the place of their foot and a size in points."""

from forge.draw import INK, TIMBER, WHITE, box, dark, disc, flat, light, polygon, solid, stroke


def tree(x, y, size, colour):
    """A round-crowned tree as the city's are drawn: a ground shadow, a trunk and a crown in three tones."""
    return (flat(disc(x + size * 0.35, y + size * 0.95, size * 0.95, size * 0.34), INK, 0.2)
            + solid(box(x - size * 0.16, y + size * 0.2, size * 0.32, size * 0.75, 2), TIMBER, 2, 2)
            + solid(disc(x - size * 0.42, y + size * 0.08, size * 0.62), dark(colour, 0.08), 3, 2)
            + solid(disc(x + size * 0.4, y + size * 0.12, size * 0.58), dark(colour, 0.12), 3, 2)
            + solid(disc(x, y - size * 0.28, size * 0.72), colour, 4, 2)
            + flat(disc(x - size * 0.25, y - size * 0.5, size * 0.22), light(colour, 0.35), 0.7))


def pine(x, y, size, colour, snow=False):
    """A pine of three tiers; under snow in the north."""
    markup = flat(disc(x + size * 0.3, y + size * 0.95, size * 0.7, size * 0.26), INK, 0.2)
    markup += solid(box(x - size * 0.12, y + size * 0.5, size * 0.24, size * 0.45, 2), TIMBER, 2, 2)
    for tier, (width, top) in enumerate(((0.75, -0.05), (0.6, -0.45), (0.42, -0.85))):
        bottom = y + size * (0.6 - 0.4 * tier)
        markup += solid(polygon(x - size * width, bottom, x, y + size * top - size * 0.35, x + size * width, bottom),
                        colour, 3, 2)
        if snow:
            markup += flat(polygon(x - size * width * 0.45, y + size * top - size * 0.05, x, y + size * top - size * 0.35,
                                   x + size * width * 0.45, y + size * top - size * 0.05), WHITE, 0.9)
    return markup


def peak(x, y, size, rock, snow):
    """A mountain with a lit and a shaded face, and a cap of snow or of glowing cinders."""
    left, right, top = (x - size, y), (x + size * 1.1, y), (x + size * 0.1, y - size * 1.3)
    markup = flat(disc(x + size * 0.3, y + size * 0.05, size * 1.2, size * 0.25), INK, 0.18)
    markup += solid(polygon(*left, *top, *right), rock, 4, 3)
    markup += flat(polygon(top[0], top[1], right[0], right[1], x + size * 0.2, y), dark(rock, 0.22), 0.8)
    cap = polygon(top[0] - size * 0.38, top[1] + size * 0.5, top[0], top[1], top[0] + size * 0.42, top[1] + size * 0.52,
                  top[0] + size * 0.1, top[1] + size * 0.38)
    return markup + flat(cap, snow, 0.95) + stroke(polygon(*left, *top, *right), INK, 2.5)
