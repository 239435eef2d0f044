"""The pictures and the cell that the jewel screens share."""

from forge.ui import *

JEWEL = 96


def jewel_cell(name, size=JEWEL):
    return canvas(name, image("BgImg", "ui/res/bag/noitem.png", stretch=True),
                  image("CheckBgImg", "ui/res/equipment/equi_checkbg.png", stretch=True),
                  image("IconImg", size=size - 24), image("QualityImg", "ui/res/bag/green_quality.png", stretch=True),
                  icon("CheckImg", "tick", 30, right=0, top=0),
                  label("LvlLabel", "tiny", START, sample="Level 5", h=20, left=8, right=30, top=6),
                  label("NumLabel", "number", END, sample="999", h=22, right=8, left=8, bottom=6),
                  touch=True, size=(size, size))


