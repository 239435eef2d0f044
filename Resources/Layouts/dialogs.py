"""The dialogs that every screen shares."""

from forge.ui import *

layout("shade.xml", image("ImgBkg", "ui/res/shade.png", stretch=True, R_W=1, R_H=1))

layout("MsgInfo.xml",
       canvas("MsgInfoCanvas", (label(f"TipLabel_{line}", "caption", colour="#FFE9A8", h=40, bottom=0) for line in (1, 2, 3)),
              size=(960, 120), top=150),
       canvas("BulletinCanvas", listbox("InfoListBox", template("", label("LabelBulletin", "number", START), w=4000),
                                        horizontal=True, left=10, right=10),
              surface="glass", size=(640, 40), top=96))


def slot_offer(name):
    return canvas(name, column(
        label("TipLabel", "small", h=24),
        button("BtnCanvas", "green", icon("PuchImg", "gem", 36, left=14), icon("ItemIcon", None, 36, left=14)), gap=0), w=200)


form("alert.xml", 620, 380, canvas(
    "CanvasMain",
    paragraph("TipLabel", align=CENTRE, valign=CENTRE, left=12, right=12, top=0, bottom=112),
    label("TipLabelExt", "small", h=30, bottom=78),
    label("TimeLabel", "heading", h=34, bottom=78),
    button("SubMitCanvas", w=220, bottom=4),
    button("FreeGemCanvas", w=220, left=30, bottom=4),
    button("TJOfferCanvas", "blue", w=220, right=30, bottom=4),
    button("TapcashCanvas", "blue", w=220, right=30, bottom=4),
    canvas("MulBtnCanvas", row(slot_offer("SubmitCanvas_1"), slot_offer("SubmitCanvas_2"), gap=40), h=100, bottom=0)))

form("Exit.xml", 580, 320, column(
    paragraph("TxtLabel", align=CENTRE, valign=CENTRE),
    row(button("CancelCanvs", "red", caption="Txt"), button("OKCanvs", caption="Txt"), gap=32)), title=None)

layout("Announce.xml", canvas("CanvasBkg", shade(Touch=0), Touch=2, RectTouch="-1000,-1000,3000,3000"), canvas(
    "FrameCanvs",
    column(label("TitleLabel", "heading", h=44), rule(), paragraph("TipLabel", tag="D_ScrollLabel"), top=28, bottom=108, left=40, right=40),
    button("FuncBtn", caption="TxtLabel", w=220, bottom=32),
    button("FuncBtn_2", "blue", caption="TxtLabel", w=220, left=90, bottom=32),
    button("FuncBtn_3", caption="TxtLabel", w=220, right=90, bottom=32),
    surface="window", size=(700, 480)), size=(1024, 768))

form("AppPromotion.xml", 800, 560, image("AppImg", touch=True), title=None)

layout("createRole.xml", canvas(None, surface="window", size=(560, 290), top=150),
       # The title keeps inside the ribbon's trim, which runs 7 to 51 of its 68 points, with room above and below.
       skinned("TitleBkgCanvs", skin.ribbon, size=(460, 68), top=128), label("TitleLabel", "banner", size=(340, 32), top=141),
       canvas("CanvasMain", column(editbox("NameEditBox"), label("TxtLabel", "small", colour="#705638", h=26),
                                   button("CanvsOK", w=220), gap=6),
              size=(440, 180), top=232), size=(1024, 460))
