"""The book form, which feeds a hero experience or skill books, and the hero picker in front of it."""

from forge import skin
from forge import ui as forge_ui
from forge.ui import *
from Layouts._hero_growth import TAB_WIDTH, growth_tab, named_requirement, tab_bar

HEAD = 100


def bare_bar(name, colour, **place):
    """A bar without a track, drawn over another so that both show."""
    def look(rect, setting):
        return {"Direction": 1 if setting.right_to_left else 3, "MaxValue": 100,
                "ProgressImage": forge_ui._value(forge_ui._sized(skin.bar_fill, rect, colour)),
                "Offset": round(skin.bar_margin(rect.h) * skin.DENSITY)}

    return Control("ProgressEx", name, look=look, **{"h": 26, **place})


def book_cell(height):
    # A book's value is experience, with the experience badge of the hero panel beside it.
    return template("", canvas("ItemCanvs", custom("IconImg", "ItemCanvas.xml", size=84, left=6),
                               label("AddNumLabel", "good", START, sample="+50000", left=100, right=44, top=10, h=30),
                               image(None, "ui/res/task/3.png", size=30, right=8, top=10),
                               label("NumLabel", "number", START, sample="x12", left=100, right=8, bottom=10, h=30),
                               touch=True, h=height - 6, left=0, right=0), h=height)


def chosen_cell():
    return template("", canvas("ItemCanvs", image(None, "ui/skin/slot.png", stretch=True), custom("IconImg", "ItemCanvas.xml", size=74, top=4),
                               label("AddNumLabel", "good", sample="+5000", h=22, bottom=24),
                               label("NumLabel", "number", sample="x12", h=22, bottom=2),
                               touch=True, size=(110, 130)), w=118)


SKILL = canvas("SkillCanvs",
               canvas("ImgCanvs", image("ImgBkg", size=64), image("SkillImg", size=44), size=(64, 64), left=0, top=0),
               label("SkillName", "heading", START, sample="Thunder Strike", h=30, left=74, right=0, top=0),
               label("SkillLabel", "small", START, sample="Level", h=30, left=74, w=90, top=0),
               label("SkillLvl", "number", START, sample="10", h=30, left=170, w=60, top=0),
               label("SkillNowLv", "number", START, sample="3/10", h=26, left=74, w=90, top=34),
               label("LvAddNumLabel", "good", START, sample="+2", h=26, left=170, w=60, top=34),
               label("ExpAddNumLabel", "good", END, sample="+1200", h=26, left=240, right=0, top=34),
               bar("ProCreateAdd", "gold", h=28, left=0, right=0, top=70),
               bare_bar("ProCreate", "green", h=28, left=0, right=0, top=70),
               label("ExpNumLabel", "caption", sample="1200/5000", h=28, left=0, right=0, top=70),
               left=HEAD + 14, right=0, top=0, h=100)

INFO = panel("InfoCanvs",
             custom("HeroCanvs", "HeroHeadSmal.xml", size=HEAD, left=0, top=0),
             SKILL,
             listbox("DevourListBox", chosen_cell(), horizontal=True, h=136, left=0, right=0, top=120),
             # In the chosen books' place while the hero waits for the promotion at the highest level of his star.
             paragraph("KeptLabel", "body", CENTRE, CENTRE,
                       sample="Level 10 is this hero's highest before the promotion. The 2,350 experience past it is kept, and counts once the hero is promoted.",
                       h=136, left=10, right=10, top=120),
             button("UpgradeCanvs", "green", caption="Label", ground="BkgImg", w=200, h=56, bottom=0),
             w=480, left=0, top=0, bottom=0)

PROMOTION = inset("PromotionCanvs",
                  label("Consume", "heading", START, h=30, top=10, left=10, right=10),
                  column(named_requirement("MoneyName", "gold", "MoneyLabel"), named_requirement("HonorName", "honour", "HonorLabel"),
                         named_requirement("StarName", "star", "StarLabel"), gap=10, w=390, top=50),
                  button("BtnPromotion", "gold", caption="Label", ground="BkgImg", w=200, h=56, bottom=10),
                  left=490, right=0, top=0, bottom=0)

# Of the hero screen's size, with its tab bar and its back button where the feeding page has them: the third tab
# switches between the two, and a tab must not move under the finger. The bar keeps the room of the screen's
# fourth tab.
form("HeroBook.xml", 980, 680,
     canvas("TitleBkgCanvs", image(None, "ui/res/hero/hero_title.png", stretch=True), w=320, h=50, top=0),
     tab_bar(*(growth_tab(number) for number in range(1, 4)), space(TAB_WIDTH)),
     canvas("HeroDevourCanvs", INFO,
            inset("ChoiceCanvs", listbox("BookListBox", book_cell(100), left=4, right=4, top=4, bottom=4),
                  # Said while the player holds none of the tab's books.
                  paragraph("ChoiceEmpty", "body", CENTRE, sample="You hold no skill books. Daily Login and the Guild Market give them.",
                            left=16, right=16, bottom=24, h=120),
                  left=490, right=0, top=0, bottom=0),
            PROMOTION, top=72, bottom=0),
     image("BackImg", "back", flips=True, size=56, touch=True, left=0, bottom=0))


PICKED = 88  # a card of the picker, smaller than the book form's so that its name fits under it
NAME = 22


def picker_cell(name):
    # The small card's foot holds the hero's level; his name stands under the card.
    return canvas(name, custom("HeadCanvs", "HeroHeadSmal.xml", size=PICKED, top=0),
                  image("HeroLockImg", "ui/res/hero/hero_lock.png", size=26, left=4, top=32),
                  image("LockImg", "ui/res/hero/hero_lock.png", size=44, top=22),
                  label("NameLabel", "small", sample="Brannoch the Bold", h=NAME, left=-4, right=-4, bottom=0),
                  touch=True, size=(PICKED, PICKED + NAME))


form("HeroSelect.xml", 900, 600,
     canvas("HeroMainCanvs",
            inset("HeroListBoxCanvs",
                  listbox("HeroListBox", template("", column(picker_cell("HeroCanvs_1"), picker_cell("HeroCanvs_2"), gap=8), w=112),
                          horizontal=True, left=8, right=8, top=10, bottom=10),
                  left=0, right=0, top=0, h=276),
            # Between the heroes and the books, what to do, or where books come from while none is held.
            paragraph("LabelTip", "body", CENTRE, CENTRE, sample="Tap a hero, then choose the books to give it.",
                      left=20, right=20, top=282, h=64),
            inset("AllCanvas",
                  listbox("ItemListBox", template("", canvas("ItemCanvs", custom("IconImg", "ItemCanvas.xml", size=84, top=0),
                                                            label("NumLabel", "number", sample="x12", h=26, bottom=0), size=(100, 116)), w=120),
                          horizontal=True, left=8, right=8, top=8, bottom=8),
                  left=0, right=0, bottom=0, h=150),
            top=10, bottom=0))
