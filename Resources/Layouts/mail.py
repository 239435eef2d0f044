"""The mailbox: battle reports with their replays, friends' challenges, and gifts to claim."""

from forge import skin
from forge.ui import *
from forge.ui import _tappable

def loot_tag(name, source):
    return canvas(name, price("LabelNum", "ProduceImage", source, h=23, left=4, right=8), surface="glass", h=27)


BATTLE_ROW = template("", canvas(
    "ItemCanvas",
    canvas("BkgCanvs", image("BkgImg_L", "ui/res/info_bk2.png", stretch=True)),
    row(
        # A fallen defence or a failed raid is stamped on a light badge, where its red words read.
        canvas("DefenseCanvas", image("ImgBkg", "ui/res/mail_lost.png", stretch=True),
               label("Label", "caption", sample="Defence held", left=6, right=6), w=150),
        canvas("StarCanvas", column(stars("ImgStar_%d", 3, size=30), label("LabelDamage", "number", sample="75%", h=28),
                                    gap=4), w=110),
        canvas("CenterCanvas", column(canvas("TopCanvas", label("NameLabel", "caption", START, sample="Raider")),
                                      label("LabelTime", "tiny", START, sample="2 h ago"), gap=2), touch=True),
        # The loot, and the medals that a raid of the player's won.
        column(loot_tag("MoneyCanvas", "gold"), loot_tag("CrystalCanvas", "crystal"),
               loot_tag("HonorCanvas", "ui/res/main/main_honor.png"), gap=3, w=150),
        button("ReportCanvas", "blue", w=130, h=56),
        icon("ImgPlay", "play", 60, touch=True),
        gap=10, left=12, right=12, top=8, bottom=8),
    on_dark=True), h=104)

GOODS_ROW = template("", canvas(
    "ItemCanvas",
    row(stack(canvas("ProduceCanvs", slot("Slot", picture_name="ProduceImg", count="LabelNum", size=84),
                     image("QualityImg", "ui/res/bag/green_quality.png", size=84)),
              canvas("HeroCanvas", custom("HeroHead", "HeroHeadNorm.xml", size=84),
                     label("LabelNum", "number", END, sample="x1", right=4, bottom=2, h=26, w=60)), w=90),
        column(label("LabelComment", "body", START, sample="A gift for you"),
               label("TimeLabel", "small", START, sample="Expires 2026-1-1 08:00"), gap=4),
        button("RewardCanvs", "green", w=150, h=60),
        gap=14, left=12, right=12, top=6, bottom=6),
    surface="card"), h=104)

FRIEND_ROW = template("", canvas(
    "ItemCanvas",
    row(canvas("FaceCanvs", image("FaceImg", "ui/res/halvex/face.png"), size=76),
        image("FaceTypeImg", "ui/res/halvex/zub1.png", size=36),
        column(label("NameLabel", "heading", START, sample="Friend"), label("ContentLabel", "small", START), gap=2),
        button("AcceptCanvs", "green", w=140, h=56),
        gap=12, left=12, right=12, top=6, bottom=6),
    surface="card"), h=92)


def page(name, *children):
    return canvas(name, canvas("CanvasMain", *children, surface="inset"), top=70)


def mail_tab(name, *children, counted=False):
    """A tab whose caption keeps clear of the count in its corner, when it has one."""
    words = label("Label", "number", left=8, right=76 if counted else 8, top=8, bottom=2)
    count = label("Label_1", "tiny", END, sample="0/40", w=60, right=12, top=8, bottom=2)
    faces = [skinned("Img", skin.tab, False), skinned("ImgSelected", skin.tab, True)]
    return _tappable(name, [faces, words, count, *children], (150, 50), {"w": 220})


form("email.xml", 960, 640,
     row(mail_tab("CanvasTab_1"), mail_tab("CanvasTab_2", badge(count="NameLabel")), mail_tab("CanvasTab_3", counted=True),
         gap=14, h=54, top=6, left=20),
     canvas("EMailCanvss",
            canvas("CanvasMain", listbox("BattleListBox", BATTLE_ROW, left=6, right=6, top=6, bottom=6), surface="inset"),
            # One row of buttons, the width of a report's own two, so that it opens over them and hides no loot.
            slate("CanvasMenu", row(button("CanvasVisit", "blue", w=90, h=52), button("CanvasAttack", "red", w=90, h=52),
                                    gap=8), size=(212, 76), floating=True),
            top=70),
     page("SocialCanvs",
          listbox("ListBox", FRIEND_ROW, left=6, right=6, top=6, bottom=64),
          canvas("SocialInfoCanvs",
                 row(canvas("AcceptCanvs", row(label("TxtLabel", "body", END), label("NumLabel", "number", START, sample="0/5", w=70))),
                     canvas("TimeCanvs", label("TxtLabel", "body", START, w=180, left=0), label("NumLabel", "body", START, w=120, left=190))),
                 h=52, left=12, right=12, bottom=6, surface="glass")),
     page("GoodsCanvas", listbox("GoodsListBox", GOODS_ROW, left=6, right=6, top=6, bottom=6)),
     )
