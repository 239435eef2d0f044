"""The team defence over the window: the choice of a stage in a window of its own, and, seen through the screen, the
room's map with the members' heads and the room's buttons, or the layout editor's ground with its slot bar, palette and
the picked building's buttons."""

from forge.ui import *
from Layouts._coop import CARD_H, choice_buttons, choice_card, entries, waiting, wide

CHOICE_W, CHOICE_H = 990, 600
MARGIN = 16
CHAT_TAB = 56  # the chat panel's tab at the window's right edge, which the heads must clear in Arabic


# ---- The choice of stage

SELECT = canvas("DungeonSelectCanvas",
                label("LabelChoiceTitle", "banner", sample="Team Defence", h=40, top=24),
                image("ImgBkg", "ui/res/dunge/shine.png", stretch=True, left=120, right=120, top=60, h=CARD_H + 40),
                canvas("DungeonGroupListCanvas",
                       row(*(choice_card(position, "icon/team/defence_1.png") for position in (3, 1, 0, 2)), gap=16, top=10,
                           h=CARD_H),
                       canvas("DungeonNameCanvas",
                              column(label("LabelDungeonName", "banner", sample="Hold the Ford", h=40),
                                     canvas("PowerCanvas", row(label("LabelText", "body", END, sample="Power needed:", grow=1),
                                                               icon(None, "attack", 26),
                                                               label("LabelPower", "number", START, sample="20000", w=110),
                                                               gap=6), h=32),
                                     gap=4), surface="panel", pad=8, w=440, h=100, top=CARD_H + 20, zOrder=100),
                       waiting(CARD_H + 130),
                       left=60, right=60, top=66, h=CARD_H + 250),
                icon_button("BtnLastDungeonGroup", "previous", size=(54, 80), left=0, top=CARD_H // 2 + 36),
                icon_button("BtnNextDungeonGroup", "following", size=(54, 80), right=0, top=CARD_H // 2 + 36),
                entries(), choice_buttons("Layouts"),
                surface="window", w=CHOICE_W, h=CHOICE_H)


# ---- The room: the map is the scene behind; the heads down the start edge, clear of the chat's tab, the buttons along
# the foot

def member_head(number):
    return canvas(f"Player_{number}",
                  image("BkImg", "ui/res/heroteam/cell.png", stretch=True, size=(88, 88), left=0, top=0),
                  canvas("CanvasHead", image("ImgHead", "icon/rank/0.png", stretch=True, left=6, right=6, top=6, bottom=6),
                         label("LabelName", "tiny", sample="Aster", h=20, bottom=-18),
                         image("ImgHeadSel", "ui/res/heroTower/ring.png", stretch=True),
                         touch=True, surface="card", size=(88, 88), left=0, top=0),
                  canvas("CanvasBattePower",
                         column(label("LabelName", "body", START, sample="Aster Vell", h=26),
                                row(icon(None, "attack", 22), label("LabelBattlePower", "number", START, sample="12000"),
                                    gap=4, h=26), gap=2),
                         icon("ImgClose", "close", 26, touch=True, top=0, right=0), surface="card", pad=4, w=180, h=64,
                         left=96, top=12),
                  size=(280, 110))


ROOM = canvas("RoomCanvas",
              label("LabelDungeonName", "banner", sample="Hold the Ford", w=520, h=44, top=12),
              canvas("PlayerNameCanvas", label("LabelName", "caption", sample="Aster Vell"), w=150, h=24, left=0, top=0),
              canvas("PlayerCanvas", column(*(member_head(number) for number in range(4)), gap=6),
                     w=290, h=4 * 110 + 3 * 6, left=MARGIN + CHAT_TAB, top=84),
              canvas("BtnCanvas", column(wide("BtnRotate", "blue", sample="Rotate"), wide("BtnChange", "blue", sample="Change layout"),
                                         gap=12), w=190, h=124, right=MARGIN, top=84),
              canvas("TimeCavas", label("LabelTime", "banner", font_size=56, sample="5s"), w=200, h=100, top=240),
              canvas("BottomCanvs", row(wide("ConsortiaInviteCanvs", "blue", sample="Invite guild (20)"),
                                        wide("FriendInviteCanvs", "blue", sample="Invite friends"),
                                        wide("BeginBattleCanvs", "red", sample="Fight"), gap=20),
                     w=3 * 190 + 2 * 20, h=64, bottom=MARGIN))


# ---- The editor: the ground is the scene behind

def bottom_button(name, source, tag):
    return canvas(name, skinned("FrameImg", skin_button(), "slate"), icon("BtnImage", source, 50, top=6),
                  label("NameLabel", "tiny", sample="Info", left=6, right=6, bottom=8, h=22),
                  touch=True, Tag=tag, size=(92, 96), left=0, bottom=0)


def skin_button():
    from forge import skin
    return skin.button


PALETTE_CARD = 154  # a card's height and the room under it
PALETTE_ROW = template("", canvas("ItemCanvas", skinned("ImgBkg", skin_button(), "slate"), touch=True, size=(120, 150), bottom=4),
                       canvas("ImgBuild", size=(110, 96), top=8),
                       label("LabelNum", "number", END, sample="x3", h=24, right=8, top=4),
                       label("LvNum", "tiny", sample="Lv 3", h=22, left=6, right=6, bottom=30),
                       bar("ProLvl", "green", h=10, left=10, right=10, bottom=16),
                       icon("LvlUpImg", "upgrade", 34, touch=True, left=4, top=4),
                       w=128)

EDIT = canvas("EditCanvas",
              canvas("TopCanvas", row(icon_button("PreImg", "previous", size=(56, 56)),
                                      label("LabelName", "banner", sample="Defence layout 1 of 3", w=330, h=44),
                                      icon_button("NextImg", "following", size=(56, 56)),
                                      canvas("IsDefaultCanvas", image("BkImg", "ui/res/heroteam/cell.png", stretch=True),
                                             icon("TickImg", "tick", 32, left=8),
                                             label("Label", "caption", sample="Bring to rooms", left=44, right=8),
                                             touch=True, w=230, h=52), gap=12),
                     w=730, h=60, top=12),
              # What an empty layout is for, under the slot bar and between the buttons of its corners, clear of the
              # middle where a guide's card stands.
              canvas("EmptyCanvas", paragraph("EmptyLabel", "body", CENTRE, CENTRE, left=16, right=16, top=10, bottom=10),
                     surface="glass", w=560, h=112, top=90),
              canvas("BtnCanvas", column(wide("BtnRest", "red", sample="Clear"), wide("BtnRotate", "blue", sample="Rotate"),
                                         gap=12), w=190, h=124, right=MARGIN, top=84),
              button("BuildCanvas", "green", ground="BkImg", sample="Buildings", w=190, h=56, left=MARGIN, bottom=MARGIN),
              icon("BulidImg", "build", 36, left=MARGIN + 8, bottom=MARGIN + 10),
              # The palette's strip holds a whole card, inside its inset's padding and the list's.
              canvas("CanvasBuild", backed("inset", listbox("ListBoxBuild", PALETTE_ROW, horizontal=True,
                                                            left=6, right=6, top=6, bottom=6)),
                     left=MARGIN, right=MARGIN, h=PALETTE_CARD + 2 * 12 + 2 * 6, bottom=MARGIN),
              canvas("ButtomCanvas", label("ButtomTitleLabel", "heading", sample="Ballista Tower (Level 1)", h=32, top=-34),
                     bottom_button("InfoBtn", "info", 1), bottom_button("DelBtn", "close", 2),
                     bottom_button("BindHeroBtn", "attack", 3), bottom_button("HeroInBtn", "player", 4),
                     w=520, h=110, bottom=MARGIN))

layout("TeamDefend.xml",
       SELECT, ROOM, EDIT,
       label("TitleLabel", "banner", sample="Team Defence", w=10, h=10, left=-100, top=-100),
       icon_button("BtnClose", "back", size=(64, 64), left=MARGIN, top=12))
