/*
 * Shows ranking boards of players and of guilds, page by page as the server sends them, and a
 * guild's card with its members. _changeTab asks for a board's page when none has been received
 * since opening; the replies enter through AppendItem, AppendItemConsortia and
 * AppendItemConsortia_Member, which fill the lists and note the page reached. While filling,
 * m_rows ties controls to user ids and m_guilds keeps guild entries by id, and the tap handlers
 * for visits, attacks, friends and joining work from those maps. m_page counts from 0, with -1 for
 * a board not yet loaded.
 */
#include "UI/Social/RankFrame.h"

#include <algorithm>
#include <ranges>
#include <utility>

#include "App/Format.h"
#include "App/Globals.h"
#include "App/Settings.h"
#include "App/TextUtil.h"
#include "Data/Records/Guild.h"
#include "Data/Records/Reward.h"
#include "Data/StaticDB.h"
#include "Engine/Actions.h"
#include "Model/ChoosePlayer.h"
#include "Model/Objects/Building.h"
#include "Model/Player.h"
#include "Model/WantOfTroops.h"
#include "Net/NetCenter/Friend.h"
#include "Net/NetCenter/Guild.h"
#include "UI/Shop/PayAlertFrame.h"
#include "UIKit/AlertFrame.h"
#include "UIKit/ClickSound.h"
#include "UIKit/Controls.h"
#include "UIKit/D_EditBox.h"
#include "UIKit/D_Label.h"
#include "UIKit/D_ListBox.h"
#include "UIKit/FrameManager.h"
#include "UIKit/LabelUtils.h"
#include "UIKit/MsgInfoFrame.h"
#include "UIKit/PageBar.h"
#include "UIKit/Pager.h"
#include "UIKit/WayLook.h"

using namespace engine::actions;

namespace {

constexpr TextId kTitle{135016};
constexpr TextId kPowerTab{135000};
constexpr TextId kRacingTab{135001};
constexpr TextId kGuildsTab{135002};
constexpr TextId kNobilityTab{135003};
constexpr TextId kReward{135004};
constexpr TextId kPowerTip{135005};
constexpr TextId kNobilityTip{135006};
constexpr TextId kNobilityLocked{135007};
constexpr TextId kLoading{135008};
constexpr TextId kNotRanked{135009};
constexpr TextId kOutsideWindow{135010};
constexpr TextId kByPower{135012};
constexpr TextId kByWealth{135013};
constexpr TextId kInBrackets{135014};
constexpr TextId kPerHour{135015};
constexpr TextId kAddFriend{34108};
constexpr TextId kJoin{36006};
constexpr TextId kAsked{175322};
constexpr TextId kAskedAlready{175323};
constexpr TextId kNoLongerAsked{175482};
constexpr TextId kVisit{1206};
constexpr TextId kAttack{1207};
constexpr TextId kNoCityToAttack{170000};
constexpr TextId kGuildMate{175321};
constexpr TextId kShielded{175481};
constexpr TextId kInAGuild{36032};
constexpr TextId kFull{36037};
constexpr TextId kTooWeak{36034};
constexpr TextId kLeader{36099};

// Eight digits reach 99,999,999 at most, which still fits an int.
constexpr int kPageDigits = 8;
constexpr int kOpeningTitle = 3;   // the fourth title of nobility opens the board
constexpr int kWindowBelow = 100;  // pages below the own one that the regional edition shows
constexpr int kWindowSize = 200;
constexpr int kBannerGlow = 22;
constexpr int kBannerSparkle = 23;
constexpr float kMenuGap = 12;
constexpr float kPop = 1.06f;
constexpr float kPopSeconds = 0.1f;

constexpr const char* kTabs[] = {"CanvasTab_1", "CanvasTab_2", "CanvasTab_3", "CanvasTab_4"};
// Each entry gives the board opened by the tab at the same position in kTabs. The standard edition
// has no nobility board, so its fourth tab gets RANK_TAB_NONE and is hidden. In the regional
// edition nobility stands second and moves the others one place on.
constexpr int kStandardTags[] = {RANK_TAB_POWER, RANK_TAB_RACING, RANK_TAB_CONSORTIA_WEALTH, RANK_TAB_NONE};
constexpr int kRegionalTags[] = {RANK_TAB_POWER, RANK_TAB_NOBILITY, RANK_TAB_RACING, RANK_TAB_CONSORTIA_WEALTH};
constexpr const char* kMain = "CanvsMain";
constexpr const char* kSelf = "CanvsMain.SelfInfoCanvs";
constexpr const char* kSwitch = "CanvsMain.SelfInfoCanvs.SwitchCanvs";
constexpr const char* kLoadingLabel = "CanvsMain.LabelLoading";
constexpr const char* kMenu = "CanvsMain.CanvasMenu";
constexpr const char* kPager = "CanvsMain.PageCanvs";
constexpr const char* kNobilityTipCanvas = "CanvsMain.NobilibyCanvas.NobilibyTipCanvas";
constexpr const char* kCard = "CanvsMember";
constexpr const char* kCardInfo = "CanvsMember.InfoCanvs";
constexpr const char* kMembers = "CanvsMember.MemberListBox";
constexpr const char* kCardPager = "CanvsMember.PageCanvs";

// What each board shows: its list, its block of the self-info, and its page box.
struct Board {
    const char* list;
    const char* info;
    const char* pageBox;
};
// Indexed directly by board tag, so the order must follow the tags, and the blank first entry
// keeps place 0 free. Both guild boards name the switch as their info block, which is why
// _changeTab treats it apart.
constexpr Board kBoardParts[] = {
    {},
    {"CanvsMain.RankList", "CanvsMain.SelfInfoCanvs.RankInfoCanvs", "CanvasPageRank"},
    {"CanvsMain.RacingList", "CanvsMain.SelfInfoCanvs.RacingInfoCanvs", "CanvasPageRacing"},
    {"CanvsMain.ConsortiaListBox_Wealth", kSwitch, "CanvasPageConsortiaWealth"},
    {"CanvsMain.ConsortiaListBox_Power", kSwitch, "CanvasPageConsortiaPower"},
    {"CanvsMain.NobilibyCanvas", "CanvsMain.SelfInfoCanvs.NobilibyInfoCanvs", "CanvasPageNobiliby"},
};
// The nobility board's entry above is a canvas that holds this list and the locked tip. Code that
// shows or hides the board uses the canvas; code that fills rows must use this path.
constexpr const char* kNobilityList = "CanvsMain.NobilibyCanvas.NobilibyList";
// Wealth comes first and power second; _showOwnGuild picks by that position.
constexpr const char* kOwnGuild[] = {"CanvsMain.SelfInfoCanvs.ConsortiaInfoCanvs_Wealth",
                                     "CanvsMain.SelfInfoCanvs.ConsortiaInfoCanvs_Power"};

Player& Me() {
    return *GetMainPlayer();
}

std::string EditPath(E_RankFrameTab board) {
    return Format("CanvsMain.PageCanvs.CanvasPage.%s.EditPage", kBoardParts[board].pageBox);
}

bool InGuild() {
    return Me().GetConsortia().guildId != kNoGuild;
}

// A member of the player's own guild, whom the server will not let the player attack.
bool IsGuildMate(const RankEntry& entry) {
    // Guilds are compared by name. A player without a guild has an empty name and must not match,
    // hence the test before the comparison.
    return InGuild() && !entry.guildName.str().empty() && entry.guildName.str() == Me().GetConsortia().name.str();
}

bool IsGuildBoard(E_RankFrameTab board) {
    return board == RANK_TAB_CONSORTIA_WEALTH || board == RANK_TAB_CONSORTIA_POWER;
}

// The player's title of nobility when it opens the nobility board: at least the fourth, with the battle power it asks.
const T_NobilityInfo* OpeningTitle() {
    const T_NobilityInfo* own = Me().GetNobilibyInfo();
    const T_NobilityInfo* fourth = StaticDB::Instance()->GetNobilityInfo(kOpeningTitle);
    // Both the index and the power are measured against the fourth title's record, yet the title
    // returned is the player's own, whose name the tab then shows in brackets.
    if (!own || !fourth || own->Index < fourth->Index) return nullptr;
    return static_cast<int64_t>(Me().GetBattlePower()) >= fourth->Might_Rank ? own : nullptr;
}

std::string HourlyReward(int rank) {
    return Format(GetTextInfo(kPerHour), StaticDB::Instance()->GetRacingAwardValue(rank));
}

void UseBitmapFontInEnglish(const Controls& row, std::string_view path) {
    if (g_Lang != kLangEnglish) return;
    // A label that already has a bitmap font is left alone, so this can be repeated when a row is
    // filled again.
    if (auto* label = row.FindOptional<D_Label>(path); label && label->GetBmpFont().empty())
        label->SetBmpFont("font_1.fnt");
}

// A button on a row is asked before the row itself, which would take the tap for its menu or card.
D_Control* OverRow(D_Control* button) {
    if (button) button->SetEvtPriority(TouchPriority::kList);
    return button;
}

bool Dragged(const D_Control* control) {
    // A finger that scrolled the list also ends on some control. The list knows whether it was a
    // click; a control outside a list does not count as dragged.
    const D_ListBox* list = D_ListBox::Around(control);
    return list && !list->IsClicked();
}

// The middle of the player menu, which opens beside the tapped name on its reading side and within the name's own
// column, so that it hides neither the row's numbers nor its buttons; a name too long to leave it room gives up its end
// to it.
engine::Point MenuPlaceBeside(const D_Control* name, const D_Control* menu) {
    const engine::Node* parent = menu->getParent();
    // Turns a world rectangle into the coordinates of the menu's parent by converting two opposite
    // corners, so any scale between the two spaces is included in the size.
    const auto local = [parent](const engine::Rect& world) {
        const engine::Point low = parent->convertToNodeSpace(world.origin);
        const engine::Point high = parent->convertToNodeSpace({world.maxX(), world.maxY()});
        return engine::Rect(low, {high.x - low.x, high.y - low.y});
    };
    const engine::Rect column = local(name->getWorldBoundingBox());
    const auto* label = dynamic_cast<const D_Label*>(name);
    const engine::Node* words = label ? label->GetTextNode() : nullptr;
    // The words are usually narrower than their label, so their own node is measured; without one
    // the whole column stands in.
    const engine::Rect text = words ? local(words->getWorldBoundingBox()) : column;
    const float half = menu->getContentSize().width / 2;
    // With words ending at 200, a gap of 12 and a half width of 50, the middle would be 262. If
    // the column ends at 300 the limit is 250, so 250 wins and the menu covers the end of the
    // name. The mirrored case works from the left edges with max in place of min.
    const float x = IsArial() ? std::max(text.minX() - kMenuGap - half, column.minX() + half)
                              : std::min(text.maxX() + kMenuGap + half, column.maxX() - half);
    return {x, column.center().y};
}

}  // namespace

RankFrame* g_pRankFrame = nullptr;

RankFrame* RankFrame::Instance() {
    return GlobalFrame(g_pRankFrame);
}

RankFrame::RankFrame() : FormBase("Rank.xml", {.centered = true, .mutex = true}) {}

// ---- Set-up

void RankFrame::_initUI() {
    FormBase::_initUI();
    // _setText, _initData and _changeTab all read these tags to learn which board a tab stands
    // for, so they are given here, before any text or choice depends on them.
    const int* tags = IsHalvexVersion() ? kRegionalTags : kStandardTags;
    for (int at = 0; at < 4; ++at) {
        OverShade(ui().OnClick(kTabs[at], this, &RankFrame::_tabClick, tags[at]));
        ui().SetVisible(kTabs[at], tags[at] != RANK_TAB_NONE);
    }
    OverShade(ui().OnClick("BackImg", this, &RankFrame::_backBtnClick));
    // Below the controls on it, which are asked first.
    ui().OnClick(kMain, this, &RankFrame::_hideMenu);
    // The switch's tag is the board it leads to. Starting at power means that wealth counts as the
    // guild board last shown, so the guild tab opens on wealth first.
    OverShade(ui().OnClick(kSwitch, this, &RankFrame::_tabClick, RANK_TAB_CONSORTIA_POWER));
    OverShade(ui().In(kPager).OnClick("CanvasPage.ImgPageSearch", this, &RankFrame::_pageSearchClick));
    for (const char* button : kPageButtons) {
        OverShade(ui().In(kPager).OnClick(button, this, &RankFrame::_pageClick));
        OverShade(ui().In(kCardPager).OnClick(button, this, &RankFrame::_pageChangeClick));
    }
    // The first page is 0 for any guild, so this tag is set once. The tags of the previous, next
    // and last buttons depend on the page received and are set with each reply.
    ui().In(kCardPager).SetTag("FristCanvs", 0);
    // The menu floats over the lists, which are asked before buttons.
    if (D_Control* befriend = ui().In(kMenu).OnClick("CanvasAddFriend", this, &RankFrame::_addFriendClick))
        befriend->SetEvtPriority(TouchPriority::kList - 1);
    OverShade(ui().In(kCardInfo).OnClick("JionCanvs", this, &RankFrame::_jionClick));
    for (int board = RANK_TAB_POWER; board <= kBoards; ++board) {
        if (auto* edit = ui().Find<D_EditBox>(EditPath(static_cast<E_RankFrameTab>(board)))) {
            edit->setInputMaxLength(kPageDigits);
            edit->SetNumberOnly(true);
            OverShade(edit);
        }
        // The nobility entry is a canvas and not a list, so it is passed over here and its inner
        // list is handled after the loop.
        if (board != RANK_TAB_NOBILITY) OverShade(ui().Find(kBoardParts[board].list));
    }
    OverShade(ui().Find(kNobilityList));
    OverShade(ui().Find(kMembers));
}

void RankFrame::_setText() {
    FormBase::_setText();
    SetTitle(kTitle);
    for (const char* tab : kTabs) {
        const Controls face = ui().In(tab);
        // Captions follow the tag and not the position, since the same tab stands for different
        // boards in the two editions. A hidden tab with RANK_TAB_NONE gets none.
        switch (face.Root() ? face.Root()->getTag() : RANK_TAB_NONE) {
            case RANK_TAB_POWER: face.SetTextId("Label", kPowerTab); break;
            case RANK_TAB_RACING: face.SetTextId("Label", kRacingTab); break;
            case RANK_TAB_CONSORTIA_WEALTH: face.SetTextId("Label", kGuildsTab); break;
            case RANK_TAB_NOBILITY: face.SetTextId("Label", kNobilityTab); break;
            default: break;
        }
    }
    const T_NobilityInfo* title = Me().GetNobilibyInfo();
    const bool bracketed = IsHalvexVersion() && title;
    ui().SetVisible("CanvasTab_2.Label_1", bracketed);
    if (bracketed) ui().SetText("CanvasTab_2.Label_1", Format(GetTextInfo(kInBrackets), GetTextInfo(title->RankId)));
    ui().In(kBoardParts[RANK_TAB_RACING].info).SetTextId("RewardLabel", kReward);
    ui().In(kBoardParts[RANK_TAB_POWER].info).SetTextId("TipLabel", kPowerTip);
    ui().In(kBoardParts[RANK_TAB_NOBILITY].info).SetTextId("TipLabel", kPowerTip);
    ui().In(kBoardParts[RANK_TAB_NOBILITY].info).SetTextId("TipLabel_1", kNobilityTip);
    ui().SetTextId(Format("%s.LabelContent", kNobilityTipCanvas), kNobilityLocked);
    ui().In(kMenu).SetTextId("CanvasAddFriend.Label", kAddFriend);
    ui().In(kCardInfo).SetTextId("JionCanvs.TxtLabel", kJoin);
    ui().SetTextId(kLoadingLabel, kLoading);
    ui().SetTextId("CanvsMember.LabelLoading", kLoading);
}

// Every show starts afresh on the power board.
void RankFrame::_initData() {
    // The maps and sets are keyed by controls of lists that are emptied below. Old entries could
    // tie a control to a player from the previous showing.
    m_rows.clear();
    m_noCity.clear();
    m_guildMates.clear();
    m_shielded.clear();
    m_guilds.clear();
    m_lowestPage = m_highestPage = 0;
    m_ownRank = m_ownNobilityRank = 0;
    m_tab = RANK_TAB_NONE;
    // A page of -1 means not loaded, since 0 is a real page. _changeTab asks the server only for
    // boards in that state.
    std::ranges::fill(m_page, -1);
    std::ranges::fill(m_pages, 0);
    m_chosenUser = -1;
    for (EffectSlot* effects : {m_wealthBanner, m_powerBanner, m_cardBanner})
        for (int at = 0; at < 2; ++at) effects[at].Stop();
    for (int board = RANK_TAB_POWER; board <= kBoards; ++board) {
        const auto tab = static_cast<E_RankFrameTab>(board);
        // The page boxes and lists are emptied for all boards, so none shows rows of an earlier
        // visit while its first reply is on the way.
        ui().SetText(EditPath(tab), "");
        ui().FillList(board == RANK_TAB_NOBILITY ? kNobilityList : kBoardParts[board].list, 0, [](Controls, int) {});
    }
    ui().SetVisible(kLoadingLabel, true);
    ui().SetVisible(kMenu, false);
    _showBoards();
    const Controls power = ui().In(kBoardParts[RANK_TAB_POWER].info);
    const Controls racing = ui().In(kBoardParts[RANK_TAB_RACING].info);
    const Controls nobility = ui().In(kBoardParts[RANK_TAB_NOBILITY].info);
    power.SetText("PowerCanvas.LabelNum", "");
    racing.SetText("Reward", "");
    racing.SetText("RankLabel", "");
    racing.SetVisible("RewardLabel", false);
    power.SetNumber("StarCanvas.LabelNum", Me().GetDungensStarSum());
    nobility.SetNumber("StarCanvas.LabelNum", Me().GetDungensStarSum());
    m_nobilityOpen = false;
    // Only the regional tags put nobility on the second tab, so this test also tells whether the
    // edition has that board at all. Elsewhere m_nobilityOpen stays false.
    if (ui().FindOptional(kTabs[1]) && ui().Find(kTabs[1])->getTag() == RANK_TAB_NOBILITY) {
        const T_NobilityInfo* title = OpeningTitle();
        m_nobilityOpen = title != nullptr;
        if (title) ui().SetText("CanvasTab_2.Label_1", Format(GetTextInfo(kInBrackets), GetTextInfo(title->RankId)));
        // The tip and the list share one canvas and exclude each other: a player who does not
        // qualify sees the tip instead of rows.
        ui().SetVisible(kNobilityTipCanvas, !m_nobilityOpen);
        ui().SetVisible(kNobilityList, m_nobilityOpen);
    }
    // Comes last because _changeTab relies on what was set above: a page of -1 makes it send the
    // first request, and m_nobilityOpen must already be decided.
    _changeTab(RANK_TAB_POWER);
}

void RankFrame::_showBoards() {
    // The back button and the card go together, and the main canvas is their opposite.
    // onBackMenuClick depends on this when it takes a visible back button to mean an open card.
    ui().SetVisible("BackImg", false);
    ui().SetVisible(kCard, false);
    ui().SetVisible(kMain, true);
}

void RankFrame::_hideMenu() {
    if (D_Control* menu = ui().Find(kMenu)) {
        // The menu may still be in its opening animation, which would otherwise go on running on a
        // hidden control.
        menu->stopAllActions();
        menu->setVisible(false);
    }
}

// ---- Boards

void RankFrame::_tabClick(D_Control* tab) {
    auto board = static_cast<E_RankFrameTab>(tab->getTag());
    if (board == RANK_TAB_CONSORTIA_WEALTH && tab->GetName() != "SwitchCanvs") {
        // The guild tab reopens the guild board last shown.
        const D_Control* toggle = ui().FindOptional(kSwitch);
        // The switch points at the other guild board, so its tag is read in reverse: a tag of
        // wealth means that power was last on view, and the guild tab returns to power. Taps on
        // the switch itself skip this and use the tag as it is.
        board = toggle && toggle->getTag() == RANK_TAB_CONSORTIA_WEALTH ? RANK_TAB_CONSORTIA_POWER
                                                                        : RANK_TAB_CONSORTIA_WEALTH;
    }
    // A tap on the board already shown makes no sound and sends no request.
    if (board == m_tab) return;
    PlayClick();
    _changeTab(board);
}

void RankFrame::_changeTab(E_RankFrameTab board) {
    m_tab = board;
    for (const char* tab : kTabs) {
        const Controls face = ui().In(tab);
        const int tag = face.Root() ? face.Root()->getTag() : RANK_TAB_NONE;
        // The two guild boards share one tab, which stays lit for both. No tab carries the tag for
        // guild power.
        const bool chosen = tag == board || (tag == RANK_TAB_CONSORTIA_WEALTH && board == RANK_TAB_CONSORTIA_POWER);
        face.SetVisible("ImgSelected", chosen);
        face.SetVisible("Img", !chosen);
        face.SetStyle("Label", chosen ? LabelUtils::kSelectedTabStyle : LabelUtils::kPlainTabStyle);
        if (face.FindOptional("Label_1"))
            face.SetStyle("Label_1", chosen ? LabelUtils::kSelectedTabStyle : LabelUtils::kPlainTabStyle);
    }
    _hideMenu();
    _showBoards();
    for (int other = RANK_TAB_POWER; other <= kBoards; ++other) {
        const Board& parts = kBoardParts[other];
        ui().In(kPager).SetVisible(Format("CanvasPage.%s", parts.pageBox), other == board);
        ui().SetVisible(parts.list, other == board);
        // Both guild boards use the switch as their info block. In this loop the wealth entry
        // would show it and the power entry, next in turn, would hide it again, so it is left out
        // here and set once below.
        if (parts.info != kSwitch) ui().SetVisible(parts.info, other == board);
    }
    ui().SetVisible(kSwitch, IsGuildBoard(board));
    // While nobility is locked, the own line and the page buttons are hidden and no request is
    // sent, which leaves the tip alone on the board.
    const bool shows = board != RANK_TAB_NOBILITY || m_nobilityOpen;
    ui().SetVisible(kSelf, shows);
    ui().SetVisible(kPager, shows);
    if (board == RANK_TAB_NOBILITY) ui().SetVisible(kBoardParts[RANK_TAB_NOBILITY].info, shows);
    if (m_page[board] < 0 && shows) {
        ui().SetVisible(kLoadingLabel, true);
        // Player boards first ask for page -1 and guild boards for page 0. The page number then
        // shown is taken from the reply, so the first page a player sees need not be the number
        // asked for.
        _requestPage(board, IsGuildBoard(board) ? 0 : -1);
    } else {
        ui().SetVisible(kLoadingLabel, false);
    }
    _showOwnRank(board);
    _showOwnGuild(board);
}

void RankFrame::_showOwnRank(E_RankFrameTab board) {
    if (board == RANK_TAB_POWER) {
        // A rank of 0 means none is known, and the label is hidden. The regional edition leaves it
        // out on the power board even when there is one.
        const bool shown = m_ownRank > 0 && !IsHalvexVersion();
        ui().In(kBoardParts[board].info).SetVisible("RankLabel", shown);
        if (shown) ui().In(kBoardParts[board].info).SetText("RankLabel", Format("%d", m_ownRank));
    } else if (board == RANK_TAB_NOBILITY) {
        ui().In(kBoardParts[board].info).SetVisible("RankLabel", m_ownNobilityRank > 0);
        if (m_ownNobilityRank > 0)
            ui().In(kBoardParts[board].info).SetText("RankLabel", Format("%d", m_ownNobilityRank));
    }
}

void RankFrame::_showOwnGuild(E_RankFrameTab board) {
    // Both blocks are hidden first, so leaving the guild boards, or having no guild, needs no
    // further clearing.
    for (const char* block : kOwnGuild) ui().SetVisible(block, false);
    if (!IsGuildBoard(board)) return;
    const bool wealth = board == RANK_TAB_CONSORTIA_WEALTH;
    // Caption and tag both name the board that the switch leads to: on the wealth board it reads
    // "by power" and carries the power tag. _tabClick relies on that pairing.
    ui().SetTextId(Format("%s.TxtLabel", kSwitch), wealth ? kByPower : kByWealth);
    ui().SetTag(kSwitch, wealth ? RANK_TAB_CONSORTIA_POWER : RANK_TAB_CONSORTIA_WEALTH);
    if (!InGuild()) return;
    const MSG_RESP_CONSORTIAMYSELF& guild = Me().GetConsortia();
    const char* block = kOwnGuild[wealth ? 0 : 1];
    const Controls info = ui().In(block);
    ui().SetVisible(block, true);
    info.SetText("NameLabel", guild.name.str());
    // The own guild is found here only if a page received since opening contained it. Without that
    // there is no rank to show, and the player's own record supplies the figures.
    const auto ranked = m_guilds.find(guild.guildId);
    info.SetVisible("RankLabel", ranked != m_guilds.end());
    // The server's guild ranks count from 0, so 0 is shown as 1.
    if (ranked != m_guilds.end()) info.SetNumber("RankLabel", ranked->second.rank + 1);
    // The board's own line and its rows agree: where the guild is ranked, its row's figures count.
    const int64_t funds = ranked != m_guilds.end() ? ranked->second.wealth : guild.funds;
    const int64_t power = ranked != m_guilds.end() ? ranked->second.power : guild.power;
    info.SetText("NumCanvas.NumLabel", FormatCount(wealth ? funds : power));
    _showBanner(Format("%s.MarkImg", block).c_str(), guild.bannerId, wealth ? m_wealthBanner : m_powerBanner);
}

// A banner of the table on an image; a priced one glows.
void RankFrame::_showBanner(const char* path, int bannerId, EffectSlot (&effects)[2]) {
    // Effects are stopped before anything else, including the early return, so the glow of a
    // priced banner does not stay behind on a free or missing one.
    for (EffectSlot& effect : effects) effect.Stop();
    const T_CorpsBannerInfo* banner = StaticDB::Instance()->GetCorpsBannerInfo(bannerId);
    ui().SetVisible(path, banner != nullptr);
    if (!banner) return;
    ui().SetImage(path, banner->ImageIcon);
    if (banner->Cash > 0) {
        effects[0].Start(kBannerGlow, ui().Find(path));
        effects[1].Start(kBannerSparkle, ui().Find(path));
    }
}

void RankFrame::_requestPage(E_RankFrameTab board, int page) {
    switch (board) {
        case RANK_TAB_POWER: return RequestPlayerRank(page, static_cast<int>(RankKind::Power));
        case RANK_TAB_RACING: return RequestPlayerRank(page, static_cast<int>(RankKind::Ladder));
        case RANK_TAB_NOBILITY: return RequestPlayerRank(page, static_cast<int>(RankKind::Nobility));
        case RANK_TAB_CONSORTIA_WEALTH: return RequestRankConsortia(page, MSG_REQUEST_RANKCONSORTIA::kWealth);
        case RANK_TAB_CONSORTIA_POWER: return RequestRankConsortia(page, MSG_REQUEST_RANKCONSORTIA::kPower);
        default: return;
    }
}

// ---- Players' boards

void RankFrame::AppendItem(const MSG_RESP_RANKINFO& msg) {
    // A reply that arrives after the board was closed is dropped; the next showing clears the
    // state and asks again.
    if (!IsShow()) return;
    // Any kind other than power and nobility is taken for the racing board.
    const E_RankFrameTab board = msg.kind == static_cast<int32_t>(RankKind::Power)      ? RANK_TAB_POWER
                                 : msg.kind == static_cast<int32_t>(RankKind::Nobility) ? RANK_TAB_NOBILITY
                                                                                        : RANK_TAB_RACING;
    const auto entries = Received(msg, msg.entries, msg.count);
    if (board == RANK_TAB_NOBILITY) {
        // The player is told of having no rank when the reply carries neither a rank nor rows and
        // no nobility rows are held from before, so empty answers to later page requests stay
        // quiet.
        if (msg.ownRank <= 0 && m_nobilityPage.count == 0 && entries.empty()) Toast(kNotRanked);
        if (entries.empty() && m_page[board] >= 0) return;  // keeps the page shown
    }
    // A negative page in the reply becomes 0. From here on the board counts as loaded, and
    // returning to its tab shows it without a new request.
    m_page[board] = std::max(0, msg.page);
    m_pages[board] = Pager::PagesFor(msg.total, kRankPageSize);
    ui().SetText(EditPath(board), Format("%d", m_page[board] + 1));
    ui().SetVisible(kLoadingLabel, false);
    (board == RANK_TAB_POWER ? m_powerPage : board == RANK_TAB_NOBILITY ? m_nobilityPage : m_racingPage) = msg;
    if (board != RANK_TAB_RACING) {
        ui().In(kBoardParts[board].info).SetText("PowerCanvas.LabelNum", FormatCount(Me().GetBattlePower()));
        (board == RANK_TAB_POWER ? m_ownRank : m_ownNobilityRank) = msg.ownRank;
        // Called after the rank has been stored, since the label is drawn from the stored number.
        _showOwnRank(board);
    }
    _fillPlayers(board, msg);
}

void RankFrame::_fillPlayers(E_RankFrameTab board, const MSG_RESP_RANKINFO& msg) {
    const auto entries = Received(msg, msg.entries, msg.count);
    const int64_t own = Me().GetUserId();
    const int page = m_page[board];
    const bool regional = IsHalvexVersion();
    // A page of players ends with a blank row, so that the last one clears the page buttons.
    const int rows = static_cast<int>(entries.size()) + (entries.empty() ? 0 : 1);
    const char* list = board == RANK_TAB_NOBILITY ? kNobilityList : kBoardParts[board].list;
    ui().FillList(list, rows, [&](Controls row, int index) {
        // With 10 entries there are 11 rows, and index 10 is the blank one. An empty page gets no
        // rows at all, as it has no last player to lift clear of the buttons.
        const bool blank = index >= std::ssize(entries);
        row.SetVisible("ItemCanvs", !blank);
        if (blank) return;
        const RankEntry& entry = entries[index];
        // Ranks are worked out from the position. If a page held 20 players, index 4 of page 2
        // would be 2 * 20 + 4 + 1 = 45.
        const int rank = page * kRankPageSize + index + 1;
        const Controls item = row.In("ItemCanvs");
        if (D_Control* cell = OverShade(row.OnClick("ItemCanvs", this, &RankFrame::_itemClick)))
            m_rows[cell] = entry.userId;
        item.SetText("TopLabel", Format("%d", rank));
        UseBitmapFontInEnglish(item, "Name");
        item.SetText("Name", entry.name.view().empty() ? "???" : entry.name.str());
        item.SetTextId("ViewCanvs.TxtLabel", kVisit);
        const bool mine = entry.userId == own;
        // Racing rows show an hourly reward in place of power and stars. Both ways through this
        // branch return, so the power and attack code below is for the other two boards.
        if (board == RANK_TAB_RACING) {
            item.SetText("RewardCanvas.Reward", HourlyReward(rank));
            item.SetTextId("RewardCanvas.RewardLabel", kReward);
            item.SetVisible("ViewCanvs", !mine);
            // The racing board's own line is filled from the player's row, so it stays empty until
            // a page containing that row arrives.
            if (mine) {
                const Controls self = ui().In(kBoardParts[RANK_TAB_RACING].info);
                self.SetText("RankLabel", Format("%d", rank));
                self.SetText("Reward", HourlyReward(rank));
                self.SetVisible("RewardLabel", true);
                return;
            }
            // An id that is not above zero has no city to open, so the button is grey, takes no
            // taps and gets no entry in m_rows.
            const bool visitable = entry.userId > 0;
            D_Control* visit = OverRow(item.OnClick("ViewCanvs", this, &RankFrame::_visitBtnClick));
            if (visit) visit->SetTouchEnable(visitable);
            item.SetGray("ViewCanvs.ImgBkg", !visitable);
            if (visit && visitable) m_rows[visit] = entry.userId;
            return;
        }
        item.SetText("PowerCanvas.LabelNum", FormatCount(entry.power));
        item.SetCount("StarCanvas.LabelNum", entry.points);
        item.SetVisible("ViewCanvs", !mine);
        // The regional edition has no attack on these boards, and the early return further down
        // keeps the button without a handler there.
        item.SetVisible("AtkCanvs", !mine && !regional);
        if (mine) {
            if (board == RANK_TAB_NOBILITY && regional) {
                // The window is placed when the player's own row is on the page received. From
                // page 150 it starts at 50 and ends at 250, or at the page count if that is
                // smaller. From page 80 it starts at 0 and ends at 200 at most.
                m_lowestPage = page <= kWindowBelow ? 0 : page - kWindowBelow;
                m_highestPage = std::min(m_pages[board], m_lowestPage + kWindowSize);
            }
            return;
        }
        if (D_Control* visit = OverRow(item.OnClick("ViewCanvs", this, &RankFrame::_visitBtnClick))) {
            visit->SetTouchEnable(true);
            m_rows[visit] = entry.userId;
        }
        item.SetGray("ViewCanvs.ImgBkg", false);
        if (regional) return;
        item.SetTextId("AtkCanvs.TxtLabel", kAttack);
        const bool barred = entry.attackBarred == 1;
        // A grey attack still takes its tap, to say why, so that the tap never reaches the row under it.
        if (D_Control* attack = OverRow(item.OnClick("AtkCanvs", this, &RankFrame::_attackBtnClick))) {
            attack->SetTouchEnable(true);
            m_rows[attack] = entry.userId;
            // The same button control may have served another player before. It is removed from
            // all three sets first, or an old reason could refuse an attack that is now allowed.
            for (auto* reasons : {&m_noCity, &m_guildMates, &m_shielded}) reasons->erase(attack);
            if (barred) _reasonsFor(entry).insert(attack);
        }
        item.SetGray("AtkCanvs.ImgBkg", barred);
    });
}

// The buttons barred for the reason the server gives; a server that gives none for a guild-mate is read by the guild.
std::set<const D_Control*>& RankFrame::_reasonsFor(const RankEntry& entry) {
    // The shield is tested first, so a shielded guild-mate is reported as shielded. A barred
    // player with any other reason ends up in the set for having no city, which serves as the
    // fallback.
    if (entry.barredFor == RankEntry::kShielded) return m_shielded;
    if (entry.barredFor == RankEntry::kGuildMate || IsGuildMate(entry)) return m_guildMates;
    return m_noCity;
}

// ---- Guild boards

void RankFrame::AppendItemConsortia(const MSG_RESP_RANKCONSORTIA& msg) {
    if (!IsShow()) return;
    const bool power = msg.listKind == MSG_REQUEST_RANKCONSORTIA::kPower;
    const E_RankFrameTab board = power ? RANK_TAB_CONSORTIA_POWER : RANK_TAB_CONSORTIA_WEALTH;
    m_page[board] = std::max(0, msg.page);
    m_pages[board] = Pager::PagesFor(msg.total, kRankPageSize);
    ui().SetText(EditPath(board), Format("%d", m_page[board] + 1));
    ui().SetVisible(kLoadingLabel, false);
    const auto entries = Received(msg, msg.entries, msg.count);
    const int rows = static_cast<int>(entries.size()) + (entries.empty() ? 0 : 1);
    ui().FillList(kBoardParts[board].list, rows, [&](Controls row, int index) {
        const bool blank = index >= std::ssize(entries);
        row.SetVisible("ItemCanvs", !blank);
        if (blank) return;
        const MSG_RESP_RANKCONSORTIA_TEMP& entry = entries[index];
        // Entries gather over all pages and both guild boards, and a newer reply replaces the
        // older entry, its join mark included. The guild card, the own line and the join button
        // read from here.
        m_guilds[entry.guildId] = entry;
        const Controls item = row.In("ItemCanvs");
        // The row and its visit button carry the guild id as their tag and share one handler, so
        // either opens the card.
        OverShade(row.OnClick("ItemCanvs", this, &RankFrame::_consortiaItemClick, entry.guildId));
        item.SetText("TopLabel", Format("%d", m_page[board] * kRankPageSize + index + 1));
        const T_CorpsBannerInfo* banner = StaticDB::Instance()->GetCorpsBannerInfo(entry.bannerId);
        item.SetVisible("MarkImg", banner != nullptr);
        if (banner) item.SetImage("MarkImg", banner->ImageIcon);
        item.SetText("Name", entry.name.str());
        item.SetText("NumCanvas.LabelNum", FormatCount(power ? entry.power : entry.wealth));
        OverRow(item.OnClick("ViewCanvs", this, &RankFrame::_consortiaItemClick, entry.guildId));
        item.SetTextId("ViewCanvs.TxtLabel", kVisit);
    });
    // A reply for the other guild board must not redraw this block, since _showOwnGuild also turns
    // the switch and would leave it pointing the wrong way.
    if (board == m_tab) _showOwnGuild(board);
    // Runs after the rows are filled, because it reads the mark that this reply has just put into
    // m_guilds.
    _tellTheMarkAsked();
}

// ---- Paging

bool RankFrame::_pageAllowed(int page) const {
    // The standard edition has no window, so any page passes there.
    return !IsHalvexVersion() || (page >= m_lowestPage && page <= m_highestPage);
}

void RankFrame::_pageClick(D_Control* button) {
    _hideMenu();
    PlayClick();
    const E_RankFrameTab board = m_tab;
    if (board == RANK_TAB_NONE) return;
    const auto step = PageStepOf(button);
    if (!step) return;
    const int page = m_page[board];
    const int pages = m_pages[board];
    if (board == RANK_TAB_POWER || board == RANK_TAB_NOBILITY) {
        // These boards ask again even when the step leads nowhere; the first and last pages of the titles board are
        // those of its window.
        const bool nobility = board == RANK_TAB_NOBILITY;
        // If the step has no target, the present page is asked for again: on page 4 of 5, Next
        // asks for 4 once more, which refreshes the rows. Last falls back to the final page, 4.
        int wanted = PageAfter(*step, page, pages).value_or(*step == PageStep::Last ? pages - 1 : page);
        if (*step == PageStep::First && (nobility || IsHalvexVersion())) wanted = m_lowestPage;
        if (*step == PageStep::Last && nobility) wanted = m_highestPage - 1;
        if (nobility && !_pageAllowed(wanted)) return Toast(kOutsideWindow);
        // With no pages known, Last would give -1, so the wanted page is held at 0 or above.
        return _requestPage(board, std::max(0, wanted));
    }
    // On the racing and guild boards a step that leads nowhere sends nothing.
    if (const auto wanted = PageAfter(*step, page, pages)) _requestPage(board, *wanted);
}

void RankFrame::_pageSearchClick() {
    _hideMenu();
    PlayClick();
    if (m_tab == RANK_TAB_NONE) return;
    // Text that yields no page ends the search without a message.
    const auto page = TypedPage(ui().GetText(EditPath(m_tab)), m_pages[m_tab]);
    if (!page) return;
    if (m_tab == RANK_TAB_NOBILITY && !_pageAllowed(*page)) return Toast(kOutsideWindow);
    _requestPage(m_tab, *page);
}

// ---- A player's row

void RankFrame::_itemClick(D_Control* row) {
    if (m_tab != RANK_TAB_POWER && m_tab != RANK_TAB_RACING && m_tab != RANK_TAB_NOBILITY) return;
    if (Dragged(row)) return;
    _hideMenu();
    const auto found = m_rows.find(row);
    // The player's own row, a row without an entry and a negative id open no menu. The chosen user
    // is reset as well, so no earlier choice remains behind.
    if (found == m_rows.end() || found->second < 0 || found->second == Me().GetUserId()) {
        m_chosenUser = -1;
        return;
    }
    m_chosenUser = found->second;
    D_Control* menu = ui().Find(kMenu);
    D_Control* name = Controls(row).FindOptional("Name");
    if (!menu) return;
    // The helper gives the middle of the menu, while the position set is half its size away from
    // that, so half the width and height are taken off.
    if (name && menu->getParent())
        menu->setPosition(MenuPlaceBeside(name, menu) -
                          engine::Point(menu->getContentSize().width, menu->getContentSize().height) * 0.5f);
    menu->setVisible(true);
    // An earlier opening may have been cut off halfway through its growth, so the scale is put
    // back to 1 before the new one starts.
    menu->setScale(1.0f);
    menu->runAction(sequence({scaleTo(kPopSeconds, kPop), scaleTo(kPopSeconds, 1.0f)}));
}

void RankFrame::_addFriendClick() {
    PlayClick();
    if (m_chosenUser > 0) Me().Addfriend(0, m_chosenUser);
    _hideMenu();
}

void RankFrame::_visitBtnClick(D_Control* button) {
    if (Dragged(button)) return;
    const auto found = m_rows.find(button);
    if (found == m_rows.end()) return;
    PlayClick();
    // The id is copied and the stored page chosen before the form closes, so nothing below depends
    // on the map entry or on the board still being open.
    const int64_t user = found->second;
    const MSG_RESP_RANKINFO* stored = m_tab == RANK_TAB_POWER      ? &m_powerPage
                                      : m_tab == RANK_TAB_RACING   ? &m_racingPage
                                      : m_tab == RANK_TAB_NOBILITY ? &m_nobilityPage
                                                                   : nullptr;
    Close();
    Me().VisitPlayer(user, E_ChoosePlayerEntrance::Rank);
    // The guild identity is emptied first, so one from an earlier visit cannot remain. It is then
    // filled from the stored page if the player is in it. Visits from a guild card have no such
    // page, as m_tab is a guild board there, and keep the empty identity.
    GetChoosePlayer()->SetGuildIdentity("", 0);
    if (!stored) return;
    for (const RankEntry& entry : Received(*stored, stored->entries, stored->count))
        if (entry.userId == user) GetChoosePlayer()->SetGuildIdentity(entry.guildName.str(), entry.bannerId);
}

// The attack's pay order carries the whole id, as rivals lie beyond 32 bits.
void RankFrame::_attackBtnClick(D_Control* button) {
    if (Dragged(button)) return;
    const auto found = m_rows.find(button);
    if (found == m_rows.end()) return;
    PlayClick();
    // A barred attack is answered with its reason before troops or money come into question.
    if (m_noCity.contains(button)) return Toast(kNoCityToAttack);
    if (m_guildMates.contains(button)) return Toast(kGuildMate);
    if (m_shielded.contains(button)) return Toast(kShielded);
    Player& player = Me();
    if (!player.CheckBattle()) return RefuseForWantOfTroops();
    const int64_t target = found->second;
    // The id travels as two ints. 4294967301 is 2^32 + 5 and gives low 5 and high 1. The low half
    // can come out negative, as 2147483648 does, so whoever joins the halves must read it as
    // unsigned.
    const auto low = static_cast<int>(static_cast<uint32_t>(target));
    const auto high = static_cast<int>(target >> 32);
    const int entrance = static_cast<int>(E_ChoosePlayerEntrance::Rank);
    // With no protection running, the attack goes straight to payment; otherwise the player has to
    // confirm first. The confirmation's list has an extra 1 in front, so the id's halves sit one
    // place further along than in the payment's list.
    if (player.GetProtectEndTime() == 0) {
        PayAlertFrame::DoPay(E_PayInfoType::Money, player.GetFindBattleMoney(), E_PayAlertType::AttackPlayer,
                             {low, entrance, high}, nullptr, true, true);
    } else {
        AlertFrame::Instance()->Show(E_AlertType::ConfirmAttack, {1, low, entrance, high}, this, true, true);
    }
}

// ---- A guild's card

void RankFrame::_consortiaItemClick(D_Control* row) {
    if (!IsGuildBoard(m_tab) || Dragged(row)) return;
    PlayClick();
    const int guildId = row->getTag();
    ui().SetVisible("BackImg", true);
    ui().SetVisible(kCard, true);
    ui().SetVisible(kMain, false);
    const auto stored = m_guilds.find(guildId);
    // Works on a copy, and on an empty entry if the guild is unknown, so the card still opens and
    // asks for its members.
    const MSG_RESP_RANKCONSORTIA_TEMP entry = stored == m_guilds.end() ? MSG_RESP_RANKCONSORTIA_TEMP{} : stored->second;
    ui().FillList(kMembers, 0, [](Controls, int) {});
    ui().SetVisible("CanvsMember.LabelLoading", true);
    _showBanner(Format("%s.MarkImg", kCardInfo).c_str(), entry.bannerId, m_cardBanner);
    const Controls info = ui().In(kCardInfo);
    info.SetText("NameLabel", entry.name.str());
    info.SetNumber("RankCanvas.LabelNum", entry.rank + 1);
    info.SetCount("WealthCanvas.LabelNum", entry.wealth);
    // The members listed below add up to it.
    info.SetText("PowerCanvas.LabelNum", FormatCount(entry.power));
    info.SetText("MemberCanvas.LabelNum", Format("%d/%d", entry.members, entry.maxMembers));
    // This tag is what marks the card as belonging to a guild: _jionClick finds the entry by it,
    // and late answers compare it before they repaint the button.
    info.SetTag("JionCanvs", guildId);
    _showJoin(entry);
    WriteWhatOpens(info.Find("JionCanvs"), Way::GuildJoin, WayLine::Beside,
                   {.width = 160, .lines = 2, .onDark = true, .fontSize = 14});
    // Tagged before the request is sent, so a reply for a card opened earlier is recognised by its
    // guild id and dropped.
    ui().SetTag(kMembers, guildId);
    // The buttons stay hidden until the first reply, which brings the guild id and page numbers
    // they need.
    ui().SetVisible(kCardPager, false);
    RequestConsortiaMember(guildId, 0, MSG_REQUEST_CONSORTIAMEMBER::kOtherGuild);
}

void RankFrame::AppendItemConsortia_Member(const MSG_RESP_CONSORTIAMEMBER& msg) {
    const D_Control* members = ui().FindOptional(kMembers);
    if (!IsShow() || !members || msg.guildId != members->getTag()) return;
    ui().SetVisible("CanvsMember.LabelLoading", false);
    const int pages = Pager::PagesFor(static_cast<int>(msg.total), kRankPageSize);
    const Controls pager = ui().In(kCardPager);
    ui().SetTag(kCardPager, msg.guildId);
    ui().SetVisible(kCardPager, true);
    // Pages count from 0 in the messages and from 1 on screen. Page 2 of 5 reads "3/5", with 1
    // behind the previous button, 3 behind the next and 4 behind the last.
    pager.SetText("PageLabel", Format("%d/%d", msg.page + 1, pages));
    pager.SetTag("PreCanvs", msg.page - 1);
    pager.SetTag("NextCanvs", msg.page + 1);
    pager.SetTag("LastCanvs", pages - 1);
    const int64_t own = Me().GetUserId();
    const auto entries = Received(msg, msg.entries, msg.count);
    const int rows = static_cast<int>(entries.size()) + (entries.empty() ? 0 : 1);
    ui().FillList(kMembers, rows, [&](Controls row, int index) {
        const bool blank = index >= std::ssize(entries);
        row.SetVisible("ItemCanvs", !blank);
        if (blank) return;
        const ConsortiaMemberEntry& member = entries[index];
        const Controls item = row.In("ItemCanvs");
        m_rows[row.Find("ItemCanvs")] = member.userId;
        item.SetText("Name", member.name.str());
        item.SetText("BattlePowerCanvas.LabelNum", FormatCount(member.power));
        const int job = WealthOf(member);
        if (item.FindOptional("WealthCanvas")) item.SetNumber("WealthCanvas.LabelNum", job);
        const T_ConsortiaJob* title = StaticDB::Instance()->GetConsortiaJob(job);
        // The leader's title comes from the member's job; everyone else's is looked up from the
        // wealth figure, and a figure without a record leaves the label empty.
        item.SetText("JobLabel", member.job == CONSORTIA_LEADER ? GetTextInfo(kLeader)
                                 : title                        ? GetTextInfo(title->NameID)
                                                                : std::string());
        const bool mine = member.userId == own;
        item.SetVisible("ViewCanvs", !mine);
        if (mine) return;
        if (D_Control* visit = OverRow(item.OnClick("ViewCanvs", this, &RankFrame::_visitBtnClick)))
            m_rows[visit] = member.userId;
        item.SetTextId("ViewCanvs.TxtLabel", kVisit);
    });
}

void RankFrame::_pageChangeClick(D_Control* button) {
    PlayClick();
    const D_Control* bar = ui().FindOptional(kCardPager);
    const D_Control* label = ui().In(kCardPager).FindOptional("PageLabel");
    if (!bar) return;
    const auto kind = label ? static_cast<MSG_REQUEST_CONSORTIAMEMBER::ListKind>(label->getTag())
                            : MSG_REQUEST_CONSORTIAMEMBER::kMembers;
    // On the first page the previous button holds -1, which becomes 0 here and loads the first
    // page again.
    RequestConsortiaMember(bar->getTag(), std::max(0, button->getTag()), kind);
}

void RankFrame::_jionClick(D_Control* button) {
    // The checks run from the player to the guild: already in a guild, a usable name, joining
    // opened, then a full guild, a request already made and too little power. The first that fails
    // ends the tap, and the request goes out after all have passed.
    if (InGuild()) return Toast(kInAGuild);
    if (!Me().CheckName()) return;
    if (!PassOrRefuse(Way::GuildJoin)) return;
    const auto stored = m_guilds.find(button->getTag());
    if (stored == m_guilds.end()) return;
    const MSG_RESP_RANKCONSORTIA_TEMP& guild = stored->second;
    if (guild.members >= guild.maxMembers) return Toast(kFull);
    if (guild.asked) return _askTheMarkAgain(guild.guildId);
    if (Me().GetBattlePower() < guild.minPower) return Toast(kTooWeak);
    // JoinAsked is told no guild id, so the guild is remembered here before the request leaves.
    m_joinAsking = guild.guildId;
    RequestJoinConsortia(guild.guildId);
}

// As on the guild screen: the server tells an applicant nothing of a refusal, so a tap on Requested asks the card's
// board again for the server's mark.
void RankFrame::_askTheMarkAgain(int guildId) {
    if (!IsGuildBoard(m_tab)) return Toast(kAskedAlready);
    // The answer comes as an ordinary board page. This id is what makes _tellTheMarkAsked report
    // on that page instead of staying silent.
    m_askedAgain = guildId;
    RequestRankConsortia(std::max(0, m_page[m_tab]), m_tab == RANK_TAB_CONSORTIA_POWER
                                                         ? MSG_REQUEST_RANKCONSORTIA::kPower
                                                         : MSG_REQUEST_RANKCONSORTIA::kWealth);
}

void RankFrame::_tellTheMarkAsked() {
    // Taken and cleared in one step, so one question gets one answer and later page turns find
    // kNoGuild. If the guild is not on the page received, the entry kept from before decides the
    // message.
    const int guildId = std::exchange(m_askedAgain, kNoGuild);
    const auto stored = m_guilds.find(guildId);
    if (guildId == kNoGuild || stored == m_guilds.end()) return;
    // The player may have opened another guild's card in the meantime, and that card's button must
    // stay as it is.
    if (ui().In(kCardInfo).Find("JionCanvs")->getTag() == guildId) _showJoin(stored->second);
    Toast(stored->second.asked ? kAskedAlready : kNoLongerAsked);
}

// The card's Join says, as the guild screen's does, that the server holds the player's request to this guild.
void RankFrame::_showJoin(const MSG_RESP_RANKCONSORTIA_TEMP& guild) {
    const Controls info = ui().In(kCardInfo);
    info.SetTextId("JionCanvs.TxtLabel", guild.asked ? kAsked : kJoin);
    // Only the picture turns grey. The button keeps its handler, so a tap can still explain the
    // refusal or ask for the mark again.
    info.SetGray("JionCanvs.ImgBkg", InGuild() || !IsOpen(Way::GuildJoin) || guild.asked);
}

void RankFrame::JoinAsked() {
    const auto stored = m_guilds.find(std::exchange(m_joinAsking, kNoGuild));
    if (stored == m_guilds.end()) return;
    // The mark is set here without waiting for a new board page; the next page that lists this
    // guild overwrites it with the server's own.
    stored->second.asked = 1;
    if (GetFrame() && ui().In(kCardInfo).Find("JionCanvs")->getTag() == stored->first) _showJoin(stored->second);
}

// ---- Back and close

void RankFrame::_backBtnClick() {
    PlayClick();
    _showBoards();
}

bool RankFrame::onBackMenuClick() {
    if (IsShow()) {
        // With a card open, the back key returns to the boards and is used up by that. On the
        // boards themselves it goes on to the base form.
        if (const D_Control* back = ui().FindOptional("BackImg"); back && back->isVisible()) {
            _showBoards();
            return true;
        }
    }
    return FormBase::onBackMenuClick();
}

void RankFrame::Close(bool animate) {
    FormBase::Close(animate);
    for (EffectSlot* effects : {m_wealthBanner, m_powerBanner, m_cardBanner})
        for (int at = 0; at < 2; ++at) effects[at].Stop();
}
