"""The fight for a territory stronghold: the HUD over the territory battle scene, with each side's player, guild,
team, shrine and fatigue, the bout's clock and the fight's buffs; and the report with the winning guild."""

from forge.ui import *
from Layouts._hero_grid import hero_grid
from Layouts._hud import MARGIN, plaque


def side(name, align):
    edge = {"left": MARGIN} if align == START else {"right": MARGIN}
    return canvas(name, skinned(None, plaque),
                  image("CorpsIcon", "ui/res/FortifiedWar/flag_blue.png", size=(52, 52), top=10, **({"left": 12} if align == START else {"right": 12})),
                  column(label("NameLabel", "number", align, sample="Lisbet Quarry", h=28),
                         label("CorpsNameLabel", "caption", align, sample="Ember Wardens", h=24),
                         row(label("TeamNumLabel", "small", align, sample="Teams: 3", w=120),
                             label("ScoreLabel", "number", align, sample="12800", w=100), gap=8, h=24),
                         row(label("SanLabel", "small", align, sample="Shrine +4%", w=120),
                             label("StateLabel", "bad", align, sample="Tired 10%", w=100), gap=8, h=24),
                         gap=2, top=8, **({"left": 74, "right": 10} if align == START else {"right": 74, "left": 10})),
                  size=(340, 124), top=MARGIN, **edge)


layout("JuDianBattle.xml",
       side("LeftCanvs", START), side("RightCanvs", END),
       canvas("CanvasCenter",
              canvas("CanvasTime", label("LabelTime", "number", font_size=30, sample="1m30s", keeps_type=True, h=40, top=0),
                     label("LabelTime_1", "number", font_size=72, sample="3", size=(120, 90), top=44), size=(220, 140), top=0),
              button("BtnEndBattle", "red", sample="End battle", size=(180, 56), top=150),
              size=(240, 210), top=MARGIN),
       canvas("BottomCanvs", paragraph("DescLabel", "body", CENTRE, CENTRE,
                                       sample="Battle buff: attack +10%\nHolders' buff: life +10%",
                                       left=16, right=16, top=6, bottom=6),
              surface="slate", size=(620, 70), bottom=MARGIN),
       mirror=False)  # the attackers stay on the right, as the field has them


form("JuDianBattleReport.xml", 640, 480,
     canvas("WinEffectCanvas", size=(240, 120), top=10),
     canvas("CorpsCanvas", image("Icon", "ui/res/FortifiedWar/flag_blue.png", size=(76, 76), top=8),
            label("Name", "title", CENTRE, sample="Ember Wardens", h=40, bottom=8, left=10, right=10),
            surface="inset", size=(360, 136), top=136),
     button("ExitBtn", "green", sample="Exit", size=(200, 60), bottom=20),
     title=None, close=None)


# ---- The war teams: the grid of the hero team editor, the hero list with buff markers, the buff pairs, the team's
# state with its revival, and the rules.

CELL_W, CELL_H = 100, 84


WAR_GRID = hero_grid(CELL_W, CELL_H, 56, 40, 8)

WAR_HEROES = backed("inset", listbox("ListBoxHero", template("", canvas(
    "ItemCanvas",
    custom("HeadCanvs", "HeroHeadNorm.xml", size=96),
    image("ImgBkg1", "ui/res/heroteam/select.png", stretch=True),
    image("TalentImg", "ui/res/heroteam/select.png", size=30, left=0, top=0),
    image("BufferEffect", "ui/res/FortifiedWar/A11.png", size=30, right=0, top=0),
    touch=True, size=(100, 100)), h=108)), ground_name="ListBkg", w=130, right=0, top=0, bottom=70)

BUFFS = canvas("BufferCanvas",
               row(label("LabelBuffer", "heading", START, sample="Buff pair 1", grow=1),
                   icon("ArrowImg", "following", 30, touch=True), gap=6, h=34, top=0, left=8, right=8),
               label("LabelTip1", "small", START, sample="Battle buff: Ember Fields", h=24, top=36, left=8, right=8),
               label("LabelTip2", "small", START, sample="Holders' buff: Stone Roads", h=24, top=60, left=8, right=8),
               canvas("ListCanvas", listbox("BufferListBox", template("", canvas(
                   "ItemCanvas", label("Label", "body", START, sample="Buff pair 2", left=10, right=10),
                   surface="card", touch=True, h=40, bottom=2), h=42)), surface="window", h=176, top=36, left=0, right=0),
               surface="inset", size=(280, 90), left=60, top=44)

STATUS = canvas("TeamStatusCanvas",
                canvas("RevivalCanvas", label("LabelTitle", "body", START, sample="Fallen", w=120, left=0),
                       label("LabelTime", "number", START, sample="23h59m", keeps_type=True, w=120, left=124), h=30, top=4, left=10, right=10),
                canvas("RevivalCostCanvas", row(icon(None, "gem", 28), label("Label", "number", START, sample="162"), gap=6),
                       w=120, h=30, left=10, bottom=8),
                button("BtnRevival", "gold", sample="Revive", size=(140, 50), right=10, bottom=4),
                surface="inset", size=(320, 100), right=150, bottom=4)

HELP = canvas("HelpCanvs",
              canvas("RuleCanvs", label("SelectNameLabel", "heading", sample="How it works", h=36, top=8),
                     paragraph("LabelTip", "body", tag="D_ScrollLabel", sample="A war team marches from stronghold to stronghold.",
                               left=20, right=20, top=50, bottom=20),
                     surface="window", size=(560, 380)),
              size=(560, 380))

form("FortifiedTeamFrame.xml", 900, 620,
     canvas("Bkg", surface="inset", left=60, right=150, top=140, bottom=70),
     canvas("CanvasHomeSet", row(label("LabelTitle", "heading", START, sample="War team"),
                                 label("LabelTeam", "heading", sample="1/5", w=60), gap=10),
            h=34, left=360, right=150, top=0),
     canvas("CanvasTop", row(icon(None, "attack", 30), label("LabelHeroTeamPower", "heading", START, sample="12000", w=120),
                             label("StatusLabel", "good", END, sample="Ready", grow=1), gap=8),
            h=36, left=360, right=150, top=44),
     label("OpTipLabel", "bad", CENTRE, sample="The team is away or has fought: it cannot be changed now.", h=30, left=60,
           right=150, bottom=22),
     canvas("HeroTeamListCanvas", canvas("HeroTeamListSubCanvas", WAR_GRID, touch=True, w=3 * CELL_W + 8, left=0, top=0, bottom=0),
            touch=True, left=60, right=150, top=140, bottom=70),
     canvas("BtnLastTeam", icon("BkImg", "previous", 48, flips=True), touch=True, size=(48, 48), left=6, top=300),
     canvas("BtnNextTeam", icon("BkImg", "following", 48, flips=True), touch=True, size=(48, 48), right=154, top=300),
     WAR_HEROES,
     BUFFS,
     STATUS,
     canvas("BtnCanvas", row(button("BtnReset", "red", w=150, h=54), button("BtnClearCell", "slate", w=150, h=54),
                             button("BtnSave", "green", w=180, h=54), gap=20), h=60, left=0, right=140, bottom=4),
     icon("BtnHelp", "help", 44, touch=True, left=10, top=0),
     image("ShadeBg", "ui/res/heroteam/select.png", stretch=True, floating=True),
     HELP,
     close="BtnClose")
