"""The barracks: the kinds to train, the queue, and a kind's figures."""

from forge import skin
from forge.ui import *
from Layouts._army import attribute_page, pop_up, soldier_cell

QUEUED_HEIGHT = 136
queued = template("", canvas("ItemCanvas",
                             skinned("ImgBkg", skin.button, "slate"),
                             image("ImgSoldier", None, size=76, top=6),
                             icon("ImgCancel", "cross", 30, touch=True, top=2, right=2),
                             label("LabelNum", "number", END, sample="x3", h=24, right=8, top=62),
                             bar("ProCreate", "green", h=18, left=8, right=8, bottom=28),
                             label("ProCreateLabel", "tiny", sample="12s", h=20, bottom=6),
                             touch=True, size=(100, QUEUED_HEIGHT)), w=106)
# A queued card, and the strip round it: the inset's padding of 12 and the list's 6 on each side.
QUEUE_HEIGHT = QUEUED_HEIGHT + 2 * 12 + 2 * 6

# Five whole kinds fill the row, which leaves room at either side for its arrows, clear of the next-barracks button;
# a sixth scrolls in.
KIND_WIDTH, KINDS_SHOWN = 134, 5
KINDS_LEFT = 48
KIND_HEIGHT, PORTRAIT = 230, 100
# Under the picture, clear of it: a kind's name, or what a locked kind needs in four lines of its words.
NAME_BAND = (PORTRAIT + 12, 70)
kind = template("", soldier_cell(
    canvas("ImgInfoCanvas", icon("ImgInfo", "info", 34), touch=True, size=40, top=4, right=4),
    paragraph("LabelName", "tiny", CENTRE, CENTRE, left=6, right=6, top=NAME_BAND[0], h=NAME_BAND[1]),
    backed("glass", row(icon("ImageCrys", "crystal", 26), label("LabelCrys", "number", START, sample="120", h=26), gap=4, h=26),
           pad=2, h=32, left=10, right=10, bottom=10), size=(128, KIND_HEIGHT), portrait=PORTRAIT, need_band=NAME_BAND),
    w=KIND_WIDTH)

top = canvas("CanvasTop",
             paragraph("LabelTip", "small", left=0, right=236, top=0, h=40),
             row(label("LabelSpaceTag", "body", END, w=120), label("LabelSpace", "heading", START, sample="12/20", w=100),
                 gap=8, w=228, right=0, top=0, h=30),
             # The queue's strip holds a whole card, inside its inset's padding.
             canvas("CanvasPro", backed("inset", listbox("ListBoxPro", queued, horizontal=True, left=6, right=6, top=6, bottom=6)),
                    left=0, right=230, top=42, h=QUEUE_HEIGHT),
             # While nothing is in training the queue's place says so.
             paragraph("LabelIdle", "body", CENTRE, CENTRE, left=0, right=0, top=42, h=QUEUE_HEIGHT),
             canvas("CanvasTotal",
                    label("LabelTotal", "small", w=210, top=0, h=24),
                    label("LabelTotalNum", "heading", sample="1m20s", keeps_type=True, w=210, top=24, h=32),
                    label("LabelSpeed", "small", w=210, top=62, h=24),
                    price_button("CanvasSpeed", "gold", source="gem", w=190, top=88),
                    # Under a grey button, what finishing at once lacks.
                    paragraph("LabelSpeedWhy", "small", CENTRE, w=216, top=152, h=48),
                    w=216, right=0, top=36, bottom=0),
             h=236, top=0)

form("barracks.xml", 940, 570,
     canvas("CanvasMain", top, canvas("CanvasSoldier", listbox("ListBoxSoldier", kind, horizontal=True), top=248,
                                          w=KIND_WIDTH * KINDS_SHOWN, left=KINDS_LEFT)),
     attribute_page(),
     icon_button("NextCanvs", "next", size=64, right=0, top=260),
     image("BackImg", "back", flips=True, size=56, touch=True, left=0, bottom=0),
     pop_up())
