"""The drill yard: every kind of soldier on the tree of what unlocks what, and a kind's figures and upgrade."""

from forge import skin
from forge.ui import *
from Layouts._army import attribute_page, pop_up, soldier_cell
from Tables._roster import SOLDIERS

CELL = (112, 150)
COLUMN_LEFT = (10, 290, 570)
ROW_TOP = 44
ROW_STEP = (152, 152, 152)


def depth(soldier):
    return 0 if not soldier.needs else 1 + depth(SOLDIERS[soldier.needs[0]])


def tree():
    """Each column holds one depth of the tree, children below their parent's row."""
    places, rows = {}, [0, 0, 0]
    for soldier in SOLDIERS.values():
        level = depth(soldier)
        places[soldier.key] = (COLUMN_LEFT[level] + 130 * (rows[level] % 2), ROW_TOP + 76 * rows[level])
        rows[level] += 1
    return places


def kind_canvas(soldier, place):
    left, top = place
    return soldier_cell(label("LabelName", "tiny", sample="Footman", left=4, right=4, bottom=8, h=22),
                        name=f"Soldier_{soldier.id}", size=CELL, left=left, top=top)


def arrow(soldier, places):
    if not soldier.needs:
        return None
    (x, y), (px, py) = places[soldier.key], places[soldier.needs[0]]
    return icon(f"ImageArrow_{soldier.id}", "next", 36, left=(x + px + CELL[0]) / 2 - 18, top=(y + py + CELL[1]) / 2 - 18)


places = tree()
badge = canvas("CanvasTopUpgrade",
               bar("ProUpgrade", "gold", h=20, left=6, right=6, top=4),
               label("LabelTotalNum", "tiny", sample="1m20s", h=20, top=4),
               price_button("CanvasSpeed", "gold", source="gem", w=140, h=52, top=28),
               surface="slate", size=(160, 84), floating=True)

upgrade = stack(
                 paragraph("TipLabel", "bad", CENTRE, CENTRE, left=0, right=0, top=0, bottom=0),
                 price_button("UpgradeBtn", "green", w=200, right=0, top=8),
                 canvas("CanvasTopUpgrade", bar("ProUpgrade", "gold", h=22, left=0, w=200, top=4),
                        label("LabelTotalNum", "body", START, sample="1m20s", left=210, right=0, top=0, h=30),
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
