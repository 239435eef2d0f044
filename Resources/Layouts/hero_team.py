"""The hero team editor: a 3 x 3 grid of cells for the team, the heroes that may join it, and the three home teams."""

from forge import Svg, picture
from forge.draw import GOLD, GRASS, STONE, solid, polygon
from forge.icons import art, small
from forge.ui import *
from Layouts._hero_grid import hero_grid

CELL_W, CELL_H = 100, 84


def tile(top, edge, glow=""):
    """A flat 2:1 flagstone seen from above, lit from the upper left."""
    stone = solid(polygon(50, 4, 96, 27, 50, 50, 4, 27), top)
    rim = f'<polygon points="50,4 96,27 50,50 4,27" fill="none" stroke="{edge}" stroke-width="4"/>'
    return Svg(100, 56, glow + stone + rim)


picture("ui/res/heroteam/cell.png", tile(STONE, "#5E5A52"))
picture("ui/res/heroteam/cell_d.png", tile(GRASS, GOLD))
picture("ui/res/heroteam/select.png", Svg(100, 56, '<polygon points="50,2 98,27 50,52 2,27" fill="none" stroke="#E8B63C" stroke-width="6"/>'))


GRID = hero_grid(CELL_W, CELL_H, 56, 40, 8)

HEROES = backed("inset", listbox("ListBoxHero", template("", canvas("ItemCanvas",
                custom("HeadCanvs", "HeroHeadNorm.xml", size=96), image("ImgBkg1", "ui/res/heroteam/select.png", stretch=True),
                touch=True, size=(100, 100)), h=108)), ground_name="ListBkg", w=130, right=0, top=0, bottom=70)

HOME_SET = canvas("CanvasHomeSet",
                  row(label("LabelTitle", "heading", START, sample="Home team"), label("LabelTeam", "heading", sample="1/3", w=60),
                      label("LabelActive", "good", END, sample="Active team"), gap=10),
                  h=34, left=10, right=360, top=0)

form("HeroTeamFrame.xml", 860, 600,
     canvas("Bkg", surface="inset", left=60, right=210, top=44, bottom=70),
     HOME_SET,
     canvas("CanvasTop", row(icon(None, "attack", 30), label("LabelHeroTeamPower", "heading", START, sample="12000"), gap=8, w=200),
            w=200, h=36, right=150, top=0),
     canvas("HeroTeamListCanvas", canvas("HeroTeamListSubCanvas", GRID, touch=True, w=3 * CELL_W + 8, left=0, top=0, bottom=0),
            touch=True, left=60, right=210, top=44, bottom=70),
     icon("BtnLastTeam", "previous", 48, touch=True, flips=True, left=6, top=220),
     icon("BtnNextTeam", "following", 48, touch=True, flips=True, right=154, top=220),
     HEROES,
     canvas("BtnCanvas", row(button("BtnReset", "red", w=150, h=54), button("BtnClearCell", "slate", w=150, h=54),
                             button("BtnSave", "green", w=180, h=54), gap=20), h=60, left=0, right=140, bottom=4),
     close="BtnClose")
