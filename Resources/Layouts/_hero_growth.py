"""Parts of the screens that grow a hero: the comparison of a hero with what it becomes, the promotion requirements, and
the rune board of the hero page."""

from forge import skin
from forge.ui import *

ATTRIBUTES = (("GradeCanvs", "5/10"), ("AttackCanvs", "1200"), ("LifeCanvs", "12000"), ("AtkSpeedCanvs", "1000"),
              ("MoveSpeedCanvs", "180"))


def compared(name, sample, width):
    return row(label("Label", "small", START, w=width), label("CurNum", "number", END, sample=sample, w=110),
               icon("Arrow", "next", 26, flips=True), label("NewNum", "good", START, sample=sample, w=110), gap=10, h=34)


def comparison(name="AtrCanvs", width=150, **place):
    """The hero now and at its next grade, side by side."""
    star = row(space(width), image("CurAwakeImg", size=34), label("CurNum", "number", END, sample="9", w=40),
               icon("CurImg", "star", 34), icon(None, "next", 26, flips=True), image("NewAwakeImg", size=34),
               label("NewNum", "good", START, sample="9", w=40), icon(None, "star", 34), gap=8, h=40)
    return inset(name, column(canvas("StarCanvs", star, h=40),
                              *(canvas(canvas_name, compared(canvas_name, sample, width), h=34) for canvas_name, sample in ATTRIBUTES),
                              gap=8, left=10, right=10, top=10), **place)


# ---- The tab bar that the hero screen and the book form share, so that a tab stands where it stood on the other

TAB_WIDTH = 150


def growth_tab(number, *extra):
    return canvas(f"CanvasTab_{number}", skinned("Img", skin.tab, False), skinned("ImgSelected", skin.tab, True),
                  label("Label", "number", sample="Legendary", h=30, left=8, right=8, top=6), *extra,
                  touch=True, w=TAB_WIDTH, h=62, Tag=number - 1)


def tab_bar(*tabs):
    return row(*tabs, gap=6, h=64, top=0, left=0, right=80)


def requirement(source, name):
    return row(icon(None, source, 30), label(name, "number", START, sample="42000", w=110), gap=6, w=150, h=34)


def named_requirement(caption, source, name, width=390):
    """A requirement with the words of what it asks before its icon: a price to pay, or a figure only to have."""
    return row(label(caption, "body", START, sample="Campaign stars to have", w=width - 160), requirement(source, name),
               gap=8, w=width, h=34)


def promotion_terms(name="TermCanvs", button_name="UpgradeCanvs", **place):
    """What the next star asks: gold to pay, honour and dungeon stars to have, each with its words on a dark plate where
    a met need's yellow reads, and the button that promotes."""
    return canvas(name, label("Consume", "heading", START, h=30, top=0, left=10, right=10),
                  backed("card", column(named_requirement("MoneyName", "gold", "MoneyLabel"),
                                        named_requirement("HonorName", "honour", "HonorLabel"),
                                        named_requirement("StarName", "star", "StarLabel"), gap=6),
                         pad=10, w=440, h=136, top=36),
                  button(button_name, "gold", ground="BkgImg", w=200, h=56, bottom=0), **place)


PROMOTION = canvas("HeroPromotionCanvs",
                   panel("InfoCanvs",
                         custom("HeroCanvs", "HeroHeadBig.xml", size=(180, 230), left=0, top=20),
                         comparison(left=200, right=0, top=0, h=300),
                         promotion_terms(left=200, right=0, bottom=0, h=240)),
                   # The tabs are hidden on this page, so it starts under the title.
                   top=0, bottom=0)


# ---- The rune board

def rune_slot(number, **place):
    return canvas(f"ItemCanvs_{number}", image("SelImg", "ui/skin/chosen_cell.png", stretch=True), image("ItemImg", size=80),
                  image("PosImg", size=28, right=2, top=2), image("LvlImg", "badge", size=30, left=2, top=2),
                  label("LvlLabel", "tiny", sample="3", w=30, h=30, left=2, top=2), touch=True, size=(96, 96), **place)


def board_line(number, **place):
    return image(f"LineImg_{number}", "ui/res/hero/posy_line.png", stretch=True, **place)


def menu_item(name):
    return button(name, "slate", w=150, h=46)


POSY = canvas("HeroPosyCanvs",
              inset("CanvsTop",
                    label("LvlLabel", "heading", START, sample="Board level 3", h=30, w=260, left=10, top=8),
                    button("MeltigCanvs", "purple", caption="Label", sample="Melt", w=140, h=48, right=8, top=6),
                    board_line(1, w=8, h=60, top=110), board_line(3, w=8, h=60, bottom=20),
                    board_line(2, w=90, h=8, right=175), board_line(4, w=90, h=8, left=175),
                    image("CenterImg", size=110),
                    rune_slot(1, top=12), rune_slot(2, right=80), rune_slot(3, bottom=0), rune_slot(4, left=80),
                    h=360, top=0),
              inset("CanvsBottom",
                    paragraph("TipLabel", "small", CENTRE, sample="Four runes of one kind make a set.", h=60, top=4, left=10, right=10),
                    row(canvas("CanvasEssence", row(icon(None, "essence", 30), label("LabelNum", "number", START, sample="- 1600", w=100), gap=6, w=140)),
                        canvas("CanvasCrystal", row(icon(None, "crystal", 30), label("LabelNum", "number", START, sample="- 13000", w=100), gap=6, w=140)),
                        button("UpgradeCanvs", "green", caption="TxtLabel", w=200, h=52), gap=16, h=56, bottom=6),
                    top=370, bottom=0),
              panel("CanvasItemMenu", column(*(menu_item(name) for name in ("CanvasUnInlay", "CanvasChange", "CanvasInfo", "CanvasUnloadAll")), gap=6),
                    w=176, h=236, left=0, bottom=0, floating=True, zOrder=10, touch=True),
              window("InfoPopCanvs", 400, 330,
                     canvas("CanvasMain", row(canvas("ItemCanvs", image("ItemImg", size=80), image("PosImg", size=26, right=0, top=0),
                                                     image("LvlImg", "badge", size=28, left=0, top=0),
                                                     label("LvlLabel", "tiny", sample="3", w=28, h=28, left=0, top=0), size=(90, 90)),
                                              column(canvas("AttackCanvas", row(icon(None, "sword", 28), label("Label", "number", START, sample="120"), gap=6), h=32),
                                                     canvas("HpCanvas", row(icon(None, "heart", 28), label("Label", "number", START, sample="1200"), gap=6), h=32),
                                                     gap=8, w=160), gap=16, h=96, top=0),
                            paragraph("LabelTip", "small", top=104, bottom=0)),
                     zOrder=20),
              left=286, right=0, top=0, bottom=0)


def list_cell(name):
    return canvas(name, image(None, "ui/skin/slot.png", stretch=True), image("ItemImg", size=70), image("PosImg", size=24, right=2, top=2),
                  label("LvlLabel", "tiny", sample="3", w=28, h=28, left=2, top=2), label("NumLabel", "number", END, sample="12", h=26, right=4, bottom=2),
                  image("GsImg", size=26, left=2, bottom=2), touch=True, size=(100, 100))


POSY_LIST = inset("PosyListCanvs",
                  listbox("ListBoxPosy", template("", row(list_cell("ItemCanvas_1"), list_cell("ItemCanvas_2"), gap=14, w=214), h=110),
                          left=6, right=6, top=6, bottom=6),
                  w=270, left=0, top=0, bottom=0)

POSY_FIGURES = canvas("PosyAtrCanvs",
                      row(icon(None, "sword", 26), label("AttackLabel", "number", START, sample="120", w=44),
                          label("AttackAddLabel", "good", START, sample="+40", w=44),
                          icon(None, "heart", 26), label("HpLabel", "number", START, sample="1500", w=52),
                          label("HpAddLabel", "good", START, sample="+300", w=52), gap=4, h=44),
                      h=44, top=0)
