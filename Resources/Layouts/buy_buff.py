"""The guild's buffs on sale to a member: three slots of buffs held, the offer, and a buff's details."""

from forge import skin
from forge.ui import *


def held_slot(number):
    return canvas(f"CanvasItem_{number}",
                  skinned("BkgImg", skin.button, "blue"),
                  canvas("CanvasIcon", image("IconImg", None, size=92), size=96, top=14),
                  icon("InfoImg", "info", 38, touch=True, top=8, right=8),
                  icon("LockImg", "lock", 72, top=36),
                  paragraph("LabelTip", "tiny", CENTRE, CENTRE, left=10, right=10, top=120, h=60),
                  # An open slot with nothing in it says what fills it.
                  paragraph("EmptyLabel", "caption", CENTRE, CENTRE, sample="Empty: a buff you buy takes this slot.", left=16, right=16, top=40, h=120),
                  canvas("InfoCanvas",
                         label("NameLabel", "caption", sample="Deep Pockets", left=8, right=8, top=0, h=28),
                         row(label("LevelLabel", "tiny", END, w=60), label("LevelNumLabel", "number", START, sample="3", w=40), gap=6, w=110, top=30, h=24),
                         label("NumLabel", "number", sample="5", w=60, h=26, top=56),
                         left=0, right=0, top=116, h=86),
                  w=220, h=216)


def figure(name, source):
    return canvas(name, row(icon(None, source, 30), label("Name", "body", START, w=150), label("LabelNum", "heading", START, sample="20/20", w=100), gap=8, left=6), h=36)


offer = canvas("CanvasTop",
               inset("IconFrame", left=0, w=150, top=0, h=150),
               image("IconImg", None, size=130, left=10, top=10),
               label("NameLabel", "heading", START, left=170, right=0, top=0, h=34),
               paragraph("LabelTip", "body", START, CENTRE, left=170, right=0, top=0, h=80),
               column(figure("NumCanvas", "guild"), figure("SpaceCanvas", "bag"), figure("WealthCanvas", "gold_pile"), gap=4, left=170, w=320, top=40),
               price_button("BuyCanvs", "green", source="token", w=200, right=0, top=46),
               button("ReturnCanvs", "blue", w=200, right=0, top=120, h=56),
               h=180, top=0)

detail = canvas("CanvasInfo",
                canvas("CanvsTop",
                       column(slot("CanvasItem", picture_name="IconImg", size=140), label("LabelName", "heading", h=34), gap=6, w=200, left=0, top=0),
                       backed("inset", listbox("InfoListBox", template("", label("ItemTypeLabel", "body", START, left=10, w=260),
                                                                   label("ItemValueLabel", "good", START, left=280, w=140), h=36)),
                             left=220, right=0, top=0, h=180),
                       top=0, h=200),
                inset("ContentCanvs", paragraph("ContentLabel", "body", left=12, right=12, top=8, bottom=8), top=212, bottom=64))

form("BuyBuffFrame.xml", 800, 560,
     row(tab("CanvasTab_1"), tab("CanvasTab_2"), gap=10, w=320, h=46, left=0, top=0),
     canvas("CanvasMain", offer, canvas("CanvasItems", row(held_slot(1), held_slot(2), held_slot(3), gap=12), top=192), top=56),
     detail,
     image("BackImg", "back", flips=True, size=56, touch=True, left=0, bottom=0))
