"""A hero's four jewel slots, the bonus they add, the bag's jewels for an empty slot, and a menu for a filled one."""

from forge.ui import *
from Layouts._jewels import jewel_cell

SLOT = 104


def jewel_slot(number):
    return canvas(f"Item{number}", image("BgImg", "ui/res/bag/noitem.png", stretch=True), image("IconImg", size=SLOT - 24),
                  image("QualityImg", "ui/res/bag/green_quality.png", stretch=True), icon("AddImg", "plus", 40, right=4, bottom=4),
                  label("LvLabel", "tiny", START, sample="Level 5", h=20, left=8, right=8, top=6),
                  paragraph("TipLabel", "tiny", CENTRE, valign=CENTRE, sample="Needs\nLevel 9", left=4, right=4, top=24, bottom=4),
                  touch=True, size=(SLOT, SLOT))


HERO = canvas("HeroCanvs",
              custom("HeroHead", "HeroHeadBig.xml", size=(180, 230), top=0),
              icon("PreImg", "previous", 56, touch=True, flips=True, left=0, top=90),
              icon("NextImg", "following", 56, touch=True, flips=True, right=0, top=90),
              button("CanvasGoHeroAtr", "blue", sample="Hero", w=220, h=56, bottom=0),
              w=300, left=0, top=0, bottom=0)

LIST = canvas("EquListCanvs",
              backed("inset", listbox("EquListBox", template("", row(jewel_cell("ItemCanvas_1"), jewel_cell("ItemCanvas_2"), gap=30),
                                                             h=106), left=4, right=4, top=4, bottom=4), top=62, bottom=64),
              canvas("FilterBtn", image("ImgBkg", "ui/res/herotag/herotag_0.png", stretch=True), touch=True, size=(150, 54),
                     bottom=0),
              w=300, left=0, top=0, bottom=0)

INFO = canvas("InfoCanvs",
              canvas("ItemCanvs", row(*(jewel_slot(n) for n in range(1, 5)), gap=16), h=SLOT, top=0),
              label("AttNameLabel", "heading", START, sample="Bonuses worn", h=34, top=SLOT + 14),
              canvas("SeparateCanvs", listbox("SeparateCanvs", template("", rule(), h=8)), h=8, top=SLOT + 50),
              backed("inset", listbox("AttListBox", template("", row(label("NameLabel", "body", START, sample="Critical Damage"),
                                                                    label("ValueLabel", "good", END, sample="+1200", w=120),
                                                                    left=10, right=10), h=36)), pad=6, top=SLOT + 64, bottom=0),
              w=500, right=0, top=0, bottom=0)

MENU = slate("CanvasItemMenu", column(*(button(name, colour, sample="Take all off", h=48)
                                       for name, colour in (("CanvasUpgrade", "green"), ("CanvasUnInlay", "blue"),
                                                            ("CanvasChange", "blue"), ("CanvasInfo", "slate"),
                                                            ("CanvasUnloadAll", "red"))), gap=6, left=10, right=10, top=10, bottom=10),
             size=(230, 310), floating=True, zOrder=90)

POP = window("CanvasPop", 520, 460, canvas("CanvasMain", column(
    row(canvas("ItemCanvas", image("IconImg", size=64), image("QualityImg", "ui/res/bag/green_quality.png", stretch=True), size=(84, 84)),
        label("NameLabel", "heading", START, sample="Sunforged Cuirass"), gap=12, h=88),
    paragraph("SkillLabel", "small", sample="Gear from the forge.", h=44),
    backed("inset", listbox("AttListBox", template("", row(label("NameLabel", "body", START, sample="Critical Damage"),
                                                          label("ValueLabel", "good", END, sample="+1200", w=120), left=10, right=10),
                                                   h=34)), pad=6),
    button("ComfirmBtn", "green", sample="OK", w=200, h=56), gap=8)), zOrder=100)

form("HeroEquipmentDetail.xml", 900, 620,
     canvas("PageCanvs", HERO, LIST, INFO, touch=True),
     icon("BackImg", "back", 54, touch=True, flips=True, left=0, top=0),
     MENU, shade(zOrder=99), POP)
