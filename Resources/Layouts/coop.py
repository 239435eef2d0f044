"""The co-operative rooms: the team dungeon's choice, room and member line-up, and the result with its reward boxes."""

from forge.ui import *
from Layouts._coop import CARD_H, choice_buttons, choice_card, entries, waiting, wide

W, H = 990, 680
BODY_H = H - 60
MAP_W, MAP_H = 600, 440
# The attack cells start low enough on the map that the name plate over a first-row figure stays inside it.
CELLS_TOP = 50
ATTACK_W, ATTACK_H = 90, 60
LINEUP_W, LINEUP_H = 96, 72


# ---- The choice of dungeon: four dungeons of a group, the front one chosen

SELECT = canvas("DungeonSelectCanvas",
                image("ImgBkg", "ui/res/dunge/shine.png", stretch=True, left=120, right=120, top=0, h=CARD_H + 40),
                canvas("DungeonGroupListCanvas",
                       row(*(choice_card(position, "icon/team/dungeon_1.png") for position in (3, 1, 0, 2)), gap=16, top=10,
                           h=CARD_H),
                       canvas("DungeonNameCanvas",
                              column(label("LabelDungeonName", "banner", sample="Golem's Hollow 1", h=40),
                                     label("NotOpen", "bad", sample="Not open yet", h=28),
                                     canvas("PowerCanvas", row(label("LabelText", "body", END, sample="Power needed:", grow=1),
                                                               icon(None, "attack", 26),
                                                               label("LabelPower", "number", START, sample="7000", w=110),
                                                               gap=6), h=32),
                                     gap=4), surface="panel", pad=8, w=440, h=130, top=CARD_H + 20, zOrder=100),
                       waiting(CARD_H + 160),
                       left=60, right=60, top=0, h=CARD_H + 280),
                icon_button("BtnLastDungeonGroup", "previous", size=(54, 80), left=0, top=CARD_H // 2 - 30),
                icon_button("BtnNextDungeonGroup", "following", size=(54, 80), right=0, top=CARD_H // 2 - 30),
                entries(), choice_buttons("Create room"),
                top=0, h=BODY_H)


# ---- The room: the dungeon's map with its attack cells, and the members' heads

def attack_cell(number):
    return canvas(f"AttackCell{number}", image("BkImg", "ui/res/teamdungeon/AttackCell.png", stretch=True, h=36, bottom=0),
                  label("LabelName", "tiny", sample="Ada", h=18, top=0),
                  canvas("ImgHero", w=ATTACK_W, h=40, bottom=10),
                  canvas("TouchArea", touch=True, w=ATTACK_W, h=ATTACK_H),
                  size=(ATTACK_W, ATTACK_H))


def member_head(number):
    return canvas(f"Player_{number}",
                  image("BkImg", "ui/res/heroteam/cell.png", stretch=True, size=(96, 96), left=0, top=0),
                  canvas("CanvasHead", custom("HeroHead", "HeroHeadNorm.xml", size=96),
                         label("LabelNum", "caption", sample="Lv 12", h=22, bottom=0),
                         image("ImgHeadSel", "ui/res/heroTower/ring.png", stretch=True),
                         touch=True, size=(96, 96), left=0, top=0),
                  canvas("CanvasBattePower",
                         column(label("LabelName", "body", START, sample="Aster Vell", h=26),
                                row(icon(None, "attack", 22), label("LabelBattlePower", "number", START, sample="12000"),
                                    gap=4, h=26), gap=2),
                         icon("ImgClose", "close", 22, top=0, right=0), surface="card", pad=4, w=170, h=64, left=104, top=16),
                  size=(280, 100))


ROOM = canvas("RoomCanvas",
              label("LabelDungeonName", "banner", sample="Golem's Hollow 1", h=40, top=0, left=0, w=MAP_W),
              canvas("MapCanvas", image("MapBkg", "icon/team/dungeon_1.png", stretch=True),
                     grid(6, *(attack_cell(number) for number in range(36)), gap=4, top=CELLS_TOP),
                     surface="inset", w=MAP_W, h=MAP_H, left=0, top=44),
              canvas("PlayerNameCanvas", label("LabelName", "caption", sample="Aster Vell"), w=150, h=24, left=0, top=0),
              canvas("HeroTeamCavas", w=10, h=10, left=0, top=0),
              canvas("PlayerCanvas", column(*(member_head(number) for number in range(4)), gap=8),
                     w=290, h=4 * 100 + 3 * 8, right=0, top=44),
              canvas("TimeCavas", label("LabelTime", "banner", sample="5s"), w=160, h=80, left=MAP_W // 2 - 80,
                     top=44 + MAP_H // 2 - 40),
              canvas("BottomCanvs", row(wide("ConsortiaInviteCanvs", "blue", sample="Invite guild (20)"),
                                        wide("FriendInviteCanvs", "blue", sample="Invite friends"),
                                        wide("BeginBattleCanvs", "red", sample="Fight"), gap=20),
                     h=64, bottom=4),
              top=0, h=BODY_H)


# ---- A member's line-up

def lineup_cell(number):
    return canvas(f"Cell{number}",
                  image("CellImg", "ui/res/heroteam/cell.png", stretch=True, w=LINEUP_W, h=50, bottom=0),
                  image("SelectImg", "ui/res/heroteam/select.png", stretch=True, w=LINEUP_W, h=50, bottom=0),
                  canvas("ImgHero", w=LINEUP_W, h=40, bottom=8),
                  canvas("TouchArea", image("ImgBack", "ui/res/heroteam/cell_d.png", stretch=True),
                         label("Label", "tiny", sample="1"), w=LINEUP_W, h=50, bottom=0),
                  size=(LINEUP_W, LINEUP_H))


LOOK = canvas("LookPlayerCanvas",
              canvas("TopCanvas", row(label("LabelName", "heading", END, sample="Aster Vell", grow=1), icon(None, "attack", 28),
                                      label("LabelBattlePower", "number", START, sample="12000", grow=1), gap=10),
                     h=44, top=0),
              canvas("HeroTeamCanvas", canvas("CellCanvas", grid(3, *(lineup_cell(number) for number in range(9)), gap=6)),
                     surface="inset", pad=12, w=3 * LINEUP_W + 2 * 6 + 24, h=3 * LINEUP_H + 2 * 6 + 24, top=70),
              canvas("BtnCanvas", row(button("BtnAddFriend", "green", ground="BkImg", sample="Add friend", w=200, h=56),
                                      button("BtnKickOut", "red", ground="BkImg", sample="Kick out", w=200, h=56), gap=30),
                     h=64, bottom=4),
              icon_button("BtnClose", "back", size=(56, 56), left=0, top=0),
              top=0, h=BODY_H)

form("TeamDungeon.xml", W, H, SELECT, ROOM, LOOK, close="BtnClose")


# ---- The result: four boxes, one the player's

def reward_box(number):
    return canvas(f"CanvasItem_{number}",
                  image("BoxCanvas", "ui/res/teamdungeon/box.png", stretch=True, left=20, right=20, top=10, bottom=40),
                  canvas("RewardCanvas", custom("CanvasItem", "ItemCanvas.xml", size=100, top=16),
                         label("LabelNum", "number", sample="x2", h=26, top=120), left=0, right=0, top=0, bottom=36),
                  label("LabelName", "body", sample="Aster Vell", h=28, bottom=4),
                  touch=True, surface="card", size=(190, 220))


layout("TeamDungeonBattleReport.xml",
       shade(),
       canvas("RewardCanvas", row(*(reward_box(number) for number in range(1, 5)), gap=24), w=4 * 190 + 3 * 24, h=240),
       label("LabelTime", "banner", sample="5s", w=200, h=50, bottom=150),
       button("ExitBtn", "red", sample="Exit", w=200, h=60, bottom=60))
