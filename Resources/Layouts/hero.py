"""The hero screen: the grid of heroes with the recruit buttons, a hero's page, its feeding page, and the recruit pages."""

from forge import Svg, picture, skin
from forge.draw import BLUE, GOLD, GREEN, PURPLE, RED, TIMBER, disc, glow, light, moved, polygon, rod, solid, sparkle, stroke
from forge.icons import art as icon_art, emit, rays, small
from forge.ui import *
from Layouts._hero_growth import POSY, POSY_FIGURES, POSY_LIST, PROMOTION, growth_tab, tab_bar



# The card's picture keeps to its upper part: under it a band of the card holds the lines about the draw (the next
# free call, what opens a shut draw) and its button, clear of the banner.
BANNER_BOTTOM = 124


def recruit_banner(colour, *emblems):
    """A draw's banner: a cloth of its colour hung from a pole, gold-trimmed, with what the draw brings on it. Drawn
    at the picture's own shape on the card, so that stretching it over its place keeps it round."""
    cloth = polygon(20, 54, 80, 54, 80, 150, 50, 136, 20, 150)
    trim = polygon(26, 60, 74, 60, 74, 140, 50, 127, 26, 140)
    ground = moved(rays(colour, 0.3, 110, 14), 0, 50) + glow(50, 100, 42, light(colour, 0.3), 0.5)
    pole = rod("M10 52H90", TIMBER, 7) + solid(disc(10, 52, 6), GOLD, 2, 2) + solid(disc(90, 52, 6), GOLD, 2, 2)
    cords = rod("M32 52L50 42L68 52", GOLD, 2, 1.5)
    marks = "".join(small(icon_art(*emblem), x, y, scale) for emblem, x, y, scale in emblems)
    return Svg(100, 162, ground + cords + pole + solid(cloth, colour, 5) + stroke(trim, GOLD, 3) + marks
               + sparkle(70, 76, 6) + sparkle(30, 132, 4))


# By the shop's order of draws: one hero, three heroes, a rune, a rare or legendary hero.
for number, banner in enumerate((recruit_banner(GREEN, (("helmet",), 50, 98, 0.5)),
                                 recruit_banner(PURPLE, (("helmet",), 35, 112, 0.33), (("helmet",), 65, 112, 0.33),
                                                (("helmet",), 50, 88, 0.38)),
                                 recruit_banner(BLUE, (("rune",), 50, 98, 0.5)),
                                 recruit_banner(GOLD, (("crown",), 50, 80, 0.36), (("helmet",), 50, 112, 0.4))), start=1):
    picture(f"ui/res/hero/draw_card_bg{number}.png", banner)
for name, source in (("post_tower", ("bow",)), ("post_site", ("shield", GREEN)), ("post_totem", ("orb", PURPLE)),
                     ("post_sand", ("flag",)), ("post_defend", ("shield", RED))):
    emit(f"ui/res/hero/{name}.png", *source, size=64)
picture("ui/res/hero/recruit_light.png", Svg(100, 100, rays(GOLD, 0.5, 50, 16)))
emit("ui/res/hero/feed_exp.png", "star", GOLD, size=40)

HEAD = 100


def hero_cell(name):
    return canvas(name, custom("HeadCanvs", "HeroHeadSmal.xml", size=HEAD, top=0),
                  image("CareerImg", size=30, right=2, top=2), image("HeroLockImg", "ui/res/hero/hero_lock.png", size=28, left=4, top=36),
                  image("LockImg", "ui/res/hero/hero_lock.png", size=50), touch=True, size=(HEAD, HEAD))


def hero_tab(number):
    return growth_tab(number, label("Label_1", "tiny", sample="12/20", h=20, left=8, right=8, bottom=6))


def big_button(name, *children):
    return canvas(name, image("BkImg", "ui/res/button/btn_264_184.png", stretch=True),
                  label("BigTxtLabel", "caption", h=40, top=24, left=10, right=10),
                  label("SmallTxtLabel", "tiny", h=26, bottom=20, left=10, right=10), *children, touch=True, size=(200, 120))


GRID = canvas("HeroMainCanvs",
              inset("HeroListBoxCanvs",
                    # Its width holds six whole columns, so that none is cut at the list's edge; the lines start at
                    # its top, under the tabs, as a page is read.
                    listbox("HeroListBox", template("", column(hero_cell("HeroCanvs_1"), hero_cell("HeroCanvs_2"), gap=14, top=0), w=112),
                            horizontal=True, left=0, right=0, top=10, bottom=10),
                    left=0, right=220, top=0, bottom=0),
              column(big_button("CashRecruitCanvs", badge(size=30, top=4, right=4)), big_button("HonorRecruitCanvs"), big_button("ClipCanvs"),
                     canvas("MethodCanvs", image("BkImg", "ui/res/button/btn_264_184.png", stretch=True),
                            image("OptImg1", "hero", size=30, left=10), image("OptImg2", "card", size=30, left=10),
                            label("TipLabel", "tiny", left=44, right=6), touch=True, size=(200, 56)),
                     gap=10, w=204, right=0, top=0),
              top=72, bottom=0)

SKILL_ICON = 76


def skill_icon(name, mark):
    return canvas(name, image("IconImg", size=SKILL_ICON, top=0, touch=True), image(mark, "ui/skin/chosen_cell.png", size=SKILL_ICON + 8, top=-4),
                  label("SkillLvl", "tiny", sample="3/10", h=20, bottom=0), size=(SKILL_ICON + 8, SKILL_ICON + 24))


def small_button(name, caption="RefreshLabel", colour="blue", w=150):
    return button(name, colour, caption=caption, w=w, h=50)


BASE_INFO = canvas("BaseInfoCanvs",
                   canvas("InfoBkg", label("SelectNameLabel", "heading", h=30), h=30, top=0),
                   canvas("SkillChangeCanvs", row(skill_icon("SkillInfoCanvs", "SelSkillCanvs"), skill_icon("TalentCanvs", "SelTalentCanvs"),
                                                  gap=20, w=220), h=100, top=34),
                   canvas("SkillInfoCanvs",
                          label("NameLabel", "heading", START, h=30, top=0, left=10, right=10),
                          meter("ProgressExp", "ExpNumLabel", h=24, top=36, left=10, right=10),
                          paragraph("CommentLabel", "small", top=66, bottom=60, left=10, right=10),
                          button("UpgradeCanvs", "green", caption="UpgradeLabel", w=180, h=50, bottom=4),
                          top=140, bottom=0),
                   canvas("TalentCanvs",
                          label("NameLabel", "heading", START, h=30, top=0, left=10, right=10),
                          label("TipLabel", "good", START, h=24, top=32, left=10, right=10),
                          paragraph("CommentLabel", "small", top=60, bottom=60, left=10, right=10),
                          row(small_button("RefreshCanvs"), small_button("MemoryCanvs", colour="purple"), gap=12, w=312, h=50, bottom=4),
                          row(small_button("SmallRefreshCanvs", w=100), small_button("UpgradeCanvs", colour="green", w=100),
                              small_button("SmallMemoryCanvs", colour="purple", w=100), gap=6, w=312, h=50, bottom=4),
                          top=140, bottom=0),
                   left=0, right=0, top=0, bottom=0)


def figure(caption, value):
    # The figure, then what it does in a fight.
    return row(label(caption, "small", START, grow=2), label(value, "number", END, sample="1200"),
               label(value + "Effect", "small", END, sample="5.2% of blows critical", grow=2.2), gap=12, h=30)


def big_figure(source, value):
    return row(icon(None, source, 30), label(value, "heading", START, sample="12000"), gap=8, h=36)


ATTRIBUTES = canvas("HeroInfoAtrCanvs",
                    canvas("AtrCanvs_2", grid(2, big_figure("sword", "AtkNumLabel"), big_figure("heart", "HpNumLabel"),
                                              big_figure("hourglass", "AtkSpeedNumLabel"), big_figure("boots", "MoveSpeedNumLabel"),
                                              gap=6, left=10, right=10, top=6), h=90, top=0),
                    backed("inset", canvas("BottomCanvs", column(figure("Tenacity", "TenacityValue"), figure("Hit", "HitValue"),
                                                                 figure("Crit", "CritValue"), figure("Dodge", "DodgeValue"),
                                                                 figure("Roquet", "RoquetValue"), gap=2, left=10, right=10, top=4)),
                           top=96, bottom=92),
                    # Room above the gear button for what opens it while the Forge is missing.
                    button("CanvasGoEqui", "gold", caption="Label", w=200, h=50, bottom=4),
                    left=0, right=0, top=0, bottom=0)

HALLOW = canvas("HallowCanvs",
                canvas("TopCanvs",
                       canvas("InfoCanvs", icon("IconImg", "orb", 80, left=10, top=0), label("NameLabel", "heading", START, h=30, left=100, right=10, top=4),
                              paragraph("CommentLabel", "small", left=100, right=10, top=40, bottom=0), h=130, top=0),
                       canvas("TipCanvs_1", paragraph("Tip", "body", CENTRE), h=130, top=0),
                       canvas("TipCanvs_2", label("Tip_1", "heading", h=30, top=0), paragraph("Tip_2", "body", CENTRE, top=36), h=130, top=0),
                       button("GoHallowCanvs", "purple", w=200, h=50, bottom=4),
                       top=0, bottom=0),
                left=0, right=0, top=0, bottom=0)

# Over the marks of the places where the hero stands, a word says what they are, and each mark's place is named beside
# it; the game stacks the marks that show, one under another.
POST_MARKS = (("TowerIconImg", "post_tower"), ("SiteIconImg", "post_site"), ("TotemIconImg", "post_totem"),
              ("SandTableIconImg", "post_sand"), ("TeamDefendIconImg", "post_defend"))
POSTS = canvas("PostionCanvs",
               label("PostedLabel", "small", sample="Stationed at", h=22, top=0),
               row(*(icon(name, f"ui/res/hero/{source}.png", 44, touch=True) for name, source in POST_MARKS),
                   gap=6, w=250, h=44, top=24),
               *(label(name.replace("IconImg", "NameLabel"), "small", START, sample="Hero Post", w=200, h=44, top=24)
                 for name, _ in POST_MARKS),
               label("TipLabel", "small", h=44, top=24), h=70)

LEFT = canvas("LeftCanvs",
              custom("HeadCanvs", "HeroHeadBig.xml", size=(180, 230), top=0),
              icon("PreImg", "previous", 48, touch=True, flips=True, left=0, top=90, Tag=0),
              icon("NextImg", "following", 48, touch=True, flips=True, right=0, top=90, Tag=1),
              icon("LockImg", "ui/res/hero/hero_unlock.png", 44, touch=True, right=0, top=0),
              button("UpgradeCanvs", "gold", w=180, h=48, top=236),
              canvas("AtrCanvs", canvas("AtrCanvs_1", meter("ProgressExp", "ExpNumLabel", h=28, left=0, right=56, top=6),
                                        icon_button("AddExpCanvs", "plus", size=44, right=0, top=0), h=44, top=0),
                     POSY_FIGURES, h=44, top=292),
              canvas("PostionWrap", POSTS, h=70, top=336), w=270, left=0, top=0, bottom=0)

HERO_PAGE = canvas("HeroInfoCanvs", LEFT,
                   inset("RightCanvs", BASE_INFO, ATTRIBUTES, HALLOW, left=286, right=0, top=0, bottom=0),
                   POSY, POSY_LIST,
                   canvas("SeparateCanvs", left=286, right=0, top=0, bottom=0),
                   top=72, bottom=0)


def feeding_slot():
    return template("", canvas("ItemCanvs", image("BkImg", picture("ui/skin/slot.png", skin.slot()), stretch=True),
                               custom("HeadCanvs", "HeroHeadSmal.xml", size=80), touch=True, size=(84, 84)), w=90)


DEVOUR = canvas("HeroDevourCanvs",
                panel("InfoCanvs",
                      custom("HeroCanvs", "HeroHeadSmal.xml", size=HEAD, left=0, top=0),
                      canvas("SkillCanvs",
                             image("SkillImg", size=64, left=0, top=0),
                             label("SkillName", "heading", START, h=30, left=74, right=0, top=0),
                             label("SkillLvl", "number", START, sample="3/10", h=26, left=74, w=90, top=34),
                             label("ExpAddNumLabel", "good", END, sample="+120", h=26, left=170, right=0, top=34),
                             meter("ProgressExp", "ExpNumLabel", h=28, left=0, right=0, top=70),
                             left=HEAD + 14, right=0, top=0, h=100),
                      label("SlotsTip", "small", START, h=24, left=0, right=0, top=118),
                      listbox("DevourListBox", feeding_slot(), horizontal=True, h=90, left=0, right=0, top=146),
                      row(button("QuickAddCanvs", "blue", caption="Label", ground="BkgImg", w=170, h=54),
                          button("UpgradeCanvs", "green", caption="Label", ground="BkgImg", w=170, h=54),
                          gap=14, w=354, h=54, right=0, bottom=0),
                      w=480, left=0, top=0, bottom=0),
                inset("ChoiceCanvs",
                      label("ChoiceTip", "heading", h=30, top=0),
                      listbox("HeroListBox",
                              template("", canvas("HeroCanvs", custom("HeadCanvs", "HeroHeadSmal.xml", size=96, left=8),
                                                  icon(None, "ui/res/hero/feed_exp.png", 30, left=116),
                                                  label("ExpLabel", "heading", START, sample="+1200", left=152, right=8),
                                                  touch=True, h=100, left=0, right=0), h=106),
                              left=0, right=0, top=36, bottom=0),
                      # Said where the list is empty.
                      paragraph("ChoiceEmpty", "body", CENTRE, sample="No hero can be fed to this one. Heroes called in the Hall of Heroes can.",
                                left=16, right=16, top=60, h=120),
                      left=490, right=0, top=0, bottom=0),
                top=72, bottom=0)


def offer_row():
    # The square rays stay inside the card's rounded frame.
    return template("", canvas("Offer", image("BkImg", "ui/res/hero/draw_card_bg1.png", stretch=True, left=6, right=6, top=6, bottom=BANNER_BOTTOM),
                               label("GainsLabel", "caption", h=30, top=10, left=6, right=6),
                               # Above the banner's rod: a second line takes smaller type rather than run onto it.
                               paragraph("TitleLabel", "number", CENTRE, top=44, h=42, left=8, right=8),
                               # The next free call's clock takes a second line where the card is too narrow for one.
                               paragraph("FreeTipLabel", "caption", CENTRE, CENTRE, h=52, bottom=68, left=8, right=8),
                               canvas("BtnCanvs", image("BkgImg", "ui/res/button/btn_245_77.png", stretch=True),
                                      row(icon("CashImg", "ui/res/cash_cangray.png", 30), label("Label", "caption", START, sample="300", w=70), gap=4, w=110),
                                      label("Label2", "caption", left=6, right=6), touch=True, h=56, left=10, right=10, bottom=10),
                               surface="slate", left=4, right=4, top=4, bottom=4), w=200)


RECRUIT_LIST = canvas("HeroRecruitHVCanvs",
                      label("HeroTipLabel", "body", h=30, top=0),
                      listbox("HeroRecruitListBox", offer_row(), horizontal=True, w=816, top=36, bottom=50),
                      canvas("Best3Canvs", row(icon("Img", "token", 30), label("Label", "heading", START, sample="120"), gap=6, w=160), h=40, bottom=4),
                      top=72, bottom=0)


# Wide enough for the next free call's longest clock in Arabic, which spells out each unit, inside the rims.
DRAW_BUTTON_W = 360
TIP_BOTTOM = 7  # the line under the price keeps above the button's lower lip
PRICE_BOTTOM = TIP_BOTTOM + 22


def draw_button(name, *children, **place):
    return canvas(name, image("BkImg", "ui/res/button/btn_337_107.png", stretch=True),
                  label("TimesLabel", "caption", h=30, top=6, left=10, w=50), label("DrawTipLabel", "caption", top=6, h=30, left=72, right=18),
                  *children, touch=True, **{"size": (DRAW_BUTTON_W, 100), **place})


RECRUIT_CARD = (180, 230)

RECRUIT = canvas("HeroRecruiCanvs",
                 label("TipName", "heading", h=30, left=10, right=10, top=0),
                 label("HeroTipLabel", "body", h=26, top=32, left=10, right=10),
                 canvas("HonorCanvs", row(icon(None, "honour", 30), label("Label", "heading", START, sample="1200"), gap=6, w=160), h=36, top=60, right=10, w=170),
                 image("LightImg", "ui/res/hero/recruit_light.png", size=160, top=310),
                 # The drawn heroes on cards of a hero's usual size, their names in the type of every big card.
                 canvas("InfoCanvs",
                        row(*(custom(f"RecruitInfo_{slot}", "HeroHeadBig.xml", size=RECRUIT_CARD) for slot in (1, 2, 3)),
                            gap=40, w=3 * RECRUIT_CARD[0] + 2 * 40, h=RECRUIT_CARD[1]),
                        # On the middle card while no draw has filled it: what will stand there.
                        paragraph("EmptyLabel", "small", CENTRE, CENTRE, on_dark=True, sample="Drawn heroes appear here.",
                                  w=RECRUIT_CARD[0] - 30, h=RECRUIT_CARD[1] - 40),
                        custom("PosyItem", "ItemCanvas.xml", size=120),
                        image("HeroImgPlay_1", size=90, left=30, top=40), image("HeroImgPlay_2", size=90, top=40), image("HeroImgPlay_3", size=90, right=30, top=40),
                        h=RECRUIT_CARD[1], top=78, left=0, right=0),
                 canvas("BuildingCanvs", icon("Img", "icon/shop/2_2.png", 76, touch=True, top=0), label("Label", "tiny", h=22, bottom=0),
                        size=(110, 96), top=310, right=0),
                 canvas("RecruitCanvs",
                        canvas("CashCanvs", row(
                            draw_button("OnceCanvs",
                                        canvas("CostCanvs", row(icon("CashImg", "ui/res/cash_cangray.png", 34), label("NumLabel", "caption", START, sample="300", w=80), gap=4, w=124), h=36, bottom=PRICE_BOTTOM),
                                        label("TipLabel", "caption", h=36, bottom=PRICE_BOTTOM, left=10, right=10),
                                        label("FreeTipLabel", "tiny", keeps_type=True, h=22, bottom=TIP_BOTTOM, left=12, right=12),
                                        label("FreeCrystalTipLabel", "tiny", h=22, bottom=TIP_BOTTOM, left=10, right=10)),
                            draw_button("MultCanvs",
                                        row(icon("CashImg", "ui/res/cash_cangray.png", 34), label("NumLabel", "caption", START, sample="900", w=80), gap=4, w=124, h=36, bottom=PRICE_BOTTOM)),
                            gap=40, w=2 * DRAW_BUTTON_W + 40, h=100)),
                        canvas("HalvexCashCanvs", row(
                            canvas("AgainCanvs", image("BkImg", "ui/res/button/btn_337_107.png", stretch=True),
                                   label("BigTxtLabel", "caption", sample="Draw again", left=12, right=12, top=8, bottom=14), touch=True,
                                   size=(260, 90)),
                            button("ShareCanvs", "blue", sample="Share", w=200, h=70), gap=40, w=500, h=90)),
                        canvas("HonorCanvs", draw_button("HonorOnceCanvs", row(icon(None, "honour", 34), label("NumLabel", "caption", START, sample="300", w=80), gap=4, w=124, h=36, bottom=PRICE_BOTTOM), top=0),
                               canvas("HonorTipCanvs", label("TipLabel", "small"), h=26, bottom=0)),
                        h=130, bottom=0),
                 top=72, bottom=0)

form("hero.xml", 980, 680,
     canvas("TitleBkgCanvs", image(None, "ui/res/hero/hero_title.png", stretch=True), w=320, h=50, top=0),
     tab_bar(*(hero_tab(number) for number in range(1, 5))),
     GRID, HERO_PAGE, DEVOUR, PROMOTION, RECRUIT_LIST, RECRUIT,
     image("SkillBackImg", "back", flips=True, size=56, touch=True, left=0, bottom=0),
     image("BackImg", "back", flips=True, size=56, touch=True, left=0, bottom=0))
