"""The awakening screen: the hero beside its awakened self, what awakening costs, the heroes and stand-ins that it may
consume, and the confirmation with the experience that comes back as books."""

from forge.ui import *
from Layouts._hero_growth import comparison

HEAD = 100


def material(name):
    return canvas(name, image(None, "ui/skin/slot.png", stretch=True), custom("HeadCanvs", "HeroHeadSmal.xml", size=HEAD - 8),
                  icon("HeroClipImg", "shard", 64), custom("CanvasItem", "ItemCanvas.xml", size=80),
                  label("ItemNum", "number", sample="1500/3000", h=26, left=2, right=2, bottom=2),
                  icon("ChoiceImg", "tick", 34, right=2, top=2), touch=True, size=(HEAD, HEAD))


MATERIALS = inset("HeroListCanvs",
                  listbox("HeroListBox", template("", column(material("HeroCanvs1"), material("HeroCanvs2"), gap=16, h=216), w=116),
                          horizontal=True, left=6, right=6, top=20, h=240),
                  button("RtnTermCanvs", "blue", w=180, h=54, bottom=8),
                  left=200, w=470, top=0, bottom=0, zOrder=5)

TERMS = panel("TermCanvs",
              row(custom("CanvasItem", "ItemCanvas.xml", size=70), label("ItemLabel", "number", START, sample="20", w=80), gap=10, h=74, top=0),
              row(icon(None, "essence", 40), label("CrystalLabel", "number", START, sample="2000", w=110), gap=10, h=44, top=84),
              canvas("HeroCanvs", image(None, "ui/skin/slot.png", stretch=True), image("HeadImg", size=70, left=6),
                     label("Label", "number", START, sample="1/1", left=90, right=6), touch=True, w=220, h=82, top=140),
              button("AwakeCanvs", "gold", ground="BkgImg", w=200, h=56, bottom=0),
              w=270, right=0, top=0, bottom=0)

POP = window("CanvasPop", 520, 330,
             canvas("CanvasMain",
                    paragraph("TipLabel", "body", CENTRE, sample="Experience beyond the last level comes back as books.", h=70, top=0),
                    row(custom("CanvasItem", "ItemCanvas.xml", size=84), label("ItemNum", "number", START, sample="2", w=60), gap=10, w=160, h=88, top=76),
                    button("SubMitCanvas", "green", w=200, h=56, bottom=0)),
             zOrder=100)

form("heroawake.xml", 980, 660,
     canvas("HeroAwakeCanvs",
            custom("HeroCanvs", "HeroHeadBig.xml", size=(180, 230), left=0, top=0),
            paragraph("TipLabel", "small", CENTRE, sample="Awakening starts the hero again at level 1.", w=190, h=120, left=0, top=240),
            comparison(width=100, left=200, w=470, top=0, h=300),
            MATERIALS, TERMS, top=0, bottom=70),
     image("BackImg", "back", flips=True, size=56, touch=True, left=0, bottom=0),
     shade("CanvasShade", zOrder=99), POP)
