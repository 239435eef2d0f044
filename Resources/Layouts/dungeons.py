"""The campaign map, its chapters' maps, and the choice of heroes for a sweep."""

import math
import random

from forge import E, Svg, file, picture
from forge.draw import (BLUE, EARTH, GOLD, GRASS, INK, PARCHMENT, SLATE, STONE, TIMBER, WHITE, box, dark, disc, flat,
                        glow, graded, light, polygon, solid, star, stroke)
from forge import icons
from forge.icons import small
from forge.ui import *

glyph = icons.art
from Tables.dungeons import CHAPTERS, DUNGEONS
from Art._country import peak as _peak, pine as _pine, tree as _tree

MAP_W, MAP_H = 1500, 420
NODE_W, NODE_H, NODE_PIN = 150, 200, 86   # a node's pin lies 75 points in and NODE_PIN up from its foot
LOCK_W, LOCK_H, LOCK_PIN = 90, 160, 75
# A flag's picture has its pole in the middle, so that the pole's foot stands on the pin, which the road passes
# through, however a reading direction turns the node; the foot lies FLAG_FOOT above the picture's lower edge.
FLAG_W, FLAG_H, FLAG_FOOT = 136, 124, 14
DOT = 14

# ---- Pictures

ASH, FROST, CINDER = "#8C8178", "#DCE9F2", "#D8572A"
LANDS = {1: (GRASS, "#4E8A35", "#3F7FB8"), 2: (FROST, "#9FB7C9", "#6FA2C8"), 3: ("#9A8576", "#6B5A4E", CINDER)}


def banner(colour, elite, greyed=False):
    """A campaign flag on its pole: red for a plain dungeon, purple with a skull for an elite one."""
    cloth = "#7D7468" if greyed else colour
    pole = solid(box(22, 14, 8, 96, 3), TIMBER, 2, 2)
    flag = solid(polygon(30, 18, 92, 26, 78, 44, 94, 62, 30, 66), cloth, 4, 3)
    mark = small(glyph("skull" if elite else "sword"), 58, 42, 0.3)
    base = solid(disc(26, 110, 22, 9), STONE, 2, 2)
    body = flat(disc(30, 114, 30, 10), INK, 0.3) + base + pole + flag + mark
    return Svg(FLAG_W, FLAG_H, f'<g transform="translate({FLAG_W // 2 - 26} 0)">{body}</g>')


picture("ui/res/dunge/dunge_flag.png", banner("#C2503A", False))
picture("ui/res/dunge/dunge_elite_flag.png", banner("#8A4FC8", True))
picture("ui/res/dunge/dunge_flag2.png", banner("#C2503A", False, greyed=True))
picture("ui/res/dunge/dunge_elite_flag2.png", banner("#8A4FC8", True, greyed=True))
picture("ui/res/dunge/unlock_path.png", Svg(24, 24, solid(disc(12, 12, 9), GOLD, 2, 2)))
picture("ui/res/dunge/lock_path.png", Svg(24, 24, flat(disc(12, 12, 8), INK, 0.45)))
picture("ui/res/dunge/shine.png", Svg(160, 80, glow(80, 40, 76, GOLD, 0.75, 34)))
picture("ui/res/dunge/lock_elite.png", Svg(64, 64, solid(disc(32, 32, 28), "#8A4FC8", 3, 3) + small(glyph("lock"), 32, 32, 0.42)))
picture("ui/res/dunge/difficulty.png", Svg(64, 64, solid(star(32, 32, 28), "#8A4FC8", 3, 3)))
picture("ui/res/dunge/nopass.png", Svg(64, 64, small(glyph("forbidden"), 32, 32, 0.6)))


def door(stone, colour, closed):
    """A chapter's gate: timber for the first chapter, stone for the harder ones."""
    frame = solid(box(14, 20, 172, 200, 20), STONE if stone else TIMBER, 6, 4)
    leaf = solid(box(34, 46, 132, 174, 60 if stone else 12), "#6A6A72" if closed else colour, 5, 3)
    bands = "".join(solid(box(34, y, 132, 10), dark(TIMBER), 2, 2) for y in (80, 150)) if not stone else ""
    ring = solid(disc(100, 136, 10), GOLD, 2, 2)
    lock = small(glyph("lock"), 100, 120, 0.55) if closed else ""
    return Svg(200, 230, flat(disc(100, 222, 96, 8), INK, 0.3) + frame + leaf + bands + ring + lock)


# An open chapter shows its own little scene (its "Icon"); a closed one its gate.
picture("icon/dunge/0.png", door(False, STONE, True))
picture("icon/dunge/0_0.png", door(True, STONE, True))
picture("icon/dunge/000.png", door(True, CINDER, True))


# ---- Chapter maps: where each dungeon stands, and the paths between them

def places(chapter):
    dungeons = [d for d in DUNGEONS if d.chapter == chapter]
    return [(d.id, 120 + i * 180, 150 + (110 if i % 2 else 0) + 30 * math.sin(i + chapter)) for i, d in enumerate(dungeons)]


def path_points(a, b, count=6):
    (_, x0, y0), (_, x1, y1) = a, b
    bend = 40 if (x0 + y0) % 2 else -40
    points = []
    for i in range(1, count + 1):
        t = i / (count + 1)
        x, y = x0 + (x1 - x0) * t, y0 + (y1 - y0) * t + bend * math.sin(math.pi * t)
        points.append((round(x - DOT / 2), round(y - DOT / 2)))  # a dot is placed by its lower-left corner
    return points


def _road(nodes):
    """The track between the dungeons, which the path's dots follow."""
    points = [(x, MAP_H - y) for _, x, y in nodes]
    track = ""
    for (_, x0, y0), (_, x1, y1) in zip(nodes, nodes[1:]):
        bend = 40 if (x0 + y0) % 2 else -40
        steps = [(x0 + (x1 - x0) * t / 12, y0 + (y1 - y0) * t / 12 + bend * math.sin(math.pi * t / 12)) for t in range(13)]
        track += "M" + " L".join(f"{x:.0f} {MAP_H - y:.0f}" for x, y in steps) + " "
    return stroke(track, dark(EARTH, 0.2), 30, 0.55) + stroke(track, EARTH, 22, 0.9) + stroke(track, light(EARTH, 0.3), 6, 0.5), points


def land(chapter):
    """A map of the chapter's country, drawn with y going down; the game places nodes with y going up. Woods,
    mountains and a river in the house style, kept clear of the dungeons and of the road between them."""
    ground, shade, water = LANDS[chapter]
    dice = random.Random(chapter)
    frame = box(0, 0, MAP_W, MAP_H, 24)
    markup = graded(frame, light(ground, 0.15), ground)
    for _ in range(14):  # meadows and hollows
        x, y = dice.uniform(0, MAP_W), dice.uniform(0, MAP_H)
        markup += flat(disc(x, y, dice.uniform(80, 180), dice.uniform(40, 80)), light(ground, 0.2) if dice.random() < 0.5 else shade, 0.18)
    river = " ".join(f"{'M' if i == 0 else 'L'}{x} {y:.0f}" for i, (x, y) in
                     enumerate((x, 40 + 0.55 * x + 40 * math.sin(x / 140)) for x in range(0, MAP_W + 1, 30)))
    banks = "#E3CF9B" if chapter != 3 else "#5A4A40"
    markup += stroke(river, banks, 40, 0.9) + stroke(river, water, 28) + stroke(river, light(water, 0.45), 8, 0.7)
    road, stops = _road(places(chapter))
    markup += road
    trail = [stop for stop in stops]
    for _, x0, y0 in path_dots(chapter):
        trail.append((x0, MAP_H - y0))

    def clear(x, y, room):
        return all((x - px) ** 2 + (y - py) ** 2 > room ** 2 for px, py in stops) and \
            all((x - px) ** 2 + (y - py) ** 2 > (room * 0.45) ** 2 for px, py in trail)

    things = []
    for _ in range(26):  # clumps of woods, hills or crags
        cx, cy = dice.uniform(40, MAP_W - 40), dice.uniform(50, MAP_H - 30)
        for _ in range(dice.randint(3, 7)):
            x, y = cx + dice.uniform(-70, 70), cy + dice.uniform(-35, 35)
            size = dice.uniform(16, 26)
            if not (30 < x < MAP_W - 30 and 40 < y < MAP_H - 20) or not clear(x, y, 70 + size):
                continue
            if chapter == 1:
                thing = _tree(x, y, size, shade) if dice.random() < 0.7 else _pine(x, y, size, dark(shade, 0.15))
            elif chapter == 2:
                thing = _pine(x, y, size, "#4F7A6A", snow=True) if dice.random() < 0.6 else _peak(x, y, size * 1.6, light(STONE, 0.1), WHITE)
            else:
                thing = _peak(x, y, size * 1.5, shade, CINDER) if dice.random() < 0.6 else _pine(x, y, size * 0.8, "#4A3C34")
            things.append((y, thing))
    markup += "".join(thing for _, thing in sorted(things, key=lambda entry: entry[0]))
    return markup + stroke(box(3, 3, MAP_W - 6, MAP_H - 6, 22), dark(EARTH), 6)


def path_dots(chapter):
    nodes = places(chapter)
    return [(a[0], px + DOT / 2, py + DOT / 2) for a, b in zip(nodes, nodes[1:]) for px, py in path_points(a, b)]


for chapter in range(1, len(CHAPTERS) + 1):
    picture(f"ui/res/dunge/map_{chapter}.png", Svg(MAP_W, MAP_H, land(chapter)))
    nodes = places(chapter)
    map_file = E("DungenMap",
                 E("Nodes", [E("Node", ID=i, X=round(x), Y=round(y)) for i, x, y in nodes]),
                 E("Paths", [E("Path", [E("Point", XX=px, YY=py) for px, py in path_points(a, b)], Id0=a[0], Id1=b[0])
                             for a, b in zip(nodes, nodes[1:])]))
    for folder in (LEFT_TO_RIGHT_FOLDER, RIGHT_TO_LEFT_FOLDER):
        file(f"{folder}dungen_{chapter}.xml", map_file)


# ---- The campaign screen

def attempts():
    return canvas("CanvasTop", row(
        icon(None, "flag", 34), label("LabelNum", "heading", START, sample="15", w=50),
        icon(None, "hourglass", 30), label("LabelTime", "body", START, sample="00:03:59"),
        icon("ImgAdd", "plus", 40, touch=True),
        canvas("StarCanvas", row(icon(None, "star", 32), label("LabelNum", "heading", START, sample="72"), gap=4), w=120),
        gap=8, left=12, right=12), surface="inset", touch=True, h=56, w=560, left=0)


CHAPTER_CELL = template("", canvas("CanvasItem",
    canvas("WoodDoor", image("ImgBkg", "icon/dunge/1.png"), left=14, right=14, top=14, h=200),
    canvas("StoneDoor", image("ImgBkg", "icon/dunge/2.png"), left=14, right=14, top=14, h=200),
    label("LabelName", "heading", sample="The Greenmarch", left=8, right=8, h=36, bottom=58),
    label("NotOpen", "bad", sample="Not open yet", left=8, right=8, h=30, bottom=18),
    canvas("BattleNumCanvas", row(icon(None, "sword", 28), label("LabelNum", "heading", START, sample="3/8"), gap=4, w=110),
           h=34, bottom=14),
    canvas("EliteNumCanvas", row(icon(None, "skull", 28), label("LabelNum", "heading", START, sample="3/8"), gap=4, w=110),
           h=34, bottom=14),
    surface="slate", touch=True, left=10, right=10, top=6, bottom=6), w=300)

LIST_PAGE = canvas("CanvasMain", column(
    attempts(),
    row(label("LabelDungen", "heading", END, sample="Normal"), label("LabelDungenNum", "heading", START, sample="(3/24)"), gap=8, h=34),
    # A tab holds one chapter: its card stands in the middle of the page rather than at one end of an empty one.
    listbox("ListBoxDungen", CHAPTER_CELL, horizontal=True, w=300),
    canvas("CanvasTip", label("LabelTip", "small", START, sample="Win a dungeon to open the next."),
           label("LabelTipTag", "small", END, w=200, right=0), h=30),
    gap=8), top=64)

# A dungeon's stars stand right under its flag's foot, where the road leaves it, so that they read as that flag's.
STARS_H = 36
STARS = canvas("CanvasStar", row(*(icon(f"ImgStar_{i}", "star", 34) for i in (1, 2, 3)), gap=0, w=110), h=STARS_H,
               bottom=NODE_PIN - FLAG_FOOT - STARS_H + 2)
NODE = canvas("CanvasItemNode",
              image("ImageDungeShine", "ui/res/dunge/shine.png", stretch=True, w=140, h=60, bottom=NODE_PIN - 40),
              image("ImageDungeFlag", "ui/res/dunge/dunge_flag.png", w=FLAG_W, h=FLAG_H, bottom=NODE_PIN - FLAG_FOOT),
              icon("ImageDifficulty", "ui/res/dunge/difficulty.png", 34, top=4, right=8),
              icon("ImageNoPass", "ui/res/dunge/nopass.png", 34, top=4, left=8),
              STARS, size=(NODE_W, NODE_H), left=0, top=0)
LOCKED = canvas("CanvasItemNodeLock",
                image("ImageDungeFlag", "ui/res/dunge/dunge_flag2.png", w=FLAG_W * 90 // FLAG_H, h=90,
                      bottom=LOCK_PIN - FLAG_FOOT * 90 // FLAG_H),
                icon("ImageDungeLock", "lock", 40, bottom=LOCK_PIN - 12, right=-16),
                icon("ImageDungeLock2", "ui/res/dunge/lock_elite.png", 40, bottom=LOCK_PIN - 12, right=-16),
                icon("ImageDifficulty", "ui/res/dunge/difficulty.png", 30, top=0, left=0),
                size=(LOCK_W, LOCK_H), left=0, top=0)


def reward(name, source, w=126):
    return price_tag(name, amount="LabelNum", source=source, w=w)


BOTTOM = canvas("ButtomCanvas", row(
    # The chosen dungeon's name over what it pays; the last chapter pays "125,000" of gold and of crystal, and an
    # elite sweep costs twice that.
    column(label("LabelName", "body", START, sample="Wolfden Stockade", h=26),
           row(reward("MoneyCanvas", "gold", w=136), reward("CrystalCanvas", "crystal", w=136),
               reward("CashCanvas", "honour"), reward("HeroClipCanvas", "ui/res/hero_clip.png"), gap=6, h=36),
           gap=4, w=544), space(),
    button("CanvasAttack", "red", w=160),
    price_button("CanvasClean", caption="Label", sample="Sweep", w=170, cost_w=150),
    gap=6, left=12, right=12), surface="inset", h=92, bottom=0)

SUB_PAGE = canvas("CanvasSub",
                  NODE, LOCKED,
                  # The ground turns with the dungeons and the paths, which a right-to-left language places from the right.
                  canvas("MapBkgCanvas", image("Img", "ui/res/dunge/map_1.png", stretch=True, flips=True),
                         size=(MAP_W, MAP_H), left=0, top=0),
                  image("ImageLineNode", "ui/res/dunge/unlock_path.png", stretch=True, size=DOT, left=0, top=0),
                  listbox("ListBoxSub", template("", w=MAP_W), horizontal=True, h=MAP_H, top=62),
                  # Over the map's edges while more of it lies beyond them; a tap slides the map that way.
                  icon("ImgMoreLeft", "previous", 48, touch=True, left=4, top=62 + MAP_H // 2 - 24),
                  icon("ImgMoreRight", "following", 48, touch=True, right=4, top=62 + MAP_H // 2 - 24),
                  # Where the chosen dungeon's rewards stand, while none is chosen.
                  label("LabelPick", "body", CENTRE, sample="Tap a flag to see what it pays, then attack.", h=92,
                        bottom=0),
                  BOTTOM)

form("DungenMain.xml", 980, 700,
     row(*(tab(f"CanvasTab_{i}", sample="Normal", w=170) for i in (1, 2, 3)), gap=8, h=54, top=0, w=530),
     stack(LIST_PAGE, SUB_PAGE),
     icon("BackImg", "back", 54, touch=True, flips=True, top=0, left=0))


# ---- The sweep's heroes

# The hero filter's faces: all heroes, awakened ones, then by quality.
for kind, (mark, colour) in enumerate((("hero", SLATE), ("crown", GOLD), ("hero", "#8A4FC8"), ("hero", BLUE), ("hero", GRASS))):
    face = solid(box(3, 3, 144, 48, 14), colour, 4, 3) + small(glyph(mark), 75, 27, 0.42)
    picture(f"ui/res/herotag/herotag_{kind}.png", Svg(150, 54, face))

def chosen_slot(name, width):
    # Under the head, the level of the hero's talent with the talent's icon beside it, so that the figure reads as
    # that talent's level.
    talent = row(icon("TalentIconImg", "star", 22), label("SkillLvl", "tiny", START, sample="3/5", w=44), gap=4,
                 h=22, bottom=0)
    return canvas(name, image("BkImg", WELL_PICTURE, stretch=True),
                  custom("HeroHead", "HeroHeadNorm.xml", size=width - 4, top=0),
                  talent,
                  touch=True, size=(width, width * 128 // 104))


# The chosen heroes, in rows of two places; `width` of a place.
def chosen_list(width=104, arrows=True):
    pair = row(chosen_slot("HeroCanvs_1", width), chosen_slot("HeroCanvs_2", width), gap=8)
    return listbox("SelectedListBox", template("", pair, w=2 * width + 16), horizontal=True, grow=3, arrows=arrows)


# The heroes to choose from, and the filter of their kinds below them.
def hero_pool():
    return (canvas("CanvsBottom", listbox("HeroListBox", template("", canvas("HeroCanvs",
                custom("HeroHead", "HeroHeadNorm.xml", size=110),
                icon("selectedImg", "tick", 44, top=0, right=0),
                touch=True, size=(116, 116)), w=126), horizontal=True, top=6, bottom=6), surface="inset", pad=8),
            canvas("FilterCanvs", canvas("FilterBtn", image("BkgImg", "ui/res/herotag/herotag_0.png", stretch=True), touch=True,
                                         size=(150, 54), right=0), h=56))


WELL_PICTURE = "ui/skin/slot.png"

form("SweepSetting.xml", 900, 640,
     canvas("CanvsMain", canvas("CanvasPage", column(
         canvas("CanvsTop", row(
             # The six places that a sweep takes stand in sight at once, whole; the rest stay empty, with no arrow to
             # them.
             chosen_list(width=84, arrows=False),
             canvas("CanvasRight", column(
                 label("NumLabel", "heading", sample="(3/6)", h=36),
                 paragraph("DesLabel", "small", CENTRE, sample="Choose the heroes that go on the sweep."),
                 button("CanvasStart", "green", sample="Sweep", w=180, h=62),
                 gap=6), w=250), gap=12), surface="inset", pad=10, h=206),
         *hero_pool(),
         gap=10), top=60)),
     icon("BackImg", "back", 54, touch=True, flips=True, top=0, left=0))
