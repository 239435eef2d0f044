"""The cells that many screens place: portraits of heroes and soldiers, and items in a bag, a shop or a reward."""

from forge import Svg, picture, skin
from forge.draw import CREAM, GOLD, INK, box, disc, flat, solid, stroke
from forge.icons import emit
from forge.ui import *

WELL = picture("ui/skin/slot.png", skin.slot())
CHOSEN = picture("ui/skin/chosen_cell.png", Svg(100, 100, stroke(box(4, 4, 92, 92, 12), GOLD, 7) + stroke(box(4, 4, 92, 92, 12), CREAM, 3)))
INSIDE = dict(left=8, right=8, top=8, bottom=8)
# A dark band under a hero's name, so that the name's colour reads on every quality's frame.
NAME_PLATES = {big: picture(f"ui/skin/name_plate_{'big' if big else 'small'}.png",
                            Svg(width, height, flat(box(0, 0, width, height, height * 0.4), INK, 0.72)))
               for big, width, height in ((True, 156, 27), (False, 88, 22))}


def portrait(name, big=False, is_hero=True):
    corner = 40 if big else 32
    stars = canvas("StarCanvs", image("StarImg", "star", h=corner, top=0), label("StarLabel", "tiny", sample="3", h=corner, top=1),
                   image("AwakeImg", top=corner - 4), w=corner, h=2 * corner - 4, left=0, top=0)
    if big:
        level = canvas("LvlCanvs", row(label("LvlLabel", "number", END, sample="12"), label(None, "number", text="/", w=12),
                                       label("MaxLvlLabel", "number", START, sample="40"), gap=0), h=28, bottom=50, mirror=False)
    else:
        # Clear of the frame's corners on both sides: Arabic spells the level out in a longer word.
        level = canvas("LvlCanvs", label("LvlLabel", "tiny", END, sample="Lv 12"), h=22, left=14, right=14, bottom=4)
    # A small card has room for one line at its foot, under the face: the name takes the level's place there. A big
    # card's band lies inside its frame's rim, which its picture draws 8.5 of 96 in from each side, stretched with
    # the card, and the level stands above the band.
    name_place = dict(left=18, right=18, bottom=22, h=26) if big else dict(left=6, right=6, bottom=5, h=22)
    name_inset = 10 if big else 3  # a long name shrinks inside the band instead of filling it
    # A big card's name in type that most names fit whole, so that cards side by side name their heroes alike: in a
    # larger type a short name stood out over the long ones shrunk beside it.
    marks = [stars, image("CareerImg", size=corner - 4, right=2, top=2),
             image("NamePlateImg", NAME_PLATES[big], stretch=True, **name_place),
             label("NameLabel", "number" if big else "tiny", font_size=16 if big else None,
                   **{**name_place, "left": name_place["left"] + name_inset, "right": name_place["right"] + name_inset})]
    return canvas(name, image("HeadBkImg", stretch=True), image("LightImg", stretch=True), image("IconImg", **INSIDE),
                  marks if is_hero else None, level,
                  image("SelImg", CHOSEN, stretch=True))


def head(layout_file, width, height, big=False):
    cell(layout_file, width, height, image("EmpytBkg", WELL, stretch=True), portrait("HeroCanvas", big),
         portrait("SoliderCanvas", big, is_hero=False))


head("HeroHeadBig.xml", 180, 230, big=True)
for name in ("HeroHeadMid", "HeroHeadNorm", "HeroHeadSmal", "HeroHeadNS", "HeroSoliderHeadMid", "HeroSoliderHeadNorm"):
    head(name + ".xml", 100, 100)


def goods(**place):
    """An item in its quality's frame, or a rune with its level and its slot."""
    return stack(image("ImgBkg", WELL, stretch=True), image("Quality", stretch=True), image("ImgIcon", **INSIDE),
                 image("PosyIcon", **INSIDE), image("PosImg", size=30, right=3, top=3),
                 image("LvlImg", "badge", size=28, left=3, top=3), label("LvlLabel", "tiny", sample="3", w=28, h=28, left=3, top=3), **place)


def count(name, **place):
    return label(name, "number", END, sample="12", left=8, right=9, **place)


cell("ItemCanvas.xml", 100, 100, goods(), canvas("LabelBk", surface="glass", h=24, left=7, right=6, bottom=6), count("LabelNum", bottom=4),
     badge("PointCanvas", count=None, size=24, top=-4, right=-4))
cell("RewardItemCanvas.xml", 100, 100, canvas("ItemCanvs", goods(), count("LabelNum", bottom=4)))
# The price is placed by the cell's code, from the left in every language.
cell("ShopItemCanvas.xml", 180, 150, goods(size=108, top=0), label("LabelCount", "number", END, sample="5", w=90, top=76),
     canvas("LabelBk", surface="well", w=140, h=38, bottom=0), icon("ImgCoin", "gold", 32, left=32, bottom=3),
     label("LabelNum", "number", START, sample="250", w=80, h=38, left=70, bottom=0), mirror=False)

emit("icon/Posy/000.png", "rune", "#8A8F98", 0)
for slot_number in range(1, 5):
    for suffix, columns in (("", (30, 70)), ("-arb", (70, 30))):
        pips = [(x, y) for y in (30, 70) for x in columns]
        picture(f"ui/res/hero/posy_pos_{slot_number}{suffix}.png", Svg(100, 100, "".join(
            solid(disc(x, y, 17), GOLD if number == slot_number else "#5A6472") for number, (x, y) in enumerate(pips, 1))))
