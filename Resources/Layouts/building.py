"""A building's figures and its upgrade."""

from forge import Svg, icons, picture
from forge.draw import BLUE, GOLD, GREEN, PURPLE, disc, moved, solid, stroke
from forge.ui import *

for tower, emblem in enumerate(("bow", "bomb", "bolt")):
    for quality, colour in enumerate((GREEN, BLUE, PURPLE)):
        picture(f"ui/res/heroTower/ball_{tower}_{quality}.png", Svg(100, 100, solid(disc(50, 50, 42), colour) + moved(icons.art(emblem), 22, 22, 0.56)))
RING = picture("ui/res/heroTower/ring.png", Svg(100, 100, stroke(disc(50, 50, 46), GOLD, 7)))


def ball(name):
    return canvas(name, image("BallImg", "ui/res/heroTower/ball_0_0.png", size=76, top=0),
                  Control("TimerImage", "RingImg", Image=f"{{1,{RING}}}", size=76, top=0),
                  label("ExpLabel", "tiny", sample="0/100", h=22, bottom=0), touch=True, size=(110, 100))


def shelf(name, item, *parts, **place):
    """A row of pictures, each with a count."""
    return listbox(name, template("", canvas(item, *parts, label("LabelNum", "number", END, sample="12x", h=26, left=4, right=6, bottom=2),
                                                 surface="well", size=(96, 100)), w=104), horizontal=True,
                   **{"left": 8, "right": 8, "top": 6, "bottom": 6, **place})


FIGURE = template("", row(label("ItemTypeLabel", "body", START, grow=1.8), label("ItemValueLabel", "body", END, keeps_type=True, grow=1.8),
                              label("ItemValueLabelAdd", "good", START), left=12, right=4), h=36)

INFO = canvas(
    "InfoCanvs",
    listbox("InfoListBox", FIGURE, h=216, top=0),
    paragraph("ContentLabel", h=84, left=12, right=12, bottom=0),
    label("UpgradeLabelTip", "bad", h=60, bottom=8),
    paragraph("StoresTip", "bad", CENTRE, CENTRE, sample="Your Treasuries hold at most 40,000 gold, less than this costs: upgrade them to save up the whole price.",
              h=56, left=12, right=12, bottom=80),
    canvas("CanvasUpgrade", price_button("UpgradeBtn", w=220), button("TeamDefendUpgradeBtn", w=220),
           price_button("TeamDefendSpeedBtn", source="gem", w=220), h=76, bottom=0),
    w=510, right=0)

BINDING = canvas(
    "CanvasHeroBind",
    row(ball("CanvsGreen"), ball("CanvsBlue"), ball("CanvsPurple"), gap=40, w=410),
    slate("CanvasPop", column(label("LabelTip", "heading", h=30), paragraph("LabelCur", "small"), label("LabelTipNext", "good", START, h=26),
                              paragraph("LabelNext", "small"), gap=2, left=12, right=12, top=8, bottom=8), size=(360, 190), bottom=0))

form("buildUpgrade.xml", 860, 570, canvas("CanvasMain", column(
    canvas("CanvsTop", inset("Stage", w=250, left=0), canvas("BuildingImg", w=250, left=0, top=50),
           label("LabelName", "heading", w=234, h=36, left=8, top=8), INFO),
    canvas("ButtomCanvas",
           row(shelf("ListBoxSoldier", "ItemCanvas", image("ImgSoldier", "gold", size=80),
                     icon("ImgCancel", "cross", 34, touch=True, top=0, right=0), grow=1),
               paragraph("SoldierTip", "small", START, CENTRE, sample="Soldiers housed here: each tap on a red cross sends one away.",
                         w=250), gap=12, right=12),
           label("BuildingTip", "small", START, sample="The next level lets you build:", h=24, top=0, left=12, right=12),
           # Each picture over the building's name, its count in the corner.
           listbox("ListBoxBuilding", template("", canvas("CanvasItem", image("CanvasImage", "gold", size=52, left=10, top=4),
                                                          label("LabelNum", "number", START, sample="12x", h=26, left=66, right=4, top=17),
                                                          paragraph("LabelName", "tiny", CENTRE, CENTRE, sample="Crystal Storage",
                                                                    left=3, right=3, bottom=2, h=40),
                                                          surface="well", size=(112, 100)), w=120), horizontal=True,
                   left=8, right=8, top=26, bottom=0),
           BINDING,
           canvas("TeamDefendCanvas", row(*(price_tag(name, amount="Label", source=source, w=170) for name, source in (
               ("MoneyCanvas", "gold"), ("CrystalCanvas", "crystal"), ("HonorCanvas", "honour"))), gap=20, w=550)),
           canvas("HeroTotemCanvs", row(custom("HeroHead", "HeroHeadSmal.xml", size=96), label("AddLabel", "heading", w=60), w=170)),
           paragraph("AboutTip", "body", START, CENTRE, sample="Digs gold out of the hills, a little every hour.", left=20, right=20),
           h=136))))
