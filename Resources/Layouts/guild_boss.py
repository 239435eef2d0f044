"""The guild boss: its bosses in a list, the damage ranking beside them, and the dialog that wakes a boss or picks the
half hour at which it wakes by itself."""

from forge import Svg, picture, skin
from forge.draw import BLUE, GOLD, GREEN, ORANGE, PURPLE, box, dark, flat, graded, light, stroke
from forge.ui import *


def card(colour, width=388, height=95):
    face = box(2, 2, width - 4, height - 6, 14)
    return Svg(width, height, flat(box(1, 4, width - 2, height - 4, 15), "#000000", 0.25)
               + graded(face, light(colour, 0.15), colour, dark(colour, 0.25)) + stroke(face, dark(colour, 0.6), 3))


for name, colour in (("green", GREEN), ("blue", BLUE), ("purple", PURPLE), ("org", ORANGE)):
    picture(f"ui/res/consortia/consortia_boss_{name}.png", card(dark(colour, 0.35), 560, 130))
picture("ui/res/board_388-95.png", card("#46566B"))
picture("ui/res/board_g_388-95.png", card(dark(GOLD, 0.3)))

BOSS_ROW = template("ItemCanvas",
                    image("InfoBkg", "ui/res/consortia/consortia_boss_green.png", stretch=True),
                    image("ItemImg", None, size=104, left=10),
                    canvas("CanvasLvl", row(label("LabelLvl", "heading", END, sample="1", w=30), label("LabelLvl2", "tiny", START, sample="/3", w=36),
                                            gap=2), surface="glass", w=76, h=34, left=8, top=4),
                    canvas("BattleTime", icon(None, "clock", 26, left=0), label("TimeLabel", "number", START, sample="30:00", keeps_type=True, w=110, left=30),
                           w=150, h=30, left=130, top=10),
                    canvas("CanvasTime",
                           bar("HpPro", "red", h=24, w=220, left=0, top=4),
                           row(label("HpLabel_Cur", "tiny", END, sample="400000", w=110), label("HpLabel_Sum", "tiny", START, sample="/400000", w=110),
                               gap=0, w=220, h=24, left=0, top=4),
                           button("CanvasEnter", "green", caption="TimeLabel", sample="Fight", w=150, h=56, right=0, top=0),
                           w=390, h=60, left=130, top=48),
                    # Waking a boss spends the guild's funds, never the player's gold.
                    price_button("CanvasOpen", "gold", label("TipLabel", "tiny", sample="Guild Level 2", left=8, right=8, top=4, bottom=8),
                                 source="ui/res/Consortia/consortia_wealth.png", w=150, h=60, right=12, top=34),
                    label("ResultLabel", "heading", START, sample="still stands", w=200, h=32, left=130, top=54),
                    label("RewardLabel", "small", START, sample="", w=200, h=26, left=330, top=58),
                    canvas("CanvasReward", label("RewardLabel", "tiny", START, sample="Prizes", w=70, left=0),
                           icon("Img", "honour", 30, left=74), icon("Img2", "laurel", 30, left=108), w=140, h=32, left=290, top=10),
                    button("CanvasSetTime", "blue", icon(None, "clock", 24, left=8),
                           label("TimeLabel", "caption", sample="18:30", left=36, right=8, top=2, bottom=9), caption=None, w=120,
                           h=44, right=176, top=42),
                    h=130)

RANK_ROW = template("ItemCanvas",
                    image("BkgImg", "ui/res/board_388-95.png", stretch=True),
                    label("LabelNum", "heading", sample="1", w=44, left=6),
                    label("NameLabel", "body", START, sample="Wren", w=200, h=28, left=56, top=6),
                    canvas("AttackCanvas", icon(None, "attack", 24, left=0), label("LabelNum", "number", START, sample="12000", w=120, left=28),
                           w=160, h=28, left=56, top=36),
                    canvas("RewardCanvas", icon("Img", "honour", 24, left=0), label("LabelNum", "tiny", START, sample="500", w=60, left=26),
                           w=90, h=26, left=56, top=64),
                    canvas("RewardCanvas2", icon("Img", "laurel", 24, left=0), label("LabelNum", "tiny", START, sample="250", w=60, left=26),
                           w=90, h=26, left=150, top=64),
                    h=95)

form("ConsortiaBoss.xml", 980, 640,
     canvas("CanvasInfo",
            backed("inset", listbox("BossListBox", BOSS_ROW), pad=8, left=0, w=580),
            canvas("CanvasButtom_Right", backed("inset", listbox("RankListBox", RANK_ROW), pad=8), w=320, right=0)))

form("BossTiming.xml", 580, 360,
     column(paragraph("TxtLabel", align=CENTRE, valign=CENTRE, h=110),
            row(icon_button("PreBtn", "previous", size=56), label("TimeTxtLabel", "title", sample="18:30", w=160, h=56),
                icon_button("LstBtn", "following", size=56), gap=16, h=60),
            row(button("CancelCanvs", "blue", caption="Txt", sample="Choose a time", w=200), button("OKCanvs", caption="Txt", w=200), gap=32,
                h=64),
            gap=12))
