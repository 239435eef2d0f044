"""The hero shrine: the strongest hero of every line with its bonus and the shrine's level, and the page where
duplicates of a line are offered up."""

from forge import picture, skin
from forge.ui import *

SLOT = picture("ui/skin/shrine_slot.png", skin.slot())


def entry(number):
    return canvas(f"HeroCanvs_{number}",
                  custom("HeadCanvs", "HeroHeadNorm.xml", size=96, left=4),
                  row(icon("ImgPower", "ui/res/power_img.png", 28), label("LabelPower", "number", START, sample="12345"), gap=4,
                      left=108, right=6, top=18, h=30),
                  label("LabelAdd", "good", START, sample="+12.5%", left=108, right=6, bottom=18, h=28),
                  # A line that the player has no hero of yet says how to begin it.
                  paragraph("LabelLocked", "small", START, CENTRE, left=108, right=6, top=8, bottom=8),
                  touch=True, surface="panel", size=(290, 116))


# Two whole rows fill the list's box; more scroll.
ROW = template("", row(entry(1), entry(2), gap=14), h=128)

BOTTOM = panel("CanvasBottom", column(
    row(label("LabelName", "heading", START, sample="Shrine level 3"),
        label("LabelPercent", "small", END, sample="12000/24000", w=160), gap=8, h=32),
    bar("ProgressExp", h=22),
    paragraph("LabelUnlockLevel", "small", sample="Level 3: all heroes +6%, next +8%", h=44),
    row(paragraph("LabelTip", "small", sample="Offer duplicate heroes to raise a line's power."),
        button("EquipmentBag", "blue", sample="Vault", w=150, h=54), gap=10, h=56), gap=4), h=190, bottom=0)

MAIN = canvas("CanvasMain",
              # What the list is, over it, beside the rules button.
              paragraph("LabelIntro", "small", START, CENTRE, sample="Each line's strongest hero stands here. Tap one to offer duplicates.",
                        left=4, right=56, top=0, h=48),
              canvas("HeroListBoxCanvs", backed("inset", listbox("HeroListBox", ROW, left=6, right=6, top=6, bottom=6)), top=50, bottom=200),
              icon("ImgHelp", "help", 44, touch=True, right=0, top=2),
              BOTTOM, top=24, bottom=8, left=10, right=10)


def bonus(name, *more):
    return canvas(name, row(label("LabelPow", "body", START, sample="Offer heroes", w=130), label("LabelBase", "good", START, sample="+5%", w=80),
                            *more, label("LabelMax", "bad", START, sample="(Max)", w=76), gap=5),
                  canvas("CanvasLight", size=(60, 40), left=130, top=0), h=40, top=0)


def material_slot(number):
    return canvas(f"CanvasHero_{number}", image("ImgBkg", SLOT, stretch=True), icon("ImgAdd", "plus", 40),
                  custom("HeadCanvs", "HeroHeadNorm.xml", size=96), custom("CanvasItem", "ItemCanvas.xml", size=88),
                  touch=True, size=(100, 100))


UPGRADE = canvas("CanvasUpgrade",
                 icon("SwitchImg", "back", 48, touch=True, flips=True, left=0, top=0),
                 # The hero's card at the size of a hero's card elsewhere, its name in the type of every big card.
                 canvas("HeroCanvas", custom("HeadCanvs", "HeroHeadBig.xml", size=(180, 230), top=0),
                        row(icon(None, "ui/res/power_img.png", 28), label("Label", "number", START, sample="12345"), gap=4, h=30, bottom=0),
                        size=(180, 264), left=20, top=48),
                 canvas("RightCanvs",
                        bonus("CanvasInit"),
                        bonus("CanvasChange", icon("ImgArrow", "next", 28, flips=True), label("LabelAdd", "good", START, sample="+10%", w=80)),
                        row(material_slot(1), material_slot(2), material_slot(3), gap=16, top=60, h=100, w=332),
                        button("BtnAltar", "blue", sample="Hero", w=150, h=50, bottom=0, right=0),
                        left=220, right=0, top=56, h=230),
                 button("UpdatePowerBtn", "gold", sample="Activate", ground="BkgImg", w=200, h=56, right=10, top=300),
                 canvas("ListBoxCanvs", backed("inset", listbox("HeroListBox", template("", canvas("HeroCanvs",
                     custom("HeadCanvs", "HeroHeadNorm.xml", size=100), custom("CanvasItem", "ItemCanvas.xml", size=100), touch=True,
                     size=(104, 104)), w=114), horizontal=True, left=6, right=6, top=6, bottom=6)), h=136, bottom=0),
                 top=64, bottom=8, left=10, right=10)

HELP = canvas("HelpCanvs", window("RuleCanvs", 620, 460,
                                  label("SelectNameLabel", "heading", sample="Rules", h=36, top=10),
                                  paragraph("SkillScrollLabTip", "body", tag="D_ScrollLabel", sample="Offer heroes of a line.", left=24, right=24,
                                            top=56, bottom=24),
                                  title=None, close=None), zOrder=100)

form("heroShrine.xml", 720, 660, MAIN, UPGRADE, shade(zOrder=99), HELP)
