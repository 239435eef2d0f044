"""The territory war: the map screen with its score board, stamina and pop-ups, the stronghold cell, the army status
of a node, the territory boss and the guild's territory buffs."""

from forge import Svg, picture
from forge.draw import GOLD, GREEN, RED, disc, solid, star
from forge.ui import *
from Layouts._hud import MARGIN, plaque, round_button

# The badges on a hero whose kind thrives or suffers on a node's ground.
picture("ui/res/FortifiedWar/A11.png", Svg(40, 40, solid(star(20, 20, 18, 0.5, 5), GOLD, 3, 2)))
picture("ui/res/FortifiedWar/a22.png", Svg(40, 40, solid(disc(20, 20, 16, 16), RED, 3, 2)))

# The headers of the two sides in a node's list of armies.
for suffix, colour in (("", "#46566B"), ("_green", "#3E7A3A")):
    picture(f"ui/res/Consortia/consortia_search_bk{suffix}.png",
            Svg(400, 44, solid(f"M4 4H396V40H4Z", colour, 3, 2)))

# ---- The stronghold cell: the picture stands on the cell's foot, about x = 135; the parts are placed by the game.

cell("FortifiedPointItem.xml", 270, 140,
     image("IconImg", None, size=(210, 140), bottom=0, left=30),
     canvas("CanvasFlag",
            image("CorpsFlagImg_1", "ui/res/FortifiedWar/flag_blue.png", size=(36, 36), left=0, bottom=0),
            image("VsImg", "ui/res/FortifiedWar/flag_red.png", size=(1, 1), left=38, bottom=8),
            image("CorpsFlagImg_2", "ui/res/FortifiedWar/flag_red.png", size=(36, 36), left=44, bottom=0),
            size=(80, 36), left=36, bottom=0),
     icon("MsgImg", "flag", 36, touch=True, left=165, bottom=52),
     bar("ProTime", "green", size=(200, 20), left=20, bottom=66),
     label("TimeLabel", "number", sample="1m40s", size=(230, 24), left=20, bottom=90),
     canvas("CanvasNum", [canvas(f"CanvasItem{slot}", label("Label", "number", sample=str(slot)), surface="slate",
                                 size=(26, 26), left=slot * 30 - 30, bottom=0) for slot in range(1, 6)],
            size=(150, 26), left=61, bottom=0),
     canvas("CanvasLab", label("Label", "caption", sample="Ember Wardens"), surface="slate", size=(180, 28), left=45, bottom=-30),
     mirror=False)

# ---- The map screen



def _menu_item(name, source, *more):
    return canvas(name, image("ImgBkg", "ui/res/edit/button_bkg_blue.png", stretch=True),
                  icon("ImgIcon", source, 34, left=6), canvas("CanvasLab", label("Label", "caption", START, sample="Attack"), left=44, right=4),
                  *more, touch=True, w=164, h=50)


SCORE_ROW = template("", label("idLabel", "number", START, sample="1.", w=34, left=4),
                     image("Img", "ui/res/FortifiedWar/flag_blue.png", size=(30, 30), left=38),
                     label("Label", "number", START, sample="Ember Wardens 120 +4.0/min", left=72, right=4), h=34)

AWARD_ROWS = (template("LineTempl", rule(left=20, right=20), h=14),
              template("Title1Templ", label("Label", "heading", START, sample="Ember Wardens", left=12), h=38),
              template("ValeTempl", label("Label", "body", START, sample="Ember Fields: attack +10%", left=28), h=32))

layout("FortifiedWarMap.xml",
       canvas("MapBkgCanvas", custom("ItemTemplate", "FortifiedPointItem.xml", size=(270, 140), left=0, bottom=0), R_W=1, R_H=1),
       icon("CloseImg", "back", 54, touch=True, top=MARGIN, left=MARGIN),
       label("TitleLabel", "title", sample="", size=(10, 10), top=0, left=-20),
       icon("HelpImg", "help", 48, touch=True, top=MARGIN + 4, left=MARGIN + 64),
       canvas("ScoreCanvas", skinned(None, plaque),
              listbox("ScoreListBox", SCORE_ROW, left=6, right=6, top=6, bottom=6), size=(330, 150), top=MARGIN, left=MARGIN + 124),
       canvas("MyInfoCanvas", skinned(None, plaque),
              canvas("ScoreCanvas", label("Label1", "number", START, sample="My score: 120"), h=30, top=6, left=10, right=10),
              canvas("RankCanvas", label("Label1", "number", START, sample="Rank: 2"), h=30, top=38, left=10, right=10),
              size=(230, 74), top=MARGIN + 156, left=MARGIN + 124),
       canvas("TimeCanvas", skinned(None, plaque), icon(None, "hourglass", 30, left=8),
              label("Label", "number", START, sample="Ends in 2h59m", keeps_type=True, left=44, right=8), size=(400, 44), top=MARGIN, right=MARGIN),
       canvas("SpPropsCanvs", skinned(None, plaque), icon(None, "bolt", 30, left=8),
              label("Label", "number", START, sample="120/120", w=100, left=44),
              label("LabelTime", "tiny", START, sample="1m59s", keeps_type=True, w=130, left=146),
              icon("ImageAdd", "plus", 36, touch=True, right=6),
              size=(330, 48), top=MARGIN + 52, right=MARGIN),
       button("TeamCanvas", "blue", sample="Teams", size=(150, 56), bottom=MARGIN, right=MARGIN),
       canvas("RankCanvas", round_button("BtnImg", "trophy", size=64), size=(64, 64), bottom=MARGIN, right=MARGIN + 166),
       button("AwardBtnCanvas", "gold", icon(None, "gift", 34, left=10), caption=None, size=(76, 56), bottom=MARGIN,
              right=MARGIN + 244),
       button("HistAwardBtnCanvas", "gold", sample="Awards", size=(170, 56), bottom=MARGIN, right=MARGIN),
       canvas("CanvasItemMenu", column(_menu_item("CanvasInfo", "info"), _menu_item("CanvasMove", "move"),
                                       _menu_item("CanvasView", "eye"), _menu_item("CanvasAssemble", "flag"),
                                       _menu_item("CanvasBreak", "hourglass"), gap=4),
              size=(164, 266), floating=True, left=0, bottom=0),
       shade(),
       window("HelpCanvs", 640, 520,
              canvas("RuleCanvs", label("SelectNameLabel", "heading", sample="Rules", h=36, top=0),
                     paragraph("LabelTip", "body", tag="D_ScrollLabel", sample="How the war is fought.", top=44)),
              title=None),
       window("HistAwardCanvas", 560, 460, backed("inset", listbox("ListBox", *AWARD_ROWS), pad=8)),
       window("AwardCanvas", 560, 460, backed("inset", listbox("ListBox", AWARD_ROWS[2]), pad=8)),
       window("MsgCanvas", 580, 380,
              canvas("CanvasEdit", column(
                  editbox("ContEditBox", h=56),
                  paragraph("TipLabel", "small", sample="At most 45 letters.", h=44),
                  paragraph("TextLabel", "body", CENTRE, sample="A call is out already. Replace it?", grow=1),
                  row(button("CanvsCancel", "red", sample="Cancel", w=180), button("CanvsOK", "green", sample="OK", w=180),
                      gap=24, h=60), gap=8)),
              canvas("CanvasView", column(paragraph("TxtLabel", "body", CENTRE, sample="Gather at the keep!", grow=1),
                                          button("CanvsOK", "green", sample="OK", size=(180, 60)), gap=8))),
       window("BreakInfoCanvas", 560, 360,
              canvas("CanvasMain", column(label("TimeLabel", "heading", sample="Occupied in 1m40s", h=40),
                                          paragraph("TipLabel", "body", CENTRE, sample="End the occupation now?", grow=1),
                                          button("CanvsOK", "green", sample="OK", size=(180, 60)), gap=10)), title=None))

# ---- A node's armies

HERO = template("", custom("HeadCanvs", "HeroHeadNorm.xml", size=62, top=0),
                image("ImgDead", "ui/res/FortifiedWar/a22.png", size=(30, 30), top=16),
                image("BufferEffect", None, size=(22, 22), top=0, right=0),
                bar("ProgressHp", "red", h=10, top=66, left=4, right=4), w=68)

OWN_TEAM = template("",
                    canvas("CanvasPage1",
                           label("NumLabel", "title", sample="1", size=(40, 40), left=6, top=8),
                           label("StatusLabel", "small", START, sample="At the born place", w=200, h=26, left=52, top=4),
                           row(icon(None, "attack", 22), label("BtlPowerValLabel", "number", START, sample="1200", w=100), gap=4,
                               w=130, h=26, left=52, top=32),
                           label("TiredValLabel", "small", START, sample="Tired 0%", w=150, h=26, left=190, top=32),
                           listbox("HeroListBox", HERO, horizontal=True, size=(350, 82), left=52, top=58),
                           canvas("Op1Canvas", column(button("MvBtnCanvas", "green", sample="Move (10)", size=(170, 52)),
                                                      button("EditBtnCanvas", "blue", sample="Edit", size=(170, 52)), gap=8),
                                  size=(180, 116), right=8, top=12),
                           canvas("Op2Canvas", column(button("RevivalBtnCanvas", "gold", sample="Revive", size=(170, 52)),
                                                      canvas("CostCanvas", icon(None, "gem", 26, left=20),
                                                             label("Label", "number", START, sample="50", left=52), h=30), gap=6),
                                  size=(180, 96), right=8, top=20),
                           paragraph("TipLabel", "body", CENTRE, sample="Stands here", size=(180, 60), right=8, top=40),
                           surface="card"),
                    canvas("CanvasPage2", label("TipLabel", "body", sample="Make another team", left=20, right=200),
                           button("EditBtnCanvas", "blue", sample="Edit", size=(170, 52), right=8), surface="card"),
                    h=146)

NODE_ROWS = (template("ContItem",
                      label("NumLabel", "title", sample="1", size=(40, 40), left=6, top=8),
                      label("StatusLabel", "body", START, sample="Wren", w=220, h=26, left=52, top=4),
                      row(icon(None, "attack", 22), label("BtlPowerValLabel", "number", START, sample="1200", w=100), gap=4,
                          w=130, h=26, left=52, top=32),
                      label("TiredValLabel", "small", START, sample="Tired 0%", w=150, h=26, left=190, top=32),
                      listbox("HeroListBox", HERO, horizontal=True, size=(350, 82), left=52, top=58),
                      surface="card", h=146),
             template("SplitBar", image("BkgImg", "ui/res/Consortia/consortia_search_bk.png", stretch=True),
                      label("GuildNameLabel", "heading", START, sample="Ember Wardens", left=16, right=120),
                      label("ArmyNumLabel", "number", END, sample="3", w=100, right=16), h=44))

form("FortifiedArmyStatus.xml", 960, 640,
     canvas("InfoCanvas", column(
         row(label("EffTitLabel", "body", START, sample="Buff: Ember Fields"), label("AwardEffTitLabel", "body", START, sample="Holders: Old Forest"),
             h=30),
         row(label("ScoreTitLabel", "body", START, sample="20 points a minute"), label("GuildNameLabel", "heading", START, sample="Ember Wardens"),
             h=32),
         row(bar("ProTime", "green", h=22, w=300), label("TimeValLabel", "number", START, sample="Occupied in 1m40s"), gap=12, h=30),
         paragraph("TipLabel", "bad", sample="No way leads in while it is fought over.", h=30), gap=2),
            surface="inset", pad=8, h=150, top=0),
     canvas("OpArmyCanvas", label("ArmyNumLabel", "body", START, sample="Teams: 1", h=30, top=0),
            canvas("ArmyListCanvas", listbox("ListBox", OWN_TEAM), surface="inset", pad=6, top=34), top=160),
     canvas("ViewArmyCanvas",
            canvas("ArmyListCanvas", listbox("ListBox", *NODE_ROWS, bottom=56),
                   canvas("PageCanvs", row(page_step("FristCanvs"), page_step("PreCanvs"),
                                           label("PageLabel", "number", sample="1/2", w=100),
                                           page_step("NextCanvs"), page_step("LastCanvs"),
                                           gap=10), h=50, bottom=0),
                   surface="inset", pad=6),
            top=160),
     icon_button("BtnHelp", "help", size=44, floating=True, top=218, right=64),
     shade(),
     window("PopCanvas", 560, 360,
            canvas("CanvasMain", column(
                paragraph("TipLabel", "body", CENTRE, sample="March there?", grow=1),
                canvas("CheckCanvas", image("CheckBgImg", "ui/res/edit/button_bkg_blue.png", size=(40, 40), touch=True, left=0),
                       icon("CheckImg", "tick", 36, left=2), label("Label", "body", START, sample="Do not ask again", left=50), h=44),
                button("CanvsOK", "green", sample="OK", size=(180, 60)), gap=10)), title=None),
     window("HelpCanvs", 640, 520,
            canvas("RuleCanvs", label("SelectNameLabel", "heading", sample="Rules", h=36, top=0),
                   paragraph("LabelTip", "body", tag="D_ScrollLabel", sample="How armies march.", top=44)),
            title=None))

# ---- The territory boss and the guild's buffs

form("FortifiedBoss.xml", 900, 600,
     canvas("CanvasMain",
            canvas("BossCanvs", image("BossImg", None, size=(300, 300), top=10),
                   canvas("CanvasTime", bar("HpPro", "red", h=28),
                          row(label("HpLabel_Cur", "tiny", END, sample="400000", w=140), label("HpLabel_Sum", "tiny", START, sample="/400000", w=140),
                              gap=0), h=28, bottom=20, left=20, right=20, mirror=False),  # a count reads left to right
                   surface="inset", w=360, left=0, top=0, bottom=50),
            canvas("InfoCanvs", column(
                canvas("SkillCanvs", column(label("Title", "heading", START, sample="Advice", h=36),
                                            paragraph("Intro1", "body", sample="Its tremor stuns everyone close by.", h=60),
                                            paragraph("Intro2", "body", sample="Its wounds stay between attacks.", h=60))),
                canvas("RewardCanvs", column(label("Title", "heading", START, sample="Reward", h=36),
                                             paragraph("LabelUnLock", "body", sample="Every member who fights shares the spoils.", h=60),
                                             label("LabelMaxScore", "good", START, sample="Best damage: 1200", h=30))),
                button("CanvasEnter", "green", image("Image", None, size=(1, 1), left=0), sample="Fight", size=(220, 62)), gap=10),
                   surface="inset", pad=12, left=376, top=0, bottom=50),
            label("LabelTip", "small", sample="The guild's damage stays on the boss until it falls.", h=40, bottom=0)),
     close="BackImg")

layout("FortifiedBuff.xml",
       window("AwardCanvas", 560, 420, backed("inset", listbox("ListBox", template("", label("Label", "body", START, left=16), h=40)),
                                              pad=8)), size=(1024, 768))
