"""The guild market: three tabs of goods in rows of five, each named under its picture, the caravan's level, the
refresh and buy-all buttons, a help page, and the pop-up of one of the goods."""

from forge.ui import *


def goods_cell(number):
    return canvas(f"CanvasItem_{number}",
                  image("Bk", "ui/res/bag/noitem.png", stretch=True),
                  custom("ImgItem", "ItemCanvas.xml", size=84, top=4),
                  image("FGBk", "ui/res/daily/lv.png", size=84, top=4),
                  label("NumLabel", "number", END, sample="x2", w=70, h=26, top=60, right=24),
                  icon("ImgOK", "tick", 56, top=20),
                  label("NameLabel", "tiny", sample="Bottled Spark Wisp", h=22, left=6, right=6, top=88),
                  label("LvLabel", "tiny", sample="", h=20, top=110),
                  paragraph("TipLabel", "tiny", CENTRE, CENTRE, sample="Opens at caravan level 3", left=8, right=8, top=20, h=80),
                  canvas("CostCanvas", row(icon("Img", "gold", 28), label("Label", "number", START, sample="1,500", w=80), gap=4, w=114),
                         surface="glass", h=32, left=8, right=8, bottom=4),
                  canvas("Tip2Canvas", column(label("Label1", "tiny", sample="Guild points", h=20), label("Label2", "number", sample="500", h=24), gap=0),
                         surface="glass", h=48, left=6, right=6, bottom=2),
                  touch=True, size=(150, 160))


GOODS_ROW = template("ListRow", row(*(goods_cell(number) for number in range(1, 6)), gap=16), h=172)

LEVEL = canvas("LVCanvas",
               row(label("Label", "body", START, sample="Caravan", w=110), label("LvLabel", "heading", START, sample="Lv 3", w=80),
                   icon("Img", "chest", 40), gap=4, h=40, left=0, top=0, w=240),
               bar("RankProg", "gold", h=24, left=0, w=260, bottom=2),
               label("ExpLabel", "tiny", sample="120/500", w=260, h=24, left=0, bottom=2),
               label("ExpAddLabel", "good", END, sample="+20", w=80, h=30, right=0, top=6),
               w=330, left=0)

BOTTOM = canvas("ButtomCanvas", LEVEL,
                canvas("InfoCanvas_1", button("BtnRefresh", "blue", price_tag("CostCanvas", currency="ProduceImage", source="gem", w=110,
                                                                                 top=-30),
                                              sample="Use(1)", w=190, h=56), w=190, right=220),
                canvas("InfoCanvas_2", button("BtnBuyAll", "gold", price_tag("CostCanvas", currency="ProduceImage", source="gem", w=110,
                                                                                top=-30),
                                              sample="Buy all", w=190, h=56), w=190, right=0),
                canvas("InfoCanvas_3", row(label("Label", "body", START, sample="Your guild points:", w=240),
                                           label("ValueLabel", "heading", START, sample="250", w=120), gap=4), w=370, right=0),
                h=72, bottom=0)

CONTENT = canvas("ContentCanvas",
                 inset("Goods", listbox("GoodsListBox", GOODS_ROW, left=8, right=8, top=8, bottom=8), top=0, bottom=120),
                 canvas("SeparateCanvs", label("Label", "small", START, sample="Each offer sells once."), h=26, left=10, right=10,
                        bottom=84),
                 BOTTOM, top=70)

HELP = canvas("HelpCanvs", inset("RuleCanvs", label("SelectNameLabel", "heading", sample="The caravan", h=36, top=8),
                                 paragraph("LabelTip", "body", sample="Buy goods.", left=16, right=16, top=52, bottom=12)),
              top=24, bottom=70)

WEALTH = canvas("WealthCanvas", row(price_tag("CashCanvs", amount="Label", currency="Img", source="gem", w=144),
                                    price_tag("GuildWealthCanvs", amount="Label", currency="Img",
                                              source="ui/res/Consortia/consortia_wealth_self.png", w=144), gap=10),
                w=298, h=40, right=0, top=10)

POP = window("CanvasPop", 560, 380, canvas("CanvasMain", column(
    row(custom("CanvasItem", "ItemCanvas.xml", size=96),
        column(label("NameLabel", "heading", START, sample="Pouch of Gold"),
               held_count()), gap=14, h=100),
    paragraph("TipLabel", "small", sample="Gives 2000 gold.", h=70),
    price_button("ComfirmBtn", "green", label("ClaimLabel", "caption", sample="Claim", left=10, right=10, top=2, bottom=9), w=220, h=62), gap=8)),
    zOrder=100)

form("GuildMarket.xml", 980, 660,
     row(tab("CanvasTab_1", w=172, h=58), tab("CanvasTab_2", w=172, h=58), tab("CanvasTab_3", w=172, h=58),
         icon("CanvasHelp", "help", 52, touch=True), gap=8, h=60, left=0, top=0, w=612),
     WEALTH, CONTENT, HELP,
     image("BackImg", "back", flips=True, size=56, touch=True, left=0, bottom=0),
     shade(zOrder=99), POP)
