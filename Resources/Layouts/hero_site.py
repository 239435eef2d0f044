"""The hero site: the hero stationed there with its figures, and the heroes that may take its place."""

from forge.ui import *


def figure(caption, value, source):
    # As wide as the longest figure, an attack speed in words ("1 a second"), so that none is drawn smaller than the rest.
    return row(icon(None, source, 28), label(caption, "small", START, grow=2), label(value, "number", END, sample="0.83 a second", w=140),
               gap=6, h=32)


def skill(name):
    # A word over the icon says what the count under it counts.
    return canvas(name, label("Caption", "tiny", sample="Talent", h=20, top=0), image("IconImg", size=64, top=20),
                  label("SkillLvl", "tiny", sample="3/10", h=20, bottom=0), size=(84, 108))


# The stationed hero's card at the size of a hero's card elsewhere, its name in the type of every big card.
CARD = (180, 230)
BESIDE_CARD = 10 + CARD[0] + 16

STATIONED = canvas("TopCanvs",
                   canvas("HeroCanvas", custom("HeroHead", "HeroHeadBig.xml", size=CARD), touch=True, size=CARD, left=10, top=0),
                   canvas("AtrCanvs",
                          column(figure("PowerLabel", "PowerNumLabel", "attack"), figure("AtkLabel", "AtkNumLabel", "sword"),
                                 figure("HpLabel", "HpNumLabel", "heart"), figure("AtkSpeedLabel", "AtkSpeedNumLabel", "hourglass"),
                                 figure("MoveSpeedLabel", "MoveSpeedNumLabel", "boots"), gap=2, w=330, left=0, top=0),
                          row(skill("SkillInfoCanvs"), skill("TalentCanvs"), gap=10, w=178, right=0, top=0),
                          paragraph("EmptyTip", "body", START, CENTRE, sample="No hero stands at this post yet. Tap one of your heroes below to station them here.",
                                    w=300, right=0, top=0, h=150),
                          left=BESIDE_CARD, right=10, top=0, h=170),
                   icon("HallowImg", "orb", 44, left=BESIDE_CARD, bottom=0),
                   icon("PosyImg", "icon/Posy/000.png", 44, left=BESIDE_CARD + 50, bottom=0),
                   button("HeroAltarBtn", "blue", w=180, h=50, right=10, bottom=0),
                   icon("SwitchImg", "next", 48, touch=True, flips=True, right=200, bottom=0),
                   h=CARD[1] + 10, top=0)

form("heroSite.xml", 860, 600, canvas("CanvasMain",
     STATIONED,
     canvas("ListBoxCanvs", backed("inset", listbox("HeroListBox", template("", canvas("HeroCanvs",
         custom("HeroHead", "HeroHeadNorm.xml", size=104), icon("DeadImg", "hourglass", 40, right=0, top=0),
         touch=True, size=(108, 108)), w=118), horizontal=True, left=6, right=6, top=6, bottom=6)), top=CARD[1] + 22, bottom=62),
     # Beside the filter, who fights: nothing else in the city says that a hero needs a post to march.
     paragraph("FightTip", "small", START, CENTRE, sample="The heroes on your Hero Posts march into raids and dungeons.",
               left=10, right=290, h=56, bottom=0),
     canvas("FilterCanvs", canvas("FilterBtn", image("BkgImg", "ui/res/herotag/herotag_0.png", stretch=True), touch=True,
                                  size=(150, 54), right=0),
            # The filter's name: its picture alone does not say which heroes it keeps.
            label("FilterName", "small", END, sample="Legendary", w=120, right=160), h=56, bottom=0),
     top=60))
