"""The jewel screen: heroes and what they wear, strengthening a jewel, and the jewel bag with its sale dialog."""

from forge import Svg, icons, picture, skin
from forge.draw import GOLD, QUALITY, SLATE, WHITE, box, solid
from forge.ui import *
from Layouts._jewels import jewel_cell

# A worn jewel sits on a gold ground, one in the bag on a slate one.
picture("ui/res/equipment/equi_checkbg.png", skin.slot())
picture("ui/res/equipment/equi_checkbg_2.png", skin.slot(GOLD))
# The bag's quality filter: all jewels, then one quality each.
for kind, colour in enumerate((SLATE, *QUALITY.values())):
    face = solid(box(3, 3, 144, 48, 14), colour, 4, 3) + icons.small(icons.art("ring", WHITE), 75, 27, 0.4)
    picture(f"ui/res/equipment/equitag_{kind}.png", Svg(150, 54, face))

def equipment_tab(number):
    return tab(f"CanvasTab_{number}", label("NumLabel", "tiny", END, sample="12/30", w=70, h=20, right=6, top=-12), sample="Strengthen",
               w=170, h=58)


def filter_button():
    return canvas("FilterBtn", image("ImgBkg", "ui/res/herotag/herotag_0.png", stretch=True), touch=True, size=(150, 54))


def hero_cell(number):
    return canvas(f"HeroCanvs_{number}", custom("HeadCanvs", "HeroHeadNorm.xml", size=120, top=0),
                  canvas("NumCanvs", label("Label", "number", sample="4/4"), surface="glass", w=64, h=26, right=0, bottom=0),
                  touch=True, size=(124, 124))


def attribute_list(name, **place):
    return backed("inset", listbox(name, template("", row(
        label("NameLabel", "body", START, sample="Critical Damage"), label("ValueLabel", "body", END, sample="+1200", w=90),
        label("ValueLabel2", "good", END, sample="+300", w=80), gap=6, left=6, right=6), h=34)), pad=6,
        **place)


HEROES = canvas("HeroListCanvs",
                backed("inset", listbox("HeroListBox", template("", row(*(hero_cell(n) for n in range(3)), gap=80), h=136),
                                           left=20, right=20, top=10, bottom=10), left=0, right=0, top=0, bottom=64),
                stack(filter_button(), size=(150, 54), right=0, bottom=0))

UPGRADE_LIST = canvas("EquListCanvs",
                      row(*(canvas(f"LvlCanvas_{n}", skinned("ImgBkg", skin.tab, False), skinned("ImgBkg_Sel", skin.tab, True),
                                   label("Label", "number", sample="Legendary", font_size=16, left=4, right=4), touch=True, w=80, h=46)
                            for n in range(5)), gap=4, h=46, top=0),
                      backed("inset", listbox("ListBoxPosy", template("", row(jewel_cell("ItemCanvas_1"), jewel_cell("ItemCanvas_2"),
                                                                                  gap=40), h=108), left=8, right=8, top=8, bottom=8),
                            top=50, bottom=0),
                      w=416, left=0, top=0, bottom=0)

UPGRADE_PANEL = panel("UpgradePanel",
                      canvas("HeroCanvs", custom("HeadCanvs", "HeroHeadNorm.xml", size=96),
                             canvas("NumCanvs", label("Label", "number", sample="2/4"), surface="glass", w=60, h=24, right=0, bottom=0),
                             size=(100, 100), left=0, top=0),
                      canvas("EquItem", image("IconImg", size=76), image("QualityImg", "ui/res/bag/green_quality.png", stretch=True),
                             size=(100, 100), left=110, top=0),
                      canvas("AttCanvs",
                             label("ItemNameLabel", "heading", START, sample="Sunforged Cuirass", h=32, left=220, right=0, top=4),
                             row(label("LvLabel1", "body", END, sample="Level 4"), icon(None, "next", 28, flips=True),
                                 label("LvLabel2", "good", START, sample="Level 5"), gap=8, h=32, left=220, right=0, top=48),
                             attribute_list("AttListBox", top=110, bottom=0), top=0, bottom=196),
                      canvas("InfoCanvs1", paragraph("TipLabel", "small", CENTRE, sample="Strengthening needs steel clips."), h=52,
                             bottom=132),
                      canvas("InfoCanvs2", paragraph("TipLabel", "small", START, sample="Raise the hero shrine to strengthen further.",
                                                     left=0, right=70), icon("GoImg", "next", 56, touch=True, flips=True, right=0), h=60, bottom=128),
                      canvas("UpgInfoCanvs",
                             canvas("CostMaterialCanvas", row(icon("IconImg", "ui/res/steel_clip.png", 34),
                                                              label("Label", "number", START, sample="1280"), gap=6),
                                    w=170, left=0, h=50),
                             button("BtnUpgrade", "green", sample="Strengthen", w=200, h=60, right=0), h=64, bottom=56),
                      canvas("TotalMaterialCanvas", row(icon("IconImg", "ui/res/steel_clip.png", 34),
                                                        label("Label", "number", START, sample="12800"), gap=6),
                             surface="well", w=200, h=44, left=0, bottom=0),
                      w=476, right=0, top=0, bottom=0)

UPGRADE = canvas("UpgradeCanvs", UPGRADE_LIST, UPGRADE_PANEL)

BAG_INFO = panel("InfoCanvas",
                 canvas("ItemCanvas", image("IconImg", size=76, left=12, top=12),
                        image("QualityImg", "ui/res/bag/green_quality.png", size=100, left=0, top=0),
                        column(label("NameLabel", "heading", START, sample="Sunforged Cuirass", h=30),
                               label("LvLabel", "body", START, sample="Level 5", h=28),
                               label("NumLabel", "body", START, sample="12", h=28), gap=4, left=112, right=0, top=2, h=96),
                        h=100, top=0),
                 canvas("AttCanvas", attribute_list("AttListBox", top=0, bottom=0), top=110, bottom=190),
                 canvas("MaterialCanvas", canvas("ValueCanvas", row(label("NameLabel", "body", START, sample="Sells for"),
                                                                    label("Label", "number", END, sample="1200", w=100),
                                                                    icon("IconImg", "ui/res/blueCrystal.png", 32), gap=6)),
                        h=40, bottom=140),
                 canvas("TotalMaterialCanvas", row(icon("IconImg", "ui/res/blueCrystal.png", 32),
                                                   label("Label", "number", START, sample="120000"), gap=6, left=8),
                        label("Label2", "good", START, sample="+1200", w=120, h=30, left=160, top=-26),
                        surface="well", h=44, bottom=84),
                 row(button("BtnUpgrade", "blue", sample="Strengthen"), button("BtnSell", "red", sample="Sell"), gap=16, h=64,
                     bottom=0),
                 w=416, right=0, top=0, bottom=0)

BAG = canvas("BagCanvs",
             backed("inset", listbox("EquListBox", template("", row(*(jewel_cell(f"ItemCanvas_{n}") for n in range(1, 5)), gap=10),
                                                               h=106), left=8, right=8, top=8, bottom=8),
                   w=484, left=0, top=0, bottom=64),
             stack(filter_button(), size=(150, 54), left=0, bottom=0),
             label("NumLabel", "body", END, sample="28/30", w=200, h=40, left=280, bottom=6),
             BAG_INFO)


def counter():
    return row(icon_button("minusBtn", "minus", size=52), label("haveNum", "heading", sample="12", w=90),
               icon_button("plusBtn", "plus", size=52), button("tomaxBtn", "blue", sample="Max", w=100, h=52), gap=10, h=56)


SELL = window("PopCanvas", 560, 420, canvas("CanvasMain", column(
    row(canvas("ItemCanvas", image("IconImg", size=64), image("QualityImg", "ui/res/bag/green_quality.png", stretch=True), size=(84, 84)),
        label("NameLabel", "heading", START, sample="Sunforged Cuirass"), gap=12, h=88),
    counter(),
    canvas("ValueCanvs", row(label("TipLabel", "body", END, sample="You get:"), label("NumLabel", "number", START, sample="2400", w=110),
                             icon("ProduceImage", "ui/res/blueCrystal.png", 32), gap=8), h=40),
    button("ComfirmBtn", "green", sample="Sell", w=220, h=60), gap=10)), zOrder=100)

HELP = window("HelpCanvs", 720, 520, canvas("RuleCanvs", label("SelectNameLabel", "heading", sample="Jewels", h=34, top=0),
                                            paragraph("LabelTip", "body", tag="D_ScrollLabel", sample="How jewels work.", top=44)),
              title=None, zOrder=100)

form("HeroEquipment.xml", 980, 680,
     row(*(equipment_tab(n) for n in (1, 2, 3)), gap=8, w=526, h=58, top=0),
     icon("BackImg", "back", 54, touch=True, flips=True, left=0, top=2),
     icon("HelpImg", "help", 54, touch=True, right=0, top=2),
     stack(HEROES, UPGRADE, BAG, top=68, bottom=0),
     shade(zOrder=99), SELL, HELP)
