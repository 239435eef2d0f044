"""The drill yard: every kind of soldier on the tree of what unlocks what, and a kind's figures and upgrade."""

from forge import skin
from forge.ui import *
from Layouts._army import attribute_page, pop_up, soldier_cell
from Tables._roster import SOLDIERS

CELL = (170, 124)
COLUMN_LEFT = (40, 320, 600)
# Under the picture, clear of it: the kind's name, and under that what a locked kind needs in two lines of its words.
PORTRAIT = 54
NAME_TOP, NAME_HEIGHT = PORTRAIT + 9, 20
LIP = 10  # the card's darker foot, which words keep above
NEED_BAND = (NAME_TOP + NAME_HEIGHT, CELL[1] - NAME_TOP - NAME_HEIGHT - LIP)
ROW_TOP, ROW_STEP = 40, 128
ARROW = 40
# (column, row) of each kind: a kind stands to the right of the one that unlocks it.
PLACES = {"footman": (0, 0.5), "raider": (1, 0), "griffin": (2, 0), "ironclad": (1, 1),
          "archer": (0, 2.5), "sapper": (1, 2), "adept": (1, 3), "drake": (2, 3)}


def tree():
    return {key: (COLUMN_LEFT[column], ROW_TOP + row * ROW_STEP) for key, (column, row) in PLACES.items()}


def kind_canvas(soldier, place):
    left, top = place
    return soldier_cell(label("LabelName", "tiny", sample="Footman", left=6, right=6, top=NAME_TOP, h=NAME_HEIGHT),
                        name=f"Soldier_{soldier.id}", size=CELL, portrait=PORTRAIT, need_band=NEED_BAND, left=left,
                        top=top)


def arrow(soldier, places):
    if not soldier.needs:
        return None
    (x, y), (px, _) = places[soldier.key], places[soldier.needs[0]]
    return icon(f"ImageArrow_{soldier.id}", "next", ARROW, flips=True, left=(x + px + CELL[0] - ARROW) / 2, top=y + (CELL[1] - ARROW) / 2)


places = tree()
badge = canvas("CanvasTopUpgrade",
               bar("ProUpgrade", "gold", h=20, left=6, right=6, top=4),
               label("LabelTotalNum", "tiny", sample="1m20s", keeps_type=True, h=20, top=4),
               price_button("CanvasSpeed", "gold", source="gem", w=140, h=52, top=28),
               surface="slate", size=(160, 84), floating=True)

upgrade = stack(
                 paragraph("TipLabel", "bad", CENTRE, CENTRE, left=0, right=0, top=0, bottom=0),
                 price_button("UpgradeBtn", "green", w=200, right=0, top=8),
                 canvas("CanvasTopUpgrade", bar("ProUpgrade", "gold", h=22, left=0, w=200, top=4),
                        label("LabelTotalNum", "body", START, sample="1m20s", keeps_type=True, left=210, right=0, top=0, h=30),
                        price_button("CanvasSpeed", "gold", source="gem", w=180, left=0, top=36, h=56), left=0, right=0, top=0, bottom=0),
                 top=192, h=96, left=0, right=0)

form("Training.xml", 940, 660,
     canvas("CanvasMain",
            label("LabelTip", "body", START, left=0, right=0, top=0, h=30),
            canvas("CanvasSoldier", [kind_canvas(soldier, places[soldier.key]) for soldier in SOLDIERS.values()],
                   [arrow(soldier, places) for soldier in SOLDIERS.values()]),
            badge),
     attribute_page(right_extra=(upgrade,), gains=True),
     image("BackImg", "back", flips=True, size=56, touch=True, left=0, bottom=0),
     pop_up())
