"""The regional edition's social screens: the prompt before a messenger friend is told, the share dialog with its card,
the notice of the day, and the messenger friends' panel, which slides in from the right edge in either reading
direction."""

from forge.ui import *


def messenger_button(name, source, mark, colour):
    """A share button: what it shares, with the messenger's mark in its corner."""
    return icon_button(name, source, icon(None, mark, 34, right=2, bottom=2), colour=colour, ground="BkImg",
                       size=(110, 110))


def messenger_pair(name, mark, colour):
    return canvas(name, column(messenger_button("ShareCanvs", "share", mark, colour),
                               messenger_button("FlauntCanvs", "camera", mark, colour), gap=24),
                  left=0, right=0, top=0, bottom=0)


form("HalvexPrompt.xml", 620, 440,
     column(canvas("MsgCanvs", row(icon("MsgIcon", "ui/res/halvex/give_race_num.png", 96),
                                   paragraph("MsgLabel", "heading", valign=CENTRE,
                                             sample="You gave Ada extra arena fights!"), gap=20), h=120),
            canvas("NotifyCanvs", row(icon("ZubImg", "ui/res/halvex/zub.png", 48),
                                      label("MsgLabel", "body", START, sample="Send the news through the messenger"),
                                      gap=14), h=60),
            row(button("CancelCanvs", "red", caption="Txt", sample="Not now", w=200, h=64),
                button("OKCanvs", "green", caption="Txt", sample="Tell them", w=200, h=64), gap=40, h=70),
            gap=24, left=40, right=40, top=20, bottom=20))

# The card shows the whole screen behind it, whatever the window's shape; the dialog has no title of its own.
form("HalvexShare.xml", 900, 600,
     canvas("CanvsMain",
            row(canvas("FrameCanvs",
                       image("ImgScreenShot", "ui/res/halvex/share_card.png", left=14, right=14, top=14, bottom=110),
                       image("TextImg", "ui/res/halvex/share_text_1.png", size=(360, 60), left=14, bottom=34),
                       label("NameLabel", "heading", END, sample="Ada of the Hills", w=260, h=40, right=20, bottom=40),
                       surface="card", w=496),
                row(messenger_pair("KivCanvs", "ui/res/halvex/kiv.png", "blue"),
                    messenger_pair("ZubCanvs", "ui/res/halvex/zub.png", "green"), gap=10, w=240),
                gap=40, left=30, right=30, top=10, bottom=20)),
     title=None)

layout("HalvexDataTip.xml",
       shade(),
       window("FrameCanvs", 700, 540,
              column(label("TopLabel", "heading", sample="A new day in Emberhold", h=44),
                     paragraph("ContentLabel_1", "body", sample="Your mines kept working.", h=56),
                     paragraph("ContentLabel_2", "body", sample="Your daily tasks are waiting.", h=56),
                     paragraph("ContentLabel_3", "body", sample="Friends can send you arena fights.", h=56),
                     label("BottomLabel", "good", sample="Have a good game!", h=40),
                     row(button("BtnCanvs", "green", caption="TxtLabel", sample="Let's go", w=220, h=64), h=70),
                     gap=14, left=40, right=40, top=20, bottom=20),
              close=None))


def _gift_button(name):
    return canvas(name, image("BkImg", "ui/res/social/btn_send_on.png", stretch=True), touch=True, size=(96, 50))


SOCIAL_ROW = template("", canvas(
    "ItemCanvas",
    canvas("BkgImgCanvs", surface="field", left=0, right=0, top=2, bottom=2),
    canvas("BkgImgCanvs_My", surface="chosen", left=0, right=0, top=2, bottom=2),
    row(label("TopLabel", "heading", sample="10", w=40),
        stack(canvas("FaceCanvs", image("FaceImg", "ui/res/halvex/face.png"), size=(62, 62)),
              image("FaceTypeImg", "ui/res/halvex/zub1.png", size=(26, 26), right=0, bottom=0),
              image("Platform", "ui/res/halvex/android.png", size=(22, 22), left=0, bottom=0), w=70),
        column(label("NameLabel", "heading", START, sample="Ada of the Hills", h=32),
               canvas("PowerCanvas", row(icon(None, "attack", 22), label("LabelNum", "body", START, sample="125000"),
                                         gap=6), h=30), gap=2),
        icon_button("ViewCanvs", "home", size=(54, 54)),
        icon_button("PKCanvs", "sword", size=(54, 54)),
        stack(_gift_button("SendCanvs"), _gift_button("RefuseCanvs"), w=96),
        # Room at the foot for what opens the duel while the arena is missing.
        gap=8, left=8, right=8, top=4, bottom=24),
    touch=True), h=100)

layout("social.xml",
       canvas("CanvasTip", icon(None, "friends", 44), surface="slate", touch=True, size=(60, 76), left=0, top=150),
       canvas("CanvasMain",
              canvas("CanvasTab", tab("CanvasTab_1", sample="Zub friends", w=240, h=50, left=0, top=0),
                     left=16, right=16, top=10, h=52),
              canvas("CanvasPage1",
                     canvas("SocialInfoCanvs",
                            row(button("InviteCanvs", "blue", sample="Invite", w=130, h=52),
                                canvas("AskCanvs", row(label("TxtLabel", "body", END, sample="Gifts sent today"),
                                                       label("NumLabel", "number", START, sample="3/30", w=70), gap=8)),
                                canvas("SelfRankCanvs", row(icon(None, "trophy", 34),
                                                            label("RankLabel", "number", START, sample="12"), gap=4),
                                       w=100),
                                gap=10),
                            left=0, right=0, top=0, h=56),
                     listbox("SocialList", SOCIAL_ROW, left=0, right=0, top=62, bottom=66),
                     canvas("PageCanvs",
                            # The ends' chunky arrows outside the steps' round ones, as every pager has them.
                            row(page_step("FristCanvs"),
                                page_step("PreCanvs"),
                                label("PageLabelRank", "number", sample="1/3", w=100),
                                page_step("NextCanvs"),
                                page_step("LastCanvs"), gap=14, w=420),
                            left=0, right=0, bottom=0, h=60),
                     touch=True, left=12, right=12, top=68, bottom=12),
              slate("CanvasMenu", button("CanvasPrivateChat", "blue", sample="Private", w=140, h=52),
                    size=(170, 76), floating=True),
              surface="panel", size=(560, 640), left=60, top=0),
       size=(620, 640), mirror=False)
