"""The sand table's display over its map, its pop-up, the screens of its event and held fields, its shop and its chest."""

from forge import skin
from forge.ui import *
from Layouts._hud import MARGIN, medallion, plaque, title_plate

# ---- The display: essences, level, action points, the team, home, the boss and the shop, and the field's buttons

FACE, BUTTON_HEIGHT = 92, 100


def essence(name, source):
    return canvas(name, skinned(None, plaque, h=34, left=0, right=22, bottom=4),
                  bar("Pro", "blue" if "Blue" in name else "red", h=24, left=8, right=30, bottom=9),
                  label("Label", "number", END, sample="1,250", h=28, left=10, right=58, bottom=7),
                  label("MaxLabel", "tiny", START, font_size=14, sample="Max:10000000", left=8, right=52, top=0),
                  icon("Image", source, 48, right=0, bottom=-2), size=(240, 56))


def gauge(name, source, bar_colour, *extra, end=8):
    return canvas(name, skinned(None, plaque, h=34, left=26, right=end - 8, bottom=4),
                  bar("Pro", bar_colour, h=24, left=34, right=end, bottom=9),
                  label("Label", "number", CENTRE, sample="12/30", h=28, left=40, right=end + 2, bottom=7),
                  icon("BtnImg", source, 52, left=0, bottom=-4, touch=True), extra, size=(260, 60))


def field_button(name, source, *children, colour="slate"):
    # The canvas is as wide as the face: the row is laid out by the canvas's width.
    face = stack(skinned("FrameImg", skin.button, colour), icon("BtnImage", source, 56, top=8),
                 label("NameLabel", "tiny", left=6, right=6, bottom=10), children)
    return canvas(name, face, touch=True, Zoom=1, size=(FACE, BUTTON_HEIGHT), left=0, bottom=0)


def cost(source):
    return canvas("UpgradeCanvas", skinned("PriceBkg", plaque), icon("ProduceImage", source, 22, left=4),
                  label("NumLabel", "tiny", font_size=16, left=26, right=7), size=(FACE - 10, 28), top=-24)


BUTTONS = canvas("ButtomCanvas",
                 title_plate(),
                 label("ButtomTitleLabel", "title", font_size=26, size=(600, 38), top=0),
                 field_button("InfoBtn", "info"),
                 field_button("MoveBtn", "move", label("NumLabel", "number", sample="3", left=0, right=0, top=-26)),
                 field_button("CollectBtn", "essence", colour="blue"),
                 field_button("AttackBtn", "sword", colour="red"),
                 field_button("UpgradeBtn", "upgrade", cost("ui/res/redCrystal.png"), colour="gold"),
                 field_button("BuildBtn", "build"),
                 field_button("HeroInBtn", "hero", colour="blue"),
                 field_button("ExchangeBtn", "refresh"),
                 field_button("FunctionBtn", "chest", colour="purple"),
                 h=170, bottom=0)

TIP = slate("CanvasTip",
            label("TitleLabel", "heading", sample="Blue essence", h=36, top=10, left=50, right=50),
            icon("CloseImg", "close", 40, touch=True, top=6, right=6),
            canvas("CanvasMain", row(icon("ImgIcon", "ui/res/blueCrystal.png", 72),
                                     paragraph("TipLabel", "small", sample="What essence is for.", valign=CENTRE), gap=12),
                   left=16, right=16, top=52, bottom=16),
            canvas("CanvasInfo", paragraph("LabelTip", "small", sample="What the level gives."),
                   left=16, right=16, top=52, bottom=16),
            size=(460, 220), floating=True, zOrder=100)

layout("stmain.xml",
       canvas("AttrCanvs", column(essence("BlueCrystalCanvs", "ui/res/blueCrystal.png"),
                                  essence("RedCrystalCanvs", "ui/res/redCrystal.png"), gap=2),
              size=(240, 114), top=MARGIN, right=MARGIN),
       column(gauge("SpExpCanvs", "ui/res/smain/SpExp.png", "gold",
                    label("MaxTip", "tiny", font_size=14, sample="40/100", left=40, right=10, top=-2),
                    label("LabelAddExp", "good", sample="+40", w=80, h=28, top=-22, right=20)),
              gauge("SpPropsCanvs", "bolt", "green",
                    label("LabelTime", "tiny", font_size=14, sample="29s", left=40, right=40, top=-2),
                    icon("ImageAdd", "plus", 32, touch=True, RectTouch="-6,-6,44,44", right=0, bottom=10), end=40),
              gap=10, size=(260, 130), top=MARGIN, left=MARGIN + 70),
       canvas("TeamCanvas", skinned("Ground", medallion, "blue"), icon("Img", "hero", 44),
              label("Label", "tiny", sample="Teams1", left=-14, right=-14, bottom=-8),
              touch=True, Zoom=1, size=64, top=MARGIN + 150, left=MARGIN),
       canvas("HomeBtn", skinned("Ground", medallion, "slate"), icon("Img", "home", 44), touch=True, Zoom=1,
              size=64, top=MARGIN, left=MARGIN),
       canvas("CanvasBosses", canvas("CanvasBoss_0", skinned("Ground", medallion, "red"), icon("ImgSoldier", "boss", 48),
                                     paragraph("LabelNum", "tiny", CENTRE, sample="29m59s", keeps_type=True, left=-20, right=-20, h=36, bottom=-30),
                                     touch=True, Zoom=1, size=72), size=72, top=MARGIN + 130, right=MARGIN + 10),
       canvas("CanvasShop", skinned("Ground", medallion, "gold"), icon("Img", "shop", 48),
              paragraph("Label", "tiny", CENTRE, sample="4m59s", keeps_type=True, left=-20, right=-20, h=36, bottom=-30),
              touch=True, Zoom=1, size=72, top=MARGIN + 220, right=MARGIN + 10),
       BUTTONS,
       shade(zOrder=99), TIP)


# ---- The pop-up: level-up, a field's information and upgrade, an advanced event, the boss's rewards

def change(name, sample):
    return canvas(name, row(label("Label", "body", START, sample="Made each hour", w=160),
                            label("CurNum", "number", END, sample=sample, w=90), icon("ArrowImg", "next", 28),
                            label("NewNum", "good", START, sample=sample, w=90), gap=6), h=36)


form("SandTableAlert.xml", 700, 440,
     canvas("STLvlUpCanvas", column(
         label("lvlLabel", "heading", sample="The expedition reached level 3!", h=40),
         label("tipLabel", "body", sample="New land to explore:", h=30),
         row(canvas("field1", size=(150, 120)), canvas("field2", size=(150, 120)), canvas("field3", size=(150, 120)),
             gap=60, h=130), gap=10)),
     canvas("FieldCanvs", label("ProName", "heading", sample="Essence well", h=32, top=0),
            inset("Field", w=200, h=170, top=40), w=220, left=0, top=0, bottom=80),
     canvas("InfoCanvs", column(
         row(label("LvlLabel", "body", START, sample="Lv"), label("LvlNum", "number", END, sample="3", w=150), h=34),
         row(label("OutputLabel", "body", START, sample="Made each hour"),
             label("OutputNum", "number", END, sample="400", w=150), h=34),
         row(label("StockLabel", "body", START, sample="Capacity"),
             label("StockNum", "number", END, sample="1200/5000", w=150), h=34),
         paragraph("TipLabel", "small", sample="A well of blue essence."), gap=6), left=236, right=0, top=0, bottom=80),
     canvas("UpgradeCanvs", column(
         canvas("StarCanvs", row(icon(None, "star", 30), label("CurNum", "number", END, sample="3", w=60),
                                 icon("ArrowImg", "next", 28), icon("NewImg", "star", 30),
                                 label("NewNum", "good", START, sample="4", w=60), gap=6), h=36),
         change("OutputCanvs", "400"), change("StockCanvs", "5000"), gap=10), left=236, right=0, top=10, bottom=80),
     canvas("EventCanvas", column(icon("EventImg", "chest", 120), paragraph("EventTip", "body", CENTRE, sample="A chest."),
                                  gap=10), bottom=80),
     canvas("BossRSCanvas", column(
         label("EventTip", "body", sample="The boss's rewards", h=32),
         row(canvas("ItemCanvas", custom("item", "ItemCanvas.xml", size=84, top=0),
                       label("itemNum", "number", sample="X2", h=26, top=86), label("Name", "small", sample="Key", h=26, bottom=0),
                       size=(150, 150)),
                canvas("ResCanvas1", icon("res", "ui/res/blueCrystal.png", 72, top=6),
                       label("resNum", "number", sample="300", h=26, top=86), label("Name", "small", sample="Blue essence", h=26, bottom=0),
                       size=(150, 150)),
                canvas("ResCanvas2", icon("res", "ui/res/redCrystal.png", 72, top=6),
                       label("resNum", "number", sample="50", h=26, top=86), label("Name", "small", sample="Red essence", h=26, bottom=0),
                       size=(150, 150)), gap=40, h=160), gap=10), bottom=80),
     canvas("SubMitCanvas", skinned("ImgBkg", skin.button, "green"), label("Label", "caption", sample="OK"),
            row(icon("ProduceImage", "ui/res/redCrystal.png", 32), label("NumLabel", "number", START, sample="500", w=90), gap=6,
                w=140), touch=True, Zoom=1, size=(220, 64), bottom=4))


# ---- The loading: a plaque low over the bare table, whose bar fills step by step

layout("STLoading.xml",
       canvas("LoadCanvas", skinned(None, plaque, left=0, right=0, top=0, bottom=0),
              label("TitleLabel", "heading", sample="Laying out the sand table", h=36, left=24, right=24, top=14),
              bar("Pro", "green", h=26, left=30, right=30, bottom=22),
              label("Label", "number", sample="6/11", h=28, left=30, right=30, bottom=21), size=(520, 110), bottom=120),
       mirror=True)


# ---- An event field and a held field

form("STL_EventInfo.xml", 560, 420, canvas("CanvasMain",
     column(label("LabelTag", "body", sample="Open it with a key:", h=34),
            canvas("CanvasItems", canvas("ItemCanvs1", column(icon("ImgIcon", "chest", 100), label("LabelName", "heading", sample="Copper key", h=34),
                                                gap=4), size=(220, 150)),
                   label("OrLabel_1", "small", sample="Each key opens its own kind of treasure.", h=30, bottom=0), h=190),
            canvas("SubMitCanvas", skinned("ImgBkg", skin.button, "green"),
                   row(icon("Image", "ui/res/smain/copperkey.png", 44), label("Label", "caption", START, sample="x1", w=60), gap=8,
                       w=120), touch=True, Zoom=1, size=(200, 64)), gap=14)))

form("STL_SrResBuild.xml", 820, 500,
     canvas("CanvasMain", label("LabelName", "heading", sample="Contested well", h=34, top=0),
            inset("BuildingImg", w=240, h=220, top=44), w=260, left=0, top=0),
     canvas("InfoCanvs", listbox("InfoListBox", template("", row(label("ItemTypeLabel", "body", START, sample="Held by"),
                                                                label("ItemValueLabel", "number", END, sample="Ada", w=220)), h=40)),
            left=280, right=0, top=0, h=230),
     paragraph("ContentLabel", "small", sample="Hold this field to gather from it.", left=280, right=0, top=240, h=80),
     canvas("AttackBtn", skinned("ImgBkg", skin.button, "red"), icon("Img", "sword", 40, left=14),
            label("TxtLabel", "caption", sample="Attack", left=60, right=10), label("TimeLabel", "caption", sample="3h59m59s", keeps_type=True,
                                                                                  left=60, right=10),
            touch=True, Zoom=1, size=(390, 64), bottom=4, right=60))  # room for the Arabic clock


# ---- The event shop and the chest

def goods_cell(name):
    return canvas(name, skinned("ImageBkg", plaque), custom("CanvasItem", "ItemCanvas.xml", size=84, top=8),
                  label("NumLabel", "number", sample="X3", h=24, top=88),
                  canvas("ProduceCanvs_Buttom", row(icon("Image", "ui/res/blueCrystal.png", 28),
                                                    label("CostLabel", "number", START, sample="120", w=70), gap=4, w=110),
                         label("SoldOutLabel", "bad", sample="Sold out"), h=30, bottom=6),
                  touch=True, size=(300, 140))


def item_pop(buying):
    return [shade(zOrder=99), window("CanvasPop", 520, 380,
            canvas("CanvasMain", column(
                row(custom("CanvasItem", "ItemCanvas.xml", size=88), label("NameLabel", "heading", START, sample="Silver key"),
                    gap=12, h=92),
                paragraph("TipLabel", "small", sample="Opens a silver treasure.", h=66),
                row(label("ShowNumLabel", "body", START, sample="Held: ", w=90), label("haveNum", "body", START, sample="2", w=60),
                    label("MaxNum", "body", START, sample="(max 99)", w=110), space(), h=34), gap=8), bottom=80),
            price_button("ComfirmBtn", "green", source="ui/res/blueCrystal.png", w=200, bottom=6) if buying else None, zOrder=100)]

form("ST_EventShop.xml", 860, 620,
     canvas("MainCanvas", backed("inset", listbox("SubListBox", template("", row(goods_cell("ItemCanvas_2"), goods_cell("ItemCanvas_1"),
                                                                                  gap=40, w=640), h=148))),
            top=0, bottom=70),
     canvas("ButtomCanvas", row(
         canvas("MoneyCanvas", icon(None, "gold", 34, left=0), label("Label", "number", START, sample="25000", left=40), w=140),
         canvas("CrystalCanvas", icon(None, "crystal", 34, left=0), label("Label", "number", START, sample="8000", left=40), w=140),
         canvas("CashCanvas", icon(None, "gem", 34, left=0), label("Label", "number", START, sample="500", left=40), w=120),
         paragraph("LabelRemainTime", "body", END, CENTRE, sample="Time left 4m59s", keeps_type=True), gap=12), h=60, bottom=0),
     item_pop(True))


def box(name):
    return canvas(name, icon("BoxImage", "ui/res/defensivebattle/close_box.png", 150, top=10),
                  custom("CanvasItem", "ItemCanvas.xml", size=96, top=40),
                  label("LabelName", "heading", sample="Gold key", h=30, top=150),
                  price_button("BuyBtn", "blue", source="ui/res/blueCrystal.png", w=170, bottom=0),
                  size=(230, 260))


form("ST_TreasureChest.xml", 860, 520,
     row(box("OneCanvas"), box("TwoCanvas"), box("ThreeCanvas"), gap=24, h=270, top=10),
     label("CountDown", "body", sample="Time left 9m59s", h=34, top=290),
     canvas("ButtomCanvas", canvas("EssenceCanvas", icon(None, "ui/res/blueCrystal.png", 36, left=0),
                                   label("Label", "number", START, sample="1500", left=44), w=200), h=50, bottom=0),
     item_pop(False))
