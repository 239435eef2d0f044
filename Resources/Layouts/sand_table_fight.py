"""The sand table's fights: a monster's team before the attack, the HUD of the battle, its report, and the world
boss with the friends who lend their line-ups."""

from forge import skin
from forge.ui import *
from Layouts._hud import MARGIN

CELL_W, CELL_H = 84, 64


def monster_cell(number):
    return canvas(f"Cell{number}",
                  image("CellImg", "ui/res/heroteam/cell.png", stretch=True, w=CELL_W, h=44, bottom=0),
                  image("SelectImg", "ui/res/heroteam/select.png", stretch=True, w=CELL_W, h=44, bottom=0),
                  canvas("ImgHero", w=CELL_W, h=44, bottom=4),
                  canvas("TouchArea", image("ImgBack", "ui/res/heroteam/cell_d.png", stretch=True),
                         label("Label", "tiny", sample="1"), w=CELL_W, h=44, bottom=0),
                  size=(CELL_W, CELL_H))


def cost(**place):
    return canvas("CostCanvas", row(label("NumLabel", "number", END, sample="12", w=60),
                                    icon("ProduceImage", "bolt", 30), gap=4, w=100, h=32), **place)


def fight_button(name, colour, tip=False):
    """A button with its SP cost; the fast attack has room above it for the tip that greys it."""
    return canvas(name, skinned("BkImg", skin.button, colour, h=84, bottom=0),
                  label("Label", "caption", sample="Attack", h=34, bottom=46, left=10, right=10), cost(h=32, bottom=10),
                  label("TipLabel", "bad", sample="Too strong to raid", h=24, top=0) if tip else None,
                  touch=True, size=(230, 112))


form("SandTableMonster.xml", 760, 560,
     canvas("HeroTeamCanvas",
            image("Bkg", "ui/res/heroteam/cell.png", stretch=True),
            canvas("CellCanvas", grid(3, *(monster_cell(number) for number in range(9)), gap=6)),
            size=(3 * CELL_W + 24, 3 * CELL_H + 24), top=110),
     canvas("BtnCanvas", row(
         button("BtnCancel", "slate", sample="Exit", size=(170, 64)),
         fight_button("BtnAttack", "red"),
         fight_button("BtnFastAttack", "gold", tip=True),
         gap=20, align=1), h=112, bottom=16),
     title=None)


layout("SandTableMonsterBattle.xml",
       canvas("CanvasCenter",
              canvas("CanvasTime", label("LabelTime", "number", font_size=30, sample="2m59s", keeps_type=True, h=40, top=0),
                     label("LabelTime_1", "number", font_size=72, sample="3", size=(120, 90), top=44), size=(220, 140),
                     top=0),
              button("BtnEndBattle", "red", sample="End battle", size=(180, 56), top=150),
              size=(240, 210), top=MARGIN))


def reward(number):
    return canvas(f"CanvasReward_{number}", icon("ImgBkg", "ui/res/blueCrystal.png", 40, left=0),
                  label("LabelNum", "number", START, sample="300", w=110, left=46), size=(160, 44))


form("SandTableMonsterBattleReport.xml", 760, 540,
     canvas("WinEffectCanvas", size=(200, 120), top=20),
     canvas("RewardCanvas", column(
         canvas("PropRewardCanvas", row(custom("CanvasItem", "ItemCanvas.xml", size=76),
                                        label("LabelName", "body", START, sample="Sand key x1", w=260), gap=12,
                                        w=360), h=78),
         canvas("ResourceRewardCanvas", column(
             row(reward(0), reward(1), gap=20, w=340, h=44),
             row(reward(2), reward(3), gap=20, w=340, h=44),
             canvas("CanvasExp", label("LabelNum", "number", sample="Experience: 60", w=300), h=36),
             gap=6)),
         gap=8), surface="inset", pad=12, size=(460, 256), top=130),
     canvas("CanvasContent", paragraph("LabelContent", "body", CENTRE, CENTRE,
                                       sample="The field is yours: its holder's team has fallen."),
            surface="inset", pad=20, size=(520, 200), top=170),
     button("ExitBtn", "green", sample="Exit", size=(200, 60), bottom=20),
     canvas("FailButtonCanvas", row(
         button("ExitBtn", "slate", sample="Exit", size=(200, 64)),
         canvas("PassBtn", skinned("BkImg", skin.button, "gold"),
                label("Label", "caption", sample="Pass it", h=32, top=4, left=10, right=10),
                canvas("CostCanvas", row(label("NumLabel", "number", END, sample="10", w=60),
                                         icon("ProduceImage", "gem", 30), gap=4, w=100, h=32), h=32, bottom=10),
                touch=True, size=(210, 84)),
         gap=30), h=90, bottom=14),
     title=None, close=None)


# ---- The world boss: its page, and the friends who lend their line-ups

ATTACKS = canvas("CountCanvs", row(*(stack(bar(f"CountProgress{number}", "red", h=14),
                                           icon(f"LightSwordImg{number}", "attack", 24), w=48) for number in range(1, 6)),
                                   gap=6), w=280, h=30)

MEMBER = template("", canvas("ItemCanvs", row(
    canvas("CanvasName", label("NameLabel", "body", START, sample="Lisbet Quarry"), touch=True, grow=1),
    canvas("BattlePowerCanvas", row(icon(None, "attack", 26), label("LabelNum", "number", START, sample="12000"), gap=4),
           w=150),
    stack(canvas("CheckCanvs", image(None, "checkbox", size=40), icon("ImgChk", "tick", 34), touch=True),
          label("ColdTime", "number", sample="29m59s", keeps_type=True), w=170),
    gap=10, left=12, right=12), surface="card", bottom=4), h=56)

form("ST_Boss.xml", 900, 600,
     canvas("CanvasMain", row(
         canvas("BossCanvs", column(
             image("BossImg", "boss", h=260),
             canvas("CanvasTime", column(
                 stack(bar("HpPro", "red", h=30), row(label("HpLabel_Cur", "number", END, sample="380000", w=130),
                                                      label("HpLabel_Sum", "number", START, sample="/400000", w=130),
                                                      gap=0, w=260), h=30),
                 row(icon(None, "hourglass", 28), label("LabelTime", "number", START, sample="59m59s", w=240), gap=6,
                     w=280, h=32),
                 gap=8), h=76),
             gap=10), surface="inset", pad=12, w=360),
         column(
             canvas("InfoCanvs", column(
                 canvas("SkillCanvs", column(label("Title", "heading", START, sample="Advice", h=32),
                                             paragraph("Intro1", "body", sample="It sleeps under the volcano."),
                                             paragraph("Intro2", "body", sample="It wakes up hungry."), gap=4), h=150),
                 label("AwardIntro", "heading", START, sample="Reward", h=32),
                 canvas("SelfAward", row(*(slot(f"item{number}", size=64) for number in range(1, 4)),
                                         icon("res1", "ui/res/blueCrystal.png", 56), icon("res2", "key", 56),
                                         icon("res3", "ui/res/redCrystal.png", 56), gap=10), h=70),
                 button("CanvasEnter", "red", caption="TimeLabel", sample="Fight", size=(220, 64)),
                 gap=8), surface="inset", pad=12, grow=1),
             ATTACKS,
             gap=12, grow=1),
         gap=14)),
     canvas("CanvsMember", column(
         backed("inset", stack(listbox("MemberListBox", MEMBER),
                               label("LabelLoading", "body", sample="Loading..."),
                               paragraph("NoMember", "body", CENTRE, CENTRE, sample="No friend can lend a line-up yet.")),
                pad=6, grow=1),
         canvas("PageCanvs", canvas("ChallengeCanvs", button("ChallengeBtn", "red", caption="TxtLabel", sample="Fight",
                                                             size=(220, 60))), h=64),
         gap=10), top=58),
     icon("BackImg", "back", 54, touch=True, top=0, left=0),
     shade(),
     canvas("CanvasPop", column(
         label("TitleLabel", "title", sample="Notice", h=40),
         canvas("CanvasMain", column(
             paragraph("TipLabel", "body", CENTRE, CENTRE, sample="Attack without a friend's line-up?"),
             row(button("InviteCanvas", "slate", sample="Cancel", size=(170, 60)),
                 button("SubMitCanvas", "green", sample="OK", size=(170, 60)), gap=30, h=64),
             gap=12)),
         gap=8, top=14, bottom=14, left=20, right=20), surface="window", size=(520, 300), floating=True))
