"""The 3 x 3 grid of a hero team's cells, on which the team editors stand their heroes."""

from forge.ui import *


def grid_cell(number, width, height, floor, figure, lift):
    """A cell of `floor` high ground under a `figure` high hero picture standing `lift` above the cell's bottom."""
    return canvas(f"Cell{number}",
                  image("CellImg", "ui/res/heroteam/cell.png", stretch=True, w=width, h=floor, bottom=0),
                  image("SelectImg", "ui/res/heroteam/select.png", stretch=True, w=width, h=floor, bottom=0),
                  canvas("ImgHero", w=width, h=figure, bottom=lift),
                  canvas("TouchArea", image("ImgBack", "ui/res/heroteam/cell_d.png", stretch=True),
                         label("Label", "tiny", sample="1"), touch=True, w=width, h=floor, bottom=0),
                  size=(width, height))


def hero_grid(width, height, floor, figure, lift, *extra):
    """The team's canvas: its ground, what a screen adds over it, and the nine cells, at the bottom left."""
    return canvas("HeroTeamCanvas_1",
                  image("Bkg", "ui/res/heroteam/cell.png", stretch=True),
                  *extra,
                  canvas("CellCanvas", grid(3, *(grid_cell(number, width, height, floor, figure, lift)
                                                 for number in range(9)), gap=4)),
                  size=(3 * width + 8, 3 * height + 8), left=0, bottom=0)
