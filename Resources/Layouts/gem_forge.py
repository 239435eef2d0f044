"""The forge: five smiths, the tray of twelve forged pieces, the one-key buttons, and the clip exchange page."""

from forge import picture, skin
from forge.draw import GOLD
from forge.icons import emit
from forge.ui import *

CLIPS = emit("ui/res/equip_clip.png", "ingot", GOLD, size=96)

CARD = picture("ui/skin/forge_smith.png", skin.slot())


def smith(number):
    return canvas(f"CanvasWork{number}",
                  image("ImgBkg", CARD, stretch=True),
                  column(icon("JobIcon", "build", 84),
                         label("JobName", "caption", sample="Master Smith", h=26),
                         row(icon("CurrencyIcon", "ui/res/blueCrystal.png", 28), label("CurrencyValue", "number", START, sample="12000"),
                             gap=4, h=30),
                         gap=4, top=8),
                  icon("Img", "tick", 26, right=4, top=4),
                  touch=True, size=(144, 160))


def arrow(number):
    return icon(f"Arrow{number}", "next", 30, flips=True)


WORKS = canvas("CanvasWorks", row(smith(1), arrow(1), smith(2), arrow(2), smith(3), arrow(3), smith(4), arrow(4), smith(5), gap=4),
               h=160)


def place(number):
    return canvas(f"ItemPos{number}", custom("CanvasItem", "ItemCanvas.xml", size=100, top=-8),
                  label("ItemName", "tiny", sample="Steel Helm", h=22, bottom=0), touch=True, size=(120, 106))


# While nothing waits, a line says what the tray is for.
ITEMS = inset("CanvasItems", paragraph("LabelEmpty", "body", CENTRE, CENTRE, sample="Tap a smith to forge a jewel.",
                                       left=40, right=40, top=40, bottom=40),
              grid(6, *(place(number) for number in range(1, 13)), gap=8, pad=6), h=256)


def menu(name, *entries):
    return slate(name, column(*entries, gap=6, pad=8), w=230, h=40 + 58 * len(entries), zOrder=20)


MENUS = [menu("CanvasMenu1", button("CanvasCollect", "green", sample="Collect", h=52), button("CanvasSale", "red", sample="Sell", h=52),
              button("CanvasDetail", "blue", sample="Details", h=52)),
         menu("CanvasMenu2", button("CanvasSale", "red", sample="Sell", h=52))]

BUTTONS = row(button("CanvasForge", "gold", sample="Forge all", w=168), button("CanvasCollect", "green", sample="Collect all", w=168),
              button("CanvasSale", "red", sample="Sell all", w=168), button("CanvasShop", "blue", sample="Jewel bag", w=168),
              button("CanvasExchange", "purple", sample="Exchange", w=168), gap=10)


def currency(number, source):
    return row(icon(None, source, 32), label(f"CurrencyLabel{number}", "number", START, sample="1234567"), gap=4, w=170)


RESOURCES = canvas("CanvasResource", row(currency(1, "ui/res/blueCrystal.png"), currency(2, "ui/res/cash.png"),
                                         currency(3, "ui/res/steel_clip.png"), gap=10, w=530), h=36)

MAIN = canvas("CanvasMain", column(WORKS, ITEMS, RESOURCES, canvas("CanvasBtns", BUTTONS, h=62), gap=6), *MENUS, top=56, bottom=8, left=8, right=8)


def offer(number):
    return custom(f"ItemCanvas_{number}", "ItemCanvas.xml", size=120)


EXCHANGE = canvas("SubCanvas",
                  icon("ImgBack", "back", 48, touch=True, flips=True, left=0, top=0),
                  inset("Offers", listbox("SubListBox", template("", row(offer(1), offer(2), gap=60), h=136),
                                          left=6, right=6, top=6, bottom=6), w=420, top=56, bottom=64),
                  canvas("BottomCanvas", canvas("MoneyCanvas", row(icon(None, CLIPS, 34),
                                                                    label("Label", "number", START, sample="12345"), gap=6),
                                                w=200), h=50, bottom=6),
                  top=56, bottom=8, left=8, right=8)


def option(number):
    return canvas(f"CanvasOption{number}",
                  row(canvas("CanvasBtn", icon("Icon", "tick", 30), surface="well", touch=True, size=(44, 44)),
                      paragraph("InfoLabel", "body", sample="Keep forging with the Master Smith, paying blue essence."), gap=10),
                  h=64)


ALERT1 = window("ItemInfoAlert1", 560, 420,
                canvas("CanvasMain1", column(
                    row(custom("CanvasItem", "ItemCanvas.xml", size=92),
                        column(label("NameLabel", "heading", START, sample="Steel Helm Level 3", h=34),
                               paragraph("SkillLabel", "small", sample="Gear from the forge. Any hero can wear it.", h=56), gap=4),
                        gap=12, h=100),
                    paragraph("ItemInfo", "body", sample="Attack+40\nHit Points+300", h=140),
                    stack(button("CanvasOk", "green", sample="OK", w=200, h=58),
                          button("CanvasSell", "red", row(label("Label1", "caption", END, sample="Sell(150"), icon("Icon", "ui/res/blueCrystal.png", 30),
                                                          gap=4, left=16, right=16),
                                 caption=None, w=240, h=58), h=58),
                    gap=8)),
                canvas("CanvasMain2", column(
                    option(1), option(2), space(),
                    button("CanvasForge", "gold",
                           row(label("LabelCrystal", "caption", sample="Blue essence"), label("LabelCredit", "caption", END, sample="120"),
                               icon("ImgCredit", "ui/res/cash.png", 30), gap=4, left=16, right=16),
                           caption=None, w=260, h=60), gap=10)),
                zOrder=100)

ALERT2 = window("ItemInfoAlert2", 560, 400,
                column(option(1), option(2), option(3), space(), button("CanvasSell", "red", sample="Sell", w=220, h=60), gap=8),
                zOrder=100)

POP = window("CanvasPop", 560, 420,
             canvas("CanvasMain", column(
                 row(custom("CanvasItem", "ItemCanvas.xml", size=92),
                     column(label("NameLabel", "heading", START, sample="Moonsilver Helm", h=34),
                            row(label("ShowNumLabel", "small", START, sample="Held: "), label("haveNum", "small", START, sample="1"), h=26),
                            gap=4), gap=12, h=100),
                 paragraph("TipLabel", "body", sample="Hit Points+300\nDodge+60", h=110),
                 paragraph("SkillLabel", "small", sample="Gear from the forge.", h=44), space())),
             button("ComfirmBtn", "green", row(icon(None, CLIPS, 30), label("NumLabel", "caption", START, sample="160"),
                                               gap=6, left=40, right=20),
                    caption=None, w=220, h=60, bottom=16),
             zOrder=100)

form("GemForge.xml", 980, 690, MAIN, EXCHANGE, shade(zOrder=99), ALERT1, ALERT2, POP)
