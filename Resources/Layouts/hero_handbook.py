"""The hero handbook: every line of heroes by quality, one hero's page with its skill, figures and story and the
exchange of its fragments, and the clip shop where hero clips buy heroes."""

from forge import skin
from forge.ui import *

# A hero's card at the size the game shows it elsewhere, its name in the type of every big card: drawn smaller, the
# names of a row of five shrank to a few pixels inside a ground twice the cards' height.
CARD = (180, 230)


def quality_tabs(count, width, badged=()):
    return row(*(tab(f"CanvasTab_{n}", badge(count=None) if n in badged else None, sample="Legendary", w=width, h=54)
                 for n in range(1, count + 1)), gap=10,
               w=count * width + (count - 1) * 10, h=54, top=0)


# ---- The handbook

HANDBOOK_ENTRY = canvas("InfoCanvs", custom("HeroCanvs", "HeroHeadBig.xml", size=CARD, top=4), badge(count=None, top=0, left=0),
                        touch=True, size=(CARD[0] + 10, CARD[1] + 10))

# Four whole cards fill the list, 4 x (CARD[0] + 22) inside the form's padding and the inset's; the row's arrow tells
# of the others.
form("heroMap.xml", 960, 560,
     quality_tabs(3, 190),
     backed("inset", listbox("HeroListBox", template("", HANDBOOK_ENTRY, w=CARD[0] + 22), horizontal=True, left=6, right=6, top=10,
                             bottom=6), top=64, bottom=80),
     canvas("BottonCanvs", row(button("GetHeroCanvas", "gold", sample="Recruit", w=220, h=58),
                               button("HeroAlasCanvas", "blue", sample="Heroes", w=220, h=58), gap=24, w=464, h=58), h=62, bottom=0),
     image("BackImg", "back", flips=True, size=56, touch=True, left=0, bottom=0),
     title=None)


# ---- A hero's page


def figure(icon_name, value):
    return row(icon(None, icon_name, 30), label(value, "heading", START, sample="12000"), gap=8, h=36)


def minor_figure(caption, value):
    """The figure, then what it does in a fight."""
    return row(label(caption, "small", START, sample="Critical Damage", w=142), label(value, "number", END, sample="1200", w=42),
               label(value + "Effect", "small", END, sample="5.2% of blows critical", grow=1), gap=7, h=24)


HEAD = canvas("HeroHeadCanvas",
              custom("HeroCanvs", "HeroHeadBig.xml", size=CARD, left=20, top=0),
              icon("AwakeImg", "ui/res/hero/awake5.png", 52, touch=True, right=4, top=4),
              canvas("TitleCanvs", row(image("CareerImg", size=34), label("NameLabel", "heading", START, sample="Aldric Dawnshield"), gap=6),
                     h=36, top=CARD[1] + 6),
              panel("GetPathCanvs", label("TitleLabel", "heading", START, sample="Ways to get", h=28, top=0),
                    listbox("WayListBox", template("", row(icon(None, "tick", 24), label("ValueLabel", "small", START, sample="Recruited with gems"),
                                                       gap=6), h=30), top=32),
                    top=CARD[1] + 48, bottom=0),
              w=250, left=0, top=0, bottom=64)

SKILL = panel("SkillCanvs",
              row(image("Img", size=64),
                  column(label("nameLabel", "heading", START, sample="Dawn Strike"), label("SkillLvLabel", "small", START, sample="Level 1"), gap=2),
                  button("PrevLvBtn", "slate", sample="Lower", w=110, h=46), button("NextLvBtn", "slate", sample="Higher", w=110, h=46),
                  gap=10, h=64, top=0),
              paragraph("desptLabel", "small", tag="D_ScrollLabel", sample="Strikes the foe in front for 180% damage.", top=70),
              h=170, top=0)

FIGURES = panel("AtrCanvs",
                canvas("AtrCanvs_1", grid(2, figure("sword", "AtkNumLabel"), figure("heart", "HpNumLabel"),
                                          figure("hourglass", "AtkSpeedNumLabel"), figure("boots", "MoveSpeedNumLabel"), gap=6),
                       right=130),
                canvas("AtrCanvs_2", column(minor_figure("Tenacity", "TenacityValue"), minor_figure("Hit", "HitValue"),
                                            minor_figure("Crit", "CritValue"), minor_figure("Dodge", "DodgeValue"),
                                            minor_figure("Roquet", "RoquetValue"), gap=2),
                       right=122),
                button("MoreBtn", "blue", sample="More", w=116, h=48, right=0),
                h=154, top=180)

STORY = panel("StoryCanvs", paragraph("StoryLabel", "small", tag="D_ScrollLabel", sample="Aldric held the dawn gate alone."),
              top=344, bottom=0)

EXCHANGE = panel("ExchangeCanvs",
                 row(custom("ClipCanvas", "ItemCanvas.xml", size=100), label("NumLabel", "heading", START, sample="12/50", w=140), gap=16,
                     w=256, h=100, top=20),
                 paragraph("TipLabel", "body", CENTRE, sample="Drawn heroes go into the bag as cards.", h=60, top=140),
                 button("ExchangeBtn", "green", ground="Img", sample="Exchange", w=220, h=58, top=214),
                 h=300, top=0)

form("heroViewer.xml", 960, 660,
     HEAD,
     stack(quality_tabs(2, 200, badged=(2,)),
            canvas("HeroInfoAtrCanvs", SKILL, FIGURES, STORY, top=64, bottom=0),
            canvas("OriginCanvs", EXCHANGE, top=64, bottom=0),
            left=266, right=0, top=0, bottom=60),
     canvas("LeftCanvs", icon("PreImg", "previous", 52, touch=True, flips=True, left=0),
            icon("NextImg", "following", 52, touch=True, flips=True, right=0),
            w=260, h=56, left=266 + 150, bottom=0),
     image("BackImg", "back", flips=True, size=56, touch=True, left=0, bottom=0),
     title=None, close=None)


# ---- The clip shop


def shop_entry():
    flip_side = dict(size=CARD, left=5, top=5)
    return canvas("InfoCanvs",
                  custom("HeroCanvs", "HeroHeadBig.xml", **flip_side),
                  panel("SkillCanvs", label("NameLabel", "heading", sample="Dawn Strike", h=30, top=0),
                        paragraph("TxtLabel", "small", sample="Strikes the foe in front for 180% damage.", top=34),
                        pad=8, touch=True, **flip_side),
                  icon("InfoImg", "info", 40, touch=True, right=0, top=0),
                  icon("RecommendImg", "star", 36, left=0, top=0),
                  row(icon(None, "ui/res/hero_clip.png", 30), label("NumLabel", "number", START, sample="1200", w=80), gap=4, w=116, h=32,
                      bottom=0),
                  touch=True, size=(CARD[0] + 10, CARD[1] + 44))


def shop_tab(number):
    return canvas(f"Type_{number}", image("BkgImg", "ui/res/button/btn_234_82.png", stretch=True, w=176, h=60),
                  image("BkgImg2", "ui/res/button/btn_249_97.png", stretch=True, w=188, h=72),
                  label("Txt", "caption", sample="Legendary", left=18, right=18, top=8, bottom=14), touch=True, size=(188, 72))


POP = window("CanvasPop", 560, 420,
             canvas("CanvasMain",
                    custom("HeroCanvs", "HeroHeadNorm.xml", size=110, top=0),
                    custom("CanvasItem", "ItemCanvas.xml", size=110, top=0),
                    label("NameLabel", "heading", sample="Aldric Dawnshield", h=30, top=114),
                    row(icon_button("minusBtn", "minus", size=60), label("haveNum", "title", sample="12", w=110),
                        icon_button("plusBtn", "plus", size=60), button("tomaxBtn", "blue", sample="Max", w=110, h=60), gap=14,
                        w=382, h=60, top=152),
                    canvas("ComfirmBtn", skinned("ImgBkg", skin.button, "green"),
                           row(icon(None, "ui/res/hero_clip.png", 32), label("MoneyLabel", "number", START, sample="2400", w=100), gap=6,
                               w=140, h=40, top=8),
                           touch=True, size=(240, 62), bottom=0)),
             zOrder=100)

form("heroClip.xml", 960, 660,
     canvas("ExChangeCanvs", row(*(shop_tab(n) for n in range(1, 5)), gap=12, w=4 * 188 + 36, h=72), h=72, top=0),
     canvas("HeroCanvs", row(label("TipName", "body", END, sample="Hero shards"), icon(None, "ui/res/hero_clip.png", 34),
                             label("ClipLabel", "heading", START, sample="12345", w=110), gap=6, w=320, h=36), h=36, top=80),
     label("HeroTipLabel", "small", sample="Drawn heroes join your roster.", h=28, top=118),
     backed("inset", listbox("HeroListBox", template("", shop_entry(), w=CARD[0] + 22), horizontal=True, left=6, right=6, top=10,
                             bottom=6), top=150, bottom=66),
     image("BackImg", "back", flips=True, size=56, touch=True, left=0, bottom=0),
     shade("CanvasShade", zOrder=99), POP,
     close=None)
