"""The item shops (merit, best-of-three and crystal) and, in the regional edition, the item lottery."""

from forge.ui import *


def shop_tab(number):
    return tab(f"CanvasTab_{number}", w=200, h=58)


# Where each of a row's two offers starts, and where its words start beside its picture, across the list's width: the
# cell's picture of 108 stands in the middle of its 180, and the words follow its drawn edge, not the cell's.
GOODS_LEFTS = (10, 446)
CELL_W, PICTURE_W, WORDS_GAP = 180, 108, 12
WORDS_FROM = (CELL_W + PICTURE_W) // 2 + WORDS_GAP
WORDS_WIDTH = 264  # the second offer's words end 10 short of the row's far end, as the first cell starts 10 in


def score(number, left):
    return canvas(f"CanvasItem_{number}", column(
        label("LabelCurrent", "body", START, sample="Score 50"),
        row(label("LabelOld", "small", START, sample="50", w=60), icon("Img", "next", 26, flips=True), label("LabelNew", "good", START, sample="60"), gap=6),
        label("LabelTip", "small", START, sample="More at Ember Keep level 4"), gap=0), w=WORDS_WIDTH, h=100, left=left, top=50)


def goods_row():
    """Two offers a row across the list, each with its name beside its picture; on the crystal tab each offer's score
    stands under its name."""
    cells = [custom(f"ItemCanvas_{number}", "ShopItemCanvas.xml", size=(CELL_W, 150), left=left) for number, left in enumerate(GOODS_LEFTS, 1)]
    names = [label(f"NameLabel_{number}", "heading", START, sample="Chest of Crystal", w=WORDS_WIDTH, h=40, left=left + WORDS_FROM, top=8)
             for number, left in enumerate(GOODS_LEFTS, 1)]
    scores = [score(number, left + WORDS_FROM) for number, left in enumerate(GOODS_LEFTS, 1)]
    return template("", stack(*cells, *names, canvas("CanvasCrystal", *scores)), h=160)


LOTTERY = canvas("LotteryCanvas", row(
    panel("OnceCanvs", column(label("Label", "heading", sample="One draw"), icon(None, "chest", 140),
                              label("Time", "small", sample="Free in 07:59:59", h=28),
                              button("BtnCanvs", "green", icon("CashImg", "gem", 32, left=14), sample="Free", w=220, h=62), gap=8), w=270),
    panel("MulCanvs", column(label("Label", "heading", sample="Ten draws"), icon(None, "chest_open", 140), space(28),
                             button("BtnCanvs", "gold", icon(None, "gem", 32, left=14), sample="450", w=220, h=62), gap=8), w=270),
    panel("SpecialCanvs", column(label("Label", "heading", sample="Special items"),
                                 row(*(custom(name, "ItemCanvas.xml", size=84) for name in ("item1", "item2", "item3")), gap=8, h=88),
                                 label("EndLabel", "small", sample="Changes in", h=26), label("Time", "number", sample="23:59:59", h=28),
                                 gap=6), w=300), gap=16, top=10, bottom=10), top=68)

SHOP = canvas("SubCanvas",
              inset("Goods", listbox("SubListBox_1", goods_row(), left=8, right=8, top=8, bottom=8), bottom=80),
              canvas("SeparateCanvs", label("Label", "small", START, sample="Each offer sells once."), h=26, left=10, right=10, bottom=54),
              canvas("BottomCanvas", row(
                  price_tag("MoneyCanvas", amount="Label", currency="Image", source="laurel", w=220),
                  button("refreshCanvas", "blue", caption="NameLabel", ground="bgImage", sample="Restock", w=200, h=50), space(), gap=16),
                  canvas("CrystalCanvas", row(
                      column(label("LabelScore", "tiny", START, sample="Crystal score", h=20), meter("ProUpgrade", "LabelProgress", "gold", h=26), gap=2, w=300),
                      paragraph("LabelCrystalTip", "tiny", sample="Month card: +500% score"),
                      button("PickCanvas", "gold", ground="bgImage", sample="Recruit", w=170, h=50), gap=12), left=0, right=0),
                  h=52, bottom=0), top=68)

POP = window("CanvasPop", 560, 360, canvas("CanvasMain", column(
    row(custom("CanvasItem", "ItemCanvas.xml", size=96),
        column(label("NameLabel", "heading", START, sample="Pouch of Gold"),
               held_count()), gap=14, h=100),
    paragraph("TipLabel", "small", sample="Gives 2000 gold."),
    price_button("ComfirmBtn", amount="NumLabel", currency="ProduceImage", source="laurel", w=220, h=62), gap=8)), zOrder=100)

form("ItemShop.xml", 980, 660,
     row(*(shop_tab(number) for number in range(1, 5)), gap=8, h=60, top=0),
     LOTTERY, SHOP,
     shade(zOrder=99), POP)
