"""The guild battle: its screen with the opponents, the group's ranking and the rules; an opposing guild's members;
and the result of a fight. The fight's display is in battle.py, beside the raid's."""

from forge.ui import *

FORM_W, FORM_H = 960, 640
BANNER = "icon/guild/banner_1.png"
# Tall tabs, each with its emblem over a caption line that the screen lowers on the chosen one.
TAB_H = 110

# ---- The guild-battle screen

OPPONENT = template("", canvas("CanvasItem",
                               canvas("EffectPlay", size=(120, 120), top=64),
                               image("NormalFlag", "ui/res/guild_battle/flag_furled.png", size=(120, 160), top=22),
                               image("SelectFlag", BANNER, size=(124, 124), top=40),
                               image("DoorFrame_S_L", "ui/res/guild_battle/door_left.png", size=(52, 146), left=6, top=30),
                               image("DoorFrame_S_R", "ui/res/guild_battle/door_right.png", size=(52, 146), right=6, top=30),
                               label("LabelName", "heading", sample="Stonewatch", h=32, left=6, right=6, bottom=40),
                               row(icon("PowerIcon", "attack", 26), label("LabelPower", "number", START, sample="26000"),
                                   gap=6, w=150, h=30, bottom=8),
                               surface="card", touch=True, size=(200, 250)), w=214)


def score_line(title, value, sample, *extra):
    return row(label(title, "body", START, sample="Guild score", w=150), label(value, "heading", START, sample=sample, w=90),
               *extra, gap=8, h=32)


REWARD = canvas("CanvasReward", row(
    image("ImgFlag", BANNER, size=(96, 96)),
    column(score_line("TeamTitle", "TeamTxt", "1520"), score_line("PersonTitle", "PersonTxt", "152"),
           score_line("TeamRewardTitle", "RewardTxt", "152", label("ExRewardTxt", "good", START, sample="+50%", w=80)),
           gap=4, w=340), gap=14), w=460, right=10, top=10, bottom=10)

BOTTOM = canvas("BottomCanvas",
                paragraph("BattleTime", "heading", START, CENTRE, sample="Ends in 2h59m59s", keeps_type=True, w=360, h=64, left=20, top=20),
                row(label("LabelTitle", "body", START, sample="Fights left:", w=150), label("LabelTimes", "number", START, sample="5/5", w=70),
                    icon("ImgAdd", "plus", 40, touch=True), gap=8, w=280, h=44, left=20, top=90),
                REWARD, surface="panel", h=150, bottom=0)

MAIN = canvas("CanvasMain",
              backed("inset", listbox("ListBoxOpponents", OPPONENT, horizontal=True, w=4 * 214, h=262), h=278, top=0),
              BOTTOM, top=TAB_H + 10)


def tab_button(number, source, sample):
    return tab(f"CanvasTab_{number}", icon(None, source, 44, top=8), sample=sample, caption_height=36, size=(180, TAB_H))


TOP = row(tab_button(1, "attack", "Guild Battle"), tab_button(2, "lock", "Not open yet"),
          tab_button(3, "trophy", "Ranking"), space(), icon_button("CanvasHelp", "help", size=(64, 58)),
          gap=8, h=TAB_H, top=0, left=0, right=60)

GROUP_ROW = template("", canvas("CanvasItem",
                                image("Bkg_Select", "ui/res/rank/rank_title.png", stretch=True),
                                row(image("ImgFlag", BANNER, size=(44, 44)), label("LabelName", "heading", START, sample="Stonewatch"),
                                    gap=8, left=8, right=8),
                                touch=True, size=(250, 56)), h=60)

MEMBER_ROW = template("", canvas("ItemCanvs",
                                 canvas("BkgImgCanvs", image("BkgImgCanvs_L", "ui/res/rank/rank_item.png", stretch=True)),
                                 row(label("TopLabel", "heading", sample="10", w=50),
                                     label("Name", "body", START, sample="Hedda Flint", grow=1),
                                     canvas("BattlePowerCanvas", row(icon(None, "attack", 24),
                                                                     label("LabelNum", "body", START, sample="26000"), gap=4), w=130),
                                     canvas("ScoreCanvas", row(icon(None, "laurel", 24),
                                                               label("LabelNum", "body", START, sample="1500"), gap=4), w=110),
                                     gap=8, left=10, right=10)), h=42)


def head_cell(name, source, sample):
    return canvas(name, row(icon(None, source, 30), label("LabelTitle", "body", START, sample="Battle power", w=130),
                            label("LabelNum", "heading", START, sample=sample, w=90), gap=6), w=270)


RANK = canvas("CanvasRank",
              canvas("InfoCanvs", row(head_cell("RankCanvas", "trophy", "1"), head_cell("PowerCanvas", "attack", "26000"),
                                      head_cell("ScoreCanvas", "laurel", "1520"), gap=8, left=12, right=12),
                     surface="panel", h=56, top=0),
              backed("inset", listbox("ConsortiaListBox", GROUP_ROW), pad=6, w=270, left=0, top=64, bottom=0),
              backed("inset", listbox("MemberListBox", MEMBER_ROW, bottom=58),
                     label("LabelLoading", "body", sample="Loading...", h=30, top=120),
                     canvas("PageCanvs", row(page_step("PreCanvs"),
                                             label("PageLabel", "number", sample="1/2", w=90),
                                             page_step("NextCanvs"), gap=14, w=280), h=52, bottom=0),
                     pad=6, left=282, top=64, bottom=0),
              top=70)


def help_box(name, scroll, heading, sample):
    return canvas(name, label("SelectNameLabel", "heading", START, sample=heading, h=34, top=4, left=12, right=12),
                  paragraph("LabelTip", "body", sample=sample, top=44, left=12, right=12, bottom=8),
                  paragraph(scroll, "body", tag="D_ScrollLabel", sample=sample, top=44, left=12, right=12, bottom=8),
                  surface="inset", touch=True)


HELP = canvas("HelpCanvs", row(
    help_box("RuleCanvs", "RuleScrollLabTip", "How the guild battle works",
             "Your guild meets four others in a group of five for the length of the war."),
    help_box("RewardIntroCanvs", "RewardScrollLabTip", "Rewards", "When the war ends, the group is ranked by guild score."),
    gap=14), top=70)

form("ConsortiaBattle.xml", FORM_W, FORM_H,
     canvas("TitleBkgCanvs", image(None, "ui/res/guild_battle/emblem.png", size=(240, 96)), size=(240, 96), top=-70),
     icon("BackImg", "back", 54, touch=True, top=0, left=0),
     TOP, MAIN, RANK, HELP)

# ---- An opposing guild's members

MEMBER_W, MEMBER_H = 190, 190


def member_cell(number):
    return canvas(f"CanvasItem{number}",
                  image("ImgBkg", "ui/res/guild_battle/keep.png", size=(120, 120), top=10),
                  image("ImgSelect", "ui/res/heroTower/ring.png", size=(150, 150), top=0),
                  row(icon(None, "attack", 26), label("LabelPower", "number", START, sample="26000"), gap=6, w=150, h=30,
                      bottom=10),
                  surface="card", touch=True, size=(MEMBER_W - 10, MEMBER_H - 10))


# Four columns of two, numbered down each column; the screen centres them on the page.
PAGE_W, PAGE_H = 4 * MEMBER_W + 20, 2 * MEMBER_H - 10
PAGE = template("", row(*(column(member_cell(2 * n + 1), member_cell(2 * n + 2), gap=10) for n in range(4)), gap=10,
                        w=4 * MEMBER_W - 10, left=0), w=PAGE_W, h=PAGE_H)

DOTS = canvas("DotsCanvas",
              *(image(f"dark{n}", "ui/res/guild_battle/dot.png", size=(16, 16), left=12 + 26 * n, top=8) for n in range(10)),
              image("light", "ui/res/guild_battle/dot_light.png", size=(32, 32), left=4, top=0),
              size=(280, 32), bottom=76)

form("ConsortiaBattleMember.xml", FORM_W, FORM_H,
     canvas("Bkg", surface="inset", top=66, bottom=124),
     canvas("CanvasTop", row(image("ImgFlag", BANNER, size=(56, 56)), label("LabelName", "title", START, sample="Stonewatch", w=420),
                             gap=12, w=500), h=60, top=0),
     # The page buttons beside the row step it a page at a time.
     listbox("ListBoxMember", PAGE, horizontal=True, arrows=False, w=PAGE_W, h=PAGE_H, top=80),
     icon_button("BtnLastTeam", "previous", size=(56, 80), left=0, top=220),
     icon_button("BtnNextTeam", "following", size=(56, 80), right=0, top=220),
     DOTS,
     canvas("BtnCanvas", row(button("BtnChallenge", "red", label("LabelTimes", "number", sample="5/5", w=60, right=10),
                                    sample="Fight", size=(220, 62)),
                             icon("ImgAdd", "plus", 44, touch=True), gap=14, w=300), h=66, bottom=0),
     close="BtnClose")

# ---- The result of a fight

LOSS = template("", custom("HeroHead", "HeroHeadSmal.xml", size=80, top=2), w=90)

form("ConsortiaBattleReport.xml", 720, 560, column(
    canvas("CanvasWinFlag", image("ImageWinBkg", "ui/res/battle/defeat.png", size=110),
           canvas("CanvasPlay", image(None, "ui/res/battle/victory.png", size=110), size=110), h=116),
    canvas("CanvasCenter",
           label("LabelTitle", "title", sample="has fallen", h=40, top=0),
           canvas("CanvasIntegra", row(icon(None, "laurel", 40), label("LabelNum", "title", START, sample="+152", w=140), gap=10,
                                       w=200), h=48, top=48),
           paragraph("LabelOutTime", "bad", CENTRE, sample="The war ended before this fight: it scores nothing.", top=10, h=80),
           h=110),
    inset("CanvasLeft", listbox("ListBoxBattle", LOSS, horizontal=True, left=8, right=8, top=4, bottom=4), h=112),
    gap=8, bottom=76),
    button("ExitBtn", "green", sample="Exit", size=(200, 62), bottom=0),
    title=None, close=None)
