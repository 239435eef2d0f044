"""The bag: five tabs, a grid of items, the chosen item, and one pop-up for selling, using, opening and renaming."""

from forge.ui import *


def bag_tab(number):
    return tab(f"CanvasTab_{number}", label("NumLabel", "tiny", sample="(12)", h=18, bottom=1), badge(size=26), w=150, h=62)


def counter(name):
    return row(icon_button("minusBtn", "minus", picture_name="minusBtnImg", size=52),
               label("haveNum", "heading", sample="12", w=90),
               icon_button("plusBtn", "plus", picture_name="plusBtnImg", size=52),
               button("tomaxBtn", "blue", sample="Max", w=100, h=52), gap=10, h=56)


# The grid holds four whole cells (4 x 128 and their gaps, the row's margin, the list's and the inset's), and the
# item's details stand beside it in the rest of the window's width, apart from its frame.
GRID_WIDTH, INFO_WIDTH = 598, 310

CELL = template("ListRow", row(*(custom(f"CanvasItem_{number}", "ItemCanvas.xml", size=128) for number in range(1, 5)),
                               gap=14, left=8), h=140)

INFO = slate("InfoCanvas", image("BgImage", "ui/res/shade.png", stretch=True, floating=True, Opacity=0),
             column(row(custom("CanvasItem", "ItemCanvas.xml", size=96), label("NameLabel", "heading", START, sample="Name Scroll"), gap=12, h=100),
                    paragraph("MinuteLabel", "small", sample="Changes your name.", h=96),
                    canvas("PosyCanvas", row(label("LabelAttack", "good", sample="+40"), label("LabelHeart", "good", sample="+300"))),
                    label("LimitLabel", "small", START, sample="Stacks up to 999", h=26),
                    label("LimitLabel2", "small", START, sample="", h=26),
                    # Where an item that the bag does not use is used.
                    label("WhereLabel", "small", START, sample="Used in: Team Defence", h=26),
                    row(label("ShowSellLabel", "small", START, sample="Sells for"), label("SellLabel", "number", END, sample="500", w=80),
                        icon("MoneyImage", "gold", 30), gap=6, h=34),
                    space(),
                    row(button("SellCanvas", "red", caption="NameLabel", sample="Sell", w=134),
                        button("GoCanvas", "green", caption="NameLabel", ground="BgImage", sample="Use", w=140), gap=12, h=64),
                    gap=6), w=INFO_WIDTH, right=0)

POP = window("CanvasPop", 560, 400,
             canvas("CanvasMain", column(
                 row(custom("CanvasItem", "ItemCanvas.xml", size=84), label("NameLabel", "heading", START, sample="Pouch of Gold"), gap=12, h=88),
                 counter(None),
                 row(label("GetLabel", "body", END, sample="You get"), label("MoneyLabel", "body", START, sample="2000", w=110),
                     icon("MoneyImage", "gold", 32), gap=8, h=36),
                 paragraph("GainLabel", "small", align=CENTRE, sample="Gives 2000 gold.", h=40),
                 button("ComfirmBtn", "green", sample="Sell", w=220, h=60), gap=6)),
             # The pack's name beside its picture: the title only says that something is used.
             canvas("CanvasOpenGift", column(
                 row(custom("CanvasItem", "ItemCanvas.xml", size=96),
                     column(label("NameLabel", "heading", START, sample="Pouch of Gold", h=40), label("haveNum", "body", START, sample="x12", h=34),
                            gap=6, h=80), gap=12, h=110),
                 row(button("BtnOnce", "green", sample="Open one"), button("BtnMult", "gold", sample="Open 10"), gap=20, h=64), gap=30)),
             canvas("CanvasChangeName", column(
                 label("TxtLabel", "body", sample="Choose your new name", h=40),
                 editbox("NameEditBox", h=56),
                 button("CanvsOK", "green", sample="OK", w=220, h=60), gap=24, top=20)),
             zOrder=100)

form("Bag.xml", 980, 660,
     row(*(bag_tab(number) for number in range(1, 6)), gap=6, h=64, top=0),
     canvas("Body", inset("Grid", listbox("ListBoxItem", CELL, left=6, right=6, top=6, bottom=6), w=GRID_WIDTH, left=0), INFO,
                    paragraph("EmptyLabel", "body", align=CENTRE, sample="Nothing in the bag yet. Items from rewards, chests and shops wait here.", w=280, h=160, right=15),
                    top=72),
     shade(zOrder=99), POP)
