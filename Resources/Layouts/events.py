"""The activities: their list, the reward page of a task with its tiers and best reward, and a pop-up with a tier's
items or the rules."""

from forge.ui import *

BANNER = (300, 96)


def tier_cell():
    return template("", canvas("CanvasItem", canvas("CanvasBtn", icon("ImgTip", "badge", 26, top=0, right=0), size=(96, 96), top=0),
                               icon("ImgBox", "chest", 72, top=10),
                               icon("ImgSelected", "tick", 40, top=46, right=6),
                               label("LabelLvl", "small", sample="Level 3", h=26, bottom=0), touch=True), w=104)


ACTIVITY_ROW = template("", canvas("CanvasItem", row(
    image("ImgBkg", "ui/res/InternalActivity/Img_3.png", w=BANNER[0], h=BANNER[1]),
    column(label("LabelTitle", "heading", START, sample="Days of Play", h=34),
           label("LabelDes", "small", START, sample="Double gems on your first purchase", h=26),
           canvas("CanvasTime", icon(None, "clock", 24, left=0), label("LabelTime_2", "body", START, sample="6d 23h", left=30), h=28),
           gap=2),
    gap=14, left=8, right=8, top=6, bottom=6),
    icon("ImgFlag", "flag", 30, top=4, right=8),
    canvas("CanvasTip", image(None, "badge"), size=28, top=4, right=44),
    surface="card", touch=True), h=112)


def pop_cell(number):
    return canvas(f"Item_{number}", column(
        canvas("CanvasItem", custom("CanvasItem", "ItemCanvas.xml", size=80, top=0),
               label("LabelCount", "number", sample="12", w=80, h=24, bottom=0), size=(80, 104)),
        label("LabelName", "small", sample="Pouch of Gold", h=26), gap=2))


POP = window("ItemInfoAlert", 600, 420, column(
    stack(canvas("CanvasItems", listbox("ListBox", template("CanvasItem3", row(*(pop_cell(n) for n in (1, 2, 3)), gap=8), h=140))),
          canvas("CanvasRule", listbox("ListBox", template("", paragraph("LabelRule", "body", sample="Log in on each day."), h=600)))),
    button("CanvasOK", "green", sample="OK", w=160, h=56), gap=10), zOrder=100)

LEFT = canvas("CanvasLeft", column(
    row(label("LabelHeader", "heading", START, sample="Gather heroes"), icon_button("CanvasRule", "help", size=48), h=48),
    label("LabelTime", "body", START, sample="Ends in: 6d 23h", h=28),
    canvas("CanvasTip", label("LabelTip_1", "body", START, sample="2 more to reach tier 3"), h=30),
    canvas("CanvasProgress", meter("ProUpgrade", "Label", h=28), h=28),
    canvas("CanvasItems", listbox("ListBox", tier_cell(), horizontal=True), surface="inset", h=140),
    stack(button("CanvasTake", "green", sample="Take", w=200, h=60),
          canvas("CanvasHero", row(button("CanvasSkip", "blue", sample="Go", w=180, h=60),
                                   button("CanvasTake", "green", sample="Take", w=180, h=60), gap=30), w=400, h=60), h=64),
    gap=8), w=590)

RIGHT = slate("CanvasRight", column(
    label("LabelTip", "heading", sample="Best reward", h=36),
    stack(canvas("CanvasItem", column(custom("CanvasItem", "ItemCanvas.xml", size=120),
                                      label("ItemName", "heading", sample="Pouch of Gems", h=34), gap=8, top=40)),
          canvas("CanvasHero", image("ImgHero", "hero", left=10, right=10, top=0, bottom=80),
                 label("HeroName", "heading", sample="Ember Knight", h=34, bottom=40),
                 icon_button("CanvasHeroMap", "eye", size=44, right=4, bottom=0))),
    gap=4), pad=12)

form("InternalActivity.xml", 960, 600,
     canvas("CanvasActivity", listbox("ListBox", ACTIVITY_ROW, left=8, right=8, top=8, bottom=8), surface="inset"),
     canvas("CanvasReward", row(LEFT, RIGHT, gap=14)),
     icon("BackImg", "back", 52, flips=True, left=0, bottom=0, touch=True),
     shade(), POP)
