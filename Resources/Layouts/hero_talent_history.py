"""A hero's talent memory: its current talent with the button that stores it, the seven places, the chosen stored
talent with the buttons that give it back or forget it, and the box that confirms."""

from forge.ui import *
from Layouts._talents import talent_panel

PLACE = 96

CURRENT = canvas("CurrentTalentCanvs", talent_panel(titled=True, title="TitleLabel"), surface="inset", left=130, right=0, top=0, h=200)

STORED = canvas("SelTalentCanvs", label("NameLabel", "heading", START, sample="Ferocity", h=30, left=10, right=10, top=6),
                label("SkillLvl", "small", START, sample="8/8", h=22, left=10, right=10, top=36),
                paragraph("CommentLabel", "small", sample="Attack +36%.", left=10, right=10, top=40, bottom=6),
                surface="inset", left=0, right=0, top=350, bottom=70)

MAIN = canvas("MainCanvs",
              custom("HeadCanvs", "HeroHeadNorm.xml", size=116, left=0, top=0),
              CURRENT,
              button("StoreCanvs", "purple", w=180, h=50, right=0, top=208),
              listbox("ListBoxTalent", template("", canvas("ItemCanvs",
                      canvas("TenlentCanvs", image("Icon", size=72, top=2), label("LvLabel", "tiny", sample="8/8", h=20, bottom=0)),
                      image("GrildImg", "ui/res/bag/noitem.png", stretch=True), touch=True, size=(PLACE - 8, PLACE - 8)), w=PLACE),
                      horizontal=True, left=0, right=0, top=250, h=PLACE),
              STORED,
              canvas("BottomCanvs", row(button("ReplaceCanvs", "green", w=180, h=54), button("RemoveCanvs", "red", w=180, h=54), gap=30),
                     h=60, bottom=0),
              touch=True)

BOX = window("PopCanvas", 520, 320,
             paragraph("TxtLabel", "body", CENTRE, CENTRE, sample="Forget Ferocity? It cannot be stored again below its top level.",
                       top=0, bottom=70),
             row(button("CancelBtn", "red", w=170, h=54), button("ComfirmBtn", "green", w=170, h=54), gap=30, h=56, bottom=4))

form("HeroTalentHistory.xml", 760, 640, MAIN, shade(), BOX, close="BackImg")
