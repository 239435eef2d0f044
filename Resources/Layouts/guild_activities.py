"""The hub of the guild's events: a row of five entries and the panel of the chosen one."""

from forge import icons, picture
from forge.draw import GREY, ORANGE, PURPLE, RED, ROOF_BLUE
from forge.ui import *

for name, drawing, colour in (("boss", "boss", PURPLE), ("flame", "flame", ORANGE), ("battle", "sword", RED),
                              ("stronghold", "tower", ROOF_BLUE), ("unknow", "lock", GREY)):
    picture(f"ui/res/Consortia/room_{name}.png", icons.tile(drawing, colour, size=160))

ENTRY = template("", canvas("CanvasItem",
                            image("ImgBkg", "ui/res/Consortia/room_boss.png", size=136, top=6),
                            label("LabelName", "caption", sample="Guild Boss", left=0, right=0, bottom=8, h=34),
                            badge(size=32, top=0, right=8),
                            touch=True, size=(160, 200), top=10), w=170)

DETAIL = dict(surface="panel", h=170, bottom=0)

BOSS_AND_TORCH = canvas("BottomCanvas",
                        label("LabelTitle", "heading", START, sample="Guild Boss", w=260, h=36, left=20, top=14),
                        label("LabelTip1", "good", START, sample="Wakes at 18:30", w=260, h=36, left=320, top=14),
                        label("LabelTip2", "body", START, sample="The boss sleeps.", w=420, h=36, left=20, top=70),
                        label("LabelTime", "number", START, sample="01:20:00", keeps_type=True, w=310, h=36, left=460, top=70),
                        button("CanvasEnter", "green", sample="Enter", w=180, h=60, right=20, top=50), **DETAIL)

GUILD_BATTLE = canvas("BattleCanvas",
                      label("Label", "heading", START, sample="Rewards waiting", w=440, h=34, left=20, top=8),
                      label("BattleTime", "body", START, sample="Starts in 01:00:00", w=440, h=30, left=20, top=46),
                      row(icon(None, "ui/res/main/main_honor.png", 34), label("LabelHonor", "number", START, sample="500", w=90),
                          icon(None, "ui/res/itemshop/exploit.png", 34), label("LabelExploit", "number", START, sample="50", w=90),
                          gap=6, w=300, h=36, left=20, top=86),
                      button("CanvasReward", "gold", sample="Claim", w=180, h=60, right=20, top=50), **DETAIL)

TERRITORY = canvas("StrongholdCanvas",
                   label("LabelTitle", "heading", START, sample="Territory War", w=300, h=36, left=20, top=8),
                   label("LabelProgress", "body", START, sample="Beaten: 40%", w=420, h=30, left=20, top=48),
                   label("LabelTimeLabel", "body", START, sample="Starts in", w=200, h=30, left=20, top=86),
                   label("LabelTime", "number", START, sample="2:03:00", keeps_type=True, w=160, h=30, left=230, top=86),
                   button("CanvasChallenge", "green", sample="Fight", w=170, h=56, right=20, top=20),
                   button("CanvasHistory", "blue", sample="Last season", w=170, h=50, right=20, top=84), **DETAIL)

form("ConsortiaActivity.xml", 980, 560,
     inset("CanvasMain", listbox("ListBoxActivity", ENTRY, horizontal=True, left=14, right=14, top=6, bottom=6), h=250, top=0),
     BOSS_AND_TORCH, GUILD_BATTLE, TERRITORY,
     # In the panels' place until an event is chosen.
     paragraph("LabelChoose", "body", CENTRE, CENTRE, sample="Tap an event to see when it runs and to join it.", h=170, left=40,
               right=40, bottom=0))
