"""The display over another player's city during a visit: the player's own plate and stores, the visited player at the
top middle, and the way home in the end corner."""

from forge.ui import *
from Layouts._hud import MARGIN, drawn_small, medallion, plaque, resource_bar


def own_plate():
    return canvas("ForceCanvs", skinned(None, plaque, h=64, left=34, right=0),
                  skinned("BkImg", medallion, "blue", size=82, left=0), icon("Image", "player", 52, left=15),
                  label("NameLabel", "number", START, font_size=17, sample="Ada", h=30, left=90, right=12, top=12),
                  icon(None, drawn_small("attack"), 24, left=88, bottom=15),
                  label("ForceLabel", "number", START, colour="#FFD873", sample="1 250", left=116, right=12, bottom=13),
                  size=(270, 82), left=MARGIN, top=6)


def visited_player():
    """The visited name with its level and battle power; the regional edition shows the name with battle power and
    title instead, under the words that say whose city this is."""
    title = canvas("TargetNobilityCanvs", skinned(None, plaque, h=64, left=34, right=0),
                   skinned(None, medallion, "red", size=82, left=0), icon("ImageNobility", "crown", 56, left=13),
                   label("NameLabel", "number", START, font_size=17, sample="Rival", h=30, left=90, right=12, top=12),
                   icon(None, drawn_small("attack"), 24, left=88, bottom=15),
                   label("LabelBattlePower", "number", START, colour="#FFD873", sample="3 400", left=116, right=12,
                         bottom=13),
                   size=(300, 82), top=32)
    like = button("BtnLike", "blue", icon("Image", "heart", 40, left=10),
                  label("LabelLikeNum", "tiny", START, sample="3/3", left=56, right=6), caption=None, size=(120, 56),
                  top=122)
    return [label("TitleLabel", "tiny", sample="Visiting", w=420, h=24, top=10),
            label("NameLabel", "heading", sample="Rival of the hills", w=420, h=40, top=34),
            label("FigureLabel", "number", colour="#FFD873", sample="Level 5 · battle power 3 400", w=460, h=28, top=76), title, like]


layout("Visit.xml",
       own_plate(),
       resource_bar(gems=False, gauge_prefix="Self"),
       visited_player(),
       button("CanvasExit", "red", icon("Img", "home", 44, left=14),
              label("Label", "caption", sample="Go home", left=62, right=10, top=2, bottom=9), caption=None,
              size=(190, 66), right=MARGIN, bottom=MARGIN))
