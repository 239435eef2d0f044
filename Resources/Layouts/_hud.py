"""The parts that the heads-up displays share."""

from forge import icons, picture, skin
from forge.draw import GOLD, INK, WHITE, box, dark, disc, flat, graded, light, stroke
from forge.ui import *

MARGIN = 12
# The band of both side edges that the chat's handle keeps, in points from the top: under the resource column and the
# offers beside the player's plate, above the buttons over the corners.
HANDLE_TOP, HANDLE_HEIGHT = 360, 130
_GAUGE_WIDTH, _GAUGE_HEIGHT, _PURSE_WIDTH = 224, 50, 168
_BAR_TOP = MARGIN  # as far from the window's top as from its side, so that no figure touches the border
# Forms keep their top edges out of the crystal gauge, the second of the two.
assert HUD_GAUGE_BAND == (_BAR_TOP + _GAUGE_HEIGHT, _BAR_TOP + 2 * _GAUGE_HEIGHT)
_FIGURE_HEIGHT, _FIGURE_BOTTOM, _FIGURE_INSETS = 30, 2, (10, 54)
# Nor over part of a gauge's figure, its amount.
assert HUD_FIGURE_FEET == tuple(_BAR_TOP + gauge * _GAUGE_HEIGHT - _FIGURE_BOTTOM for gauge in (1, 2))
assert HUD_FIGURE_SPAN == (MARGIN + _FIGURE_INSETS[1], MARGIN + _GAUGE_WIDTH - _FIGURE_INSETS[0])


def medallion(width, height, colour="slate"):
    """A round ground with a gold rim."""
    colour = skin.COLOURS.get(colour, colour)
    x, y, radius = width / 2, height / 2 - 1, min(width, height) / 2 - 3
    face = disc(x, y, radius - 4)
    return skin.drawing(width, height, flat(disc(x, y + 3, radius + 1), INK, 0.3)
                        + graded(disc(x, y, radius), light(GOLD), GOLD, dark(GOLD)) + stroke(disc(x, y, radius), INK, 2.2)
                        + graded(face, light(colour, 0.25), colour, dark(colour, 0.3)) + stroke(face, dark(GOLD, 0.6), 1.5)
                        + flat(disc(x, y - radius * 0.45, radius * 0.55, radius * 0.3), WHITE, 0.12))


def plaque(width, height, opacity=0.78):
    """A dark, gold-edged ground for a figure."""
    outline = box(1.5, 1.5, width - 3, height - 3, min(14, height / 2 - 2))
    return skin.drawing(width, height, flat(outline, "#1A212B", opacity) + stroke(outline, INK, 3)
                        + stroke(outline, GOLD, 1.2, 0.75))


def solid_plaque(width, height):
    """A plaque that hides what stands behind it: for a bar over a scene whose scenery reaches under it, such as the
    arena's stalls and banners, which would show through the names and between the heroes."""
    return plaque(width, height, opacity=1)


def drawn_small(name, *variant):
    """An icon that stays smooth at about 24 points, where the library's large picture turns grainy."""
    return picture(f"ui/icon/{name}_small.png", icons.icon(name, *variant, size=48))


def counter(count="NameLabel", **place):
    """The badge "NumCanvas", by default on the parent's top corner."""
    return badge(count=count, **{"size": 28, "top": -4, "right": -4, **place})


def news_dot(name, **place):
    """The red dot that marks news without a count, where a count's badge would stand."""
    return icon(name, "badge", 22, **{"top": -2, "right": -2, "zOrder": 1, **place})


def round_button(name, source, *children, size=60, colour="slate", caption=None, caption_z=0, caption_keeps_type=False,
                 **place):
    """An icon on a medallion, with a caption across its foot when one is named; a caption_z above 1 keeps it over
    the glints that an effect circles around the button, and a caption that counts down keeps its type."""
    words = caption and label(caption, "tiny", sample="Caption", keeps_type=caption_keeps_type, left=-10, right=-10,
                              bottom=-7, **({"zOrder": caption_z} if caption_z else {}))
    return canvas(name, skinned("Ground", medallion, colour), icon("Img", source, round(size * 0.68)), words, children,
                  touch=True, Zoom=1, size=size, **place)


def plus(**place):
    return icon("BtnImg", "plus", 32, touch=True, RectTouch="-6,-6,44,44", **{"left": 2, **place})


def _gauge(name, bar_name, colour, source):
    # The maximum stands over the amount, by the icon: the start of the bar slips under a form's edge.
    return canvas(name,
                  label("MaxLabel", "tiny", END, font_size=14, sample="Max:5,000", left=8, right=52, top=0),
                  bar(bar_name, colour, h=30, left=0, right=22, bottom=2),
                  label("Label", "number", END, sample="1,250", h=_FIGURE_HEIGHT, left=_FIGURE_INSETS[0], right=_FIGURE_INSETS[1],
                        bottom=_FIGURE_BOTTOM),
                  icon("Image", source, 48, right=0, bottom=-4), size=(_GAUGE_WIDTH, _GAUGE_HEIGHT))


def _purse(name, source, can_buy, **place):
    # Whole, so that nothing of the scene behind shows through the figure.
    return canvas(name, skinned(None, solid_plaque, h=32, left=0, right=20), can_buy and plus() or None,
                  label("Label", "number", END, sample="250", left=36, right=50), icon("Image", source, 42, right=3),
                  size=(_PURSE_WIDTH, 42), **place)


def resource_bar(gems=True, rainbow_stones=False, honour=False, can_buy=False, gauge_prefix=""):
    """"PlayerBaseInfo", which a PlayerInfoFrame keeps up to date: money and crystal, then the chosen purses.

    It hangs in the window's top end corner, 224 wide and 104 high plus 42 a purse. A screen that names its gauges
    otherwise gives their prefix.
    """
    purses = [(name, source, buyable) for name, source, buyable, wanted in (
        ("CashCanvs", "gem", can_buy, gems), ("RainbowStoneCanvs", "rainbow_stone", can_buy, rainbow_stones),
        ("HonorCanvs", "honour", False, honour)) if wanted]
    gauges = column(_gauge(gauge_prefix + "MoneyCanvs", "ProMoney", "gold", "gold"),
                    _gauge(gauge_prefix + "CrystalCanvs", "ProCrystal", "purple", "crystal"), gap=0)
    return canvas("PlayerBaseInfo", canvas("AttrCanvs", gauges, h=2 * _GAUGE_HEIGHT, top=0),
                  (_purse(*purse, top=104 + 42 * place, right=0) for place, purse in enumerate(purses)),
                  size=(_GAUGE_WIDTH, 104 + 42 * len(purses)), top=_BAR_TOP, right=MARGIN)


def title_plate():
    """The plate of the world's words under the picked building's name, which the screen fits to the name: the name
    reads on it over whatever the city shows behind."""
    return image("ButtomTitleBack", "ui/res/tip.png", stretch=True, size=(600, 38), h=38, top=0)
