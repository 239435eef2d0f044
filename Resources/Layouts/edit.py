"""The layout editor's display: the layout slots on the start edge, the editor's buttons on the end edge, the buildings
taken off the map along the foot, and over them the picked building's buttons."""

from forge import skin
from forge.ui import *
from Layouts._hud import MARGIN, title_plate

BUTTON = (168, 60)
FACE, OVERHANG, BUTTON_HEIGHT = 88, 12, 92
LIST_HEIGHT = 156


def editor_button(name, *children, top):
    """A button whose ground the screen switches between blue and grey."""
    return canvas(name, image("ImgBkg", "ui/res/edit/button_bkg_blue.png", stretch=True),
                  label("LabelText", "caption", left=8, right=8), children, touch=True, Zoom=1, size=BUTTON, right=MARGIN, top=top)


def remove_button(top):
    def side(name):
        return canvas(name, label("LabelText", "caption", left=8, right=8), touch=True, Zoom=1)
    return canvas("CanvasRemove", image("ImgBkg", "ui/res/edit/button_bkg_gray.png", stretch=True), side("CanvasOn"), side("CanvasOff"),
                  size=BUTTON, right=MARGIN, top=top)


def home_slot(number):
    return canvas(f"CanvasNum{number}", image("ImgBkg", "ui/res/edit/blue_home_bkg.png", stretch=True),
                  label("LabelText", "number", font_size=30, sample=str(number), top=10, h=40),
                  label("LabelText2", "tiny", sample="Layout", left=6, right=6, bottom=14, h=22),
                  touch=True, Zoom=1, Tag=number - 1, size=84)


def context_button(name, source, *children, colour="slate"):
    face = stack(skinned("FrameImg", skin.button, colour), icon("BtnImage", source, 54, top=7),
                 label("NameLabel", "tiny", left=7, right=7, bottom=9), children, left=-OVERHANG, right=-OVERHANG)
    return canvas(name, face, touch=True, Zoom=1, RectTouch=f"{-OVERHANG},0,{FACE},{BUTTON_HEIGHT}",
                  size=(FACE - 2 * OVERHANG, BUTTON_HEIGHT), left=0, bottom=0)


def price_over_button():
    return stack(skinned(None, skin.button, "slate"), icon("Img", "ui/res/main/s_money.png", 22, left=4),
                 label("NumLabel", "tiny", font_size=16, left=26, right=7), size=(FACE + 6, 28), top=-24)


item = template("", canvas("ItemCanvas",
                           skinned("ImgBkg", skin.button, "slate"),
                           canvas("ImgSoldier", size=(96, 84), top=6),
                           label("LabelNum", "number", END, sample="x3", h=24, right=8, top=4),
                           label("LvNum", "tiny", sample="Lv 3", h=22, left=6, right=6, bottom=8),
                           touch=True, size=(104, 128), bottom=4), w=112)

layout("Edit.xml",
       label("LabelTitle", "banner", sample="Edit layout", w=420, h=40, top=10),
       label("LableTip", "caption", sample="Choose a building below, then tap the map to place it.", w=600, h=28, top=54),
       canvas("CanvasHomeLayout", column(home_slot(1), home_slot(2), home_slot(3), gap=10), size=(84, 272), left=MARGIN, top=100),
       editor_button("CanvasSave", top=100),
       editor_button("CanvasLoad", top=100),
       editor_button("CanvasClear", label("LabelText2", "caption", left=8, right=8), top=170),
       remove_button(240),
       editor_button("CanvasExit", top=310),
       canvas("ButtomCanvas", title_plate(), label("ButtomTitleLabel", "title", font_size=26, size=(600, 38), top=0),
              context_button("ClearBtn", "ui/res/main/blast.png", colour="red"),
              context_button("SelectRowBtn", "move"),
              context_button("RotateRowBtn", "refresh"),
              context_button("DeleteBtn", "ui/res/main/blast.png", price_over_button(), colour="red"),
              h=150, bottom=LIST_HEIGHT + 4),
       canvas("CanvasSoldier", listbox("ListBoxSoldier", item, horizontal=True, left=8, right=8, top=4, bottom=4),
              surface="slate", h=LIST_HEIGHT, left=0, right=0, bottom=0))
