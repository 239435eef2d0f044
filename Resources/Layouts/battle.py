"""The screens a battle is played through: the HUD, the interlude before it, the result after it, and the notices of
the attacks on the city while the player was away."""

from forge import Svg, picture, skin
from forge.draw import INK, disc, flat
from forge.ui import *
from Layouts._hud import MARGIN, drawn_small, medallion, plaque, resource_bar

UNIT = (84, 104)
SPELL = 76
BAR_WIDTH = 700  # the army's bar and the spells' row above it, in the middle of the foot
# The width of a button in a corner beside the bar, in the narrowest window, less a gap to the bar.
BESIDE_BAR = (DESIGN_SIZE[0] - BAR_WIDTH) // 2 - MARGIN - 10


def unit_cell():
    """A soldier kind or a hero: a head with a count or a level, a health bar and the mark of the fallen."""
    return template("", canvas("ItemCanvas", custom("HeroHead", "HeroHeadNorm.xml", size=80, top=0),
                               bar("ProgressHp", "green", h=14, left=4, right=4, bottom=2),
                               icon("ImgDead", "skull", 44, top=18), touch=True, size=(UNIT[0] - 4, UNIT[1])), w=UNIT[0])


# The dark disc that sweeps off a spell's card while its kind cools down, dark enough to read at a glance over any
# spell's picture, and the seconds left over it.
COOL_DOWN = picture("ui/res/battle/spell_cool_down.png",
                    Svg(SPELL - 8, SPELL - 8, flat(disc((SPELL - 8) / 2, (SPELL - 8) / 2, (SPELL - 8) / 2), INK, 0.76)))


def spell_cell():
    return template("", skinned(None, medallion, "purple", size=SPELL), icon("ImgMagic", None, 52),
                    icon("ImageSelected", "ui/res/heroTower/ring.png", SPELL),
                    Control("TimerImage", "CDTimer", Image=f"{{1,{COOL_DOWN}}}", size=SPELL - 8),
                    label("LabelCD", "number", font_size=28, sample="20", size=(SPELL - 16, 40)), w=SPELL + 8, touch=True)


LOOT_ROW = 36
CAPTION = 20  # the line over a row that says what its figure stands for
LOOT_PANEL = 236 + CAPTION
ROOM_LINES = 58  # four lines of the warning that the stores are too small for the loot


def loot(name, source, *caption):
    """A figure on its plaque along the row's foot; a captioned row is taller, its caption on a line of its own above."""
    return canvas(name, skinned(None, plaque, h=30, left=18, right=0, bottom=3), icon("ImagePro", source, 36, left=0, bottom=0),
                  label("LabelNum", "number", END, sample="12,500", left=40, right=10, h=LOOT_ROW, bottom=0), caption,
                  size=(200, LOOT_ROW + (CAPTION if caption else 0)))


def raid_loot():
    return [loot("MoneyCanvas", "ui/res/money.png"), loot("CrystalCanvas", "ui/res/crystal.png"),
            loot("HonorCanvas", "ui/res/main/main_honor.png"),
            loot("DefeatHonorCanvas", "ui/res/main/main_honor.png",
                 label("LabelDefeat", "tiny", START, sample="If you lose", h=CAPTION, left=44, right=10, top=0))]


def right_top():
    return canvas("CanvasRightTop",
                  column(label("LabelName", "number", START, font_size=20, sample="Brannoch", h=30),
                         label("LabelLoot", "tiny", START, colour="#FFD873", sample="Loot available", h=22),
                         raid_loot(), gap=4, left=12, right=12, top=8, bottom=8),
                  surface="plaque", size=(236, LOOT_PANEL), top=116, right=MARGIN)


def no_room():
    """Under the loot, and shown only when the loot is more than the stores have room for: the rest is left behind."""
    return canvas("CanvasRoom", skinned(None, plaque),
                  paragraph("LabelRoom", "tiny", colour="#FFB08A", sample="Your Treasury has room for only 12,500 more gold: "
                            "the rest would be left behind.", left=12, right=12, top=6, bottom=6),
                  size=(236, ROOM_LINES + 12), top=116 + LOOT_PANEL + 4, right=MARGIN)


def guild_battle_right_top():
    """The score at stake in a guild-battle fight, where a raid's loot stands, whose rows the display hides."""
    return canvas("CanvasRightTop", skinned(None, plaque),
                  column(label("LabelName", "number", START, font_size=20, sample="Brannoch", h=30),
                         label("LabelLoot", "tiny", START, colour="#FFD873", sample="Score at stake", h=22),
                         stack(loot("ScoreCanvas", "laurel"), *raid_loot(), h=LOOT_ROW), gap=4, left=12, right=12, top=8, bottom=8),
                  size=(236, 116), top=116, right=MARGIN)


def damage():
    starry = canvas("CanvasStar", (icon(f"ImageStar{n}", "star", 40, left=44 * (n - 1)) for n in (1, 2, 3)),
                    (icon(f"ImageStar_{n}", "star", 40, left=44 * (n - 1)) for n in (1, 2, 3)), size=(128, 40), top=0)
    return canvas("CanvasDamage", skinned(None, plaque), starry,
                  label("LabelDamage", "number", font_size=26, sample="100%", h=34, bottom=4),
                  size=(150, 90), top=8, left=MARGIN)


def centre():
    """The count-down over the middle of the top edge, and the buttons that end the battle or raid in the corners beside
    the army's bar: the camera starts the camp clear of the HUD, and the band beside the bar takes no room from it."""
    time = canvas("CanvasTime", label("LabelTip", "tiny", sample="Battle ends in", h=22, top=0),
                  label("LabelTime", "number", font_size=30, sample="2m59s", keeps_type=True, h=40, top=20),
                  label("LabelTime_1", "number", font_size=72, sample="3", size=(120, 90), top=60),
                  size=(240, 150), top=6)
    end = button("BtnEndBattle", "red", sample="End battle", size=(BESIDE_BAR, 56), bottom=MARGIN, left=MARGIN)
    fast = button("BtnFastAttack", "gold",
                  # On a dark ground of its own: it stands over the field, the caravan or whatever the camp shows there.
                  paragraph("TipLabel", "tiny", align=CENTRE, valign=CENTRE, colour="#FFD873", surface="glass",
                            sample="Too strong for a quick raid", left=-8, right=0, top=-44, h=40),
                  ground="BkImg", sample="Quick raid (3)", size=(BESIDE_BAR, 56), bottom=MARGIN, right=MARGIN)
    return canvas("CanvasCenter", time, end, fast)


def bosses():
    return canvas("CanvasBosses", row((canvas(f"CanvasBoss_{n}", custom("HeroHead", "HeroHeadSmal.xml", size=54, top=0),
                                              bar("ProgressHp", "red", h=12, bottom=0), icon("ImgDead", "skull", 32, top=10),
                                              size=(56, 70)) for n in range(5)), gap=6),
                  size=(304, 70), top=104, left=MARGIN)


def hud(layout_file, top_right):
    """A battle's display; the guild battle's shows its score at stake where a raid's shows the loot."""
    layout(layout_file,
       resource_bar(gems=False, gauge_prefix="Self"),
       top_right, damage(), centre(), bosses(),
       canvas("CanvasFortified", skinned(None, plaque),
              column(label("LabelDamage", "number", START, sample="Damage 12,000"), label("LabelMaxDamage", "tiny", START, sample="Best 30,000"),
                     left=12, right=12, top=6, bottom=6), size=(300, 74), top=104, left=MARGIN),
       canvas("CanvasFortifiedTip", paragraph("LabelFortifiedTip", "small", sample="Strike the boss before time runs out.",
                                                left=10, right=10, top=6, bottom=6),
              surface="slate", size=(300, 64), top=184, left=MARGIN),
       canvas("CanvasMagicPlay", icon("ImageMagic", None, 120, top=0),
              label("LabelName", "heading", on_dark=True, sample="Guild storm", h=36, top=124),
              paragraph("LabelDes", "small", align=CENTRE, sample="Lightning strikes the boss.", h=48, top=160),
              size=(420, 210)),
       button("BtnSpeed", "blue", icon(None, drawn_small("fast"), 28, left=12), label("Label", "number", sample="4", left=44, right=10),
              caption=None, size=(100, 56), bottom=MARGIN + 200, right=MARGIN),
       button("CanvasNext", "gold", label("LabelNext", "caption", sample="Next", h=30, top=6),
              icon("ProduceImage", "ui/res/money.png", 28, left=18, bottom=10),
              label("LabelNum", "number", START, sample="1,500", left=50, right=10, bottom=10, h=28),
              label("LabelNum_1", "number", sample="5/5", h=28, bottom=10),
              caption=None, size=(170, 90), bottom=MARGIN + 200, right=MARGIN),
       canvas("CanvasMagic", listbox("ListBoxMagic", spell_cell(), horizontal=True), size=(BAR_WIDTH, SPELL + 8),
              bottom=MARGIN + UNIT[1] + 14),
       canvas("CanvasSoldier", skinned(None, plaque), listbox("ListBoxSoldier", unit_cell(), horizontal=True, left=8, right=8, top=4, bottom=4),
              size=(BAR_WIDTH, UNIT[1] + 8), bottom=MARGIN))


hud("Battle.xml", [right_top(), no_room()])
hud("ConsortiaBattleWatch.xml", guild_battle_right_top())

layout("interlude_new.xml",
       image("BkImg", "ui/res/load_bk.png", stretch=True, Touch=2),
       canvas("LogoCanvs", image("BackImg", "ui/res/logo.png", size=(520, 103), top=0), size=(520, 110), top=120),
       image("LogoImg", "ui/res/interlude/00.png", size=120),
       label("LoadLabel", "number", START, font_size=26, sample="Loading....", size=(180, 40), bottom=200, left=460),
       button("CanvasBack", "slate", icon("Img", "back", 40, left=14), icon("ImgArrow", drawn_small("back"), 24, right=14),
              caption=None, size=(110, 60), top=MARGIN, left=MARGIN),
       mirror=True)


# A card of the result's lists: the picture, and under it the count of soldiers or the hero's level, which is wider
# than a count and would cross the picture's frame if it were written over it.
CARD_HEAD, CARD_WORDS = 64, 20


def detail_cell():
    return template("", custom("HeroHead", "HeroHeadSmal.xml", size=CARD_HEAD, top=0),
                    canvas("MagicCanvs", skinned(None, medallion, "purple", size=60), icon("ImgMagic", None, 42), size=60, top=2),
                    label("LabelNum", "number", font_size=15, sample="Level 12", h=CARD_WORDS, left=-4, right=-4, bottom=0),
                    icon("ImgDead", "skull", 24, top=0, right=8), w=86)


def side(name):
    """A side's losses: its title, and a row of cards as high as a card's picture and words."""
    rows = 2 + 26 + 2
    return inset(name, label("LabelTitle", "heading", sample="The other side", h=26, top=2),
                 label("LabelEmpty", "small", top=rows, bottom=0),
                 listbox("ListBoxBattle", detail_cell(), horizontal=True, left=6, right=6, top=rows, bottom=0),
                 h=rows + CARD_HEAD + CARD_WORDS + 24)


def reward(name, source, number_sample="12,500", *extra):
    return canvas(name, icon("ImagePro", source, 40, left=0), label("LabelNum", "heading", START, sample=number_sample, left=46),
                  extra, size=(170, 44))


def title(number, *parts):
    return canvas(f"CanvasTitle_{number}", column(*parts, gap=2), h=112, top=0)


TITLES = [
    title(1, label("LabelTitle", "title", h=38, sample="The fourth wave held"), label("LabelContent", "heading", h=28, sample="Waves held: 4 of 5")),
    # A dungeon's outcome: cleared with the dungeon's name and the stars won, or the share destroyed.
    canvas("CanvasTitle_2", label("LabelTitle", "title", h=38, top=0, sample="Dungeon cleared"),
           label("LabelContent", "heading", h=28, top=40, sample="Goblin Hollow"), stars("StarImg_%d", 3, size=34, h=34, top=72),
           label("LabelDamage", "title", font_size=36, h=38, top=72, sample="64%"), h=112, top=0),
    title(3, label("LabelTitle", "title", h=38, sample="Iron Warden"), label("LabelContent", "heading", h=28, sample="The boss fell"),
          row(label("LabelDamageText", "body", END, sample="Damage"), label("LabelDamage", "heading", START, sample="125,000"), gap=8)),
    # A raid's outcome: the headline, or the outcome in a word where the raid's own result shows no headline, then the
    # stars and the share destroyed.
    canvas("CanvasTitle_4", label("LabelTitle", "title", h=38, top=0, sample="League battle"),
           label("LabelContent", "title", h=38, top=0, sample="Victory!"), stars("StarImg_%d", 3, size=34, h=34, top=40),
           label("LabelDamage", "title", font_size=36, h=38, top=74, sample="64%"), h=112, top=0),
    title(5, label("LabelTitle", "title", h=38, sample="Battle")),
    title(6, row(label("LabelLevelName", "heading", END, sample="Stone Colossus"), label("LabelLevelResult", "good", START, sample="has fallen"), gap=8, h=34),
          row(label("LabelHurt", "body", END, sample="Damage"), label("LabelHurtValue", "heading", START, sample="125,000"), gap=8, h=30),
          row(label("LabelRecord", "body", END, sample="Best"), icon("Img", "trophy", 26), label("LabelNum", "heading", START, sample="300,000"),
              label("LabelRecordTip", "small", START, sample="A new record"), gap=6, h=30)),
]

# Behind the prizes of a result that shows no sides, such as a siege's; a result that paid none says so on it, in the
# card's lower part, which is all that a card of one line of prizes keeps.
PRIZE_CARD = inset("PrizeCard", label("LabelEmpty", "heading", sample="No prizes this time.", h=48, left=12, right=12, bottom=0),
                   size=(580, 124), top=104)

RESOURCES = canvas("CanvasRes", grid(3, reward("CanvasMoney", "ui/res/money.png"), reward("CanvasCrystal", "ui/res/crystal.png"),
                                     reward("CanvasExp", "experience", "1,250", icon("HalvexVip", "crown", 22, top=-6, left=24)), reward("CanvasHonor", "ui/res/main/main_honor.png", "24"),
                                     reward("CanvasHeroClip", "ui/res/hero_clip.png", "3"),
                                     reward("CanvasIntegra", "ui/res/itemshop/exploit.png", "40"), gap=8),
                   label("LabelMoneyAdd", "good", START, sample="+1,250", size=(90, 24), left=120, top=-14),
                   label("LabelCrystalAdd", "good", START, sample="+400", size=(90, 24), left=298, top=-14),
                   h=104, top=114)

form("BattleReport.xml", 960, 700, stack(column(
    canvas("CanvasWinFlag", image("ImageWinBkg", "ui/res/battle/defeat.png", size=92),
           canvas("CanvasPlay", image(None, "ui/res/battle/victory.png", size=92), size=92), h=92),
    canvas("CanvasCenter", TITLES, PRIZE_CARD, RESOURCES, label("AttackTipLabel", "bad", sample="They will be back for revenge.", h=26, bottom=0),
           # Where a battle's result names the loot that a full store left behind.
           label("StoreFullLabel", "bad", sample="Your stores are full: 1,250 gold and 400 crystal were left behind.", h=26, bottom=0), h=248),
    side("CanvasLeft"), side("CanvasRight"), gap=4, bottom=70),
    button("ExitBtn", "green", sample="OK", size=(200, 62), bottom=0),
    canvas("HalvexCanvs", button("ShareBtn", "blue", sample="Share", size=(200, 62), left=0),
           button("ExitBtn", "green", sample="OK", size=(200, 62), right=0), size=(430, 62), bottom=0),
    canvas("CleanCanvs", price_button("CleanBtn", "gold", caption="Label", sample="Sweep again", w=220, cost_w=150,
                                        left=0),  # an elite sweep costs "250,000"
           button("CleanFreeBtn", "gold", sample="Sweep again", size=(220, 62), left=0),
           button("ExitBtn", "green", sample="OK", size=(200, 62), right=0), size=(460, 66), bottom=0)),
    title=None, close=None)

NOTICE = template("", canvas("ItemCanvas", row(
    label("NameLabel", "heading", START, sample="Brannoch the Bold", grow=2),
    canvas("PowerCanvas", icon(None, drawn_small("attack"), 24, left=0), label("LabelNum", "body", START, sample="12,500", left=30), w=150),
    label("TimeLabel", "body", END, sample="3h ago", grow=1.3), left=14, right=14), surface="card", bottom=6), h=58)

form("BattleNotice.xml", 700, 500, canvas("CanvasMain", canvas("CanvsTop", canvas("InfoCanvs",
    row(label("NameLabel", "heading", START, sample="Attacker", grow=2), label("ContentLabel", "heading", END, sample="Battle power / when", grow=2),
        h=34, top=0, left=14, right=14),
    backed("inset", listbox("NoticedListBox", NOTICE), pad=6, top=40)), bottom=80),
    button("OkBtn", "green", sample="OK", size=(200, 62), bottom=0)))
