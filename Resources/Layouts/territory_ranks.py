"""The territory war's rankings of players, of the war's guilds and of all guilds, with a guild's members; the
season's reward and its claim; and the rewards of each group by rank range."""

from forge.ui import *
from Layouts.guild import FUNDS, figure, guild_info, pager
from Layouts.rank import member_row

TAB_H = 110


def score(name="CanvasScore", sample="340"):
    return canvas(name, row(label("Label", "small", END, sample="Score", w=70),
                            label("LabelNum", "number", START, sample=sample, w=80), gap=6), w=160)


def person_item(name="CanvasItem", **look):
    return canvas(name, row(
        label("LabelIndex", "number", sample="11", w=60),
        label("LabelName", "body", START, sample="Warlord Kest", grow=2),
        canvas("CanvasKill", row(label("Label", "small", END, sample="Kills", w=70),
                                 label("LabelNum", "number", START, sample="12", w=60), gap=6), w=140),
        score(), gap=8, left=10, right=10), **look)


def guild_item(name="CanvasItem", **look):
    return canvas(name, row(
        label("LabelIndex", "number", sample="1", w=60),
        canvas("CanvasConsortia", row(image("Img", None, size=48), label("Label", "heading", START, sample="Ember Wardens"),
                                      gap=8), grow=2),
        canvas("CanvasPower", row(icon(None, "sword", 28), label("Label", "number", START, sample="16400"), gap=6), w=150),
        score(), gap=8, left=10, right=10), **look)


def ranking_row(item, touch=False):
    return template("", item("CanvasItem", surface="card", touch=touch, bottom=4), h=62)


rankings = canvas("CanvsMain", column(
    stack(label("LabelLoading", "body", sample="Loading..."),
          listbox("CanvasScore", ranking_row(person_item)),
          listbox("CanvasGroup", ranking_row(guild_item)),
          listbox("CanvasWorld", ranking_row(guild_item, touch=True)), grow=1),
    canvas("SelfInfoCanvs", person_item("CanvasScore"), guild_item("CanvasGroup"), guild_item("CanvasWorld"),
           surface="chosen", h=62),
    stack(canvas("PageCanvsScore", row(page_step("FristCanvs"), page_step("PreCanvs"),
                                       label("PageLabel", "number", sample="1/3", w=110, h=48),
                                       page_step("NextCanvs"), page_step("LastCanvs"), gap=8)),
          canvas("PageCanvsWorld", row(page_step("FristCanvs"), page_step("PreCanvs"),
                                       canvas("CanvasPage", canvas("CanvasPageWorld", row(
                                           editbox("EditPage", size=(100, 44)), icon("ImgPageSearch", "search", 40, touch=True),
                                           gap=8)), size=(160, 48)),
                                       page_step("NextCanvs"), page_step("LastCanvs"), gap=8)), h=52),
    gap=6), top=TAB_H + 10)

members = canvas("CanvsMember", column(
    guild_info(),
    stack(label("LabelLoading", "body", sample="Loading..."), listbox("MemberListBox", member_row(wealth=True)), grow=1),
    pager(), gap=6), top=TAB_H + 10)


# An emblem over a caption line, tall enough for the captions' drop from the tab's top.
def tab_button(number, source, sample):
    return tab(f"CanvasTab_{number}", icon(None, source, 44, top=8), sample=sample, caption_height=36,
               size=(180, TAB_H), Tag=number)


form("FortifiedRank.xml", 960, 640,
     rankings, members,
     row(tab_button(1, "player", "Players"), tab_button(2, "flag", "War guilds"), tab_button(3, "crown", "World"),
         gap=8, h=TAB_H, top=0, left=80, right=80),
     icon("BackImg", "back", 54, touch=True, top=0, left=0))


# ---- The rewards

def reward_cell(number):
    return canvas(f"CanvasItem_{number}", custom("CanvasItem", "ItemCanvas.xml", size=84, top=0),
                  label("LabelNum", "number", sample="x20", h=24, bottom=0), size=(92, 112))


def reward_items():
    return row(*(reward_cell(number) for number in range(1, 6)), gap=8)


ITEM_POP = window("CanvasPop", 560, 320, canvas("CanvasMain", column(
    row(custom("CanvasItem", "ItemCanvas.xml", size=96),
        column(label("NameLabel", "heading", START, sample="Gold Key"),
               held_count(count_style="heading")), gap=14, h=100),
    paragraph("TipLabel", "small", sample="Opens a golden chest."), gap=8)), zOrder=100)

CLAIM_ROW = template("", backed("card", column(
    row(label("LabelName", "heading", START, sample="Last season's reward"),
        label("LabelTime", "small", END, sample="Time left 2d 4h", keeps_type=True, w=420), h=36),
    row(reward_items(), button("CanvasGet", "green", sample="Take", size=(150, 64)), gap=24), gap=8, left=16, right=16, top=10)),
    h=184)

RULES = window("CanvasRule", 700, 380, canvas("CanvasMain", listbox("ListBox", template("", paragraph(
    "LabelRule", "body", sample="Your guild's rank at the war's end decides the reward."), h=280))), zOrder=100)

form("FortifiedReward.xml", 900, 420,
     canvas("CanvasMain", stack(listbox("ListBox", CLAIM_ROW), label("LabelEmpty", "body", sample="No reward to take.")),
            surface="inset", left=16, right=16, top=64, bottom=16),
     icon_button("ImgHelp", "help", size=46, right=24, top=12),
     shade("ShadeBg"), ITEM_POP, RULES)

PREVIEW_ROW = template("", backed("card", row(
    label("LabelName", "heading", START, sample="Ranks 4 to 5", w=190),
    reward_items(), gap=12, left=16, right=16)), h=136)

form("FortifiedRewardPreview.xml", 900, 640,
     canvas("CanvasMain", listbox("ListBox", PREVIEW_ROW, left=8, right=8, top=8, bottom=8), surface="inset",
            left=16, right=16, top=40, bottom=76),
     canvas("PageCanvsScore", row(page_step("PreCanvs"),
                                  label("PageLabel", "heading", sample="Group 1", w=220, h=50),
                                  page_step("NextCanvs"), gap=12), h=56, bottom=12),
     shade("ShadeBg"), ITEM_POP)
