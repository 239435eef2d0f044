"""The leaderboards: players by battle power, the arena ladder, guilds by wealth or power, titles of nobility, and a
guild's card with its members."""

from forge.ui import *
from Layouts.guild import FUNDS, figure, guild_info, pager

STAR = "star"


def player_row(*middle, attack=True):
    return template("", canvas("ItemCanvs", row(
        label("TopLabel", "number", sample="11", w=60),
        label("Name", "body", START, sample="Warlord Kest", grow=2),
        *middle,
        button("ViewCanvs", "blue", caption="TxtLabel", sample="Visit", size=(110, 48)),
        button("AtkCanvs", "red", caption="TxtLabel", sample="Attack", size=(110, 48)) if attack else None,
        gap=8, left=10, right=10),
        surface="card", touch=True, bottom=4), h=60)


POWER_ROW = player_row(figure("PowerCanvas", "sword", "18000", w=130), figure("StarCanvas", STAR, "45", w=90))
LADDER_ROW = player_row(
    canvas("RewardCanvas", row(label("RewardLabel", "small", END, sample="Reward:", w=80),
                               label("Reward", "number", START, sample="120/h", w=90), gap=2), w=180), attack=False)
def guild_row(figure_icon):
    return template("", canvas("ItemCanvs", row(
        label("TopLabel", "number", sample="1", w=60),
        image("MarkImg", None, size=50),
        label("Name", "heading", START, sample="Ember Wardens", grow=2),
        figure("NumCanvas", figure_icon, "16400", w=140),
        button("ViewCanvs", "blue", caption="TxtLabel", sample="Visit", size=(110, 48)), gap=8, left=10, right=10),
        surface="card", touch=True, bottom=4), h=62)


def member_row(wealth):
    """A member's job is told in words; on the leaderboards' card the figure beside it is the battle power alone, which
    adds up to the card's. The territory ranking's rows also show the wealth figure."""
    return template("", canvas("ItemCanvs", row(
        label("Name", "body", START, sample="Brannoc", grow=2),
        label("JobLabel", "small", START, sample="Leader", w=130),
        figure("BattlePowerCanvas", "sword", "2400", w=120),
        figure("WealthCanvas", FUNDS, "340", w=110) if wealth else None,
        button("ViewCanvs", "blue", caption="TxtLabel", sample="Visit", size=(110, 46)), gap=8, left=12, right=12),
        surface="card", touch=True, bottom=4), h=56)


MEMBER_ROW = member_row(wealth=False)


def own_power(name, *extra):
    return canvas(name, row(
        figure("PowerCanvas", "sword", "12500", w=150), figure("StarCanvas", STAR, "45", w=100),
        label("RankLabel", "heading", START, sample="17", w=90),
        label("TipLabel", "small", START, sample="Your place among all lords.", grow=1), *extra, gap=8, left=56, right=10))


def own_guild(name, figure_icon):
    return canvas(name, row(
        image("MarkImg", None, size=44), label("NameLabel", "heading", START, sample="Ember Wardens", grow=1),
        label("RankLabel", "heading", START, sample="3", w=60),
        canvas("NumCanvas", icon(None, figure_icon, 28, left=0), label("NumLabel", "number", START, sample="5200", left=34),
               w=140),
        gap=8, left=56, right=196))


self_info = canvas("SelfInfoCanvs",
                   icon("TitleImg", "trophy", 40, left=8),
                   own_power("RankInfoCanvs"),
                   canvas("RacingInfoCanvs", row(
                       label("RankLabel", "heading", START, sample="31", w=90),
                       label("RewardLabel", "small", END, sample="Reward:", w=110),
                       label("Reward", "number", START, sample="120/h", w=140), gap=8, left=56, right=10)),
                   own_guild("ConsortiaInfoCanvs_Wealth", FUNDS), own_guild("ConsortiaInfoCanvs_Power", "sword"),
                   own_power("NobilibyInfoCanvs", label("TipLabel_1", "small", START, sample="Titles by battle power.", w=160)),
                   button("SwitchCanvs", "gold", caption="TxtLabel", sample="Show by wealth", size=(186, 46), right=6),
                   surface="card", h=58)


def page_box(name):
    return canvas(name, editbox("EditPage", size=(90, 44)), size=(96, 48), left=0)


boards = canvas("CanvsMain", column(
    self_info,
    stack(label("LabelLoading", "body", sample="Loading..."),
          listbox("RankList", POWER_ROW), listbox("RacingList", LADDER_ROW),
          listbox("ConsortiaListBox_Wealth", guild_row(FUNDS)), listbox("ConsortiaListBox_Power", guild_row("sword")),
          canvas("NobilibyCanvas",
                 canvas("NobilibyTipCanvas", paragraph("LabelContent", "body", CENTRE, sample="Titles open at the fourth rank.",
                                                       left=40, right=40, top=40, bottom=40)),
                 listbox("NobilibyList", POWER_ROW)),
          grow=1),
    canvas("PageCanvs", row(
        page_step("FristCanvs"), page_step("PreCanvs"),
        canvas("CanvasPage", page_box("CanvasPageRank"), page_box("CanvasPageRacing"), page_box("CanvasPageConsortiaWealth"),
               page_box("CanvasPageConsortiaPower"), page_box("CanvasPageNobiliby"),
               icon("ImgPageSearch", "search", 40, touch=True, right=0), size=(150, 48)),
        page_step("NextCanvs"), page_step("LastCanvs"),
        gap=8), h=52),
    gap=6),
    # Small enough to open beside a name within the name's own column.
    canvas("CanvasMenu", button("CanvasAddFriend", "blue", sample="Add friend", size=(148, 46)), surface="panel",
           size=(160, 58), floating=True),
    touch=True, top=60)

card = canvas("CanvsMember", column(
    guild_info(buttons=(button("JionCanvs", "green", caption="TxtLabel", sample="Join", size=(140, 56)),), power=True),
    stack(label("LabelLoading", "body", sample="Loading..."), listbox("MemberListBox", MEMBER_ROW), grow=1),
    pager(), gap=6), top=60)

form("Rank.xml", 960, 640,
     boards, card,
     row(tab("CanvasTab_1", sample="Power"),
         tab("CanvasTab_2", label("Label_1", "small", sample="(Baron)", left=8, right=8, bottom=0, h=18), sample="Arena"),
         tab("CanvasTab_3", sample="Guilds"), tab("CanvasTab_4", sample="Titles"), gap=8, h=50, top=0, left=80),
     icon("BackImg", "back", 54, touch=True, top=0, left=0))
