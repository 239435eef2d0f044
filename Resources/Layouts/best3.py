"""Best of three: the team editor with its carousel of three teams and the order of attack."""

from forge.ui import *
from Layouts._hero_grid import hero_grid

CELL_W, CELL_H = 86, 64
TEAM_W, TEAM_H = 3 * CELL_W + 8, 3 * CELL_H + 8
LIST_W = 130

TEAM = hero_grid(CELL_W, CELL_H, 48, 36, 6, label("NumLabel", "caption", sample="1", size=(40, 30), top=0, left=0))


def rotate(name, source, **place):
    return canvas(name, image("Img", source, size=48), touch=True, size=(120, 120), **place)


HEROES = backed("inset", listbox("ListBoxHero", template("", canvas("ItemCanvas",
                custom("HeroHead", "HeroHeadNorm.xml", size=96), touch=True, size=(100, 100)), h=108)),
                w=LIST_W, right=0, top=0, bottom=70)

ORDER_CELL = canvas("Team1Canvas",
                    backed("card", column(label("LabelOrder", "banner", sample="1", h=44),
                                          row(icon(None, "attack", 26), label("LabelPower", "number", START, sample="12000"),
                                              gap=6, w=150, h=30), gap=2)),
                    touch=True, size=(180, 100), bottom=74)

form("Best3Team.xml", 960, 640,
     canvas("Bkg", surface="inset", left=0, right=LIST_W + 16, top=44, bottom=70),
     canvas("CanvasTop", row(icon("ImgPower", "attack", 30), label("LabelHeroTeamPower", "heading", START, sample="12000"),
                             gap=8, w=200),
            paragraph("LabelOrderTip", "body", CENTRE, sample="Tap the teams in the order in which they fight."),
            h=40, left=0, right=LIST_W + 16, top=0),
     canvas("HeroTeamListCanvas",
            canvas("RoundView", left=TEAM_W // 2, right=TEAM_W // 2, top=TEAM_H // 2 - 20, bottom=TEAM_H // 2 + 10),
            TEAM, left=0, right=LIST_W + 16, top=44, bottom=70),
     canvas("SettingCanvas",
            rotate("BtnLeftRotate", "previous", left=0, top=120),
            rotate("BtnRightRotate", "following", right=LIST_W + 16, top=120),
            HEROES,
            canvas("BtnCanvas", row(button("BtnReset", "red", w=150, h=54), button("BtnClearCell", "slate", w=150, h=54),
                                    button("BtnSave", "green", w=180, h=54), gap=20), h=60, left=0, right=LIST_W + 16,
                   bottom=4)),
     canvas("OrderCanvas", ORDER_CELL,
            canvas("BtnCanvas", row(button("BtnReset", "slate", w=170, h=56), button("BtnAttack", "red", w=200, h=56), gap=30),
                   h=60, bottom=4),
            left=0, right=LIST_W + 16, top=44, bottom=0),
     close="BtnClose")


# ---- The ladder

OPPONENT = template("", canvas("CanvasItem",
                               custom("HeroHead", "HeroHeadNorm.xml", size=100, top=8),
                               icon("ImageSelected_1", "ui/res/heroTower/ring.png", 112, top=2),
                               label("LabelRank", "number", sample="26", h=26, top=112),
                               label("LabelName", "body", sample="Zeb Harrow", h=26, top=138, left=2, right=2),
                               surface="card", touch=True, size=(150, 172)), w=160)


def side_button(name, source, *marks):
    return canvas(name, icon(None, source, 48, top=6), *marks, label("LabelTitle", "small", sample="Rankings", h=24, bottom=4),
                  surface="card", touch=True, size=(124, 88))


ATTEMPTS = canvas("CountCanvs", row(*(stack(bar(f"CountProgress{number}", "red", h=14),
                                            icon(f"LightSwordImg{number}", "attack", 24), w=44) for number in range(1, 6)),
                                    gap=4), w=240, h=30)

RANK_ROW = template("", canvas("ItemCanvs", row(
    label("TopLabel", "number", sample="1", w=60),
    label("Name", "body", START, sample="Aster Vell", grow=1),
    canvas("NumCanvas", row(icon(None, "laurel", 26), label("NumLabel", "number", START, sample="2200"), gap=4), w=130),
    canvas("CashCanvas", row(icon(None, "gem", 26), label("NumLabel", "number", START, sample="100"), gap=4), w=110),
    canvas("ViewCanvs", icon(None, "eye", 30), w=40),
    gap=8, left=10, right=10), surface="card", bottom=4), h=46)

LEVEL_ROW = template("", canvas("CanvasRankItem", row(
    icon("ImgNobility", "laurel", 56),
    canvas("ScoreCanvas", row(icon(None, "laurel", 26), label("LabelNum", "number", START, sample="200"), gap=4), grow=1),
    canvas("MoneyCanvas", row(icon(None, "up", 26), label("LabelNum", "number", START, sample="10%"), gap=4), grow=1),
    canvas("CashCanvas", row(icon(None, "gem", 26), label("LabelNum", "number", START, sample="10~100"), gap=4), grow=1),
    gap=10, left=10, right=10), surface="card", bottom=4), h=70)

def pop_slot(team, slot):
    """A hero of the rival's teams: five across for each team; the first is the template that the others follow."""
    return canvas("CanvasItem" if team == slot == 0 else f"Item{team}_{slot}",
                  image("EmptyBkImg", "ui/res/heroteam/cell.png", stretch=True),
                  custom("HeroHead", "HeroHeadNorm.xml", size=84, top=0),
                  label("LabelLv", "caption", sample="Level 12", h=22, bottom=0), size=(88, 98))

form("Best3Racing.xml", 960, 640,
     canvas("CanvasMain", column(
         canvas("CanvsTop", row(
             canvas("CanvasLeft", column(
                 space(),
                 row(label("LeftTimes", "body", START, sample="Fights left:", w=150), ATTEMPTS,
                     icon("AddImage", "plus", 36, touch=True), space(), gap=8, h=40),
                 row(label("ScoreTitle", "body", START, sample="Score:", w=150), icon(None, "laurel", 32),
                     label("LabelNum", "number", START, sample="1200", font_size=24, grow=1), gap=8, h=40),
                 space(),
                 rule(),
                 row(side_button("Reward", "token"),
                     side_button("Ranklist", "trophy", icon("ImgCircular", "warning", 24, top=2, right=6)),
                     side_button("Team", "attack"), gap=24, h=88),
                 gap=8), surface="inset", pad=14, grow=1),
             canvas("CanvasRight", column(
                 label("TitleLabel", "heading", sample="Your level", h=32),
                 canvas("LvlCanvs", image("BkImg", "ui/res/heroTower/ring.png", size=180), icon("LvlImg", "laurel", 90),
                        touch=True, size=(120, 120)),
                 row(icon(None, "hourglass", 28), label("TimeLabel", "body", START, sample="13d23h59m", keeps_type=True, w=200), gap=6, h=32),
                 gap=8), surface="inset", pad=12, w=270),
             gap=12)),
         canvas("CanvasEnemy", listbox("ListBoxEnemy", OPPONENT, horizontal=True), surface="inset", pad=8, h=196),
         row(canvas("RefreshCanvs", icon_button("BtnImg", "refresh", colour="gold", size=(80, 60), left=0),
                    label("CashFreeLabel", "number", START, sample="5/5", w=80, left=92), size=(180, 60), touch=True),
             space(), h=60),
         gap=10)),
     icon("BackImg", "back", 54, touch=True, top=0, left=0),
     canvas("RankCanvas", column(
         canvas("SelfInfoCanvs", row(
             icon("LvlImg", "laurel", 60),
             label("RankLabel", "banner", sample="12", w=90),
             canvas("NumCanvas", row(icon(None, "laurel", 28), label("NumLabel", "number", START, sample="200"), gap=4), w=130),
             canvas("CashCanvas", row(icon(None, "gem", 28), label("NumLabel", "number", START, sample="60"), gap=4), w=110),
             stack(paragraph("TipLabel", "small", CENTRE, CENTRE, sample="Your standing"),
                   button("GetCanvas", "green", caption="NameLabel", sample="Claim", size=(150, 52)), grow=1),
             gap=10, left=10, right=10), surface="panel", h=76),
         backed("inset", stack(listbox("MemListBox", RANK_ROW), label("LabelLoading", "body", sample="Loading...")),
                pad=6, grow=1),
         canvas("PageCanvs", row(page_step("FristCanvs"), page_step("PreCanvs"),
                                 canvas("CanvasPage", editbox("EditPage", w=90, h=44, left=0),
                                        icon("ImgPageSearch", "search", 40, touch=True, right=0), w=150, h=48),
                                 page_step("NextCanvs"), page_step("LastCanvs"),
                                 gap=10, w=480), h=52),
         gap=8), top=60),
     canvas("CanvasIntro", listbox("ListBoxLevel", LEVEL_ROW), surface="inset", pad=6, top=60),
     canvas("CanvasShade", image("ShadeBg", "ui/res/shade.png", stretch=True), touch=True, size=(2400, 1600), floating=True),
     canvas("CanvasPop", column(
         label("TitleLabel", "title", sample="Aster Vell", h=40),
         canvas("CanvasMain", grid(5, *(pop_slot(team, slot) for team in range(3) for slot in range(5)), gap=8),
                w=5 * 96, h=3 * 106),
         button("FightCanvas", "red", sample="Fight", size=(200, 58)),
         gap=8, top=14, bottom=14),
            icon("CloseImg", "close", 48, touch=True, top=-10, right=-10),
            surface="window", size=(560, 500), floating=True))


# ---- The fight's HUD and its result

from forge import Svg, picture  # noqa: E402
from forge.draw import GREEN, GREY, RED, disc, solid  # noqa: E402
from forge.icons import art, emit, small  # noqa: E402
from Layouts._hud import MARGIN, plaque  # noqa: E402

emit("ui/res/best3/cup.png", "trophy", size=96)


def round_badge(won):
    """A round won or lost: a round seal with a tick or a cross, the same in every language."""
    seal = solid(disc(50, 50, 44), GREEN if won else RED) + small(art("tick" if won else "cross"), 50, 50, 0.62)
    return Svg(120, 120, seal, (0, 0, 100, 100))


for outcome, won in (("win", True), ("lost", False)):
    picture([f"ui/res/best3/{outcome}{suffix}.png" for suffix in ("", "_en", "_arb", "_tr")], round_badge(won))


def side(name, align):
    cups = row(image("CupImg1", "ui/res/best3/cup.png", size=54), image("CupImg2", "ui/res/best3/cup.png", size=54), gap=8,
               w=116, h=54, top=8)
    return canvas(name, skinned(None, plaque), cups,
                  label("NameLabel", "number", CENTRE, sample="Lisbet Quarry", h=30, bottom=8, left=10, right=10),
                  size=(300, 110), top=MARGIN, **({"left": MARGIN} if align == START else {"right": MARGIN}))


layout("Best3Battle.xml",
       side("LeftCanvs", START), side("RightCanvs", END),
       canvas("CanvasCenter",
              canvas("CanvasTime", label("LabelTime", "number", font_size=30, sample="1m30s", keeps_type=True, h=40, top=0),
                     label("LabelTime_1", "number", font_size=72, sample="3", size=(120, 90), top=44), size=(220, 140), top=0),
              button("BtnEndBattle", "red", sample="End battle", size=(180, 56), top=150),
              size=(240, 210), top=MARGIN),
       image("ImageCupIconPlay", "ui/res/best3/cup.png", size=96, floating=True),
       mirror=False)  # the player stays on the right, as the field has it


def gain(name, source):
    return canvas(name, icon(None, source, 40, left=0),
                  label("LabelNum", "number", START, sample="1200", w=120, left=48),
                  label("LabelPlus", "good", START, sample="+", w=20, left=176),
                  label("LabelDelta", "good", START, sample="200", w=90, left=200), size=(300, 44))


form("Best3BattleReport.xml", 760, 540,
     canvas("WinEffectCanvas", size=(200, 120), top=20),
     canvas("ResultRound", row(image("ImgRes1", "ui/res/best3/win.png", size=110), image("ImgRes2", "ui/res/best3/win.png", size=110),
                               image("ImgRes3", "ui/res/best3/lost.png", size=110), gap=40), w=410, h=120, top=40),
     canvas("RewardCanvas", column(gain("CanvasReward_0", "token"), gain("CanvasReward_1", "laurel"),
                                   row(label("LabelTip", "body", START, sample="Next level at:", w=240),
                                       label("LabelScore", "number", START, sample="500", w=100), gap=10, h=36),
                                   gap=10), surface="inset", pad=14, size=(420, 176), top=180),
     button("ExitBtn", "green", sample="Exit", size=(200, 60), bottom=20),
     # Over the gains, which it covers whole while it shows.
     canvas("LevelUp", canvas("CanvasPop", row(icon("ImgLvl1", "laurel", 110), icon(None, "following", 50, flips=True), icon("ImgLvl2", "laurel", 110),
                                               gap=20, h=120), surface="window", size=(440, 200)),
            size=(440, 200), top=170),
     title=None, close=None)
