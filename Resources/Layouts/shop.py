"""The shop: its page of tabs, the cards of buildings and shields, and the two rows of treasures."""

from forge import skin
from forge.ui import *

PRICE = dict(amount="ProduceLabel", left=22, right=22, bottom=20)
CARD_GROUND, GOOD_GROUND = "ui/res/shop/SubNode_bk_2.png", "ui/res/shop/SubNode_bk_3.png"
TAG = dict(w=88, h=35, left=4, top=166)  # between the picture and the price
# The rows of cards leave room for their arrows at either side, out over the window's edge; four cards a step apart
# fill what is left of the window's 916 points.
ARROW, ROOM_BESIDE = 52, 32
CARD_STEP = (916 - 2 * ROOM_BESIDE) // 4


def card(name, colour, *children, ground=None, **place):
    """`ground` names the background picture where the code sets it again."""
    return canvas(name, skinned("ImageBkg", skin.button, colour, path=ground), *children, touch=True, **place)


def heading(name="NameLabel"):
    return label(name, "caption", left=10, right=10, top=12, h=32)


def words(name, **place):
    # Wrapped lines as long as the room keep clear of the card's frame.
    return paragraph(name, "tiny", CENTRE, CENTRE, font_size=18, left=20, right=20, **place)


def tab_card(number, colour):
    return card(f"MainCanvas_{number}", colour, icon("ItemImage", None, 150, top=16),
                label("NameLabel", "caption", left=10, right=10, bottom=20, h=36),
                badge(count="Label", size=38, top=8, right=8), w=280)


def building_card():
    face = card("ItemCreateCanvas", "blue", heading(), icon("ItemImage", None, 190, top=66),
                icon("InfoImage", "ui/res/btn_info.png", 40, top=46, right=10),
                words("TipLabel", top=262, h=84), words("TipLabel_1", top=262, h=84),
                icon("TimeImage", "clock", 28, left=16, bottom=68),
                # A long time, as Arabic spells its units out, goes on over a second line above the first rather than
                # shrink; the count keeps the row's end.
                paragraph("TimeLabel", "number", START, END, sample="30m00s", keeps_type=True, left=48, right=72, h=56, bottom=68),
                label("NumLabel", "number", w=56, h=28, right=12, bottom=68), price_tag("ProduceCanvs", **PRICE),
                ground=CARD_GROUND)
    back = card("ItemInfoCanvas", "blue", heading(), words("ContentLabel", top=52, bottom=24), ground=CARD_GROUND)
    return canvas("ItemCanvas_1", face, back, left=4, right=4)


def treasure_cell(name):
    # The picture keeps to the middle, clear of the bonus figure beside it at the card's edge.
    pack = card("ItemCreateCanvas_1", "purple", icon("ItemImage", None, 84, top=70),
                canvas("Canvs_Left", heading("Label"), label("Label_Src", "tiny", w=60, h=20, top=42),
                       skinned("redLine", skin.bar_fill, "red", w=52, h=4, top=50)),
                canvas("Canvs_Right", column(label("Label_1", "number"), label("Label_2", "tiny"), gap=0),
                       w=52, h=50, top=84, right=4),
                image("ImageHot", **TAG), icon("InfoImage", "ui/res/btn_info.png", 36, top=8, right=8),
                label("FitstTopupBonusLabel", "good", sample="x2 on the first purchase", h=22, left=10, right=10, top=172),
                canvas("TipCanvs", label("TipLabel", "tiny"), surface="glass", left=14, right=14, h=26, bottom=58),
                canvas("ProduceCanvs_Buttom", label("ProduceLabel", "number"), surface="glass", h=36, left=22, right=22,
                       bottom=20))
    good = card("ItemCreateCanvas_2", "blue", icon("ItemImage", None, 100, top=68),
                canvas("Canvs_Top", heading("Label_1"), label("Label_2", "tiny", left=10, right=10, top=42, h=24)),
                image("ImageLimit", **TAG), label("NumLabel", "number", w=50, h=28, right=10, bottom=60),
                price_tag("ProduceCanvs_Buttom", source="gem", **PRICE), ground=GOOD_GROUND)
    return canvas(name, pack, good)


# The web shop: two lines, each of two words that the layout keeps apart.
WEB_SHOP = button("ArabMvpCanvas", "gold", column(row(label("Label1", "caption", END, sample="Web"), label("Label2", "caption", START, sample="shop"), gap=6),
                                                  row(label("Label3", "tiny", END, sample="better"), label("Label4", "tiny", START, sample="offers"), gap=4),
                                                  gap=0, left=8, right=8, top=0, bottom=5), caption=None, w=170, h=56)


def balance(name, source):
    return price_tag(name, amount="Label", source=source, w=190)


form("shop.xml", 980, 690,
     canvas("MainCanvas", column(row(tab_card(1, "green"), tab_card(2, "red"), tab_card(3, "gold"), gap=16),
                                 row(tab_card(4, "purple"), tab_card(5, "blue"), gap=16), gap=16), bottom=68),
     canvas("SubCanvas",
            # Four whole cards fill the lists' width between the arrows, so that a list moved by whole cards shows
            # them whole, the first and the last too, and no arrow stands over a card.
            listbox("SubListBox", template("", building_card(), w=CARD_STEP), horizontal=True, left=ROOM_BESIDE, right=ROOM_BESIDE),
            listbox("SubListBox_1", template("", column(treasure_cell("ItemCanvas_1"), treasure_cell("ItemCanvas_2"),
                                                        gap=8, left=4, right=4), w=CARD_STEP), horizontal=True,
                    left=ROOM_BESIDE, right=ROOM_BESIDE),
            # Shown while more cards lie past an edge, beside the row over the window's edge; a tap moves one card.
            icon_button("MoreBeforeImg", "previous", size=ARROW, left=ROOM_BESIDE - ARROW, bottom=118),
            icon_button("MoreAfterImg", "following", size=ARROW, right=ROOM_BESIDE - ARROW, bottom=118), bottom=68),
     canvas("ButtomCanvas", row(balance("MoneyCanvas", "gold"), balance("CrystalCanvas", "crystal"),
                                balance("CashCanvas", "gem"), stack(WEB_SHOP, icon_button("ChatCanvas", "scroll", size=56),
                                                                    icon_button("MvpCanvas", "gem_pile", size=56), w=170),
                                gap=10), left=70, right=70, h=56, bottom=0),
     image("BackImg", "back", flips=True, size=56, left=0, bottom=0), icon("FreeGemImg", None, 56, right=0, bottom=0),
     canvas("FingerMask"))
