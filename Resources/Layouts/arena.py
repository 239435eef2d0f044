"""The arena: the fight's HUD over the arena, the ladder screen, the line-up editor, and the league."""

from forge.ui import *
from Layouts._hud import MARGIN, solid_plaque
from Layouts.dungeons import chosen_list, hero_pool

HEAD = 92
TOP_BOTTOM = 176  # from the window's top, the foot of the fight's top panel with its words
HONOUR = "ui/res/main/main_honor.png"


# ---- The fight's HUD

def player_bar(number, align):
    side = {"left": 0} if number == 1 else {"right": 0}
    return canvas(f"CanvasPlayer_{number}", skinned(None, solid_plaque),
                  icon("ImgNobility", "crown", 44, top=6, **({"left": 8} if number == 1 else {"right": 8})),
                  label("LabelName", "number", align, sample="Warlord Kest", h=30, top=6,
                        **({"left": 60, "right": 10} if number == 1 else {"left": 10, "right": 60})),
                  bar("Progress", "green" if number == 1 else "red", tag="Progress", h=22, left=12, right=12, bottom=10),
                  size=(330, 86), top=0, **side)


def used_heroes(name):
    cell = template("", canvas("CanvasItem", custom("HeroHead", "HeroHeadNorm.xml", size=80), size=(84, 84)), w=90)
    return canvas(name, label("LabelTitle", "heading", sample="Your heroes", h=30, top=0),
                  listbox("ListBoxBattle", cell, horizontal=True, top=34), surface="inset", pad=8, size=(400, 140))


RESULT = canvas("CanvasWinFlag",
                canvas("CanvasCenter",
                       image("ImageWinBkg", "ui/res/battle/defeat.png", size=110, top=0),
                       canvas("CanvasPlay", image(None, "ui/res/battle/victory.png", size=110), size=110, top=0),
                       label("LabelTip", "heading", sample="Victory", h=30, top=116),
                       canvas("CanvasHonor", icon(None, HONOUR, 36, left=0), label("LabelNum", "number", START, sample="12", left=44),
                              size=(140, 40), top=150, left=120),
                       canvas("CanvasRank", label("LabelTitle", "body", END, sample="Rank", w=90, left=0),
                              label("LabelRank", "number", START, sample="26", w=80, left=100),
                              canvas("CanvasUp", icon(None, "up", 28, left=0), label("LabelNum", "good", START, sample="5", left=32),
                                     size=(90, 36), left=180),
                              size=(280, 40), top=150, right=100),
                       size=(820, 196), top=20),
                row(used_heroes("CanvasLeft"), used_heroes("CanvasRight"), gap=20, h=140, top=230),
                button("CanvasReportExit", "green", sample="OK", size=(200, 62), bottom=20),
                canvas("HalvexCanvs", button("CanvasHalvexExit", "green", sample="OK", size=(200, 62), right=0),
                       button("CanvasShare", "blue", sample="Share", size=(200, 62), left=0), size=(430, 62), bottom=20),
                surface="window", size=(880, 470), floating=True)

HERO_CELL = template("", canvas("CanvasItem", custom("HeroHead", "HeroHeadNorm.xml", size=HEAD),
                                icon("ImageSelected", "ui/res/heroTower/ring.png", HEAD + 6), touch=True, size=(HEAD + 4, HEAD + 4)),
                     w=HEAD + 12)

layout("arena.xml",
       image("ShadeBg", "ui/res/shade.png", stretch=True, size=(2400, 1600), floating=True, Zoom=0),
       icon("CloseImg", "back", 54, touch=True, top=MARGIN, left=MARGIN),
       canvas("CanvasTop",
              player_bar(1, START), player_bar(2, END),
              canvas("CanvasTime", label("LabelTime", "number", font_size=30, sample="2m59s", keeps_type=True, h=40, top=0),
                     label("LabelTime_1", "number", font_size=72, sample="3", size=(120, 90), top=44), size=(220, 140), top=0),
              paragraph("LabelTip", "small", CENTRE, sample="Tap a hero, then a blue circle: they hold your place.",
                        surface="well", size=(300, 60), top=96),
              paragraph("LabelHint", "small", CENTRE, sample="Tap a hero below, then a blue square on your side. Press Fight when they stand ready.",
                        surface="well", size=(400, 54), top=110),
              button("CanvasStart", "green", sample="Fight", size=(170, 58), top=48),
              size=(1000, TOP_BOTTOM - MARGIN), top=MARGIN),
       button("CanvasExit", "red", sample="Exit", size=(150, 56), top=MARGIN + 96, right=MARGIN),
       # Under the top's words rather than over the hero bar, where the squares of the preparation's view reach down.
       button("CanvasRest", "slate", sample="Reset", size=(170, 58), top=TOP_BOTTOM + 8),
       button("CanvasCheck", "green", sample="OK", size=(170, 58), top=TOP_BOTTOM + 8),
       canvas("CanvasHero", skinned(None, solid_plaque),
              listbox("ListBoxHero", HERO_CELL, horizontal=True, left=8, right=8, top=4, bottom=4),
              size=(6 * (HEAD + 12) + 16, HEAD + 16), bottom=MARGIN),
       RESULT,
       mirror=False)  # the sides stay where the arena has them


# ---- The ladder

OPPONENT = template("", canvas("CanvasItem",
                               custom("HeroHead", "HeroHeadNorm.xml", size=100, top=8),
                               icon("ImageSelected_1", "ui/res/heroTower/ring.png", 112, top=2),
                               label("LabelRank", "number", START, sample="126", h=26, w=56, top=112, left=8),
                               # Beside the rank, the power of the heroes that the opponent fields.
                               canvas("PowerCanvas", icon(None, "sword", 20, left=0), label("LabelPower", "small", START, sample="12,500", left=22),
                                      size=(78, 26), top=112, right=6),
                               label("LabelName", "body", sample="Zeb Harrow", h=26, top=138, left=8, right=8),
                               surface="card", touch=True, size=(150, 172)), w=160)

REPORT = template("", canvas("CanvasItem", row(
    paragraph("LabelContent", "small", START, CENTRE, sample="1h ago you beat Zeb Harrow and rose 5 places.", grow=1),
    icon_button("ImgPlay", "play", size=(56, 48)), gap=8, left=10, right=8), surface="card", bottom=4), h=62)

form("Racing.xml", 960, 640, canvas("CanvasMain", column(
    canvas("CanvsTop", row(
        column(canvas("CanvasReport", listbox("ListBoxReport", REPORT), surface="inset", pad=6, grow=1),
               canvas("CanvasTime", row(label("LabelNumTag", "body", START, sample="Challenges left:", w=170),
                                        label("LabelNum", "body", START, sample="5", w=40),
                                        label("LabelTimeTag", "body", START, sample="Next in:", w=110),
                                        # Two hours at most, which Arabic spells out in three unit words.
                                        label("LabelTime", "body", START, sample="1h59m59s", keeps_type=True, w=260),
                                        icon("ImgAdd", "plus", 40, touch=True), gap=6), h=44),
               gap=6, grow=1),
        # Each figure with its word: the honour that the rank pays an hour, the rank, and the time to the next payment.
        canvas("CanvasRight", column(
            canvas("CanvasItem1", icon(None, HONOUR, 36, left=0), label("TagLabel", "small", START, sample="Honour", left=42, w=92),
                   label("LabelNum", "body", START, sample="120/h", left=138), h=38),
            canvas("CanvasItem2", icon(None, "trophy", 36, left=0), label("TagLabel", "small", START, sample="Rank", left=42, w=92),
                   label("LabelNum", "body", START, sample="31", left=138), h=38),
            label("RewardTimeTag", "small", sample="Next honour in", h=20),
            label("RewardTimeLabel", "body", sample="59m59s", keeps_type=True, h=28),
            button("CanvasHero", "red", caption="LabelTitle", sample="Attack", size=(200, 62)),
            button("CanvasSet", "blue", sample="Line-up", size=(200, 62)),
            gap=6), w=240), gap=12), h=290),
    canvas("CanvasEnemy", listbox("ListBoxEnemy", OPPONENT, horizontal=True), surface="inset", pad=8, h=196),
gap=10), canvas("RefreshCanvs", button("BtnImg", "gold", sample="New opponents", size=(220, 56), left=0),
           label("CashLabel", "number", START, sample="10", w=60, left=230), icon("CashImg", "gem", 30, left=290),
           label("CashFreeLabel", "good", START, sample="Free", w=80, left=330), size=(420, 56), bottom=0, left=0), top=56))


# ---- The line-up editor

def lineup_page(number, *extra):
    return canvas(f"CanvasPage_{number}", column(
        canvas("CanvsTop", row(
            chosen_list(),
            # As wide as leaves the chosen places five whole ones, with no sixth cut at the list's edge, and room
            # between them for the row's arrow, clear of the places and of the count.
            canvas("CanvasRight", column(
                icon("NobilityImage", "crown", 56),
                label("NumLabel", "heading", sample="Heroes (3/20)", h=36),
                *extra, gap=6), w=184), gap=68), surface="inset", pad=10, h=206),
        *hero_pool(),
        gap=10))


form("RacingSetting.xml", 900, 640,
     canvas("CanvsMain", lineup_page(1), lineup_page(2, button("CanvasStart", "green", sample="Place", w=180, h=62)), top=60),
     row(tab("CanvasTab_1", sample="Attack"), tab("CanvasTab_2", sample="Defence"), gap=8, h=50, top=0, left=80),
     # What decides an arena fight, beside the tabs of both line-ups.
     paragraph("LabelRule", "small", START, CENTRE, sample="Each hero walks the road from its square and fights only what "
               "comes within reach. The side whose keep falls first loses.", h=54, top=-2, left=400, right=10),
     icon("BackImg", "back", 54, touch=True, top=0, left=0))


# ---- The league

def step_cell(number):
    return canvas(f"CanvasItem_{number}",
                  canvas("CloseBattleCanvas", icon(None, "shield", 70), label("LabelName", "number", sample="R1", h=28, bottom=0),
                         surface="card", size=(120, 110)),
                  canvas("OpenBattleCanvas", icon(None, "tick", 48, top=0, right=0), size=(120, 110)),
                  canvas("SelectBattleCanvas", icon(None, "attack", 70), label("LabelName", "number", sample="R1", h=28, bottom=0),
                         surface="panel", size=(120, 110)),
                  size=(130, 120))


STEPS = template("", row(*(step_cell(n) for n in range(1, 6)), gap=10), h=130)


def league_slot(number):
    return canvas(f"HeroCanvs_{number}", custom("HeroHead", "HeroHeadNorm.xml", size=70), touch=True, size=(74, 74))

RANK_ROW = template("", canvas("ItemCanvs", row(
    label("TopLabel", "number", sample="11", w=60),
    label("Name", "body", START, sample="Ada", grow=2),
    canvas("PowerCanvas", icon(None, "sword", 26, left=0), label("LabelNum", "body", START, sample="12,500", left=32), w=150),
    canvas("IntegralCanvas", icon(None, "laurel", 26, left=0), label("LabelNum", "body", START, sample="240", left=32), w=120),
    button("ViewCanvs", "blue", caption="TxtLabel", sample="Visit", size=(120, 48)), gap=8, left=10, right=10),
    surface="card", touch=True, bottom=4), h=60)

form("League.xml", 960, 640,
     canvas("CanvsMain",
            canvas("CanvasPage_1", column(
                canvas("ListBoxEntrance", listbox("ListBoxEntrance", STEPS), h=280),
                paragraph("LabelTip", "small", CENTRE, sample="Win a step to open the next. Heroes who fall sit out the season.", h=50),
                button("SelectHero", "green", sample="Choose heroes", size=(240, 62)), gap=12)),
            canvas("CanvasPage_1_2", column(
                canvas("CanvsTop", row(
                    listbox("SelectedListBox", template("", column(*(canvas(f"RowCanvs_{r}", row(*(league_slot(n) for n in range(1, 6)), gap=6), h=76)
                                                                     for r in range(1, 4)), gap=4), h=240), grow=3),
                    canvas("CanvasRight", column(
                        icon("NobilityImage", "crown", 48),
                        label("RewardLabel", "body", sample="League reward:", h=26),
                        canvas("CanvasItem2", icon(None, HONOUR, 30, left=0), label("LabelNum", "number", START, sample="120", left=38), h=34),
                        canvas("CanvasItem1", icon(None, "laurel", 30, left=0), label("LabelNum", "number", START, sample="40", left=38), h=34),
                        button("CanvasStart", "red", caption="LabelTitle", sample="Fight", size=(180, 58)), gap=4), w=250), gap=12),
                       surface="inset", pad=10, h=264),
                row(label("HeroLabelTag", "body", START, sample="Heroes", w=120), label("HeroLabel", "number", START, sample="(3/15)", w=120), h=30),
                canvas("CanvsBottom", listbox("HeroListBox", template("", canvas("HeroCanvs",
                    custom("HeadCanvs", "HeroHeadNorm.xml", size=100),
                    icon("selectedImg", "tick", 40, top=0, right=0), touch=True, size=(104, 104)), w=114), horizontal=True),
                       surface="inset", pad=6, h=124),
                canvas("FilterCanvs", canvas("FilterBtn", image("BkgImg", "ui/res/herotag/herotag_0.png", stretch=True), touch=True,
                                             size=(150, 54), right=0), h=56),
                gap=6)),
            canvas("CanvasPage_2", column(
                canvas("SelfInfoCanvs", canvas("LeagueInfoCanvs", row(
                    canvas("PowerCanvas", icon(None, "sword", 30, left=0), label("LabelNum", "number", START, sample="12,500", left=36), w=170),
                    canvas("IntegralCanvas", icon(None, "laurel", 30, left=0), label("LabelNum", "number", START, sample="240", left=36), w=140),
                    label("RankLabel", "heading", START, sample="Rank 1", w=140),
                    label("TipLabel", "small", START, sample="Points rise with every step won.", grow=1), gap=8, left=10, right=10)),
                       surface="card", h=56),
                stack(label("LabelLoading", "body", sample="Loading..."), listbox("LeagueListBox", RANK_ROW), grow=1),
                canvas("PageCanvs", row(
                    page_step("FristCanvs"), page_step("PreCanvs"),
                    canvas("CanvasPage", canvas("CanvasPageLeague", editbox("EditPage", size=(90, 44)), size=(96, 48), left=0),
                           icon("ImgPageSearch", "search", 40, touch=True, right=0), size=(150, 48)),
                    page_step("NextCanvs"), page_step("LastCanvs"),
                    gap=8), h=52),
                gap=6)),
            canvas("CanvasMenu", button("CanvasAddFriend", "blue", sample="Add friend", size=(180, 52)), surface="panel",
                   size=(200, 72), floating=True),
            top=60),
     row(tab("CanvasTab_1", sample="League"), tab("CanvasTab_2", sample="Ranking"), gap=8, h=50, top=0, left=80),
     icon("BackImg", "back", 54, touch=True, top=0, left=0))
