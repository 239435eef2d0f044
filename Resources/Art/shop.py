"""The tags on the shop's goods: a ribbon with a word, one picture per language, and the gem pile of the offer wall."""

from forge import Svg, picture
from forge.draw import GEM, GOLD, RED, box, lettering, polygon, solid, sparkle
from forge.icons import art, emit, small

LATIN, ARABIC = "DejaVu Sans", "Noto Naskh Arabic"

# name -> the pictures' prefixes (others, Arabic, Turkish), the ribbon's colour, its icon and its words
TAGS = {
    "hot": (("en_", "ar_", "tr_"), RED, "flame", ("HOT", "رائج", "POPÜLER")),
    "NEW": (("", "ar_", "tr_"), GEM, "star", ("NEW", "جديد", "YENİ")),
    "LIMIT": (("", "ar_", "tr_"), GOLD, "clock", ("LIMITED", "محدود", "SINIRLI")),
}


def tag(colour, drawing, words, font):
    """A ribbon notched at its tail, its icon at the head and its word after it."""
    ribbon = polygon(6, 8, 194, 8, 180, 40, 194, 72, 6, 72)
    size = 34 if len(words) <= 4 else 30 if len(words) <= 6 else 25
    baseline = 52 if font == LATIN else 50
    mark = small(art(drawing), 36, 40, 0.5)
    return Svg(200, 80, solid(ribbon, colour, depth=5, line=4) + mark
               + lettering(words, 116, baseline, size, line=size / 5, font=font) + sparkle(24, 18, 5))


for name, (prefixes, colour, drawing, words) in TAGS.items():
    for prefix, word, font in zip(prefixes, words, (LATIN, ARABIC, LATIN)):
        picture(f"ui/res/shop/{prefix}{name}.png", tag(colour, drawing, word, font))
emit(["ui/res/shop/free.png", "ui/res/shop/free_ar.png"], "gem_pile", size=96)
