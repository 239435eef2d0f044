"""The timed gift bag: what it holds, two to a row, each named under its picture with its count in the picture's corner
and turning over to say what it is; its prices and time left."""

from forge import picture, skin
from forge.ui import *

picture("ui/res/giftbag/node_bk.png", skin.slot())
picture("ui/res/giftbag/node_bk_1.png", skin.button(120, 120, "gold"))


def gift_cell(name):
    face = canvas("ItemCanvas", image("ImageBkg", "ui/res/giftbag/node_bk.png", stretch=True, left=40, right=40, top=6, bottom=40),
                  image("ItemImage", size=96, top=14),
                  canvas("ButtomCanvs", label("Label", "number", END, sample="x300"), h=30, left=140, right=50, bottom=42),
                  label("NameLabel", "body", sample="Champion's Pack", h=34, left=8, right=8, bottom=2), touch=True)
    back = canvas("InfoCanvas", label("NameLabel", "heading", sample="Settler's Pack", h=32, top=4),
                  paragraph("ContentLabel", "small", align=CENTRE, sample="Open it to see what is inside.", left=8, right=8, top=40),
                  surface="slate", touch=True)
    return canvas(name, face, back, w=280)


form("GiftBag.xml", 760, 600, canvas("MainCanvas", column(
    inset("Goods", listbox("ListBox", template("", row(gift_cell("ItemCanvas_1"), gift_cell("ItemCanvas_2"), gap=20), h=170),
                           left=8, right=8, top=8, bottom=8)),
    label("TipLabel", "good", sample="-50%", h=30),
    canvas("ButtomCanvas", row(
        column(label("ContentLabel", "body", START, sample="Only for a short time!", h=34),
               canvas("TimeCanvas", row(icon(None, "clock", 28), label("Label", "heading", START, sample="2d 3h"), gap=6), h=36)),
        canvas("BtnCanvas", skinned("ImgBkg", skin.button, "green"),
               label("Label_1", "tiny", sample="USD: 9.99", h=22, top=6),
               skinned("Line", skin.bar_fill, "red", w=80, h=3, top=17),
               label("Label_2", "caption", sample="USD: 4.99", h=30, bottom=10), touch=True, on_dark=True, w=220, h=70), gap=16), h=80),
    gap=8)))
