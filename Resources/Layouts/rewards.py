"""The reward reveal: a chest that opens, ten cells that the rewards fly into, the closing buttons, and the details."""

from forge import picture, skin
from forge.draw import GOLD
from forge.icons import emit
from forge.ui import *

WELL = picture("ui/skin/slot.png", skin.slot())
INSIDE = dict(left=8, right=8, top=8, bottom=8)
emit("ui/res/getreward/box.png", "chest", GOLD, size=220)

ITEM = canvas("ItemCanvs", image("ImgBkg", WELL, stretch=True), image("Quality", stretch=True), image("ImgIcon", **INSIDE),
              image("PosyIcon", **INSIDE), image("PosImg", size=30, right=3, top=3),
              image("LvlImg", "badge", size=28, left=3, top=3), label("LvlLabel", "tiny", sample="3", w=28, h=28, left=3, top=3),
              label("LabelNum", "number", END, sample="12", left=8, right=9, bottom=4), size=100, top=0)
HERO = canvas("HeroCanvs", image("HeadBkImg", WELL, stretch=True), image("LightBkImg", stretch=True), image("IconImg", **INSIDE),
              image("CareerImg", size=28, right=3, top=3), image("StarImg", "star", size=26, left=3, top=3),
              label("StarNumLabel", "tiny", sample="1", w=26, h=26, left=3, top=3), image("AwakeImg", size=26, left=3, top=30),
              label("LvlLabel", "tiny", END, sample="Lv 1", h=22, left=8, right=9, bottom=4), size=100, top=0)
RESOURCE = canvas("ResCanvs", image("ImgBkg", WELL, stretch=True), image("ImgIcon", **INSIDE),
                  label("LabelNum", "number", END, sample="4000", left=8, right=9, bottom=4), size=100, top=0)

cell("GetRewardCell.xml", 120, 140, ITEM, HERO, RESOURCE, label("LabelName", "caption", sample="Pouch of Gold", font_size=16, h=34, bottom=0))


def exit_button(name="ExitBtn", colour="green", **place):
    return button(name, colour, sample="OK", **{"w": 220, "h": 64, **place})


CELLS = canvas("AllItem", grid(5, *(custom(f"CanvasItem_{number}", "GetRewardCell.xml", size=(130, 150)) for number in range(1, 11)),
                               gap=14), size=(720, 320), top=330)

INFO = window("ItemInfoAlert", 560, 290, canvas("CanvasMain", column(
    row(custom("CanvasItem", "ItemCanvas.xml", size=96), custom("HeroHead", "HeroHeadNorm.xml", size=96),
        column(label("NameLabel", "heading", START, sample="Pouch of Gold"),
               held_count()), gap=14, h=100),
    paragraph("TipLabel", "small", sample="Gives 2000 gold."),
    paragraph("HeroTipLabel", "small", sample="Strikes the nearest foe."), gap=8)), zOrder=100)

layout("GetReward.xml",
       canvas("FrameCa", image(None, "ui/res/shade.png", stretch=True), touch=True),
       canvas("BoxCa", canvas("EffectCa", size=60), image("ImgBox", "ui/res/getreward/box.png", size=220), size=(240, 240), top=110),
       CELLS,
       exit_button(bottom=40),
       # What full stores could not take from the packs, above the buttons.
       label("LeftBehindLabel", "bad", CENTRE, sample="Your Treasury is full: 1,250 gold was left behind.", w=980, h=30,
             bottom=120),
       canvas("ShopExitCa", row(button("BuyBtn", "gold", price(source="gem", w=110, left=20), label("TimesLabel", "caption", sample="x1", w=60, right=14),
                                       caption=None, w=240, h=64),
                                exit_button(), gap=40), size=(560, 70), bottom=40),
       canvas("UseExitCa", row(button("ContinueBtn", "blue", sample="Use another (3)", w=260, h=64), exit_button(), gap=40),
              size=(560, 70), bottom=40),
       canvas("MultGiftExitCa", row(button("BtnOnce", "blue", sample="Open one", w=200, h=64),
                                    button("BtnMult", "gold", sample="Open 10", w=200, h=64), exit_button(), gap=24),
              size=(700, 70), bottom=40),
       shade(zOrder=99, Touch=0), INFO)

form("ItemInfoAlert.xml", 600, 380,
     canvas("CanvasMain", column(row(custom("CanvasItem", "ItemCanvas.xml", size=96), label("NameLabel", "heading", START, sample="Tonic"),
                                     gap=14, h=100),
                                 paragraph("ItemTipLabel", "body", sample="Gives a hero 500 experience."),
                                 button("SubMitCanvas", "green", sample="OK", w=220, h=62), gap=10)),
     canvas("CanvasInfo", column(paragraph("TipLabel", "body", align=CENTRE, valign=CENTRE, sample="You got 2000 gold."),
                                 stack(button("ContinueBtn", "blue", sample="Use another (3)", w=260, h=62),
                                       button("ComfirmBtn", "green", sample="OK", w=220, h=62), h=66), gap=10)))
