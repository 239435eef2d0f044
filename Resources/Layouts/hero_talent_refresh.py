"""The talent pool: the hero's talent, the ten rolled talents that all heroes share, the buttons that roll, sell and
upgrade, the heroes, and the pop-ups that give a hero a talent and sell one."""

from forge import picture, skin
from forge.ui import *
from Layouts._talents import PALE_GROUND, hero_list, talent_panel

for colour, path in PALE_GROUND.items():
    picture(path, skin.button(150, 72, colour))

POOL_CELL = 80


def pooled(number):
    return canvas(f"ItemCanvs{number}", image("Icon", size=64, top=2), label("LvLabel", "tiny", sample="3/8", h=20, bottom=0),
                  touch=True, size=(POOL_CELL, POOL_CELL + 4))


REFRESH = canvas("RefreshCanvs", image("Img", PALE_GROUND["blue"], stretch=True),
                 label("Label", "caption", sample="Roll", h=26, top=6, left=6, right=6),
                 row(icon("ProduceImage", "ui/res/cash.png", 26), label("NumLabel", "caption", START, sample="300", w=60), gap=4, w=96,
                     h=28, bottom=8),
                 label("HaveLabel", "caption", sample="Use(3)", h=30, left=6, right=6),
                 label("Txt", "tiny", h=1, top=0), touch=True, size=(150, 72))

LUCKY = canvas("FuDaiCanvs", image("Img", PALE_GROUND["purple"], stretch=True),
               custom("CanvasItem", "ItemCanvas.xml", size=60), touch=True, size=(100, 72))

SELL_WEAK = canvas("SaleAllCanvs", image("Img", PALE_GROUND["red"], stretch=True),
                   label("Label", "caption", sample="Sell the weak", left=6, right=6), touch=True, size=(150, 72))

UPGRADE = canvas("UpgradeCanvs", image("Img", PALE_GROUND["green"], stretch=True), label("Label", "caption", sample="Upgrade"),
                 touch=True, size=(150, 54), left=10, bottom=0)

MAIN = canvas("MainCanvs",
              custom("HeadCanvs", "HeroHeadNorm.xml", size=104, left=10, top=0),
              canvas("CurrentTalentCanvs", talent_panel(), left=0, w=290, top=112, bottom=64),
              UPGRADE,
              canvas("PoolCanvs", surface="inset", left=300, right=150, top=0, bottom=86),
              listbox("ListBoxTalent", template("", row(*(pooled(number) for number in range(1, 6)), gap=4), h=POOL_CELL + 10),
                      left=308, right=158, top=8, bottom=94),
              canvas("ReplaceCanvs", row(REFRESH, LUCKY, SELL_WEAK, gap=12), left=300, right=150, h=76, bottom=0),
              hero_list("ChoiceCanvs", w=140, right=0, top=0, bottom=0),
              touch=True)

MENU = canvas("MenuCanvas",
              label("NameLabel", "heading", sample="Ferocity", h=28, left=8, right=8, top=8),
              label("LvLabel", "small", sample="3/8", h=22, left=8, right=8, top=36),
              column(button("CanvasReplace", "green", w=170, h=40), button("CanvasDetail", "blue", w=170, h=40),
                     button("CanvasSale", "red", w=170, h=40), gap=6, top=62, bottom=8),
              surface="slate", size=(190, 210), floating=True)

REPLACE = window("PopCanvas1", 620, 400,
                 row(canvas("CurrentCanvs", talent_panel(titled=True), surface="inset"),
                     canvas("NewCanvs", talent_panel(titled=True), surface="inset"), gap=16, top=0, bottom=70),
                 button("ReplaceCanvs", "green", caption="Txt", w=200, h=54, bottom=4))

SALE = window("PopCanvas2", 520, 380,
              canvas("SkillCanvs", talent_panel(), top=0, bottom=130),
              canvas("TipCanvs", paragraph("TxtLabel", "body", CENTRE, CENTRE, sample="Sell every talent of level 3 or lower?"),
                     top=0, bottom=130),
              canvas("ValueCanvs", label("TipLabel", "body", END, sample="You get:", w=150, left=40),
                     icon("ProduceImage", "ui/res/blueCrystal.png", 32, left=200), label("NumLabel", "heading", START, sample="1200", w=140, left=240),
                     h=40, bottom=70),
              button("ComfirmBtn", "green", w=200, h=54, bottom=4))

form("HeroTalentRefresh.xml", 960, 640, MAIN, MENU, shade(), REPLACE, SALE, close="BackImg")
