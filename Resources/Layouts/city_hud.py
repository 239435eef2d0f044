"""The display over the player's own city, and the dialog that confirms a spend.

The middle of both side edges stays free for the handles of the chat and social panels: the offers end above the
band, and the buttons over the lower corners start below it, in both reading directions.
"""

from forge import skin
from forge.ui import *
from Layouts._hud import HANDLE_HEIGHT, HANDLE_TOP, MARGIN, counter, title_plate, drawn_small, medallion, news_dot, plaque, plus, resource_bar, round_button, solid_plaque

BIG_BUTTON = 112
OFFER, OFFERS_TOP, OFFERS_PITCH, COUNT_DOWN_DROP = 64, 98, 78, 40
CORNER_BUTTONS = 196  # from the bottom, to the top of the third-row buttons above the battle and shop corners
assert OFFERS_TOP + 2 * OFFERS_PITCH + OFFER + COUNT_DOWN_DROP < HANDLE_TOP
assert 768 - CORNER_BUTTONS - OFFER > HANDLE_TOP + HANDLE_HEIGHT
OVER_GLINTS = 2  # a count-down caption stays readable above the glints circling its button


def player_plate():
    # The HUD's plaques hide the city under them: a villager walking behind one showed through its figures.
    return [canvas("ForceCanvs", skinned(None, solid_plaque, h=64, left=34, right=0),
                   skinned("BkImg", medallion, "blue", size=82, left=0), icon("Image", None, 58, left=12),
                   label("NameLabel", "number", START, font_size=17, sample="Ada", h=30, left=90, right=12, top=12),
                   icon(None, drawn_small("attack"), 24, left=88, bottom=15),
                   label("ForceLabel", "number", START, colour="#FFD873", sample="1 250", left=116, right=76, bottom=13),
                   icon("HalvexVip", "crown", 30, left=-2, top=-2), size=(270, 82), left=MARGIN, top=6),
            canvas("VipCanvs", skinned(None, skin.button, "purple"), icon(None, drawn_small("crown"), 22, left=6, top=2),
                   label("VipLabel", "tiny", font_size=17, sample="0", left=28, right=6, top=2),
                   touch=True, Zoom=1, size=(60, 30), left=MARGIN + 202, top=45)]


def status(name, source, counts_down=False, **place):
    """A figure on a plaque; one that counts down, whose units Arabic spells out in words, keeps its type and takes a
    second line rather than shrink."""
    words = (paragraph("Label", "tiny", CENTRE, CENTRE, font_size=17, sample="6d23h59m", keeps_type=True, left=48, right=38,
                       top=4, bottom=4) if counts_down else label("Label", "number", sample="2/2", left=48, right=38))
    return canvas(name, skinned(None, solid_plaque, h=34, left=20, right=0), icon("Image", source, 46, left=0), words,
                  plus(left=None, right=2), size=(200 if counts_down else 156, 46), top=8, **place)


def offer(name, source, *children, place, colour="slate", caption="TxtLabel", caption_z=0):
    across, down = place
    return round_button(name, source, children, size=OFFER, colour=colour, caption=caption, caption_z=caption_z,
                        left=MARGIN + 9 + 84 * across,
                        top=OFFERS_TOP + OFFERS_PITCH * down)


def bubble():
    return news_dot("ImgBk")


def count_down(name):
    """Under a button by the window's edge: it reaches inward, as Arabic spells the units out in words."""
    return paragraph(name, "tiny", CENTRE, colour="#FFD873", sample="2h10m", keeps_type=True, left=-2, right=-18, h=36,
                     bottom=-COUNT_DOWN_DROP)


def gift_bag_count_down():
    """Days count down to the minute, which Arabic spells out in words: up to three lines under the button, at their
    type, and no wider than the button's column, so that it keeps clear of its neighbours' captions. Its dark ground,
    which the code fits to the lines shown, keeps it readable over the city."""
    place = dict(left=-12, right=-12, bottom=-64, h=62, zOrder=OVER_GLINTS)
    return [canvas("TimeBk", surface="night", **place),
            paragraph("TimeLabel", "tiny", align=CENTRE, sample="3d00h00m", keeps_type=True, **place)]


def offers():
    return [offer("CashRewardCanvas", "calendar", counter(), news_dot("TipImg", right=None, left=-2), place=(0, 0)),
            offer("NewActivityExCanvas", "flag", bubble(), place=(0, 1)),
            canvas("GiftShopCanvas", label("TxtLabel", "tiny", left=-10, right=-10, bottom=-7, zOrder=1), count_down("Label"),
                   news_dot("ImgBk"), touch=True, Zoom=1, size=OFFER, left=MARGIN + 9, top=OFFERS_TOP + 2 * OFFERS_PITCH),
            offer("GiftBagCanvas", "gift", gift_bag_count_down(), place=(1, 0), colour="purple", caption=None),
            offer("SamsungTaskCanvas", "quest", place=(1, 1), caption=None),
            round_button("MainTaskCanvas", "ui/res/main/MainTask.png", size=OFFER, left=MARGIN + 93, top=OFFERS_TOP + 2 * OFFERS_PITCH),
            offer("OnlineAwardCanvas", "hourglass", place=(2, 0), caption="TimeLabel", caption_z=OVER_GLINTS),
            offer("VipRewardCanvas", "crown", place=(2, 1), caption=None),
            offer("InvititionCanvas", "friends", bubble(), place=(2, 2), caption=None),
            offer("MagicCanvas", "potion", place=(3, 0), caption=None),
            round_button("RegressionCanvas", "pouch", size=OFFER, colour="green", left=15, bottom=CORNER_BUTTONS),
            round_button("FortifiedBuffCanvas", "guild", size=OFFER, colour="purple", caption="Label", caption_keeps_type=True,
                         left=126,
                         bottom=CORNER_BUTTONS)]


def big_button(name, source, colour, *children, **place):
    return button(name, colour, image("Img", source, left=16, right=16, top=6, bottom=34),
                  label("TxtLabel", "caption", left=8, right=8, bottom=10), children, caption=None, size=BIG_BUTTON, bottom=0, **place)


def attack_choice(name, source, colour, *children):
    return button(name, colour, icon("Img", source, 72, top=8), label("NameLabel", "number", left=8, right=8, top=80),
                  children, caption=None, size=(136, 152))


def attack_corner():
    search_price = price_tag("MoneyCanvas", "Label", w=104, h=32, bottom=13)
    choices = row(attack_choice("AttackCanvas_1", "ui/res/main/attack_player.png", "red", search_price),
                  attack_choice("AttackCanvas_2", "ui/res/main/attack_dungen.png", "blue"), gap=8)
    return canvas("CanvasAttack", big_button("AttackCanvs", "attack", "red", left=0),
                  round_button("AchievementsCanvas", "star", counter(), size=56, left=0, bottom=BIG_BUTTON + 6),
                  round_button("SettingsCanvas", "settings", size=56, left=58, bottom=BIG_BUTTON + 6),
                  canvas("AttackCanvasPop", choices, surface="slate", size=(308, 178), left=BIG_BUTTON + 12, bottom=0),
                  size=(450, 200), left=MARGIN, bottom=MARGIN)


def shop_corner():
    upper = MARGIN + BIG_BUTTON + 76  # the caption under the home button keeps clear of the buttons below it
    return [canvas("CanvasShop", big_button("ShopCanvs", "shop", "gold", counter("Label", top=-8, right=-6), right=0),
                   round_button("EmailCanvas", "mail", counter(), size=56, right=0, bottom=BIG_BUTTON + 6),
                   round_button("RankCanvas", "trophy", size=56, right=58, bottom=BIG_BUTTON + 6),
                   size=(120, 180), right=MARGIN, bottom=MARGIN),
            round_button("RoomCanvas", "friends", counter(), size=56, right=MARGIN, bottom=upper),
            # While shut it greys, and a tap says what opens it, as the display's other shut buttons do: a tag standing
            # over the city for hours read as a word of the world beneath.
            round_button("EditHomeCanvas", "home", size=56, caption="TxtLabel", right=MARGIN + 58, bottom=upper)]


def drawer():
    def entry(name, source, *children):
        return icon_button(name, source, children, colour="blue", caption="TxtLabel", size=(96, 88))

    entries = row(entry("HelpCanvas", "help"), entry("HeroCanvas", "book", counter(None)), entry("HeroShrineCanvas", "flame"), gap=8)
    return [button("ShowHiddenBtn", "slate", icon("Img", drawn_small("up"), 28, top=5), caption=None, size=(88, 46), bottom=MARGIN),
            canvas("HiddenBtnCanvas", entries, surface="slate", size=(334, 114), bottom=-12)]


# The row's spacing is a multiple of a button's width, so each face overhangs a narrower canvas.
FACE, OVERHANG, BUTTON_HEIGHT = 88, 12, 92


def context_button(name, source, *children, colour="slate"):
    face = stack(skinned("FrameImg", skin.button, colour), icon("BtnImage", source, 54, top=7),
                 label("NameLabel", "tiny", left=7, right=7, bottom=9), children, left=-OVERHANG, right=-OVERHANG)
    return canvas(name, face, touch=True, Zoom=1, RectTouch=f"{-OVERHANG},0,{FACE},{BUTTON_HEIGHT}",
                  size=(FACE - 2 * OVERHANG, BUTTON_HEIGHT), left=0, bottom=0)


def gate_tag(size, **place):
    """What opens a shut button, in short and over two lines at most, on a tag of the price's kind that the code shows
    while the button is shut."""
    return canvas("GateCanvas", skinned("GateBkg", solid_plaque),
                  paragraph("GateLabel", "tiny", CENTRE, CENTRE, font_size=12, colour="#FFD873", sample="Needs battle power 5000",
                            left=4, right=4, top=3, bottom=3),
                  size=size, zOrder=2, **place)


# On a button of the row, over its top edge within the button's column, below the building's name.
ROW_GATE = gate_tag((FACE + 6, 46), top=-38)


def cost(source, currency="ProduceImage", width=FACE + 6):
    """A price on a tag over a button's top edge."""
    return stack(skinned("PriceBkg", solid_plaque), icon(currency, drawn_small(source), 22, left=4),
                 label("NumLabel", "tiny", font_size=16, left=26, right=7), size=(width, 28), top=-24)


def cost_canvas(name, source, width=FACE + 6):
    return canvas(name, cost(source, width=width), size=(FACE, BUTTON_HEIGHT))


def hero_head():
    return canvas("HeadCanvs", image("Img"), size=56, top=6)


def context_row():
    buttons = [
        context_button("InfoBtn", "info"),
        context_button("UpgradeBtn", "upgrade", cost_canvas("UpgradeCanvas", "gold"), colour="gold"),
        context_button("SpeedBtn", "fast", cost("gem"), colour="green"),
        context_button("DelBtn", "ui/res/main/blast.png", label("NumLabel", "number", left=0, right=0, top=-26), colour="red"),
        context_button("CancleBtn", "cross"),
        context_button("FunctionBtn", None, hero_head(), counter(), colour="blue"),
        context_button("EvolutionBtn", "tower", colour="purple"),
        context_button("SelectRowBtn", "move"),
        context_button("RotateRowBtn", "refresh"),
        context_button("CollectBtn", None, colour="blue"),
        context_button("HeroReviveBtn", "heart", cost_canvas("ProduceCanvas", "gem"), colour="green"),
        context_button("HeroTotemInBtn", "hero", hero_head(), colour="blue"),
        # A sign's text costs six figures, grouped: its tag takes a little more of the gap beside the face.
        context_button("BuildingTextBtn", "quill", cost_canvas("CostCanvas", "crystal", width=FACE + 16), colour="blue")]
    buttons += [context_button(name, source, counter(), colour="blue") for name, source in (
        ("ConsortiaBtn", "guild"), ("ConsortiaBossBtn", "boss"), ("ConsortiaRewardBtn", "chest_open"))]
    buttons += [context_button(name, source, counter(), ROW_GATE, colour="blue") for name, source in (
        ("LeagueBtn", "laurel"), ("Best3Btn", "token"))]
    buttons += [context_button(name, source, ROW_GATE, colour="blue") for name, source in (("CrestForgeBtn", "build"), ("HeroPosyBtn", "rune"))]
    buttons += [context_button(name, source, colour="blue") for name, source in (
        ("HeroInBtn", "hero"), ("BuyBuffBtn", "bolt"), ("HeroBookBtn", "book"), ("ItemShopBtn", "shop"),
        ("MagicSupplyBtn", "refresh"), ("HallowBtn", "orb"),
        ("EquiForgeBtn", "ingot"), ("EquiUseBtn", "ring"), ("EquiUpgadeBtn", "amulet"), ("EquidepotBtn", "chest"))]
    # Tall enough for a button's tag between the building's name and the buttons. The name stands on a plate of the
    # world's words, which the screen fits to it, so that it reads over whatever the city shows behind it.
    return canvas("ButtomCanvas", title_plate(), label("ButtomTitleLabel", "title", font_size=26, size=(600, 38), h=38, top=0),
                  buttons, h=180, bottom=0)


layout("main.xml",
       player_plate(), resource_bar(rainbow_stones=True, honour=True, can_buy=True),
       # Narrow enough to leave the clock between them room on either side in the design's window.
       status("FarmerCanvs", "build", left=292), status("ProtectCanvas", "shield", counts_down=True, right=248),
       # On a dark ground of its own, as the other figures of the bar are, so that it reads over any part of the city.
       canvas("ServerTimeBk", skinned(None, solid_plaque), w=72, h=28, top=21),
       label("ServerTimeLabel", "tiny", font_size=17, w=80, top=20),
       offers(), attack_corner(), shop_corner(), drawer(), context_row(),
       icon("ImageAchievementPlay", None, 96),
       label("AchievementPlayLabel", "caption", font_size=28, sample="Achievement reached: Crystal Thief", w=640, h=44),
       icon("ImageNobilityIconPlay", None, 96), canvas("CanvasTip"))

form("PayAlert.xml", 620, 360, canvas(
    "CanvasMain",
    paragraph("TipLabel", align=CENTRE, valign=CENTRE, left=12, right=12, top=0, bottom=106),
    label("TimeLabel", "heading", h=34, bottom=72),
    price_button("SubMitCanvas", source="gem", w=220, bottom=4)))
