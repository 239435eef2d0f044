"""The bitmap fonts, and the pictures of the language choice."""

from forge import Svg, picture
from forge.draw import BLUE, GREEN, ORANGE, RED, WHITE, YELLOW, lettering, light
from forge.fonts import FIGURES, bitmap_font
from forge.icons import art

bitmap_font("font/font_1.fnt", "DejaVu Sans", 40, (WHITE, WHITE))
bitmap_font("font/font_2.fnt", "DejaVu Serif", 48, (WHITE, "#E4DED0"))
bitmap_font("font/hurt.fnt", "DejaVu Sans", 44, (light(RED, 0.6), RED), FIGURES)
bitmap_font("font/cure.fnt", "DejaVu Sans", 44, (light(GREEN, 0.7), GREEN), FIGURES)
bitmap_font("font/crit.fnt", "DejaVu Serif", 56, (light(YELLOW), ORANGE), FIGURES)

for code, colour, letter in (("en", BLUE, "En"), ("ar", GREEN, "ض")):
    picture(f"font/icon_{code}.png",
            Svg(96, 96, art("badge", colour) + lettering(letter, 50, 62, 36, font="DejaVu Sans"), (0, 0, 100, 100)))
