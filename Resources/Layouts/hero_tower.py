"""A tower's bound heroes, the three balls that they fill, and the heroes that may join them."""

from forge.ui import *


def ball(name):
    return canvas(name, image("BallImg", "ui/res/heroTower/ball_0_0.png", size=70, touch=True, top=0),
                  Control("TimerImage", "RingImg", Image="{1,ui/res/heroTower/ring.png}", size=70, top=0),
                  label("ExpLabel", "tiny", sample="0/100", h=22, bottom=0), size=(96, 96))


def slot(name, left):
    return canvas(name, custom("HeroHead", "HeroHeadNorm.xml", size=88, top=0),
                  label("AddLabel", "number", sample="+12", h=26, bottom=0), touch=True, size=(92, 118), left=left, top=10)


TOP = canvas("HeroCanvas",
             inset("BuildingCanvas", w=200, left=0, top=0, bottom=0),
             slot("HeroCanvsTop", 206), slot("HeroCanvsCenter", 300), slot("HeroCanvsBottom", 394),
             row(ball("CanvsGreen"), ball("CanvsBlue"), ball("CanvsPurple"), gap=4, w=296, h=96, right=0, bottom=0),
             paragraph("LabelTip", "small", START, w=300, right=6, top=4, h=80),
             slate("CanvasPop", column(label("LabelTip", "heading", h=30), paragraph("LabelCur", "small"),
                                       label("LabelTipNext", "good", START, h=24), paragraph("LabelNext", "small"),
                                       gap=2, left=12, right=12, top=6, bottom=6), touch=True, size=(330, 150), right=0, top=0),
             h=190, top=0)

form("heroTower.xml", 860, 600, canvas("CanvasMain",
     TOP,
     canvas("ListBoxCanvs", backed("inset", listbox("HeroListBox", template("", canvas("HeroCanvs",
         custom("HeroHead", "HeroHeadNorm.xml", size=104, top=0), label("AddLabel", "number", sample="+12", h=24, bottom=0),
         touch=True, size=(108, 130)), w=118), horizontal=True, left=6, right=6, top=6, bottom=6)), top=202, bottom=62),
     canvas("FilterCanvs", canvas("FilterBtn", image("BkgImg", "ui/res/herotag/herotag_0.png", stretch=True), touch=True,
                                  size=(150, 54), right=0), h=56, bottom=0),
     top=60))
