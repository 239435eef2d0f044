"""The returning player's gift, the friend invitations, the titles of nobility with their celebration, and the news."""

from forge.ui import *


def item_info(**place):
    """The pop-up of one item: its cell, name, count held and description."""
    return window("ItemInfoAlert", 560, 320, canvas("CanvasMain", column(
        row(stack(custom("CanvasItem", "ItemCanvas.xml", size=96), custom("HeroHead", "HeroHeadNorm.xml", size=96), w=96),
            column(label("NameLabel", "heading", START, sample="Pouch of Gold"),
                   held_count()), gap=14, h=100),
        paragraph("TipLabel", "small", sample="Gives 2000 gold."),
        paragraph("HeroTipLabel", "small", sample="Strikes the nearest foe."), gap=8)), zOrder=100, **place)


# ---- The returning player's gift

def gift_cell(number):
    return canvas(f"ItemCanvs{number}", custom("CanvasItem", "ItemCanvas.xml", size=100, top=0),
                  label("LabelCount", "number", sample="20", h=26, bottom=0), size=(120, 136), touch=True)


form("Regression.xml", 860, 560,
     row(slate("DesptCanvs", column(icon(None, "gift", 140), paragraph("Despt1", "body", align=CENTRE, sample="You were away for 5 days."),
                                    gap=12), w=270, pad=16),
         column(canvas("CanvasReward", listbox("ListBoxReward", template("ListRow", row(*(gift_cell(n) for n in (1, 2, 3)), gap=24),
                                                                          h=150), left=10, right=10, top=10, bottom=10), surface="inset"),
                button("SubMitCanvas", "green", sample="Claim", w=240, h=64), gap=12), gap=16),
     shade(), item_info(), title=None)


# ---- Friend invitations

def task_reward(number):
    """The first cell holds the item cell that the screen copies into every cell of a task."""
    item = custom("IconImg", "ItemCanvas.xml", size=84, top=10) if number == 1 else None
    return canvas(f"ItemCanvas_{number}", slot("BkImg", size=104, top=0), item,
                  label("NumLabel", "number", sample="20", h=24, bottom=0, zOrder=2), icon("ImgSelected", "tick", 40, top=40, zOrder=3),
                  size=(110, 132), touch=True)


TASK = canvas("CanvasTask",
              label("LabelTip", "heading", START, sample="Friends who joined:", w=420, h=36, left=10, top=8),
              icon("ImgTaskIcon", "friends", 36, left=440, top=8),
              label("LabelCount", "number", START, sample="3", w=120, h=36, left=490, top=8),
              row(*(task_reward(n) for n in range(1, 7)), gap=12, left=10, top=56, h=132),
              label("LabelCondition", "body", START, sample="3/5", w=120, h=28, left=0, top=196),
              icon("ImgConditionIcon", "friends", 28, left=0, top=196),
              size=(820, 230), floating=True, top=0, left=0)

INVITATION_PAGE = template("", canvas("CanvasItem", column(
    row(column(label("LabelCopyTip1", "heading", START, sample="Your invitation code", h=36),
               paragraph("LabelCopyTip2", "small", sample="Tap the code to copy it.", h=48), gap=4),
        button("CanvasCopy", "blue", sample="EH00A1B2C3", w=280, h=64), gap=20, h=90),
    row(label("LabelFriendTip", "body", START, sample="Friends invited:", w=300), label("LabelFriendCount", "number", START, sample="2", w=80),
        space(), button("CanvasInput", "green", ground="Img", sample="Enter a code", w=260, h=60), gap=10, h=64),
    label("LabelFriendInvitation", "small", START, sample="Invitations count until 2027-01-28", h=28),
    rule(),
    label("LabelInvitationReward", "heading", START, sample="Rewards for the friends you bring", h=36),
    canvas("CanvasTaskList", h=540), gap=8, left=14, right=14, top=10), TASK), h=860)

form("FriendInvitation.xml", 960, 660,
     canvas("CanvasMain", listbox("ListBox", INVITATION_PAGE, left=6, right=6, top=6, bottom=6), surface="inset"),
     # In the head band beside the title, clear of the page that scrolls below it.
     icon_button("RuleImg", "help", size=46, left=12, top=-52),
     shade(),
     window("CanvasInputCode", 600, 470,
            icon_button("RuleImg", "help", size=44, left=12, top=-52),
            canvas("CanvasMain", column(
                label("LabelGetTip", "body", START, sample="Enter a friend's invitation code:", h=32),
                canvas("CanvasEdit", editbox("ContentEdit"), h=52),
                label("LabelRewardTip", "body", START, sample="You receive, once:", h=32),
                canvas("CanvasReward", row(*(canvas(f"ItemCanvas_{n}", custom("IconImg", "ItemCanvas.xml", size=80, top=0),
                                                    label("NumLabel", "number", sample="50", h=24, bottom=0), size=(90, 108), touch=True)
                                             for n in range(1, 6)), gap=12), h=110),
                button("CanvasGet", "green", sample="OK", w=200, h=60), gap=10)), zOrder=50),
     shade("ItemShadeBg", zOrder=90),
     item_info(),
     window("CanvasRule", 640, 460, paragraph("LabelRule", "body", tag="D_ScrollLabel", sample="1. Every player has a code."), zOrder=100))


# ---- Titles of nobility

def title_button(name):
    # Chosen, the card darkens inside a gold trim rather than turning gold: its words are light, in the colours that
    # tell the player's own title from the next.
    return canvas(name, skinned("BkImg", skin.button, "slate"), canvas("SelectBkImg", surface="slate"),
                  label("LabelNotOpen", "heading", sample="Not open yet", left=20, right=20),
                  canvas("SubCanvs", row(icon("ImgIcon", "crown", 110),
                                         column(label("LabelTip", "body", START, sample="Your title", h=30),
                                                label("LabelName", "title", START, sample="Baron", h=40),
                                                row(label("LabelPower", "small", START, sample="Battle Power", w=140),
                                                    label("LabelPowerNum", "number", START, sample="3000"), gap=6, h=30), gap=4),
                                         gap=14, left=18, right=14, top=12, bottom=16)),
                  touch=True, size=(420, 170))


def award(name, source):
    return canvas(name, row(icon("Img", source, 40), label("LabelNum", "number", START, sample="150"), gap=6), w=150, h=44)


def power_line(name):
    return canvas(name, row(label("Label1", "body", START, sample="Current battle power", w=230),
                            label("Label2", "number", START, sample="3250", w=110),
                            stack(label("Label3", "good", sample="Shown in the city"),
                                  button("ActiveBtn", "blue", caption="LabelText", sample="Show in the city", w=190, h=44), w=190), gap=8), h=46)


NOBILITY_NOW = canvas("CanvasPage_1", column(
    row(title_button("NobilityCanvs1"), title_button("NobilityCanvs2"), gap=24, h=170),
    slate("BottomCanvas", column(
        row(label("LabelTitle", "heading", START, sample="Title award", w=200),
            award("RewardCanvas1", "gem"), award("RewardCanvas2", "honour"), award("RewardCanvas3", "shard"), gap=12, h=44),
        row(icon("ImgArenaAddPower", "sword", 34), label("LabelTip", "body", START, sample="Title award, and +6% in the arena"),
            button("RecieveCanvas", "green", caption="LabelText", ground="BkImg", sample="Claim", w=200, h=56), gap=10, h=58),
        rule(),
        power_line("CurrBattlePowerCanvas"), power_line("BattlePowerCanvas"), gap=6), pad=14), gap=16))

TITLE_ROW = template("", canvas("CanvasRankItem", row(
    icon("ImgNobility", "crown", 60), label("LabeNobilityName", "heading", START, sample="Marquess", w=200),
    *(canvas(name, row(icon(None, source, 30), label("LabelNum", "number", START, sample="12000"), gap=4), w=width)
      for name, source, width in (("PowerCanvas", "attack", 140), ("PressPowerCanvas", "sword", 96), ("HonorCanvas", "honour", 116),
                                  ("CashCanvas", "gem", 100), ("HeroClipCanvas", "shard", 100))),
    gap=8, left=10, right=10), surface="card"), h=76)

# Tall tabs, each with its emblem over a caption line that the screen lowers on the chosen one. The line is no taller
# than the smallest of the captions' type, so that a short caption in the larger style is not drawn larger than the rest.
TITLE_TAB_H = 110
TITLE_CAPTION_H = 26

form("Nobility.xml", 960, 680,
     row(*(tab(f"CanvasTab_{n}", icon(None, emblem, 44, top=8), sample=sample, caption_height=TITLE_CAPTION_H,
               size=(200, TITLE_TAB_H))
           for n, emblem, sample in ((1, "crown", "My Title"), (2, "scroll", "All Titles"), (3, "attack", "Battle Power"))),
         gap=8, h=TITLE_TAB_H, top=0, left=10),
     canvas("CanvsMain", stack(NOBILITY_NOW,
                               canvas("CanvasPage_2", listbox("ListBoxNobilityLevel", TITLE_ROW, left=6, right=6, top=6, bottom=6), surface="inset"),
                               canvas("CanvasPage_3", column(
                                   paragraph("LabelContent", "body", sample="Your title follows from your battle power.", h=150),
                                   # What the words say, drawn: the city, its heroes and its soldiers add up to the power.
                                   row(icon(None, "home", 120), icon(None, "plus", 48), icon(None, "hero", 120),
                                       icon(None, "plus", 48), icon(None, "bow", 120), icon(None, "next", 64),
                                       icon(None, "attack", 150), gap=18, h=170),
                                   gap=40, left=20, right=20, top=20, bottom=20), surface="inset")),
            top=TITLE_TAB_H + 8))

layout("NobilityUpLevel.xml",
       canvas("CanvasResult", column(
           # The effect plays on its own canvas, behind the picture.
           stack(canvas("CanvasPlay", size=(240, 240)), icon("ImageNobility", "crown", 200), w=240, h=240),
           stack(label("LabelTitle_1", "banner", sample="Baron"), label("LabelTitle_2", "banner", sample="Builder III"), h=70), gap=16),
              size=(520, 360)),
       canvas("HalvexCanvs", row(button("ShareBtn", "blue", sample="Share", w=200, h=60),
                                 button("ExitBtn", "green", sample="Exit", w=200, h=60), gap=40), size=(460, 64), bottom=80),
       size=(1024, 768))


# ---- The news

def news_row(art, first_day, last_day, sample):
    """An event's row of an activity page: its type picture with its badge, its name, and its first and last days."""
    return template("", canvas("ItemCanvas", row(
        stack(icon("Img_Type", f"{art}/type_1.png", 56), icon("Img_Tag", f"{art}/tag_1.png", 28, top=0, right=0), w=64),
        column(label("LabelTitle", "heading", START, sample=sample, h=32),
               label(first_day, "tiny", START, sample="2027-01-01", h=20), label(last_day, "tiny", START, sample="2027-01-08", h=20),
               gap=0),
        gap=8, left=8, right=8, top=4, bottom=4), touch=True, on_dark=True), h=96)


NEWS_ROW = news_row("ui/res/NewActivity", "LabelTime1", "LabelTime2", "Harvest Week")

# The line that stands in the list while nothing runs.
NOTHING_ON = paragraph("LabelEmpty", "body", CENTRE, CENTRE, sample="No news just now.", left=20, right=20, top=20, bottom=20)

form("NewActivity.xml", 960, 620,
     canvas("CanvasInfo", row(
         canvas("CanvasLeft", listbox("ActivityListBox", NEWS_ROW, left=6, right=6, top=6, bottom=6), NOTHING_ON, surface="inset", w=320),
         slate("CanvasContent", column(
             canvas("CanvasTitle", label("LabelTitle", "title", sample="Harvest Week"), h=50),
             row(label("LabelTimeTag", "heading", START, sample="When:", w=120), label("LabelTime", "body", START, sample="1 to 8 January"), h=34),
             label("LabelCommentTag", "heading", START, sample="What:", h=32),
             paragraph("LabelComment", "body", sample="Every farm yields double."),
             label("LabelRewardCommentTag", "heading", START, sample="Prizes", h=32),
             paragraph("LabelRewardComment", "body", sample="Gems for the best harvest.", h=90),
             button("OkBtn", "green", sample="Find out more", w=240, h=60), gap=8), pad=16), gap=14)))

# ---- The extended activity page

NEWS_EX_ROW = news_row("ui/res/NewActivityEx", "LabelTime_1", "LabelTime_2", "Heroes' Week")

form("NewActivityEx.xml", 960, 620,
     canvas("CanvasInfo", row(
         canvas("CanvasLeft", listbox("ActivityListBox", NEWS_EX_ROW, left=6, right=6, top=6, bottom=6), NOTHING_ON, surface="inset", w=320),
         slate("CanvasContent", column(
             canvas("CanvasTitle", label("LabelTitle", "title", sample="Heroes' Week"), h=50),
             listbox("CommentListBox", template("", h=340)),
             canvas("CanvasBtn", h=64), gap=8),
             paragraph("LabelComment", "body", sample="Train your heroes this week.", w=540, h=34, floating=True, left=0, top=60),
             canvas("IconComment", slot(None, size=84, top=0), image("Img", "gift", left=12, right=12, top=12, bottom=12, h=60, w=60),
                    label("Label", "number", END, sample="x2", h=24, bottom=0), size=(90, 96), floating=True, left=0, top=60),
             button("OkBtn", "green", ground="Img", sample="Heroes", w=170, h=56, floating=True, left=0, top=60), pad=16), gap=14)))
