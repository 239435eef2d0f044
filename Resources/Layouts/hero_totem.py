"""The totem: the hero placed on it, the skill that it casts, and the heroes that may take its place."""

from forge.ui import *

TOP = canvas("HeroCanvas",
             inset("BuildingCanvas", w=220, left=0, top=0, bottom=0),
             canvas("HeroCanvsTop", custom("HeroHead", "HeroHeadNorm.xml", size=120, top=0),
                    label("AddLabel", "number", sample="3", h=26, bottom=0), touch=True, size=(124, 150), left=240, top=10),
             canvas("InfoBkg",
                    icon("IconImg1", "ui/skin/slot.png", 80, left=0, top=0),
                    icon("IconImg2", "star", 80, touch=True, left=0, top=0),
                    label("SkillLvl", "heading", START, sample="Lv 3", h=30, left=96, right=0, top=0),
                    row(label("HeroSkillLvl", "number", END, sample="3"), label("BuildingSkillLvl", "number", START, sample="/3"),
                        gap=0, w=90, h=30, left=96, top=40),
                    w=240, h=90, left=390, top=20),
             icon("GemIconImg", "gem", 44, left=390, top=120),
             paragraph("LabelTip", "body", START, left=440, right=10, top=116, h=60),
             h=190, top=0)

POP = slate("HeroSkillCanvas", column(label("NameLabel", "heading", h=30), paragraph("DesLabel", "small"), gap=6, left=12, right=12, top=10, bottom=10),
            touch=True, size=(380, 180), top=100)

form("heroTotem.xml", 860, 600, canvas("CanvasMain",
     TOP,
     canvas("ListBoxCanvs", backed("inset", listbox("HeroListBox", template("", canvas("HeroCanvs",
         custom("HeroHead", "HeroHeadNorm.xml", size=104, top=0), label("AddLabel", "number", sample="3", h=24, bottom=0),
         icon("ChoiceImg", "tick", 36, right=0, top=0), touch=True, size=(108, 130)), w=118), horizontal=True,
         left=6, right=6, top=6, bottom=6)), top=202, bottom=62),
     canvas("FilterCanvs", canvas("FilterBtn", image("BkgImg", "ui/res/herotag/herotag_0.png", stretch=True), touch=True,
                                  size=(150, 54), right=0), h=56, bottom=0),
     POP, top=60))
