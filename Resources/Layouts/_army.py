"""The parts that the barracks and the drill yard share: a soldier's cell and its page of figures."""

from forge import skin
from forge.ui import *

FIGURE_ROW = template("", label("ItemTypeLabel", "body", START, left=10, w=170), label("ItemValueLabel", "body", END, right=10, w=160), h=34)


def figure(icon_name, value, gain=None):
    """An icon and a number; a gain in green beside it when named."""
    extra = [label(gain, "good", START, sample="+ 12", w=80)] if gain else []
    return row(icon(None, icon_name, 30), label(value, "body", START, sample="1,250", w=90), *extra, gap=8, h=32)


def named_figure(icon_name, caption, value):
    """An icon, the figure's name, and the figure."""
    return row(icon(None, icon_name, 24), label(caption, "small", START, sample="Critical Damage", grow=1),
               label(value, "body", END, sample="1,250", w=70), gap=8, h=24)


def soldier_cell(*extra, name="ItemCanvas", size=(128, 168), portrait=104, need_band=None, **place):
    """A kind of soldier with its level, which the screen greys out when locked. With `need_band` (its top and height)
    what a locked kind needs is written in that band under the picture; without, on a plate over the picture."""
    if need_band:
        top, height = need_band
        need = paragraph("LabelTip", "tiny", CENTRE, CENTRE, left=6, right=6, top=top, h=height)
    else:
        # On a dark plate of its own: over the greyed picture alone the words would not read.
        # Three lines of its words, in either language, with the plate's margin round them.
        need = paragraph("LabelTip", "tiny", CENTRE, CENTRE, surface="glass", left=8, right=8, top=portrait // 2 - 28, h=72)
    return canvas(name,
                  skinned("ImgBkg", skin.button, "blue"),
                  image("ImgSoldier", None, size=portrait, top=8),
                  icon("ImageLvl", "star", 36, top=4, left=4), label("LabelNum", "tiny", sample="3", size=36, top=4, left=4),
                  need, *extra, touch=True, size=size, **place)


def attribute_page(right_extra=(), gains=False):
    """The figures of one soldier kind: its picture and blow on the left, the rest on the right."""
    gain = (lambda name: name) if gains else (lambda name: None)
    first = canvas("AtrCanvs_1", column(figure("sword", "AtkNumLabel", gain("AtkAddLabel")),
                                        figure("heart", "HpNumLabel", gain("HpAddLabel")),
                                        figure("crystal", "CrystalNumLabel", gain("CrystalAddLabel")), gap=8, left=16, top=10))
    second = canvas("AtrCanvs_2", column(named_figure("shield", "RoquetName", "RoquetNumLabel"),
                                         named_figure("wing", "DodgeName", "DodgeNumLabel"),
                                         named_figure("star", "CritName", "CritNumLabel"),
                                         named_figure("target", "HitName", "HitNumLabel"),
                                         named_figure("armour", "TenacityName", "TenacityNumLabel"),
                                         gap=2, left=10, right=52, top=8))
    left = canvas("CanvasLeft",
                  inset(None, w=170, h=190, left=0, top=0),
                  image("InfoImage", None, size=(170, 190), left=0, top=0),
                  label("NameLabel", "heading", START, left=184, right=0, top=4, h=34),
                  icon("ImageAttackType", "ui/res/soldier/attack_type_1.png", 64, touch=True, left=190, top=60),
                  icon("ImageDenfenseType", "ui/res/soldier/denfense_type_1.png", 64, touch=True, left=270, top=60),
                  inset("AtrCanvs", first, second, icon("AtrNextImg", "next", 40, touch=True, right=6, top=6), left=0, right=0, top=200, h=156),
                  w=380, left=0)
    ratios = canvas("CanvasAttackRatio",
                    label("NameLabel", "heading", START, left=10, top=0, h=30),
                    row(*(column(icon(f"ImageAttackRatio_{n}", f"ui/res/soldier/denfense_type_{n}.png", 54, touch=True, Tag=n),
                                 label(f"LabelAttackRatio_{n}", "small", h=22), gap=2, w=70) for n in range(1, 6)),
                        gap=6, top=34, h=80),
                    h=116, bottom=0)
    right = canvas("InfoCanvsRight_Buttom",
                   backed("inset", listbox("DefenseListBox", FIGURE_ROW), top=0, h=186),
                   *right_extra, ratios, right=0, w=None, left=400)
    return canvas("CanvasInfo", left, right, touch=True)


def pop_up():
    return slate("CanvasPop", paragraph("Label", "body", CENTRE, CENTRE, left=12, right=12), size=(300, 80), floating=True, zOrder=20)
