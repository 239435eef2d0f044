"""The help centre's four tabs of advice, the honour explanation, and the fixed information pop-up."""

from forge.ui import *

ENTRY = template("", backed("panel", row(
    canvas("ItemCanvas", row(canvas("IconCanvs", image(None, "ui/skin/slot.png", stretch=True), image("Img", size=64), size=80),
                             column(label("LabelName", "heading", START, sample="Level up heroes", h=34),
                                    paragraph("LabelComment", "small", sample="Battles and books give experience."), gap=2), gap=14)),
    button("GoBtn", "green", sample="Go", w=140, h=56), gap=14), pad=10, bottom=6), h=124)

form("HelpFrame.xml", 900, 640,
     row(*(tab(f"CanvasTab_{number}", w=190, h=58) for number in range(1, 5)), gap=8, h=60, top=0),
     backed("inset", *(listbox(f"ListBox_{number}", ENTRY) for number in range(1, 5)), pad=8, top=70))

def method(number, sample):
    return canvas(f"CanvasMethod_{number}", row(icon(None, "star", 26), label("LabelMethod", "small", START, sample=sample), gap=8), h=34)


def way(name, first, *methods):
    return panel(name, column(label("LabelGetWay", "heading", sample=first, h=36), paragraph("LabelMethod", "body", sample="Honour is earned in battle.", h=60),
                              *methods, space(), gap=4))


form("HonorInfo.xml", 860, 460, row(
    way("LeftCanvas", "Earning honour", method(1, "Win raids"), method(2, "Defend your city"), method(3, "Climb the arena")),
    way("RightCanvas", "Spending honour", method(1, "Recruit heroes"), method(2, "Buy titles")), gap=16))

form("InfoFrame.xml", 640, 400, paragraph("ContentLabel", "body", align=CENTRE, valign=CENTRE, sample="An explanation."))
