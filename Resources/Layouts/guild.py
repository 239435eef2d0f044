"""The guild screen: the guild lists and search, another guild's page, founding and editing, the own guild with its
members and join requests, the leader vote, donations and research."""

from forge.ui import *

CLIP = "ui/res/hero_clip.png"
FUNDS = "ui/res/Consortia/consortia_wealth.png"  # the guild's funds, which the shards given make and research spends
GIVEN = "ui/res/Consortia/consortia_contribute.png"  # what a member has given the guild, by which jobs are named
OWN_WEALTH = "gold_pile"  # the player's own guild wealth, which the buff shop takes
AID = "gold"  # the guild aid is paid in gold


def figure(name, source, sample="12", w=150):
    return canvas(name, icon("ImgIcon", source, 28, left=0), label("LabelNum", "number", START, sample=sample, left=34),
                  w=w, h=34)


def pager():
    return canvas("PageCanvs", row(
        page_step("FristCanvs"), page_step("PreCanvs"), label("PageLabel", "number", sample="1/3", w=90, h=46),
        page_step("NextCanvs"), page_step("LastCanvs"),
        gap=8), h=72)  # taller than its buttons: a guide's card fits under the list, over the foot of the window


def list_page(listbox_name, row_template, *above, loading=True, empty=None):
    """A paged list; `empty` names the line that says the list holds nothing."""
    return column(*above,
                  stack(label("LabelLoading", "body", sample="Loading...") if loading else None,
                        label(empty, "body", sample="No one has asked to join yet.") if empty else None,
                        listbox(listbox_name, row_template), grow=1),
                  pager(), gap=6)


GUILD_ROW = template("", canvas("ItemCanvs", row(
    image("MarkImg", None, size=52),
    label("NameLabel", "heading", START, sample="Ember Wardens", grow=2),
    figure("MemberCanvas", "player", "5/25", w=110),
    figure("LimitBattlePowerCanvas", "lock", "1500", w=120),  # the power a member needs, not the guild's own
    figure("CarvanCanvas", "flag", "Level 1", w=130),
    button("JionCanvs", "green", caption="TxtLabel", sample="Join", size=(120, 50)), gap=8, left=10, right=10),
    surface="card", touch=True, bottom=4), h=66)

MEMBER_ROW = template("", canvas("ItemCanvs", row(
    label("NameLabel", "body", START, sample="Brannoc", grow=2),
    label("JobLabel", "small", START, sample="Leader", w=130),
    label("LogoutLabel", "small", START, sample="Away 2 days", w=130),
    figure("BattlePowerCanvas", "sword", "2400", w=120),
    figure("ContributeCanvas", GIVEN, "340", w=110), gap=8, left=12, right=12),
    surface="card", touch=True, bottom=4), h=54)

DONOR_ROW = template("", canvas("ItemCanvs", row(
    label("TopLabel", "number", sample="1.", w=50),
    label("NameLabel", "body", START, sample="Brannoc", grow=2),
    label("JobLabel", "small", START, sample="Leader", w=130),
    figure("HeroClipCanvs", CLIP, "340", w=120), gap=8, left=12, right=12),
    surface="card", touch=True, bottom=4), h=54)

REQUEST_ROW = template("", canvas("ItemCanvs", row(
    label("NameLabel", "body", START, sample="Wren", grow=2),
    figure("BattlePowerCanvas", "sword", "1000", w=130),
    button("AgreeCanvs", "green", caption="TxtLabel", sample="Accept", size=(120, 48)),
    button("RefuseCanvs", "red", caption="TxtLabel", sample="Refuse", size=(120, 48)), gap=8, left=12, right=12),
    surface="card", touch=True, bottom=4), h=58)

VOTE_ROW = template("", canvas("ItemCanvs", row(
    label("NameLabel", "body", START, sample="Brannoc", grow=2),
    label("JobLabel", "small", START, sample="Leader", w=120),
    label("VoteCountLabel", "number", sample="3", w=60),
    figure("WealthCanvas", GIVEN, "340", w=110),
    button("VoteCanvs", "blue", caption="TxtLabel", sample="Vote", size=(110, 46)), gap=8, left=12, right=12),
    surface="card", bottom=4), h=56)

RESEARCH_ROW = template("", canvas("ItemCanvs", row(
    slot("ItemSlot", picture_name="ItemImg", size=70),
    column(label("NameLabel", "heading", START, sample="Deep Pockets", h=30),
           label("LabelTip", "small", START, sample="Opens at Guild Level 2", h=24), w=270),
    # The guild's price stands by the button that spends it: a level's by Upgrade, a research's charges by Buy.
    button("UpgradeCanvs", "blue", caption="TxtLabel", sample="Upgrade", size=(130, 50)),
    label("NumLabel", "small", sample="5 per purchase", w=106),
    figure("MoneyCanvas", FUNDS, "230,000", w=140),  # a guild level's price, up to 230,000
    button("BuyCanvs", "green", caption="TxtLabel", sample="Buy", size=(120, 50)), gap=8, left=10, right=10),
    surface="card", touch=True, bottom=4), h=84)

BANNER_ROW = template("", row(*(canvas(f"ItemCanvs_{n}", image("ImageBanner", None, size=70), touch=True, size=(76, 76))
                                for n in range(1, 11)), gap=6), h=82)


def guild_info(*extra, buttons=(), power=False):
    """With `power`, also the guild's battle power: the sum of its members'."""
    return canvas("InfoCanvs", row(
        image("MarkImg", None, size=96),
        column(label("NameLabel", "heading", START, sample="Ember Wardens", h=34),
               row(figure("RankCanvas", "trophy", "1", w=100), figure("WealthCanvas", FUNDS, "5200", w=140),
                   figure("PowerCanvas", "sword", "32100", w=140) if power else None,
                   figure("MemberCanvas", "player", "5/25", w=120), gap=6, h=34), *extra, gap=4, grow=1),
        *buttons, gap=12, left=12, right=12), surface="card", h=132)


def page(name, *children):
    return canvas(name, *children, top=60)


def small_button(name, colour, sample):
    return button(name, colour, caption="TxtLabel", sample=sample, size=(120, 50))


rank_page = page("CanvsRank", list_page("ConsortiaListBox", GUILD_ROW))

search_page = page("CanvsSearch", column(
    row(label("NameLabel", "body", END, sample="Name", w=100), editbox("NameEdit", w=360),
        button("CanvsSearch", "blue", sample="Search", size=(150, 52)), gap=10, h=56),
    label("LabelTip", "small", sample="Type part of a guild's name and search.", h=28),
    listbox("ConsortiaListBox", GUILD_ROW, grow=1), gap=8))

member_page = page("CanvsMember", list_page("MemberListBox", MEMBER_ROW, guild_info(
    buttons=(button("JionCanvs", "green", caption="TxtLabel", sample="Join", size=(140, 56)),))))

own_page = page("CanvsMyself", list_page("MemberListBox", MEMBER_ROW, guild_info(
    paragraph("ProclaimLabel", "small", sample="New hands welcome. We raid at dusk.", h=36),
    buttons=(column(row(small_button("EditCanvs", "blue", "Edit"), small_button("VoteCanvs", "blue", "Vote"),
                        small_button("InvitationCanvs", "blue", "Invite"), gap=6, h=50),
                    row(small_button("LoginOutCanvs", "red", "Leave"), small_button("DismissCanvs", "red", "Disband"),
                        gap=6, h=50), gap=6, w=380),))))

create_page = page("CanvsCreate", column(
    row(label("NameLabel", "body", END, sample="Name", w=220), editbox("NameEdit", w=380), gap=12, h=50),
    label("NameLabelTip", "small", START, sample="A name cannot be changed later without gems.", left=232, h=26),
    row(label("MarkLabel", "body", END, sample="Banner", w=220), image("MarkImg", None, size=80),
        button("CanvsChoose", "blue", sample="Choose", size=(150, 52)),
        canvas("ProduceCanvas", icon(None, "gem", 30, left=0), label("NumLabel", "number", START, sample="500", left=36), w=120, h=36),
        button("CanvsRename", "gold", sample="Rename", size=(150, 52)), gap=12, h=80),
    row(label("MemoLabel", "body", END, sample="News", w=220), editbox("MemoEdit", w=560, h=64), gap=12, h=64),
    label("MemoLabelTip", "small", START, sample="Up to 85 characters.", left=232, h=26),
    # OK ends the last row, which leaves the page's foot free for a guide's card in the design's window.
    row(label("BattlePowerLabel", "body", END, sample="Battle power asked", w=220), editbox("BattlePowerEdit", w=200),
        price_button("CanvasOk", "green", label("LabelEditOk", "caption", sample="OK", left=10, right=10, top=2, bottom=9),
                     w=220), gap=12, h=62),
    gap=6, top=6))

banner_page = page("CanvsBanner", column(
    canvas("TipCanvs1", label("LabelTip_1", "heading", START, sample="Special banners", left=10), h=34),
    listbox("BannerListBox_1", BANNER_ROW, h=90),
    canvas("TipCanvs2", label("LabelTip_2", "heading", START, sample="Banners", left=10), h=34),
    listbox("BannerListBox_2", BANNER_ROW, grow=1), gap=6))

present_page = page("CanvsPresent", list_page("MemberListBox", DONOR_ROW, canvas("InfoCanvs", row(
    column(row(label("HeroClipLabel", "body", END, sample="Your hero shards", w=200), figure("HeroClipCanvs", CLIP, "500", w=120),
               gap=8, h=30),
           row(label("WealthTitleLabel", "body", END, sample="Guild wealth", w=200),
               canvas("WealthCanvas", icon("ImgIcon", OWN_WEALTH, 28, left=0),
                      label("WealthLabel", "number", START, sample="340", left=34), w=120, h=30), gap=8, h=30),
           row(editbox("HeroClipEdit", w=200), button("BtnCanvs_1", "green", sample="Donate", size=(150, 52)), gap=8, h=54),
           gap=4, grow=1),
    column(label("ClaimTitleLabel", "body", sample="Guild aid", h=30),
           price_button("ClainBtnCanvs", "gold", amount="Label", currency="ImgIcon", source=AID, w=160), gap=4, w=200),
    gap=12, left=12, right=12), surface="card", h=128)))

research_page = page("CanvsResearch", listbox("ResearchListBox", RESEARCH_ROW))

buff_info = page("CanvasBuffInfo", column(
    canvas("CanvsTop", row(
        column(slot("CanvasItem", picture_name="IconImg", size=110), label("LabelName", "heading", sample="Deep Pockets", h=32),
               gap=4, w=220),
        column(label("LabelTip", "bad", START, sample="Opens at Guild Level 2", h=28),
               # The kind of a research is outlined, as figures are: its light colour reads on the parchment too.
               backed("inset", listbox("InfoListBox", template("", label("ItemTypeLabel", "number", START, left=10, w=280),
                                                               label("ItemValueLabel", "good", START, left=300, w=200), h=36)),
                      grow=1), gap=4, grow=1), gap=12), h=180),
    inset("ContentCanvs", paragraph("ContentLabel", "body", left=12, right=12, top=8, bottom=8), grow=1),
    row(label("UpgradeBtnTip", "small", END, sample="Paid from the guild's funds", w=320),
        price_button("UpgradeCanvs", "green", source=FUNDS, w=200, cost_w=150), gap=12, h=64),
    gap=8))

review_page = page("CanvsReview", list_page("ReviewListBox", REQUEST_ROW, loading=False, empty="LabelEmpty"))

vote_page = page("CanvasVote", list_page("MemberListBox", VOTE_ROW, canvas("InfoCanvs", row(
    label("TipLabel", "small", START, sample="The member with the most votes leads the guild.", grow=1),
    label("TimeLabel", "number", sample="02:00:00", keeps_type=True, w=250), gap=12, left=12, right=12), surface="card", h=50)))


def menu(name, *buttons):
    return canvas(name, column(label("NameLabel", "heading", sample="Brannoc", h=32), *buttons, gap=6, left=10, right=10, top=10),
                  surface="panel", size=(220, 52 + 56 * len(buttons)), floating=True)


def menu_button(name, colour, sample):
    return button(name, colour, sample=sample, size=(200, 50))


full_menu = menu("CanvasMenu_1", menu_button("CanvasVisit", "blue", "Visit"), menu_button("CanvasAddFriend", "blue", "Add friend"),
                 menu_button("CanvasRemove", "red", "Expel"), menu_button("CanvasGiven", "gold", "Hand over"),
                 menu_button("CanvasRemoval", "slate", "Remove deputy"), menu_button("CanvasAccredit", "green", "Deputy"))
short_menu = menu("CanvasMenu_2", menu_button("CanvasVisit", "blue", "Visit"), menu_button("CanvasAddFriend", "blue", "Add friend"))

rename_pop = canvas("CanvasPop",
                    label("TitleLabel", "heading", sample="A new name for the guild", left=20, right=60, top=14, h=36),
                    icon("CloseImg", "close", 48, touch=True, top=8, right=8),
                    canvas("CanvasMain", column(editbox("NameEditBox", w=380),
                                                price_button("CanvsOK", "green", amount="Label", source="gem", w=200),
                                                gap=16), left=20, right=20, top=64, bottom=16),
                    surface="panel", size=(440, 240), floating=True)

form("MyConsortia.xml", 960, 640,
     row(tab("CanvasTab_1", sample="Guilds"), tab("CanvasTab_2", sample="Found"), tab("CanvasTab_3", sample="Research"),
         tab("CanvasTab_4", badge(), sample="Requests"), gap=8, h=50, top=0, left=70),
     icon("BackImg", "back", 54, touch=True, top=0, left=0),
     canvas("SearchImg", icon(None, "search", 44), touch=True, size=(54, 54), top=0, right=70),
     canvas("CoolingTimeCanvas", icon(None, "clock", 28, left=0), label("CoolingTimeLabel", "number", START, sample="00:59:00", keeps_type=True, left=34),
            size=(170, 34), top=8, right=140),
     rank_page, search_page, member_page, own_page, create_page, banner_page, present_page, research_page, buff_info,
     review_page, vote_page,
     full_menu, short_menu,
     shade(), rename_pop)
