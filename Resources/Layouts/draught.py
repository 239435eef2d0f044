"""Donating soldiers to a bounty task: those held, those picked, and the points they bring."""

from forge import skin
from forge.ui import *

held = template("", canvas("ItemCanvas",
                           skinned(None, skin.button, "blue"),
                           image("ImgSoldier", None, size=76, top=6),
                           label("LabelNum", "number", END, sample="X12", right=8, top=62, h=24),
                           backed("glass", label("LabelAdd", "number", sample="+5"), pad=2, h=28, left=10, right=10, bottom=8),
                           touch=True, size=(108, 124)), w=116)

picked = template("", canvas("ItemCanvas",
                             skinned(None, skin.button, "slate"),
                             image("ImgSoldier", None, size=68, top=6),
                             icon("ImgCancel", "cross", 30, touch=True, top=2, right=2),
                             label("LabelNum", "number", END, sample="X3", right=8, bottom=6, h=24),
                             touch=True, size=(96, 100)), w=104)

form("Draught.xml", 860, 600,
     canvas("CanvasMain",
            canvas("CanvasSoldier",
                   backed("inset", listbox("ListBoxSoldier", held, horizontal=True, left=6, right=6, top=6, bottom=6), left=0, right=230, top=0, bottom=0),
                   button("BarrackCanvs", "blue", w=210, h=60, right=0, top=40),
                   top=0, h=164),
            canvas("CanvasSelect",
                   backed("inset", listbox("ListBoxSoldier", picked, horizontal=True, left=6, right=6, top=10, bottom=10), left=0, right=0, top=0, h=140),
                   canvas("SkillCanvs",
                          canvas("ImgCanvs", backed("well", image("SkillImg", None), pad=8, size=80), size=80, left=0, top=0),
                          label("SkillName", "heading", START, left=96, w=200, top=0, h=32),
                          label("ExpAddNumLabel", "good", START, sample="+40", left=300, w=120, top=0, h=32),
                          bar("ProNow", "green", h=18, left=96, right=140, top=42),
                          bar("ProAll", "gold", h=18, left=96, right=140, top=64),
                          label("ExpNumLabel", "heading", END, sample="120/1000", w=130, right=0, top=44, h=34),
                          left=0, right=0, top=154, h=84),
                   button("DonateCanvs", "green", ground="BkgImg", w=220, bottom=0),
                   top=176, bottom=0)))
