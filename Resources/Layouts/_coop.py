"""What the choice views of the two co-operative screens share: the wide buttons, the carousel's cards, the waiting
players and the entries' swords and bars."""

from forge.ui import *

CARD_W, CARD_H = 180, 170


def wide(name, colour, sample="Create room", **place):
    return button(name, colour, ground="BkImg", sample=sample, **{"w": 190, "h": 56, **place})


def choice_card(position, picture):
    return canvas(f"Dungeon_{position}", image("Img", picture, stretch=True, left=8, right=8, top=8, bottom=8),
                  image("SelImg", "ui/res/heroTower/ring.png", stretch=True), touch=True, surface="card",
                  size=(CARD_W, CARD_H))


def waiting_person(number):
    return canvas(f"Person{number}", image("BkImg", "ui/res/heroteam/cell.png", stretch=True),
                  icon("PersonImg", "player", 34), size=(44, 44))


def entries_count():
    return canvas("CountCanvs", row(*(stack(bar(f"CountProgress{number}", "red", h=14),
                                            icon(f"LightSwordImg{number}", "attack", 24), w=40) for number in range(1, 9)),
                                    icon("ImgAdd", "plus", 32, touch=True), gap=4), w=420, h=34)


def waiting(top):
    return canvas("WaitingCanvas",
                  column(label("LabelWaiting", "heading", sample="Waiting for players...", h=32),
                         canvas("PersonCanvas", row(*(waiting_person(number) for number in range(4)), gap=10), h=48),
                         gap=4), surface="panel", pad=8, w=300, h=110, top=top)


def entries():
    return canvas("EntriesCanvas", row(label("LabelTitle", "body", END, sample="Entries:", w=110),
                                       label("LabelDungeonCount", "number", sample="3", w=40), entries_count(),
                                       label("LabelTime", "number", START, sample="01:59:59", w=110), gap=8),
                  h=40, bottom=76)


def choice_buttons(teams_sample):
    return canvas("BottomCanvs", row(wide("HeroTeamCanvs", "blue", sample=teams_sample), wide("JionCanvs", "gold"),
                                     wide("CreateCanvs", "green"), wide("CancelJionCanvs", "red"), gap=20),
                  h=64, bottom=4)
