"""The torch war: its screen of five views, the HUD of a torch battle, and the popup of its reward; the torch, the
trail that a runner follows, and the outcome of a battle."""

from forge import Svg, picture
from forge.draw import (EARTH, GOLD, GREY, INK, ORANGE, RED, STONE, TIMBER, YELLOW, box, dark, disc, flat, glow,
                        ground_shadow, light, polygon, solid, stroke)
from forge import icons
from forge.icons import small
from forge.ui import *
from Layouts._hud import MARGIN, plaque

# ---- The pictures


def torch(lit=True):
    """A timber torch with an iron band; lit, a flame with its glow, else a wisp of smoke."""
    handle = solid(polygon(44, 92, 56, 92, 60, 44, 40, 44), TIMBER)
    band = solid(box(36, 38, 28, 10, 3), STONE)
    cup = solid(polygon(32, 38, 68, 38, 62, 28, 38, 28), dark(STONE, 0.2))
    if lit:
        fire = glow(50, 18, 30, YELLOW, 0.55) + small(icons.art("flame", ORANGE), 50, 14, 0.42)
    else:
        fire = stroke("M50 26Q42 18 50 10Q58 2 50 -4", GREY, 4, 0.8)
    return ground_shadow(50, 94, 18) + handle + band + cup + fire


def trail(width, height):
    """The road that a runner takes: packed earth with stones along it, and the guild's camp at its end."""
    road = solid(box(2, height * 0.3, width - 4, height * 0.5, height * 0.25), EARTH, 3, 2)
    stones = "".join(flat(disc(x, height * 0.55, height * 0.07), light(STONE, 0.1)) for x in range(18, width - 18, 28))
    return Svg(width, height, road + stones, (0, 0, width, height))


def camp_flag():
    pole = solid(box(46, 14, 8, 80, 3), TIMBER)
    cloth = solid(polygon(54, 16, 92, 26, 54, 42), RED)
    return Svg(96, 96, ground_shadow(50, 94, 20) + pole + cloth + small(torch(), 30, 62, 0.5), (0, 0, 100, 100))


def outcome(won):
    """A battle's outcome: the torch held high in a laurel, or a doused torch on a grey seal."""
    seal = solid(disc(50, 52, 44), GOLD if won else GREY)
    wreath = small(icons.art("laurel"), 50, 56, 0.9) if won else ""
    return Svg(220, 220, seal + wreath + small(torch(won), 50, 46, 0.6), (0, 0, 100, 100))


TORCH = "ui/res/flame/torch.png"
picture(TORCH, Svg(96, 96, torch(), (0, -6, 100, 106)))
picture("ui/res/flame/trail.png", trail(480, 40))
picture("ui/res/flame/camp.png", camp_flag())
picture("ui/res/flame/victory.png", outcome(True))
picture("ui/res/flame/defeat.png", outcome(False))
picture("ui/res/flame/result.png", Svg(120, 120, solid(disc(50, 50, 44), ORANGE) + small(torch(), 50, 50, 0.7),
                                       (0, 0, 100, 100)))


# ---- The war's screen


def time_bar(name, inset=0, **place):
    """A runner's way: the trail, the bar of time passed over it, the hero's picture on it and the time left."""
    return canvas(name,
                  image(None, "ui/res/flame/trail.png", stretch=True, left=inset, right=inset + 24, h=28, bottom=inset + 2),
                  bar("TimePro", "gold", h=18, left=inset, right=inset + 24, bottom=inset + 7),
                  image(None, "ui/res/flame/camp.png", size=34, right=inset, bottom=inset),
                  image("HeroImage", None, size=40, left=inset, top=inset),
                  label("TimeLabel", "number", END, sample="8m20s", keeps_type=True, w=110, h=26, right=inset + 30, top=inset),
                  **place)


# Tall tabs, each with its emblem over a caption line that the screen lowers on the chosen one.
TAB_H = 110
TABS = row(*(tab(f"CanvasTab_{number}", icon(None, source, 40, top=6), sample=sample, caption_height=36, Tag=number,
                 w=190, h=TAB_H)
             for number, source, sample in ((1, "attack", "The war"), (2, TORCH, "Grab torches"),
                                            (3, "shield", "Defend torches"))),
           gap=8, w=586, h=TAB_H, left=0, top=0)

GRAB_ROW = template("", canvas("ItemCanvs", row(
    label("TopLabel", "number", sample="1", w=56),
    label("Name", "body", START, sample="?????", grow=1),
    canvas("NumCanvas", row(icon(None, "friends", 28), label("LabelNum", "number", START, sample="6"), gap=4), w=100),
    canvas("NumCanvas1", row(icon(None, TORCH, 30), label("LabelNum", "number", START, sample="75%"), gap=4), w=110),
    button("GrabCanvs", "red", caption="TxtLabel", sample="Grab", w=140, h=48),
    gap=8, left=10, right=10), surface="card", bottom=4), h=58)

DEFEND_ROW = template("", canvas("ItemCanvs", row(
    icon("MarkImg", None, 56),
    label("Name", "body", START, sample="Crimson Tide", w=170),
    time_bar("TimeCanvas", grow=1, h=70),
    button("DefendCanvs", "blue", caption="TxtLabel", sample="Intercept", w=140, h=48),
    gap=10, left=10, right=10), surface="card", bottom=4), h=84)

PAGES = canvas("PageCanvs", row(page_step("FristCanvs"), page_step("PreCanvs"),
                                canvas("CanvasPage", editbox("EditPage", w=90, h=44, left=0),
                                       icon("ImgPageSearch", "search", 40, touch=True, right=0), w=150, h=48),
                                page_step("NextCanvs"), page_step("LastCanvs"),
                                gap=10, w=480), h=52)

MAIN = canvas("MainCanvas", column(
    canvas("SelfInfoCanvs", row(
        canvas("ConsortiaInfoCanvs", row(
            icon("MarkImg", None, 60),
            label("NameLabel", "heading", START, sample="Ember Wardens", grow=1),
            label("RankLabel", "banner", sample="3", w=60),
            canvas("NumCanvas", row(icon(None, TORCH, 34), label("NumLabel", "number", START, sample="12/30"), gap=4), w=130),
            gap=10), grow=1),
        button("SwitchCanvs", "slate", caption="TxtLabel", sample="With torches", w=180, h=52),
        icon_button("ReflashCanvs", "refresh", size=(64, 56)),
        gap=12, left=10, right=10), surface="panel", h=76),
    backed("inset", stack(listbox("DefendListBox", DEFEND_ROW), listbox("GrabListBox", GRAB_ROW)), pad=6, grow=1),
    PAGES, gap=8), top=TAB_H + 10)

HERO_CELL = template("", canvas("HeroCanvs", custom("HeadCanvs", "HeroHeadNorm.xml", size=96),
                                image("SelectImg", "ui/res/heroTower/ring.png", size=104), touch=True, size=(104, 104)), w=112)

INFO = canvas("InfoCanvas",
              canvas("CanvasLeft", column(
                  icon("ImgFlag", "ui/res/main/attack.png", 64),
                  label("NumLabel", "banner", sample="10"),
                  label("TimeLabel", "number", sample="9m59s", keeps_type=True, h=30),
                  button("CanvasBegin", "red", sample="Grab", w=200, h=60),
                  gap=6, top=10, bottom=10), surface="panel", w=250, left=0, top=0, bottom=186),
              canvas("GrabCanvas", listbox("GrabHeroListBox", template("", time_bar("ItemCanvs", inset=10, surface="card", bottom=4),
                                                                    h=84)),
                     paragraph("LabelEmpty", "body", CENTRE, CENTRE,
                               sample="None of your heroes is on the way home from this guild's camp.", left=30, right=30,
                               top=0, bottom=0),
                     surface="inset", pad=6, left=262, right=0, top=0, bottom=186),
              canvas("DefendCanvas", row(
                  column(custom("HeroCanvsLeft", "HeroHeadNorm.xml", size=130), gap=4, w=170),
                  icon(None, "attack", 80),
                  canvas("HeroCanvsRight", column(
                      custom("HeadCanvs", "HeroHeadNorm.xml", size=130),
                      label("ConsortiaNameLabel", "heading", sample="Crimson Tide", h=30),
                      label("UserNameLabel", "body", sample="Vask Redmane", h=28), gap=4), w=240),
                  gap=30, w=550), surface="inset", left=262, right=0, top=0, bottom=186),
              label("LabelTip", "body", START, sample="Choose a hero to send.", h=30, left=4, right=4, bottom=146),
              canvas("ListBoxCanvs",
                     listbox("HeroListBox", HERO_CELL, horizontal=True, left=6, right=6, top=4, bottom=4),
                     label("LabelTip", "body", sample="No free hero of level 20 or more.", left=20, right=20),
                     surface="inset", h=136, left=0, right=0, bottom=0),
              top=TAB_H + 10)


def reward(name, source, **place):
    return canvas(name, row(icon(None, source, 40), label("Label", "number", START, sample="240"), gap=6), w=150, h=44,
                  **place)


def item(number):
    return canvas(f"CanvsItem_{number}",
                  label("LabelTag", "heading", START, sample="Grab torches", h=30, top=0, left=0, right=0),
                  paragraph("LabelContent", "small", sample="Send a hero to another guild's camp.", top=32, bottom=0,
                            left=0, right=0),
                  h=78)


BASE = canvas("BaseInfoCanvas",
              canvas("CanvasLeft", column(
                  icon("MarkImg", None, 72),
                  label("Name", "heading", sample="Ember Wardens", h=34),
                  canvas("CanvasItem_1", row(icon(None, TORCH, 40), label("LabelNum", "banner", START, sample="12/30"),
                                             gap=8, w=180), h=60),
                  canvas("CanvasItem_2", row(icon(None, "trophy", 40), label("LabelNum", "banner", START, sample="3"),
                                             gap=8, w=180), h=60),
                  gap=6, top=10, bottom=10), surface="panel", w=290, left=0, top=0, bottom=176),
              canvas("CanvasRight", column(item(1), item(2), item(3), gap=6, left=16, right=16, top=10, bottom=10),
                     surface="inset", left=302, right=0, top=0, bottom=176),
              canvas("ButtomCanvas",
                     label("LabelTitle", "heading", START, sample="Rewards", h=34, left=20, right=240, top=10),
                     label("LabelTimeTag", "body", START, sample="Ends in:", w=220, h=32, left=20, top=52),
                     label("LabelTime", "number", START, sample="00:45:10", w=200, h=32, left=250, top=52),
                     canvas("CanvasReward", row(reward("HonorCanvas", "ui/res/main/main_honor.png"),
                                                reward("HeroClipCanvas", "ui/res/hero_clip.png"), gap=12, w=312, left=0),
                            reward("CashCanvas", "ui/res/cash.png", right=0),
                            w=474, h=48, left=20, bottom=14),
                     button("CanvasOK", "green", sample="Claim", w=200, h=62, right=20, bottom=24),
                     surface="panel", h=164, left=0, right=0, bottom=0),
              top=TAB_H + 10)

form("Flame.xml", 980, 660, TABS, icon("BackImg", "back", 52, touch=True, right=0, top=0), MAIN, INFO, BASE)


# ---- The torch battle's HUD

layout("FlameBattle.xml",
       image("ImgBkg", "ui/res/shade.png", stretch=True, left=0, right=0, top=0, bottom=0),
       canvas("CanvasTop",
              canvas("CanvasTime", skinned(None, plaque, h=64, top=0),
                     label("LabelTime", "number", font_size=30, sample="2m59s", h=44, top=10),
                     label("LabelTime_1", "number", font_size=72, sample="3", size=(120, 90), top=70),
                     size=(240, 160), top=0),
              size=(260, 170), top=MARGIN),
       button("CanvasExit", "red", sample="Exit", size=(160, 56), right=MARGIN, top=MARGIN),
       canvas("CanvasWinFlag",
              canvas("CanvasCenter",
                     image("ImageWinBkg", "ui/res/flame/defeat.png", size=220, top=0),
                     canvas("CanvasPlay", image(None, "ui/res/flame/victory.png", size=220), size=(240, 240), top=0),
                     canvas("CanvasResult", row(image("ImageResult", "ui/res/flame/result.png", size=70),
                                                label("LabelResult", "banner", START, sample="+ 1", w=90), gap=10,
                                                w=170, h=72), size=(180, 76), top=250),
                     size=(300, 330), top=0),
              button("CanvasReportExit", "green", sample="Exit", size=(200, 60), bottom=0),
              surface="window", size=(420, 480)))


# ---- The reward

form("FlameReward.xml", 560, 340,
     canvas("CanvasMain",
            row(reward("HonorCanvas", "ui/res/main/main_honor.png"), reward("HeroClipCanvas", "ui/res/hero_clip.png"),
                gap=24, w=324, h=60, top=50),
            reward("CashCanvas", "ui/res/cash.png", top=120),
            button("SubMitCanvas", "green", sample="OK", size=(200, 60), bottom=30)),
     close=None)
