"""The talent upgrade: the hero, its talent beside the one it becomes, the pearls that it takes, and the heroes whose
talent can still be raised."""

from forge.ui import *
from Layouts._talents import PALE_GROUND, hero_list, talent_panel

UPGRADE = canvas("UpgradeCanvs", image("Img", PALE_GROUND["green"], stretch=True),
                 custom("CanvasItem", "ItemCanvas.xml", size=56, left=8),
                 label("NeedNum", "caption", START, sample="x25", w=70, left=70),
                 label("MaxTxt", "caption", sample="Top level", left=8, right=8),
                 touch=True, size=(180, 72))

SHOP = canvas("ShopCanvs", image("Img", PALE_GROUND["blue"], stretch=True), label("Txt", "caption", sample="Duel shop", left=8, right=8),
              touch=True, size=(180, 72))

TALENTS = canvas("TalentCanvs",
                 row(canvas("CurrentCanvs", talent_panel(titled=True), surface="inset"),
                     canvas("NewCanvs", talent_panel(titled=True), surface="inset"), gap=16, top=0, bottom=90),
                 canvas("UpgradeCanvs", row(UPGRADE, SHOP, gap=20), h=76, bottom=0),
                 canvas("ReplaceCanvs", h=76, bottom=0),
                 left=200, right=150, top=0, bottom=0)

form("HeroTalentUpgrade.xml", 960, 600,
     custom("HeroCanvas", "HeroHeadBig.xml", size=(180, 230), left=0, top=0),
     label("TipLabel", "small", sample="Pearls come from the duel shop.", w=180, h=60, left=0, top=240),
     TALENTS,
     hero_list("ChoiceCanvs", w=140, right=0, top=0, bottom=0),
     close="BackImg")
