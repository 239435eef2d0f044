"""The refill-pack shop: one pack a row with its name, worth, six contents each named under its picture, price and
purchases left; a pop-up tells what a content does."""

from forge.ui import *


def content(number):
    """One of a pack's goods: its picture with the count in its corner, and its name under it on up to two lines."""
    return canvas(f"ItemCanvs_{number}", custom("IconImg", "ItemCanvas.xml", size=62, top=0),
                  label("NumLabel", "number", END, sample="1,500", w=68, h=24, top=40, right=2),
                  paragraph("NameLabel", "tiny", CENTRE, CENTRE, sample="Warlord's Chronicle", h=46, top=64, left=0, right=0),
                  w=72, touch=True)


PACK = template("", canvas("GiftItem", row(
    column(label("LabelTitle", "heading", START, sample="Builder's Chest", h=36),
           stack(label("LabelText", "body", START, sample="Worth: 1200"), icon("ImgIcon", "gem", 28, left=0), h=32),
           gap=8, w=240),
    canvas("CanvasItems", row(*(content(number) for number in range(1, 7)), gap=3)),
    column(button("CanvasBtn", "green", ground="ImgBtn", sample="USD:4.99", w=180, h=60),
           label("LabelRemainCount", "small", sample="Left: 2", h=28), gap=4, w=180),
    gap=10, left=10, right=10, top=8, bottom=8), surface="card"), h=130)

HERO = canvas("HeroCanvs", icon("IconImg", "shield", 80, top=0), label("LvlLabel", "tiny", sample="1", w=40, h=20, left=0, bottom=0),
              label("StarNumLabel", "tiny", sample="1", w=40, h=20, right=0, bottom=0), icon("CareerImg", "sword", 24, right=0, top=0),
              size=96)

INFO = window("ItemInfoAlert", 560, 300, canvas("CanvasMain", column(
    row(stack(custom("CanvasItem", "ItemCanvas.xml", size=96), HERO, w=96),
        column(label("NameLabel", "heading", START, sample="Pouch of Gold"),
               held_count()), gap=14, h=100),
    paragraph("TipLabel", "small", sample="Gives 2000 gold."),
    paragraph("HeroTipLabel", "small", sample="Strikes the nearest foe."), gap=8)), zOrder=100)

form("GiftShop.xml", 990, 600,
     # Two lines, so that neither shrinks: what opens the crates while they are shut, over the count-down, whose
     # units Arabic spells out.
     paragraph("LabelUpdate", "body", END, CENTRE, sample="New packs in: 6d23h", h=58, top=0, left=10, right=10),
     canvas("CanvasGift", listbox("ListBox", PACK, left=8, right=8, top=8, bottom=8), surface="inset", top=62),
     shade(), INFO)
