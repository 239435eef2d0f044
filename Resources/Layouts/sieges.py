"""The monster siege and the hero trial: their entrance screens, and the HUDs of their battles on the own city."""

from forge.ui import *
from Layouts._hud import MARGIN, plaque, resource_bar

CELL = (100, 84)
ATTEMPTS = 6


def battle_cell(name, size=CELL, sample="A"):
    """A level, a wave or a trial: shut, open or chosen, each with its name. Shut ones may say that they never open."""
    def state(state_name, surface, style, *extra):
        return canvas(state_name, label("LabelName", style, sample=sample, left=4, right=4, top=6, h=40), *extra,
                      surface=surface, left=0, right=0, top=0, bottom=0)

    return canvas(name,
                  state("CloseBattleCanvas", "well", "number", icon(None, "lock", 26, bottom=8),
                        label("NotOpen", "tiny", sample="Not open yet", left=2, right=2, h=20, bottom=6)),
                  state("OpenBattleCanvas", "card", "heading", icon(None, "sword", 28, bottom=8)),
                  state("SelectBattleCanvas", "chosen", "heading", icon(None, "flag", 30, bottom=8)),
                  touch=True, size=size)


def cell_rows(cells, size=CELL, sample="A"):
    """A list row of cells named "CanvasItem_1" and so on inside a canvas "ListRow"."""
    return template("", canvas("ListRow", row((battle_cell(f"CanvasItem_{n}", size, sample) for n in range(1, cells + 1)),
                                              gap=8), left=0, right=0, top=0, bottom=0), h=size[1] + 10)


def attempts(title="Attempts"):
    """Six swords and their refill bars, and under them the clock of the next one with what it counts to, on a line of
    its own: a time in Arabic's unit words is longer than the room beside the bars."""
    bars = row((stack(bar(f"CountProgress{n}", "gold", tag="Progress", h=14),
                      icon(f"LightSwordImg{n}", "sword", 30), w=46, h=34) for n in range(1, ATTEMPTS + 1)), gap=4)
    return canvas("CountCanvs", column(row(label("LabelTitle", "body", START, sample=title, w=100), bars, gap=8, h=34),
                                       label("LabelTimeNum", "small", CENTRE, sample="Next attempt in 59m59s",
                                             keeps_type=True, h=22),
                                       gap=2, left=8, right=8, top=4),
                  surface="inset", h=66)


def tabs(count, samples):
    return row(*(tab(f"CanvasTab_{n}", sample=samples[n - 1], w=200) for n in range(1, count + 1)), gap=8, h=54, top=0)


def visit_menu():
    return canvas("CanvasMenu", button("CanvasLook", "blue", sample="Visit", size=(140, 54), left=0, top=0),
                  size=(140, 54), floating=True, left=0, top=0)


def mask():
    """Lies over the whole form and takes its taps while a start is under way."""
    return image("MaskBg", "ui/res/shade.png", stretch=True, size=(2400, 1600), floating=True, Zoom=0)


def rank_row(*labels):
    return template("", canvas("CanvasRankItem", row(*labels, gap=6, left=8, right=8), surface="card", touch=True,
                               left=0, right=0, top=2, bottom=2), h=44)


# ---- The siege's entrance

SIEGE_LEVELS_PAGE = canvas("CanvasPage_1", row(
    column(
        backed("inset", listbox("ListBoxEntrance", cell_rows(5)), pad=8, h=2 * (CELL[1] + 10) + 16),
        row(label("LabelDone", "heading", END, sample="Progress:", w=170), label("LabelDoneNum", "heading", START, sample="A-5", w=120),
            space(), icon("AddImage", "plus", 42, touch=True), gap=8, h=44),
        attempts(),
        paragraph("LabelTip", "small", CENTRE, sample="Hold the city wave after wave: each level sends five.", h=48),
        stack(button("ButtonStart", "green", sample="Defend", size=(220, 62)),
              row(button("SmallStart", "green", sample="Defend", w=180), button("CanvasClean", "gold", sample="Sweep", w=180),
                  gap=16, w=376), h=62),
        gap=8, grow=1),
    stack(canvas("CanvsRank", column(label("LabelTitle", "heading", sample="Furthest defenders", h=34),
                                     label("LabelTopN", "small", sample="Top 20", h=24), gap=0, top=6),
                 surface="panel", left=0, right=0, top=0, bottom=0),
          listbox("ListBoxRank", rank_row(label("LabelRankNum", "number", START, sample="1.", w=40),
                                          label("LabelName", "body", START, sample="Warlord Kest", grow=1),
                                          label("LabelRecordNum", "number", END, sample="C3", w=60)),
                  left=8, right=8, top=70, bottom=8),
          label("LabelLoading", "small", sample="Loading...", h=30, top=90),
          w=290),
    gap=12), visit_menu(), touch=True, left=0, right=0, top=64, bottom=0)

SIEGE_TIMES_PAGE = canvas("CanvasPage_2", row(
    column(label("LabelTip", "small", sample="Choose a wave", h=28),
           backed("inset", listbox("ListBoxBattle", cell_rows(5, (96, 60), "A-1")), pad=8, grow=1),
           gap=6, grow=1),
    canvas("LeftFrame", column(label("LabelTitle", "heading", sample="Fastest clears", h=34),
                               row(label("LabelTopN", "small", START, sample="Top 20", grow=1),
                                   label("RecordNum", "heading", END, sample="A-1", w=90), gap=8, h=30),
                               gap=0, top=6, left=10, right=10),
           listbox("ListBoxTimeRank", rank_row(label("LabelRankNum", "number", START, sample="1", w=34),
                                               label("LabelName", "body", START, sample="Warlord Kest", grow=1),
                                               label("LabelTime", "number", END, sample="01:23.456", w=110)),
                   left=8, right=8, top=76, bottom=8),
           label("LabelLoading", "small", sample="Loading...", h=30, top=100),
           surface="panel", w=320),
    gap=12), left=0, right=0, top=64, bottom=0)

form("DefensiveBattle.xml", 960, 640,
     tabs(4, ("Waves 1-50", "Waves 51-100", "Waves 101-150", "Fastest")),
     canvas("CanvsMain", stack(SIEGE_LEVELS_PAGE, SIEGE_TIMES_PAGE), left=0, right=0, top=0, bottom=0),
     mask())


# ---- The trial's entrance

TRIAL_SLOT = (96, 86)

TRIAL_LEVELS_PAGE = canvas("CanvasPage_1", column(
    backed("inset", listbox("ListBoxEntrance", cell_rows(6, TRIAL_SLOT, "L1")), pad=8,
           h=2 * (TRIAL_SLOT[1] + 10) + 16),
    attempts(),
    paragraph("LabelTip", "small", CENTRE, sample="Stop the invading heroes before the time runs out.", h=48),
    row(space(), button("ButtonStart", "green", ground="BkgImg", sample="Challenge", size=(220, 62)),
        icon("AddImage", "plus", 42, touch=True), space(), gap=12, h=62),
    gap=10, left=0, right=0, top=0), touch=True, left=0, right=0, top=64, bottom=0)

HERO_CELL = template("", canvas("CanvasItem",
                                image("HeroBkg", "ui/res/herotag/herotag_0.png", stretch=True, size=86, top=4),
                                image("ImgHero", None, size=76, top=9),
                                icon("SelectFrame", "ui/res/heroTower/ring.png", 96, top=0),
                                label("LabelHeroId", "tiny", sample="No.001", h=20, top=96),
                                label("LabelHeroName", "small", sample="Bram", h=22, top=116, left=2, right=2),
                                touch=True, size=(104, 140)), w=112)

LEVEL_CELL = template("", canvas("CanvasItem", canvas("BkImg", surface="card", left=0, right=0, top=0, bottom=0),
                                 canvas("BkImgSelect", surface="chosen", left=0, right=0, top=0, bottom=0),
                                 label("LabelBattleLevel", "heading", sample="L1"), touch=True, size=(80, 52)), w=88)

TRIAL_RANKING_PAGE = canvas("CanvasPage_2", column(
    backed("inset", listbox("ListBoxHero", HERO_CELL, horizontal=True), pad=6, h=156),
    backed("inset", listbox("ListBoxBattleLevel", LEVEL_CELL, horizontal=True), pad=6, h=66),
    canvas("InfoBkgCanvs", row(label("LabelTitle", "heading", START, sample="Fastest clears", grow=1),
                               label("LabelTop", "heading", END, sample="No.001", w=110), gap=8, h=34, top=6, left=12, right=12),
           listbox("ListBoxRank", template("", canvas("CanvasItem", row(
               label("LabelPlayeName", "body", START, sample="1.Warlord Kest", grow=1),
               label("LabelTime", "number", END, sample="01:23.456", w=120), gap=8, left=10, right=10),
               surface="card", touch=True, left=0, right=0, top=2, bottom=2), h=44), left=8, right=8, top=46, bottom=8),
           surface="panel", grow=1),
    gap=8), visit_menu(), touch=True, left=0, right=0, top=64, bottom=0)

form("HeroBattle.xml", 760, 600,
     canvas("FrameBkgCanvs", touch=True, left=0, right=0, top=0, bottom=0),
     tabs(3, ("Levels 1-12", "Levels 13-18", "Fastest")),
     canvas("CanvsMain", stack(TRIAL_LEVELS_PAGE, TRIAL_RANKING_PAGE), left=0, right=0, top=0, bottom=0),
     mask())


# ---- The HUDs

def hud_centre():
    """The clock over the middle of the top edge, and the end button in the bottom corner where every battle has it,
    clear of the city that the waves come for."""
    time = canvas("CanvasTime", label("LabelTip", "tiny", sample="The attackers arrive in", h=22, top=0),
                  label("LabelTime", "number", font_size=30, sample="2m59s", h=40, top=20),
                  label("LabelTime_1", "number", font_size=72, sample="3", size=(120, 90), top=60),
                  size=(260, 150), top=6)
    end = button("BtnEndBattle", "red", sample="End battle", size=(170, 56), bottom=MARGIN, left=MARGIN)
    return canvas("CanvasCenter", time, end)


def hud_name(sample):
    return stack(skinned(None, plaque), label("LabelBattleId", "heading", sample=sample, left=14, right=14, top=6, bottom=8),
                 size=(320, 56), top=MARGIN, left=MARGIN)


BANNER = label("LabelBattleBegin", "banner", sample="A, wave 1", size=(700, 70), top=250)

layout("DefensiveBattleWatchFrame.xml",
       resource_bar(gems=False),
       hud_centre(),
       hud_name("A, wave 1"),
       BANNER,
       canvas("CanvasBox",
              canvas("CanvasBox", image(None, "ui/res/defensivebattle/close_box.png", size=180), size=(200, 200)),
              canvas("CanvasReward", image("RewardImg", "icon/prize/0.png", size=110, top=10),
                     label("LabelRewardNum", "banner", sample="+1,500", h=56, top=124),
                     label("LabelReward", "heading", sample="Gold", h=34, top=180),
                     surface="slate", size=(240, 230)),
              size=(260, 250)))

layout("HeroBattleWatchFrame.xml",
       resource_bar(gems=False),
       hud_centre(),
       hud_name("Bram-L1"),
       BANNER,
       canvas("ResultCanvas",
              label("LabelResult", "title", sample="Trial passed!", h=44, top=26),
              canvas("CanvasBox1",
                     image("ImgBox", "ui/res/defensivebattle/close_box.png", size=(180, 180), left=0, top=20),
                     canvas("CanvasReward",
                            custom("CanvasItem", "ItemCanvas.xml", size=110, top=10),
                            canvas("HeroCanvs", custom("HeadCanvs", "HeroHeadNorm.xml", size=130), size=(140, 150), top=0),
                            canvas("ResourceCanvs", image("RewardImg", "icon/prize/0.png", size=110, top=10),
                                   label("LabelRewardNum", "banner", sample="+1,500", h=56, top=124),
                                   label("LabelReward", "heading", sample="Gold", h=34, top=180),
                                   left=0, right=0, top=0, bottom=0),
                            size=(240, 230), left=0, top=10),
                     size=(640, 250), top=76),
              button("BtnReturnHome", "green", sample="Exit", size=(200, 62), bottom=24),
              surface="window", size=(700, 440)))
