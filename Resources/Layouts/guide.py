"""The tutorial: the feature guides' text boxes and hand layer, the overlay's skip button, the step screens and the
spell unlock pop-up."""

from forge import E, file
from forge.ui import *

BOX = (520, 190)
SKIP_TOP, SKIP_SIDE = 250, 24  # under the city's resource column, above the chat's handle


def text_box(name):
    """A parchment box of words, with a button that moves the guide on: shown when no hand points at what to tap."""
    return canvas(name,
                  canvas("ContentCanvs", paragraph("TxtLabel", "body", START, CENTRE, left=32, right=32, top=14,
                                                   bottom=90),
                         surface="window", left=0, right=0, top=0, bottom=0),
                  button("StepBtn", "green", w=170, h=56, bottom=30, right=18),
                  size=BOX)


def skip_button():
    return [image("ImgSkip", "ui/res/button/btn_168_66.png", stretch=True, left=0, right=0, top=0, bottom=0),
            label("LabelSkip", "caption", left=8, right=8, top=6, bottom=10)]


layout("GuideFrame.xml",
       canvas("CanvasBkg", left=0, right=0, top=0, bottom=0),
       text_box("CanvasStep_Main"),
       text_box("CanvasStep_Sub_L"),
       text_box("CanvasStep_Sub_R"),
       canvas("CanvasSkip", *skip_button(), touch=True, size=(168, 66), top=SKIP_TOP, right=SKIP_SIDE), on_dark=False)

layout("GuideSkip.xml", *skip_button(), size=(168, 66))


def page(name, picture, **place):
    return canvas(name,
                  paragraph("Label_1", "body", CENTRE, CENTRE, left=30, right=30, top=0, h=86),
                  image("Image_1", picture, size=170, top=90),
                  paragraph("Label_2", "body", CENTRE, CENTRE, left=30, right=30, top=266, h=70),
                  left=0, right=0, top=70, bottom=80, **place)


def language_button():
    """Before the tutorial begins: another language to read it in, by its badge and its own name."""
    return button("LangCanvs", "blue", image("ImgBk", size=40, left=12),
                  label("NameLabel", "caption", sample="العربية", left=60, right=12, top=2, bottom=9),
                  caption=None, w=200, h=60, bottom=16, left=28)


def step_screen(layout_file, *pages, languages=False):
    window_size = (760, 500)
    layout(layout_file,
           canvas("GuideFrameBase",
                  canvas("CanvasMain",
                         # Inside the frame's trim, which takes the window's outer 20 points.
                         label("TitleLabel", "banner", left=110, right=110, top=22, h=46),
                         label("NumLabel", "heading", END, w=80, h=40, top=25, right=30),
                         surface="window", left=0, right=0, top=0, bottom=0),
                  size=window_size),
           canvas("CanvasContent", *pages, button("StepBtn", "green", w=220, h=60, bottom=16),
                  language_button() if languages else None, size=window_size),
           size=(1024, 768), on_dark=False)


step_screen("GuideStep_1.xml", page("CanvasBegin", "ui/res/guide/step_battle.png"),
            page("CanvasBegin_1", "ui/res/guide/step_spell.png"), page("CanvasEnd", "ui/res/guide/step_victory.png"),
            languages=True)
step_screen("GuideStep_2.xml", page("CanvasBegin", "ui/res/guide/step_barracks.png"),
            page("CanvasEnd", "ui/res/guide/step_victory.png"))
step_screen("GuideStep_3.xml", page("CanvasBegin", "ui/res/guide/step_dungeons.png"),
            page("CanvasEnd", "ui/res/guide/step_onward.png"))

form("GuideMagicUnLock.xml", 620, 430, canvas(
    "CanvasMain",
    canvas("ContentCanvs",
           label("TitleLabel", "banner", left=20, right=20, top=4, h=52),
           image("ImgMagic", None, size=120, top=64, left=60),
           image("ImgInfo_1", "target", size=110, top=70, right=80),
           image("ImgInfo_2", "friends", size=110, top=70, right=80),
           image("ImgMagic_8", "hero", size=70, top=150, right=60),
           paragraph("ContentLabel", "body", CENTRE, CENTRE, left=30, right=30, top=200, h=100),
           left=0, right=0, top=0, bottom=80),
    button("StepBtn", "green", w=220, h=60, bottom=10),
    left=0, right=0, top=0, bottom=0), title=None, close=None)

# The practice army of the scripted first battle: soldiers, heroes and spells, each group by its "Type". The army is
# lent for the battle: its hero is another than the one that the player starts with and first meets in the hall as
# a recruit, who then comes as a new face and not as the practice's leader gone missing.
file("ui/NewGuide.xml", E("NewGuide",
                          E("Soldiers", E("Soldier", ID=1, Lvl=2, Num=24), E("Soldier", ID=2, Lvl=2, Num=12), Type=1),
                          E("Heroes", E("Hero", ID=201, Lvl=5, Num=1), Type=2),
                          E("Magics", E("Magic", ID=3, Lvl=1), Type=3)))

# The regional edition's opening pictures, cross-faded through a dark cover.
layout("GuideCartoon.xml",
       canvas("CanvasBkg", surface="ui/res/guide/cartoon_backdrop.png", touch=True, left=0, right=0, top=0, bottom=0),
       image("ImageCartoon", "ui/res/halvex/cartoon/1.png", cover=True, left=0, right=0, top=0, bottom=0),
       image("ImageCartoonBkg", "ui/res/guide/cartoon_cover.png", stretch=True, left=0, right=0, top=0, bottom=0),
       button("BtnNext", "green", w=200, h=60, bottom=28, right=48),
       on_dark=False)
