"""The fight for a territory stronghold: the HUD over the territory battle scene, with each side's player, guild,
team, shrine and fatigue, the bout's clock and the fight's buffs; and the report with the winning guild."""

from forge.ui import *
from Layouts._hud import MARGIN, plaque


def side(name, align):
    edge = {"left": MARGIN} if align == START else {"right": MARGIN}
    return canvas(name, skinned(None, plaque),
                  image("CorpsIcon", "ui/res/FortifiedWar/flag_blue.png", size=(52, 52), top=10, **({"left": 12} if align == START else {"right": 12})),
                  column(label("NameLabel", "number", align, sample="Lisbet Quarry", h=28),
                         label("CorpsNameLabel", "caption", align, sample="Ember Wardens", h=24),
                         row(label("TeamNumLabel", "small", align, sample="Teams: 3", w=120),
                             label("ScoreLabel", "number", align, sample="12800", w=100), gap=8, h=24),
                         row(label("SanLabel", "small", align, sample="Shrine +4%", w=120),
                             label("StateLabel", "bad", align, sample="Tired 10%", w=100), gap=8, h=24),
                         gap=2, top=8, **({"left": 74, "right": 10} if align == START else {"right": 74, "left": 10})),
                  size=(340, 124), top=MARGIN, **edge)


layout("JuDianBattle.xml",
       side("LeftCanvs", START), side("RightCanvs", END),
       canvas("CanvasCenter",
              canvas("CanvasTime", label("LabelTime", "number", font_size=30, sample="1m30s", h=40, top=0),
                     label("LabelTime_1", "number", font_size=72, sample="3", size=(120, 90), top=44), size=(220, 140), top=0),
              button("BtnEndBattle", "red", sample="End battle", size=(180, 56), top=150),
              size=(240, 210), top=MARGIN),
       canvas("BottomCanvs", paragraph("DescLabel", "body", CENTRE, CENTRE,
                                       sample="Battle buff: attack +10%\nHolders' buff: life +10%",
                                       left=16, right=16, top=6, bottom=6),
              surface="slate", size=(620, 70), bottom=MARGIN),
       mirror=False)  # the attackers stay on the right, as the field has them


form("JuDianBattleReport.xml", 640, 480,
     canvas("WinEffectCanvas", size=(240, 120), top=10),
     canvas("CorpsCanvas", image("Icon", "ui/res/FortifiedWar/flag_blue.png", size=(76, 76), top=8),
            label("Name", "title", CENTRE, sample="Ember Wardens", h=40, bottom=8, left=10, right=10),
            surface="inset", size=(360, 136), top=136),
     button("ExitBtn", "green", sample="Exit", size=(200, 60), bottom=20),
     title=None, close=None)
