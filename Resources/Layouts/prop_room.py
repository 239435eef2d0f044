"""The spell workshop: the bottles held, every spell with its price, and a spell's figures and upgrade."""

from forge import skin
from forge.ui import *

bottle = template("", canvas("CanvasItem",
                             image("BottleImg", "ui/res/magic/magic_bottle.png", size=88, top=0),
                             image("IconImg", None, size=44, top=40),
                             icon("ImgCancel", "cross", 30, touch=True, top=0, right=0),
                             label("LabelLvl", "tiny", sample="Level 3", left=0, right=0, bottom=0, h=22),
                             size=(104, 114)), w=112)

spell = template("", canvas("CanvasItem",
                            skinned("BackImg", skin.button, "purple"),
                            label("Name", "caption", sample="Firebird", left=8, right=8, top=8, h=28),
                            image("IconImg", None, size=96, top=40),
                            icon("LvlUpImg", "ui/res/btn_upgrade.png", 40, touch=True, top=40, right=6),
                            # The level reads under the picture, where the word has the card's width: a short word
                            # in one language is a long one in another.
                            row(label("LvlLabel", "tiny", END, w=70), label("LvlNum", "number", START, sample="3", w=70),
                                gap=4, h=22, left=8, right=8, top=136),
                            # What opens a locked spell stands where its price would.
                            paragraph("LabelMsg", "tiny", CENTRE, CENTRE, left=8, right=8, bottom=10, h=48),
                            canvas("CanvasProduce", row(icon("ImgProduce", "gold", 26), label("PayNumLabel", "number", START, sample="1,250"), gap=4, left=8),
                                   surface="glass", h=32, left=12, right=12, bottom=14),
                            label("LabelTime", "number", sample="2m05s", keeps_type=True, h=28, left=12, right=12, bottom=16),
                            touch=True, size=(160, 206)), w=168)
SPELL_STEP, SPELLS_SHOWN = 168, 4

figure = template("", label("ItemTypeLabel", "body", START, left=10, w=250), label("ItemValueLabel", "body", END, right=10, w=200), h=34)

info = canvas("CanvasInfo",
              canvas("CanvsTop",
                     column(slot("CanvasItem", picture_name="IconImg", size=140), label("LabelName", "heading", h=34),
                            label("LabelLvl", "body", h=28), gap=6, w=200, left=0, top=0),
                     backed("inset", listbox("InfoListBox", figure), left=220, right=0, top=0, h=140),
                     canvas("CanvasUpgrade",
                            label("TimeLabelTip", "small", START, left=0, w=200, top=0, h=26),
                            label("TimeLabel", "number", START, sample="2m05s", keeps_type=True, left=0, w=270, top=26, h=32),
                            price_button("UpgradeBtn", "green", w=200, right=220, top=6),
                            price_button("FinishBtn", "gold", source="gem", w=200, right=0, top=6),
                            left=220, right=0, top=150, h=76),
                     top=0, h=228),
              inset("ContentCanvs", paragraph("ContentLabel", "body", left=12, right=12, top=8, bottom=8), top=238, bottom=64))

# Taller than the bottles, the spells, their line and what grows now by a guide's card: the card about the spells
# stands at its lower edge, inside the frame, under the lines it explains and a margin below the strip of what grows.
form("PropRoom.xml", 940, 704,
     canvas("CanvasMain",
            canvas("CanvasTop", label("TipName", "heading", START, left=0, right=0, top=0, h=32),
                   backed("inset", listbox("ListBoxMagic", bottle, horizontal=True, left=6, right=6, top=4, bottom=4), top=36, bottom=0),
                   top=0, h=178),
            # The spells' row leaves room beside it for its arrows, which would otherwise stand over a card's edge, and
            # holds four whole spells, so that a row moved by whole spells cuts none at its edges.
            canvas("CanvasMagic", listbox("ListBoxMagicInfo", spell, horizontal=True, w=SPELLS_SHOWN * SPELL_STEP, top=0, h=214),
                   label("LabelHint", "small", sample="A spell brewed here waits in a bottle above.", h=30, left=0, right=0,
                         top=220),
                   # Under the spells, which of them grows stronger now: one at a time.
                   inset("CanvasState", paragraph("LabelState", "body", CENTRE, CENTRE,
                                                  sample="Arrow Storm grows stronger: level 2 in 1m20s. One spell grows at a time.",
                                                  left=16, right=16, top=4, bottom=4),
                         left=60, right=60, top=262, h=76),
                   top=190)),
     info,
     image("BackImg", "back", flips=True, size=56, touch=True, left=0, bottom=0))
