"""The layout editor's button grounds and the grounds of its three layout slots."""

from forge import Svg, picture, skin
from forge.draw import GOLD, INK, box, flat, graded, light, dark, stroke

picture("ui/res/edit/button_bkg_blue.png", skin.button(160, 64, "blue"))
picture("ui/res/edit/button_bkg_gray.png", skin.button(160, 64, "grey"))


def home(colour):
    """A shield-like plate for a layout number."""
    colour = skin.COLOURS.get(colour, colour)
    plate = box(4, 4, 88, 88, 18)
    inner = box(11, 11, 74, 74, 13)
    return Svg(96, 96, flat(box(5, 8, 88, 88, 18), INK, 0.3) + graded(plate, light(GOLD), GOLD, dark(GOLD))
               + stroke(plate, INK, 2.2) + graded(inner, light(colour, 0.25), colour, dark(colour, 0.3))
               + stroke(inner, dark(GOLD, 0.6), 1.5))


picture("ui/res/edit/red_home_bkg.png", home("red"))
picture("ui/res/edit/blue_home_bkg.png", home("blue"))
