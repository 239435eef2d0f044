"""The main task card, the achievement list, the partner-store task card, the notice mail and the online award."""

from forge import Svg, picture
from forge.icons import emit
from forge.ui import *

# What a chest tier shows for an item that the tables do not know.
emit("ui/res/task/1.png", "chest")

# ---- The main task card, and the partner-store task card that shares its look


def task_card(layout_file, picture, *reward):
    info = canvas("InfoCanvs", row(
        picture,
        column(stack(label("NameLabel", "heading", START, sample="Raise an Army", w=330, h=40, left=0),
                     label("StatusLabel", "caption", START, sample="(done)", colour="#3C8C2E", w=170, h=40, left=0), h=40),
               paragraph("ContentLabel", "body", sample="Train 5 soldiers.", h=70),
               paragraph("TipLabel", "small", sample="Open the barracks and pick a soldier.", h=60), gap=6),
        gap=18))
    bottom = canvas("ButtomCanvas", row(label("RewardLabel", "heading", START, sample="Reward:", w=130), *reward, space(),
                                        button("GoBtn", "green", ground="BkgImg", sample="Go", w=200, h=64), gap=12),
                    surface="inset", h=90)
    return form(layout_file, 760, 430, canvas("CanvasMain", column(canvas("CanvsTop", info, h=220), bottom, gap=14)))


task_card("MainTaskFrame.xml", canvas("BuildingImage", surface="inset", size=(200, 200)),
          canvas("CashCanvs", row(image("RewardImg", "ui/res/cash_cangray.png", size=48),
                                  label("NumLabel", "number", START, sample="300", w=120), gap=6), w=180, h=56))
task_card("SamsungTask.xml", canvas("PictureCanvs", icon("Img", "quest", 150), size=(200, 200)))

# ---- Achievements

ACHIEVEMENT_ROW = template("", canvas("ItemCanvas", row(
    canvas("LeftCanvs", column(canvas("IconCanvs", image(None, "ui/skin/slot.png", stretch=True), image("IconImg", size=72), size=88),
                               stars("ImgStar_%d", 3, size=26, h=28), gap=4), w=100),
    canvas("MidCanvs", column(paragraph("LabelComment", "body", sample="Upgrade the Ember Keep to level 5.", h=56),
                              meter("CompletedProgressEx", "CompletedLabel", h=28), gap=8)),
    canvas("RightCanvs", button("RewardCanvs", "green", canvas("RewardRow", row(
        image("RewardImg", "ui/res/cash_cangray.png", size=40), label("NumLabel", "number", START, sample="60", w=70), gap=4),
        left=24, right=14, top=8, bottom=14), caption="LabelText", sample="Claim", w=190, h=70, top=30), w=200),
    gap=14, left=12, right=12, top=8, bottom=8), surface="card"), h=138)

form("Achievement.xml", 900, 640, backed("inset", listbox("TaskInfoListBox", ACHIEVEMENT_ROW), pad=8))

# ---- The notice mail and the online award

form("NoticeEmail.xml", 640, 420, canvas("CanvasMain", column(
    canvas("CanvsTop", canvas("InfoCanvs", paragraph("ContentLabel", "body", sample="Welcome to Emberhold!")), surface="inset"),
    button("OkBtn", "green", sample="OK", w=220, h=62), gap=14)), close=None)

layout("OnlineAward.xml", canvas("CanvasMain", column(
    canvas("ContentCanvs", paragraph("TxtLabel", "body", align=CENTRE, valign=CENTRE, sample="You gained 400 gold.")),
    button("StepBtn", "green", sample="Got it", w=200, h=60), gap=10, left=16, right=16, top=16, bottom=16),
    surface="panel", size=(460, 220), right=24, top=150))

# ---- The bounty board


SELECTED = picture("ui/res/task/select.png", Svg(150, 128, '<rect x="3" y="3" width="144" height="122" rx="12" fill="none" stroke="#E8B63C" stroke-width="6"/>'))


def bounty_cell(number):
    return canvas(f"CanvasItem_{number}", image("Bk", "ui/skin/slot.png", stretch=True), image("SelectBk", SELECTED, stretch=True),
                  image("ImgIcon", left=30, right=30, top=8, bottom=44), icon("ImgIcon1", "quest", 56, top=6),
                  label("LabelName", "number", sample="0/2", left=4, right=4, bottom=4, h=40),
                  label("OpenLabel", "tiny", sample="Opens at", top=66, h=22, left=4, right=4),
                  label("LiLabel", "number", sample="1500", top=90, h=28, left=4, right=4),
                  icon("ImgOK", "tick", 40, right=2, top=2), touch=True, size=(150, 128))


BOUNTY_ROW = template("", canvas("ListRow", row(*(bounty_cell(number) for number in range(1, 6)), gap=10)), h=138)


def gift(name, size=56):
    return row(image(f"{name}GiftImage", "ui/res/main/main_honor.png", size=size), label(f"{name}Label", "number", START, sample="x3", w=80), gap=4)


def board_button(name, colour, *children):
    return button(name, colour, *children, caption="NameLabel", ground="BgImage", sample="Go", w=170, h=60)


BOUNTY_INFO = canvas("InfoCanvs", column(
    row(label("NameLabel", "heading", START, sample="Clear the Roads"), label("NumLabel", "number", START, sample="(0/2)", w=110),
        stack(*(canvas(f"{count}StarCanvas", stars(f"{count}Star_%d", number, size=26)) for count, number in (("One", 1), ("Two", 2), ("Three", 3))), w=90),
        gap=8, h=40),
    paragraph("MinuteLabel", "body", sample="Dungeons to win: 2.", h=56),
    row(gift("One", 48), gift("Two", 48), space(),
        board_button("NeedCanvas", "gold", image("NeedImage", "ui/res/cash_cangray.png", size=30, left=10), icon("BgImage2", "refresh", 40, right=10)),
        stack(board_button("GoCanvas", "blue"), board_button("GetCanvas", "green"), w=170, h=60), gap=10, h=64),
    gap=6), surface="inset", h=190)

BOUNTY_CHEST = canvas("AllCanvas", row(
    canvas("TimeCanvas", column(label("SurplusLabel", "caption", sample="Time left"), label("TimeLabel", "number", sample="11:59:59"), gap=2), w=150),
    canvas("GiftCanvas", row(label("GiftLabel", "caption", START, sample="Chest:", w=90),
                             *(column(stack(image(f"QiImage{index}", "ui/skin/slot.png", stretch=True), image(f"{name}GiftImage", "ui/res/main/main_honor.png", touch=True, left=6, right=6, top=6, bottom=6),
                                            icon(f"{name}ImgOK", "tick", 30, right=0, top=0), size=64),
                                      label(f"{name}Label", "tiny", sample="x240", h=20), label(f"{name}FinishLabel", "tiny", sample="1/1", h=20), gap=0, w=90)
                               for index, name in enumerate(("One", "Two", "Three"), 1)), gap=6)),
    button("FinishCanvas", "gold", caption="NameLabel", ground="bgImage", sample="Open chest", w=170, h=60), gap=10), surface="inset", h=124)

form("RewardTask.xml", 960, 700, canvas("CanvasMain", column(listbox("ListBoxReward", BOUNTY_ROW, h=280), BOUNTY_INFO, BOUNTY_CHEST, gap=8)))

# ---- The reward pop-up


def gifts(name, count):
    return canvas(name, row(space(), *(row(image(f"{place}GiftImage", "ui/res/main/main_honor.png", size=64),
                                            label(f"{place}Label", "number", START, sample="240", w=90), gap=6)
                                        for place in ("One", "Two", "Three")[:count]), space(), gap=16))


form("RewardAlert.xml", 620, 380, column(
    label("NameLabel", "heading", sample="You get:", h=40),
    canvas("CanvasMain", stack(gifts("OneCanvas", 1), gifts("TwoCanvas", 2), gifts("ThreeCanvas", 3)), surface="inset", h=120),
    button("SubMitCanvas", "green", sample="OK", w=220, h=62), gap=12))

# ---- The reward centre

# Every task row shows it, done or not: a plain scroll, as an open main task is, where the ticked one would say done.
emit("icon/CashReward/1.pvr.ccz", "scroll")
emit("ui/res/halvex/daily/box.png", "chest")

REWARD_ROW = template("", canvas("ItemCanvas", row(
    canvas("IconCanvs", image(None, "ui/skin/slot.png", stretch=True), image("Img", left=8, right=8, top=8, bottom=8), size=88),
    column(paragraph("LabelComment", "body", sample="Link your account to keep your city safe.", h=54),
           row(canvas("CashCanvs", row(image("RewardImg", "ui/res/cash_cangray.png", size=36), label("NumLabel", "number", START, sample="50", w=90), gap=4), w=140),
               canvas("HeroCanvs", image("ImgHero", size=44), w=60),
               canvas("ItemCanvs", custom("ImgItem", "ItemCanvas.xml", size=44), label("NumLabel", "tiny", END, sample="1", right=0, bottom=0, w=30, h=20), w=60),
               label("CompletedLabel", "number", START, sample="0/1", w=110),
               label("UpdateLabel", "small", START, sample="23:59:59", w=110), gap=6, h=44), gap=4),
    stack(canvas("OkBkg", icon(None, "tick", 60)),
          button("RewardCanvs", "green", sample="Claim", w=170, h=60),
          label("LabelClaimTip", "tiny", sample="Claimed", bottom=-4, h=20), w=180, h=80),
    gap=12, left=10, right=10, top=6, bottom=6), surface="card"), h=116)

# A line to read among the tasks, such as when they renew: a note on the list's own ground, not a task card.
NOTE_ROW = template("NoteRow", paragraph("LabelComment", "small", CENTRE, CENTRE, sample="These tasks renew every Monday.",
                                         left=24, right=24), h=44)


def day_cell(number):
    return canvas(f"CanvasItem_{number}", image("Bk", "ui/skin/slot.png", stretch=True), image("SelectBk", SELECTED, stretch=True),
                  image("SelectBk2", SELECTED, stretch=True), custom("ImgItem", "ItemCanvas.xml", left=22, right=22, top=6, bottom=34),
                  label("LabelDay", "caption", sample="Day 1", bottom=4, h=28, left=4, right=4),
                  icon("ImgOK", "tick", 40, right=4, top=4), touch=True, size=(120, 128))


CALENDAR_ROW = template("", canvas("ListRow", row(*(day_cell(number) for number in range(1, 6)), gap=8)), h=136)

REWARD_INFO = canvas("CanvasRewardInfo", column(
    canvas("HeroCanvs", column(custom("ImgItem", "ItemCanvas.xml", size=96), label("LabelHero", "caption", sample="Pouch of Gold", h=30),
                               label("LabelNum", "number", sample="X2", h=28), gap=4), h=170),
    canvas("HonorCanvs", row(image(None, "ui/res/main/main_honor.png", size=36), label("NumLabel", "number", START, sample="100"), gap=6), h=40),
    canvas("CashCanvs", row(image(None, "ui/res/cash_cangray.png", size=36), label("NumLabel", "number", START, sample="20"), gap=6), h=40),
    label("LabelReward", "caption", sample="Claim today's reward", h=34),
    button("RewardCanvs", "green", sample="Claim", w=200, h=60), gap=8), surface="inset", w=250)


def reward_tab(number, counted):
    return tab(f"CanvasTab_{number}", *([badge()] if counted else []), w=200, h=56)


form("CashReward.xml", 980, 660,
     row(*(reward_tab(number, number <= 2) for number in range(1, 5)), gap=8, h=58, top=0),
     stack(backed("inset", listbox("CashRewardListBox", REWARD_ROW, NOTE_ROW), pad=8),
            canvas("CanvasDailyReward1", column(row(listbox("ListBoxReward", CALENDAR_ROW), REWARD_INFO, gap=10),
                                                label("LabelTip", "small", sample="Log in every day for a reward.", h=28), gap=6)),
            top=66),
     title=None)
