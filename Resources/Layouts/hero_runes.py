"""The rune screen: four runes compose into one of the next level, and pairs of runes melt into new ones."""

from forge import Svg, picture, skin
from forge.draw import GOLD, INK, SLATE, STONE, box, flat, polygon, solid
from forge.ui import *

# The lines that lead runes to their result: dim until filled.
for number, colour in ((1, STONE), (2, GOLD)):
    picture(f"ui/res/hero/posy_compose_line_{number}.png", Svg(24, 60, solid(box(6, 0, 12, 60, 5), colour, 2)))
    picture(f"ui/res/hero/posy_melting_line{number}.png",
            Svg(90, 48, solid(polygon(2, 16, 56, 16, 56, 4, 88, 24, 56, 44, 56, 32, 2, 32), colour, 2)))
picture("ui/res/hero/posy_lvl.png", Svg(48, 48, solid(box(2, 2, 44, 44, 12), SLATE, 2) + flat(box(8, 8, 32, 32, 8), INK, 0.3)))

RUNE = 92


def rune_cell(name, size=RUNE, count=True, fly=False, touch=True, **place):
    return canvas(name, image(None, "ui/res/bag/noitem.png", stretch=True),
                  image("ItemImg", "ui/res/hero/posy_item_ept.png", size=size - 14),
                  image("PosImg", "ui/res/hero/posy_pos_1.png", size=30, left=2, top=2),
                  image("LvlImg", "ui/res/hero/posy_lvl.png", size=30, right=2, top=2),
                  label("LvlLabel", "tiny", sample="5", size=(30, 30), right=2, top=2),
                  label("NumLabel", "number", END, sample="99", h=22, left=6, right=8, bottom=4) if count else None,
                  image("ItemFlyImg", "ui/res/hero/posy_item_ept.png", stretch=True) if fly else None,
                  touch=touch, size=(size, size), **place)


def level_buttons():
    return row(*(canvas(f"LvlCanvas_{n}", skinned("ImgBkg", skin.tab, False), skinned("ImgBkg_Sel", skin.tab, True),
                        label("Label", "number", sample="Level 4", font_size=16, left=4, right=4), touch=True, w=96, h=44, Tag=n)
                 for n in range(5)), gap=6, h=46, top=0)


def rune_list(width):
    return canvas("PosyListCanvs", level_buttons(),
                  backed("inset", listbox("ListBoxPosy", template("", row(rune_cell("ItemCanvas_1"), rune_cell("ItemCanvas_2"), gap=40),
                                                                   h=RUNE + 12), left=6, right=6, top=6, bottom=6), top=50, bottom=0),
                  w=width, left=0, bottom=0, top=0)


def price_on(name, source, sample, width=260, **place):
    return canvas(name, skinned("ImgBkg", skin.button, "green"),
                  row(label("Label", "caption", END, sample=sample), icon("ProduceImage", source, 30),
                      label("NumLabel", "number", START, sample="2400", w=80), gap=6, left=10, right=10),
                  touch=True, size=(width, 62), **place)


def line(name, **place):
    return image(name, "ui/res/hero/posy_compose_line_1.png", size=(24, 40), **place)


COMPOSE_TOP = canvas("CanvsTop",
                     row(*(rune_cell(f"ItemCanvas_{n}", count=False, touch=False) for n in range(1, 5)), gap=20, w=428, h=RUNE,
                         left=20, top=0),
                     [line(f"LineImg_{n}", left=20 + n * (RUNE + 20) + RUNE // 2 - 12, top=RUNE + 4) for n in range(1, 4)],
                     image("LineImg_4", "ui/res/hero/posy_melting_line1.png", size=(90, 48), flips=True, left=470, top=RUNE // 2 - 24),
                     rune_cell("ItemCanvas_5", size=110, count=False, touch=False, left=580, top=0),
                     price_on("ComposeCanvs", "ui/res/redCrystal.png", "Combine", width=210, right=0, top=40),
                     h=160, top=0)

MAIN = canvas("MainCanvs", COMPOSE_TOP, stack(rune_list(560), top=170, bottom=0), left=0, right=0, top=68, bottom=0)

MELTING_TOP = canvas("CanvsTop",
                     rune_cell("ItemCanvas_1", count=False, fly=True, left=40, top=0),
                     rune_cell("ItemCanvas_2", count=False, fly=True, left=180, top=0),
                     icon(None, "plus", 36, left=40 + RUNE + 6, top=RUNE // 2 - 18),
                     price_on("ComposeCanvs", "ui/res/blueCrystal.png", "Melt", left=60, top=RUNE + 16),
                     w=420, h=RUNE + 90, left=0, top=0)

RESULT = panel("ResultCanvs",
               paragraph("TipLabel", "body", CENTRE, valign=CENTRE, sample="Pick two runes of one level.\n\nThey melt into a new rune."),
               listbox("ListBoxPosy", template("", row(rune_cell("ItemCanvas_1", size=76, count=False),
                                                       rune_cell("ItemCanvas_2", size=76, count=False), gap=30), h=88)),
               w=300, right=0, top=0, bottom=0)

MELTING = canvas("MeltingMainCanvs", MELTING_TOP, stack(rune_list(560), top=RUNE + 90, bottom=0, w=560, left=0),
                 RESULT, left=0, right=0, top=68, bottom=0)

form("ComposeHeroPosy.xml", 980, 680,
     row(*(tab(f"CanvasTab_{n}", sample="Combine", w=190, h=58, Tag=n - 1) for n in (1, 2)), gap=10, w=390, h=58, top=0),
     icon("BackImg", "back", 54, touch=True, flips=True, left=0, top=2),
     MAIN, MELTING)
