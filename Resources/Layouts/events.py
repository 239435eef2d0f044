"""The activities: their list, the reward page of a task with its tiers and best reward, and a pop-up with a tier's
items or the rules."""

from forge.ui import *

BANNER = (300, 96)


def tier_cell():
    return template("", canvas("CanvasItem", canvas("CanvasBtn", icon("ImgTip", "badge", 26, top=0, right=0), size=(96, 96), top=0),
                               icon("ImgBox", "chest", 72, top=10),
                               icon("ImgSelected", "tick", 40, top=46, right=6),
                               label("LabelLvl", "small", sample="Level 3", h=26, bottom=0), touch=True), w=104)


ACTIVITY_ROW = template("", canvas("CanvasItem", row(
    image("ImgBkg", "ui/res/InternalActivity/Img_3.png", w=BANNER[0], h=BANNER[1]),
    column(label("LabelTitle", "heading", START, sample="Days of Play", h=34),
           label("LabelDes", "small", START, sample="Double gems on your first purchase", h=26),
           canvas("CanvasTime", icon(None, "clock", 24, left=0), label("LabelTime_2", "body", START, sample="6d 23h", left=30), h=28),
           gap=2),
    gap=14, left=8, right=8, top=6, bottom=6),
    icon("ImgFlag", "flag", 30, top=4, right=8),
    canvas("CanvasTip", image(None, "badge"), size=28, top=4, right=44),
    surface="card", touch=True), h=112)


def pop_cell(number):
    return canvas(f"Item_{number}", column(
        canvas("CanvasItem", custom("CanvasItem", "ItemCanvas.xml", size=80, top=0),
               label("LabelCount", "number", sample="12", w=80, h=24, bottom=0), size=(80, 104)),
        label("LabelName", "small", sample="Pouch of Gold", h=26), gap=2))


POP = window("ItemInfoAlert", 600, 420, column(
    stack(canvas("CanvasItems", listbox("ListBox", template("CanvasItem3", row(*(pop_cell(n) for n in (1, 2, 3)), gap=8), h=140))),
          canvas("CanvasRule", listbox("ListBox", template("", paragraph("LabelRule", "body", sample="Log in on each day."), h=600)))),
    button("CanvasOK", "green", sample="OK", w=160, h=56), gap=10), zOrder=100)

LEFT = canvas("CanvasLeft", column(
    row(label("LabelHeader", "heading", START, sample="Gather heroes"), icon_button("CanvasRule", "help", size=48), h=48),
    label("LabelTime", "body", START, sample="Ends in: 6d 23h", h=28),
    canvas("CanvasTip", label("LabelTip_1", "body", START, sample="2 more to reach tier 3"), h=30),
    canvas("CanvasProgress", meter("ProUpgrade", "Label", h=28), h=28),
    canvas("CanvasItems", listbox("ListBox", tier_cell(), horizontal=True), surface="inset", h=140),
    stack(button("CanvasTake", "green", sample="Take", w=200, h=60),
          canvas("CanvasHero", row(button("CanvasSkip", "blue", sample="Go", w=180, h=60),
                                   button("CanvasTake", "green", sample="Take", w=180, h=60), gap=30), w=400, h=60), h=64),
    gap=8), w=590)

RIGHT = slate("CanvasRight", column(
    label("LabelTip", "heading", sample="Best reward", h=36),
    stack(canvas("CanvasItem", column(custom("CanvasItem", "ItemCanvas.xml", size=120),
                                      label("ItemName", "heading", sample="Pouch of Gems", h=34), gap=8, top=40)),
          canvas("CanvasHero", image("ImgHero", "hero", left=10, right=10, top=0, bottom=80),
                 label("HeroName", "heading", sample="Ember Knight", h=34, bottom=40),
                 icon_button("CanvasHeroMap", "eye", size=44, right=4, bottom=0))),
    gap=4), pad=12)

form("InternalActivity.xml", 960, 600,
     canvas("CanvasActivity", listbox("ListBox", ACTIVITY_ROW, left=8, right=8, top=8, bottom=8), surface="inset"),
     canvas("CanvasReward", row(LEFT, RIGHT, gap=14)),
     icon("BackImg", "back", 52, flips=True, left=0, bottom=0, touch=True),
     shade(), POP)


# ---- The first purchase

def gift_cell(number):
    return canvas(f"ItemCanvs{number}",
                  canvas("ItemCanvs", slot(None, size=110, top=0), icon("Icon", "gift", 80, top=15),
                         label("NumLabel", "number", sample="2000", h=26, bottom=0)),
                  canvas("HeroCanvs", custom("HeroHead", "HeroHeadNorm.xml", size=110, top=0),
                         label("NumLabel", "number", sample="1", h=26, bottom=0)),
                  size=(120, 140), touch=True)


TOPUP_INFO = window("ItemInfoAlert", 560, 320, canvas("CanvasMain", column(
    row(stack(custom("CanvasItem", "ItemCanvas.xml", size=96), custom("HeroHead", "HeroHeadNorm.xml", size=96), w=96),
        column(label("NameLabel", "heading", START, sample="Patron's Chest"),
               held_count()), gap=14, h=100),
    paragraph("TipLabel", "small", sample="Opens into a hero and treasure."),
    paragraph("HeroTipLabel", "small", sample="Strikes the nearest foe."), gap=8)), zOrder=100)

form("FistTopup.xml", 900, 600,
     row(slate("DesptCanvs", column(icon(None, "gift", 150), paragraph("Despt1", "body", align=CENTRE, sample="Buy gems once."),
                                    paragraph("Despt2", "small", align=CENTRE, sample="Open the chest in your bag."), gap=10), w=260, pad=14),
         column(canvas("CanvasReward", listbox("ListBoxReward", template("ListRow", row(*(gift_cell(n) for n in (1, 2, 3)), gap=20),
                                                                          h=150), left=10, right=10, top=10, bottom=10), surface="inset"),
                label("TipLabel", "bad", sample="Build a Trading Post to claim the chest.", h=30),
                button("SubMitCanvas", "green", sample="Claim", w=240, h=64), gap=8), gap=16),
     icon("BackImg", "back", 52, flips=True, left=0, bottom=0, touch=True),
     shade(), TOPUP_INFO)


# ---- VIP

PRIVILEGE = template("", backed("panel", row(label("Label1", "body", START, sample="Quick raids on weaker foes a day"),
                                           label("Label2", "heading", sample="4", w=60),
                                           label("Label3", "small", END, sample="+2 with the month card", w=210), gap=8,
                                           left=10, right=10), pad=4), h=56)


def level_arrow(name, image_name, number, picture):
    return canvas(name, icon_button(image_name, picture, size=64, top=20),
                  label(number, "heading", sample="2", h=30, bottom=0), w=80)


# As tall as its parts: a level grants two privileges at most, so the list holds two rows.
form("Vip.xml", 900, 440,
     canvas("MainCanvas", column(
         canvas("ContCanvas", column(
             row(level_arrow("PreCanvas", "PreImg", "PreLvLab", "previous"),
                 canvas("TopCanvas", row(stack(image(None, "ui/res/vip/badge.png", size=96), label("LvLab", "banner", sample="3", top=28, h=50),
                                               w=100),
                                         column(label(None, "heading", START, text="VIP", h=34), meter("ProExp", "CashLabel1"), gap=8),
                                         gap=14)),
                 level_arrow("NexCanvas", "NexImg", "NexLvLab", "following"), gap=12, h=110),
             backed("inset", listbox("AttListBox", PRIVILEGE, left=6, right=6, top=6, bottom=6)), gap=10)),
         canvas("BtmCanvas", row(
             column(label("TipLabel", "body", START, sample="Gems to the next level:", h=30),
                    row(icon(None, "gem", 30), label("CashLabel", "number", START, sample="400"), gap=6, h=32), w=250, gap=4),
             button("BuyCardBtn", "blue", sample="Gems every day", w=180, h=60),
             button("GiftBtn", "purple", sample="Refill packs", w=180, h=60),
             button("BuyGemBtn", "green", sample="Buy gems", w=180, h=60), gap=12), h=72), gap=10)),
     canvas("HelpCanvs", canvas("RuleCanvs", column(label("SelectNameLabel", "heading", sample="How it works", h=40),
                                                    paragraph("LabelTip", "body", tag="D_ScrollLabel", sample="Every gem counts."), gap=8),
                                surface="inset", pad=14)),
     icon_button("HelpImg", "help", size=46, right=100, top=0),
     icon("BackImg", "back", 52, flips=True, left=0, bottom=0, touch=True))

form("VipLeveUp.xml", 640, 420,
     canvas("CanvasPrivilege", listbox("AttListBox", PRIVILEGE), surface="slate"),
     canvas("CanvasInfo", column(stack(image(None, "ui/res/vip/badge.png", size=150), label("LvLab", "banner", sample="3", top=44, h=60), h=160),
                                 paragraph("TipLabel", "body", align=CENTRE, sample="Your purchases raised you to VIP level", h=40),
                                 canvas("MulBtnCanvas", row(button("BtnCanvas1", "blue", sample="See privileges", w=220, h=60),
                                                            button("BtnCanvas2", "green", sample="OK", w=160, h=60), gap=30), h=64),
                                 gap=12)),
     icon("BackImg", "back", 52, flips=True, left=0, bottom=0, touch=True))


# ---- The lamp

def lamp_tier():
    return template("", canvas("CanvasItem", icon("ImgBox", "chest", 64, top=4),
                               icon("ImgSelected", "tick", 34, top=38, right=4),
                               label("LabelLvl", "small", sample="10", h=24, bottom=0), touch=True), w=88)


LOG_ROW = template("", canvas("CanvasItem", row(label("LabelIndex", "small", sample="12", w=40), icon("ImgItem", "pouch", 40),
                                                label("LabelName", "body", START, sample="Pouch of Gold"),
                                                label("LabelCount", "number", sample="X2", w=60),
                                                label("LabelTime", "small", END, sample="2026-12-29 08:00:00", w=190),
                                                gap=8, left=8, right=8), surface="card"), h=54)

LAMP_POP = window("ItemInfoAlert", 640, 440, stack(
    canvas("CanvasRewardInfo", column(
        canvas("CanvasItems", listbox("ListBox", template("CanvasItem3", row(*(pop_cell(n) for n in (1, 2, 3)), gap=8), h=140))),
        button("CanvasOK", "green", sample="OK", w=160, h=56), gap=10)),
    canvas("CanvasRule", listbox("ListBox", template("", paragraph("LabelRule", "body", sample="Rub the lamp."), h=600))),
    canvas("CanvasRecord", listbox("ListBox", LOG_ROW))), zOrder=100)

LAMP_OPERATE = canvas("CanvasOperate", column(
    label("LabelHeader", "heading", START, sample="Lamp of Wishes", h=34),
    label("LabelTime", "body", START, sample="Ends in: 6d 23h", h=28),
    space(),
    row(button("CanvasWish", "gold", sample="Wish(3)", w=170, h=56), button("CanvasWish10", "purple", sample="Wishx10", w=170, h=56),
        gap=10, h=56),
    label("LabelTip", "small", START, sample="Buy 40 more gems for a wish", h=26), gap=6))

LAMP_MOVIE = canvas("CanvasMovie", image("ImgBkg", "ui/res/InternalActivity/lamp_rays.png", size=190),
                    canvas("CanvasStar", size=160), image("ImgLamp", "ui/res/InternalActivity/lamp.png", size=150),
                    canvas("CanvasLight", size=140), canvas("CanvasFog", size=140, top=0, right=0), w=200)

LAMP_LEFT = canvas("CanvasLeft", column(
    row(LAMP_MOVIE, LAMP_OPERATE, gap=12, h=200),
    row(canvas("CanvasTip", label("LabelTip", "body", START, sample="Wishes made: 3. 2 more for the next reward")),
        icon_button("CanvasRule", "help", size=44), icon_button("CanvasLog", "scroll", size=44), gap=8, h=44),
    canvas("CanvasProgress", meter("ProUpgrade", "Label", h=26), h=26),
    canvas("CanvasItems", listbox("ListBox", lamp_tier(), horizontal=True), surface="inset", h=110),
    canvas("CanvasAction", row(button("CanvasRecharge", "blue", sample="Buy gems", w=180, h=56),
                               button("CanvasTake", "green", sample="Take", w=180, h=56), gap=30), h=58),
    gap=8), w=600)

form("InternalActivityLamp.xml", 960, 600,
     canvas("CanvasReward", row(LAMP_LEFT, slate("CanvasRight", column(
         label("LabelTip", "heading", sample="Best reward", h=36),
         stack(canvas("CanvasItem", column(custom("CanvasItem", "ItemCanvas.xml", size=120),
                                           label("ItemName", "heading", sample="Pouch of Gems", h=34), gap=8, top=40)),
               canvas("CanvasHero", image("ImgHero", "hero", left=10, right=10, top=0, bottom=80),
                      label("HeroName", "heading", sample="Ember Knight", h=34, bottom=40),
                      icon_button("CanvasHeroMap", "eye", size=44, right=4, bottom=0))), gap=4), pad=12), gap=14)),
     icon("BackImg", "back", 52, flips=True, left=0, bottom=0, touch=True),
     shade(), LAMP_POP)


# ---- The bingo card

def bingo_cell(number):
    return canvas(f"CanvasItem_{number}", image("ImgBg", "ui/res/luckybinggo/binggo_empty.png", stretch=True),
                  icon("ImgIcon", "gift", 44), icon("ImgQue", "star", 30), icon("ImgCheck", "tick", 28, right=0, bottom=0),
                  size=(62, 62), touch=True)


def pack_cell(number):
    return canvas(f"ItemCanvs{number}", column(
        stack(canvas("ItemCanvs", slot(None, size=84), icon("Icon", "gift", 60, top=12), label("NumLabel", "number", sample="2", h=24, bottom=0)),
              canvas("HeroCanvs", custom("HeroHead", "HeroHeadNorm.xml", size=84), label("NumLabel", "number", sample="1", h=24, bottom=0)),
              h=90),
        label("NameLabel", "small", sample="Tome", h=24), gap=2), w=120)


form("LuckyBinggo.xml", 960, 620,
     canvas("CanvasReward", row(
         canvas("CanvasLeft", column(
             row(label("LabelTitle", "heading", START, sample="Lucky Bingo"), label("LabelTime", "body", END, sample="Ends in: 6d", w=220),
                 icon_button("HelpImg", "help", size=40), gap=8, h=40),
             row(space(), listbox("RewardListBox", template("ListRow", row(*(bingo_cell(n) for n in range(1, 7)), gap=2), h=64), w=384),
                 space(), h=386),
             # The gems bought towards the next stamp are counted beside a gem, as each stamp's reward beside its
             # resource; one counter a line, each title at its full size.
             canvas("ButtomCanvas", row(
                 column(row(label("StarTitleLabel", "body", START, sample="Stamps:", w=150), space(26),
                            label("StarValueLabel", "body", START, sample="3", w=90), space(), gap=4, h=28),
                        row(label("ExpTitleLabel", "body", START, sample="Next stamp:", w=150), icon(None, "gem", 26),
                            label("ExpValueLabel", "body", START, sample="40/100", w=90), space(), gap=4, h=28),
                        row(label("RewardTitleLabel", "body", START, sample="Each stamp:", w=150),
                            image("RewardImg", "ui/res/money.png", size=26), label("RewardLabel", "body", START, sample="500", w=90),
                            space(), gap=4, h=28), gap=2),
                 button("CanvasGo", "blue", sample="Go", w=140, h=56), gap=24, left=56), h=88),
             gap=6), w=580),
         slate("CanvasRight", column(
             label("LabelTip", "heading", sample="Full card", h=36),
             # An item stands in the middle of the panel, large, as a hero's picture fills it.
             stack(canvas("CanvasItem", column(space(), custom("CanvasItem", "ItemCanvas.xml", size=150),
                                               label("ItemName", "heading", sample="Heart Ember", h=34), space(), gap=10)),
                   canvas("CanvasHero", image("ImgHero", "hero", left=10, right=10, top=0, bottom=60),
                          label("HeroName", "heading", sample="Ember Knight", h=34, bottom=20),
                          icon_button("ImgHeroMap", "eye", size=44, right=4, bottom=0))),
             # Until the card is full, how the reward is won, where its button will stand.
             stack(paragraph("LabelHow", "body", CENTRE, CENTRE, sample="Fill the whole card to take the best reward.", h=70),
                   button("CanvasClaim", "green", sample="Take", w=200, h=58), h=70), gap=8), pad=12), gap=14)),
     icon("BackImg", "back", 52, flips=True, left=0, bottom=0, touch=True),
     shade(),
     window("PopCanvas_1", 560, 380, column(
         canvas("TipCanvas", row(icon("Img", "gift", 44), label("Label", "body", START, sample="Settler's Pack holds:"), gap=8), h=48),
         backed("inset", listbox("ItemListBox", template("ListRow", row(*(pack_cell(n) for n in (1, 2, 3)), gap=16), h=124))),
         button("CanvasOK", "green", sample="OK", w=150, h=54), gap=8), zOrder=100),
     window("PopCanvas_2", 560, 300, canvas("CanvasMain", column(
         row(custom("CanvasItem", "ItemCanvas.xml", size=96),
             column(label("NameLabel", "heading", START, sample="Settler's Pack"),
                    held_count()), gap=14, h=100),
         paragraph("TipLabel", "small", sample="Open it to see what is inside."), gap=8)), zOrder=100),
     window("HelpCanvs", 640, 440, canvas("RuleCanvs", column(label("SelectNameLabel", "heading", sample="How it works", h=36),
                                                             paragraph("LabelTip", "body", tag="D_ScrollLabel", sample="Every stamp."), gap=8)),
            title=None, zOrder=100))
