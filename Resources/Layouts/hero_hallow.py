"""The hallows: the list of every hallow, the heroes sited in one, and its level-up."""

from forge import picture, skin
from forge.ui import *

HOLE = picture("ui/skin/hallow_hole.png", skin.slot())


def view(*more, **place):
    """A hallow as its rows and pages show it: its picture, name and what the level grants."""
    return [image("ImgBkg_L", HOLE, stretch=True, size=96, left=6, top=6),
            image("LightBG", "orb", size=96, left=6, top=6),
            image("ItemImg", "orb", size=84, left=12, top=12),
            label("NameLabel", "heading", START, sample="Crown of Embers Lv 3", h=32, left=112, right=8, top=6),
            paragraph("SkillLabel", "small", sample="Attack and hit points +11%.", h=48, left=112, right=8, top=40), *more]


def hole(number, size=70, touch=True):
    return canvas(f"HoleCanvs{number}", image("HoleImg", HOLE, stretch=True),
                  custom("HeroCanvs", "HeroHeadNorm.xml", size=size - 4), touch=touch, size=(size, size))


ROW = template("", canvas("ItemCanvs",
    view(),
    label("OpenLabel", "small", START, sample="Win three stars in dungeon 8.", h=26, left=112, right=200, top=92),
    row(*(hole(number, 60, touch=False) for number in range(1, 7)), gap=6, left=112, top=90, w=396, h=60),
    canvas("HitImage", touch=True, left=0, right=200, top=0, bottom=0, zOrder=10),
    canvas("UnlockCanvas", button("BkgImg", "gold", sample="Unlock", size=(160, 56)), image("UnlockLight", "star", size=40, right=0, top=0),
           size=(170, 70), right=12),
    surface="panel", left=4, right=4, top=4, bottom=4), h=164)

MAIN = canvas("MainCanvs", inset("ListCanvs", listbox("HallowListBox", ROW, left=6, right=6, top=6, bottom=6)), top=70, bottom=8)

SITE = canvas("SiteCanvs",
              panel("InfoCanvas", view(icon("PreImg", "previous", 44, touch=True, flips=True, right=60, top=8),
                                       icon("NextImg", "following", 44, touch=True, flips=True, right=8, top=8)), h=112, top=0),
              canvas("EquipCanvs", row(*(hole(number, 84) for number in range(1, 7)), gap=12), h=92, top=124),
              canvas("ListBoxCanvs", backed("inset", listbox("HeroListBox", template("", custom("HeroCanvs", "HeroHeadNorm.xml", size=100), w=110),
                                                             horizontal=True, left=6, right=6, top=6, bottom=6)), top=228, bottom=0),
              top=70, bottom=8)

UPGRADE = canvas("UpgradeCanvs",
                 row(panel("CurrentCanvs", view(canvas("EffectCanvas", size=(96, 96), left=6, top=6)), h=120),
                     icon(None, "next", 48, flips=True),
                     panel("NewCanvs", view(label("NotOpen", "caption", sample="Not open yet", h=30, left=112, right=8, bottom=6)), h=120),
                     gap=12, h=120, top=40),
                 row(icon(None, "ui/res/itemshop/exploit.png", 36), label("ExploitLabel", "number", START, sample="4000", w=140), gap=6, w=190,
                     top=200),
                 button("SubMitCanvas", "green", sample="Upgrade", w=220, h=60, top=260),
                 top=70, bottom=8)


def hallow_tab(number):
    return tab(f"CanvasTab_{number}", sample="Heroes", w=170, h=56)


form("herohallow.xml", 900, 620,
     canvas("TitleBkgCanvs", surface="slate", h=8, top=60, left=40, right=40),
     icon("BackImg", "back", 50, touch=True, flips=True, left=8, top=8),
     row(hallow_tab(1), hallow_tab(2), gap=8, w=360, h=56, top=8),
     MAIN, SITE, UPGRADE)
