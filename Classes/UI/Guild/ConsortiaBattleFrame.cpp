/*
 * Shows the player's guild in its battle group: the opponents with the countdown and challenges
 * left, a help page, and the group's ranking with paged member lists. ChangeTab hides the parts
 * and shows those of the chosen tab, drawn from the state held by the main player. Requests go out
 * when the frame opens or the ranking needs a page; RespInfo and the two rank handlers take the
 * answers and redraw. Both kinds of rank answer end in one stored page, so running and past
 * seasons share the drawing code. m_loading holds back further page requests while one is out.
 */
#include "UI/Guild/ConsortiaBattleFrame.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "App/Format.h"
#include "App/Globals.h"
#include "App/TextUtil.h"
#include "App/TimeUtil.h"
#include "Data/Records/Guild.h"
#include "Data/StaticDB.h"
#include "Engine/Actions.h"
#include "Model/CItemMgr.h"
#include "Model/Player.h"
#include "Model/Player/GuildBattle.h"
#include "Net/Messages/Guild.h"
#include "Net/NetCenter/GuildBattle.h"
#include "Scene/Effects/UIEffectPlayer.h"
#include "UI/Guild/ConsortiaBattleMemberFrame.h"
#include "UI/Guild/GuildBattleParts.h"
#include "UIKit/ClickSound.h"
#include "UIKit/Controls.h"
#include "UIKit/D_ScrollLabel.h"
#include "UIKit/FrameManager.h"
#include "UIKit/LabelUtils.h"
#include "UIKit/MsgInfoFrame.h"

using namespace engine::actions;

using namespace guild_battle;

namespace {

constexpr TextId kOpponentsTab{34583}, kUnusedTab{34544}, kRankTab{1201};
constexpr TextId kTeamTitle{34586}, kPersonTitle{34587}, kRewardTitle{34588};
constexpr TextId kChallengesTitle{60313};
constexpr TextId kPlaceTitle{34590}, kPowerTitle{34591}, kScoreTitle{34592};
constexpr TextId kRulesHeading{143002}, kRules{34596}, kRewardsHeading{60303}, kRewards{34597};
constexpr TextId kHelpTitle{143003}, kRankTitle{34590};
constexpr TextId kEndsIn{34584}, kStartsIn{34585};
constexpr TextId kNotStarted{34601}, kNotQualified{34602}, kNoTroops{1509}, kNoChallengesLeft{143000};
// A group is the opponents plus the player's own guild.
constexpr int kGroupSize = 5;
// Cast once here so that the page arithmetic below stays in signed ints.
constexpr int kPageSize = static_cast<int>(kCBRankPageSize);
// Percent added to the reward, by zero-based place: 50 for place 0, none for place 4.
constexpr int kBonusByPlace[kGroupSize] = {50, 30, 20, 10, 0};
// Both are played on the selected opponent, and their handles are kept in m_selectionEffects under
// the same index, so that array has to hold at least as many entries.
constexpr int kSelectionEffects[] = {93, 92};
// One day in seconds. From here up the countdown shows whole minutes.
constexpr int kWholeMinutesFrom = 86400;
// The plain flag fades out over 0.7 s and the banner waits just as long before its 0.3 s fade-in,
// so the change takes 1 s in all.
constexpr float kFlagFade = 0.7f, kFlagIn = 0.3f;
// The order matches the caption array in _setText, which is walked by the same index.
constexpr const char* kTabs[] = {"CanvasTab_1", "CanvasTab_2", "CanvasTab_3"};
// How far below the top of its tab each caption line begins, before the UI scale.
constexpr float kChosenCaptionDrop = 101, kPlainCaptionDrop = 92;
constexpr const char* kOpponents = "CanvasMain.ListBoxOpponents";
constexpr const char* kBottom = "CanvasMain.BottomCanvas";
constexpr const char* kReward = "CanvasMain.BottomCanvas.CanvasReward";
constexpr const char* kRank = "CanvasRank";
constexpr const char* kGroupList = "CanvasRank.ConsortiaListBox";
constexpr const char* kMemberList = "CanvasRank.MemberListBox";
constexpr const char* kLoadingLabel = "CanvasRank.LabelLoading";
constexpr const char* kOwnRow = "ui/res/rank/rank_title.png";
constexpr const char* kOtherRow = "ui/res/rank/rank_item.png";
constexpr const char* kMoreBelow = "ui/res/hero/sign_down.png";

// Dereferences the main player without a check, so the code that uses it needs a logged-in player.
Player& Me() {
    return *GetMainPlayer();
}

// Refers to the running season's data inside the player. Callers test that the battle has started
// or is valid before they read it.
const MSG_RESP_CONSORTIA_BATTLE_INFO& Info() {
    return Me().GetConsortiaBattle().info;
}

// Acts for English alone, and skips labels that already have a bitmap font, so repeated calls on
// the same row do nothing more.
void UseBitmapNames(const Controls& view, std::string_view path) {
    if (auto* label = view.FindOptional<D_Label>(path); label && g_Lang == kLangEnglish && !label->IsBmpFont())
        label->SetBmpFont("font_1.fnt");
}

// A page of the last season has the running season's layout.
MSG_RESP_CONSORTIA_BATTLE_RANK_INACTIVE AsPage(const MSG_RESP_CONSORTIA_BATTLE_RANK& msg) {
    MSG_RESP_CONSORTIA_BATTLE_RANK_INACTIVE page{};
    // Compares sizes alone. The order of the fields has to agree as well, since the bytes are
    // copied as they are; a change to one message must be made in the other too.
    static_assert(sizeof(page) == sizeof(msg));
    std::memcpy(&page, &msg, sizeof(page));
    return page;
}

}  // namespace

ConsortiaBattleFrame* ConsortiaBattleFrame::m_pThis = nullptr;

ConsortiaBattleFrame* ConsortiaBattleFrame::Instance() {
    return GlobalFrame(m_pThis);
}

// m_group starts with five blank guilds, so the ranking can be drawn before _calcRankPos has run:
// a guild id of 0 is not selected or clickable.
ConsortiaBattleFrame::ConsortiaBattleFrame()
    : FormBase("ConsortiaBattle.xml", {.centered = true, .mutex = true}), m_group(kGroupSize) {}

// ---- Standing

std::map<uint32_t, int> ConsortiaBattleFrame::RankPositions(std::vector<ConsortiaBattleOpponentConsortia>& group) {
    // Highest score first, then highest power. Guilds equal in both keep the order they came in.
    // The caller's vector itself is reordered, and the ranking list is drawn in that order.
    std::ranges::stable_sort(
        group, [](const auto& a, const auto& b) { return std::tie(a.score, a.power) > std::tie(b.score, b.power); });
    std::map<uint32_t, int> places;
    for (size_t i = 0; i < group.size(); ++i) {
        // Power decides the order within a tie but not the place. Scores 300, 200, 200, 100 give
        // places 0, 1, 1, 3: the third guild takes over its neighbour's place, and the fourth goes
        // back to its index.
        const bool tied = i > 0 && group[i].score == group[i - 1].score;
        places[group[i].guildId] = tied ? places[group[i - 1].guildId] : static_cast<int>(i);
    }
    return places;
}

// A place outside the table gives no bonus instead of reading past its end.
int ConsortiaBattleFrame::BonusOfPlace(int place) {
    return place >= 0 && place < kGroupSize ? kBonusByPlace[place] : 0;
}

// Rebuilds the group from the running season or, between seasons, from the last one. In other
// states it leaves the former group and places as they are.
void ConsortiaBattleFrame::_calcRankPos() {
    const Player& me = Me();
    const ConsortiaBattleOpponentConsortia* opponents = nullptr;
    uint32_t ownScore = 0;
    if (me.IsConsortiaBattleStart()) {
        opponents = Info().opponents;
        ownScore = Info().guildScore;
    } else if (me.IsConsortiaBattleNotStart()) {
        opponents = me.GetConsortiaBattle().lastSeason.opponents;
        ownScore = me.GetConsortiaBattle().lastSeason.guildScore;
    } else {
        return;
    }
    // Works on a copy, so the sort does not disturb the player's own opponent array, which the
    // opponents' view reads by row index.
    m_group.assign(opponents, opponents + kCBOpponentGuilds);
    const MSG_RESP_CONSORTIAMYSELF& guild = me.GetConsortia();
    // The opponents do not include the player's guild, so it is added here. Its score is that of
    // the chosen season, but power, name and banner are the current ones. Added last, it stands
    // behind an opponent with equal score and power.
    m_group.push_back({.guildId = static_cast<uint32_t>(me.GetConsortiaId()),
                       .score = ownScore,
                       .power = guild.power,
                       .name = guild.name,
                       .bannerId = guild.bannerId});
    // Sorts m_group in place as well as returning the places; the rows and the places have to come
    // from the same call to agree.
    m_rankPos = RankPositions(m_group);
}

// Without a guild, or before the places are known, the answer is the last place, 4, which carries
// no bonus.
int ConsortiaBattleFrame::_ownPlace() const {
    if (!Me().HasConsortia()) return kGroupSize - 1;
    const auto found = m_rankPos.find(static_cast<uint32_t>(Me().GetConsortiaId()));
    return found == m_rankPos.end() ? kGroupSize - 1 : found->second;
}

// ---- Set-up

void ConsortiaBattleFrame::_initUI() {
    FormBase::_initUI();
    const Controls view = ui();
    // _tabClick and _markTabs read the tab's value from the control's tag.
    OverShade(view.OnClick("CanvasHelp", this, &ConsortiaBattleFrame::_tabClick, E_CiaBattleTab_Help));
    OverShade(view.OnClick("CanvasTab_1", this, &ConsortiaBattleFrame::_tabClick, E_CiaBattleTab_Opponents));
    OverShade(view.OnClick("CanvasTab_3", this, &ConsortiaBattleFrame::_tabClick, E_CiaBattleTab_Rank));
    // The middle tab leads nowhere: it carries the None value and takes no touches.
    view.SetTag("CanvasTab_2", E_CiaBattleTab_None);
    if (D_Control* unused = view.Find("CanvasTab_2")) unused->SetTouchEnable(false);
    OverShade(view.OnClick("BackImg", this, &ConsortiaBattleFrame::_backClick));
    OverShade(view.OnClick(std::string(kBottom) + ".ImgAdd", this, &ConsortiaBattleFrame::_addClick));
    // Both arrows share one handler, which tells them apart by the control's name.
    OverShade(view.OnClick("CanvasRank.PageCanvs.PreCanvs", this, &ConsortiaBattleFrame::_pageClick));
    OverShade(view.OnClick("CanvasRank.PageCanvs.NextCanvs", this, &ConsortiaBattleFrame::_pageClick));
    for (const char* list : {kOpponents, kGroupList, kMemberList}) OverShade(view.Find(list));
    if (auto* opponents = view.Find<D_ListBox>(kOpponents)) opponents->SetScrollEnabled(false);
    for (const char* help : {"HelpCanvs.RuleCanvs", "HelpCanvs.RewardIntroCanvs"}) {
        const Controls box = view.In(help);
        box.SetVisible("LabelTip", false);
        // The comparison goes through string_view so that the text is compared, not the pointers.
        const char* scroll =
            help == std::string_view("HelpCanvs.RuleCanvs") ? "RuleScrollLabTip" : "RewardScrollLabTip";
        if (auto* label = box.Find<D_ScrollLabel>(scroll)) {
            label->SetScrollableIndicatorImage(kMoreBelow, 18, 12, D_ImgSizeMode::Stretch);
            OverShade(label);
        }
    }
}

void ConsortiaBattleFrame::_setText() {
    FormBase::_setText();
    const Controls view = ui();
    // In the order of kTabs.
    const TextId tabs[] = {kOpponentsTab, kUnusedTab, kRankTab};
    for (size_t i = 0; i < std::size(kTabs); ++i) view.SetTextId(std::string(kTabs[i]) + ".Label", tabs[i]);
    const Controls reward = view.In(kReward);
    reward.SetTextId("TeamTitle", kTeamTitle);
    reward.SetTextId("PersonTitle", kPersonTitle);
    reward.SetTextId("TeamRewardTitle", kRewardTitle);
    view.SetTextId(std::string(kBottom) + ".LabelTitle", kChallengesTitle);
    const Controls head = view.In("CanvasRank.InfoCanvs");
    head.SetTextId("RankCanvas.LabelTitle", kPlaceTitle);
    head.SetTextId("PowerCanvas.LabelTitle", kPowerTitle);
    head.SetTextId("ScoreCanvas.LabelTitle", kScoreTitle);
    const Controls help = view.In("HelpCanvs");
    help.SetTextId("RuleCanvs.SelectNameLabel", kRulesHeading);
    help.SetTextId("RewardIntroCanvs.SelectNameLabel", kRewardsHeading);
    for (const auto& [path, text] : {std::pair{"RuleCanvs.RuleScrollLabTip", kRules},
                                     std::pair{"RewardIntroCanvs.RewardScrollLabTip", kRewards}}) {
        if (auto* label = help.Find<D_ScrollLabel>(path)) {
            label->ReflashFont();
            label->SetText(GetTextInfo(text), true);
        }
    }
    view.SetText(kLoadingLabel, "Loading...");
}

void ConsortiaBattleFrame::_initData() {
    // The view below is drawn at once from the data in hand; RespInfo draws it again when fresh
    // data is in.
    if (Me().IsConsortiaBattleStart()) Me().MyRequestConsortiaBattleInfo();
    // The selection is undone and forgotten before ChangeTab draws the cells, so the frame starts
    // with no opponent chosen.
    if (m_selectedOpponent) _unmarkOpponent(m_selectedOpponent);
    m_selectedOpponent = nullptr;
    ChangeTab(E_CiaBattleTab_Opponents);
}

void ConsortiaBattleFrame::ShowFrame(int kind) {
    if (Me().IsConsortiaBattleStart()) Me().MyRequestConsortiaBattleInfo();
    FormBase::ShowFrame(kind);
    // The other tabs do not show the reward or the challenge count.
    if (m_tab != E_CiaBattleTab_Opponents) return;
    _updateSelfBaseInfo();
    _updateChallengeBtn();
}

void ConsortiaBattleFrame::_doClose() {
    _stopBannerEffects();
    _stopSelectionEffects();
    // A request may still be out at closing. Left set, the flag would make row and page clicks do
    // nothing and keep ChangeTab from asking for the ranking.
    m_loading = false;
    FormBase::_doClose();
}

bool ConsortiaBattleFrame::onBackMenuClick() {
    if (!IsShow()) return false;
    // The back image is visible on the help and ranking pages, so there the back key returns to
    // the opponents; from the opponents it is left to the base class.
    if (D_Control* back = ui().Find("BackImg"); back && back->isVisible()) {
        ChangeTab(E_CiaBattleTab_Opponents);
        return true;
    }
    return FormBase::onBackMenuClick();
}

// ---- Tabs

void ConsortiaBattleFrame::_markTabs() {
    for (const char* path : kTabs) {
        const Controls tab = ui().In(path);
        const bool chosen = tab.Root() && tab.Root()->getTag() == m_tab;
        tab.SetVisible("ImgSelected", chosen);
        tab.SetVisible("Img", !chosen);
        tab.SetStyle("Label", chosen ? LabelUtils::kSelectedTabStyle : LabelUtils::kPlainTabStyle);
        // The chosen tab's caption sits lower than the others'.
        if (tab.Root())
            DropTabCaption(tab, std::trunc(tab.Root()->getContentSize().height),
                           chosen ? kChosenCaptionDrop : kPlainCaptionDrop);
    }
}

void ConsortiaBattleFrame::ChangeTab(E_CiaBattleTab tab) {
    const Controls view = ui();
    // Set before anything is drawn: _markTabs compares the tags with it, and _updateBattleTime
    // returns early unless it names the opponents' tab.
    m_tab = tab;
    _markTabs();
    // Hides the parts of all tabs first, so each case below lists just what it shows. A new part
    // has to be added here too, or it stays visible across tabs.
    for (const char* part : {"BackImg", "TitleBkgCanvs", "CanvasHelp", "CanvasTab_1", "CanvasTab_2", "CanvasTab_3",
                             "CanvasMain", "CanvasRank", "HelpCanvs"})
        view.SetVisible(part, false);
    if (m_pTitleLabel) m_pTitleLabel->setVisible(false);
    switch (tab) {
        case E_CiaBattleTab_Opponents:
            for (const char* part : {"CanvasHelp", "CanvasTab_1", "CanvasTab_2", "CanvasTab_3", "CanvasMain"})
                view.SetVisible(part, true);
            // Has to come before _updateOpponentListUI, which fills the rows that exist and
            // creates none.
            _buildOpponentCells();
            _updateSelfBaseInfo();
            _updateBattleTime();
            _updateOpponentListUI();
            _updateChallengeBtn();
            return;
        case E_CiaBattleTab_Help:
            view.SetVisible("BackImg", true);
            view.SetVisible("TitleBkgCanvs", true);
            view.SetVisible("HelpCanvs", true);
            SetTitle(kHelpTitle);
            if (m_pTitleLabel) m_pTitleLabel->setVisible(true);
            return;
        case E_CiaBattleTab_Rank:
            // The request also asks for the battle info, whose answer comes back here through
            // RespInfo. With the flag up that second call just redraws; without the test it would
            // send the requests again.
            if (!m_loading) _requestAllMyRankInfo();
            view.SetVisible("BackImg", true);
            view.SetVisible("TitleBkgCanvs", true);
            view.SetVisible("CanvasRank", true);
            SetTitle(kRankTitle);
            if (m_pTitleLabel) m_pTitleLabel->setVisible(true);
            // Draws what is known already; a page that arrives later is drawn by _takePage.
            _drawRanking();
            return;
        case E_CiaBattleTab_None: return;
    }
}

void ConsortiaBattleFrame::_tabClick(D_Control* tab) {
    if (!tab) return;
    PlayClick();
    const auto chosen = static_cast<E_CiaBattleTab>(tab->getTag());
    // The ranking needs a qualification: this season's while the battle runs, the last one's
    // between seasons, where a season without a ranking is refused first. In other states the
    // click has no effect beyond its sound.
    if (chosen == E_CiaBattleTab_Rank) {
        const Player& me = Me();
        if (me.IsConsortiaBattleStart()) {
            if (!me.IsHaveCBQualification()) return Toast(kNotQualified);
        } else if (me.IsConsortiaBattleNotStart()) {
            if (me.IsLastSeasonNoRanking()) return Toast(kNotStarted);
            if (!me.IsLastSeasonHaveCBQualification()) return Toast(kNotQualified);
        } else {
            return;
        }
    }
    ChangeTab(chosen);
}

void ConsortiaBattleFrame::_backClick() {
    PlayClick();
    ChangeTab(E_CiaBattleTab_Opponents);
}

// ---- The opponents' view

void ConsortiaBattleFrame::_buildOpponentCells() {
    // The rows are built once, as m_selectedOpponent points at a control inside them. Later
    // updates change their contents only.
    if (m_opponentCellsBuilt) return;
    m_opponentCellsBuilt = true;
    ui().FillList(kOpponents, static_cast<int>(kCBOpponentGuilds), [this](Controls row, int) {
        row.OnClick("CanvasItem", this, &ConsortiaBattleFrame::_opponentClick);
        UseBitmapNames(row, "CanvasItem.LabelName");
    });
}

// Puts a cell back to its unselected look, whether or not its flags are still fading.
void ConsortiaBattleFrame::_unmarkOpponent(D_Control* cell) {
    const Controls item(cell);
    for (const char* part : {"NormalFlag", "SelectFlag"})
        if (D_Control* flag = item.FindOptional(part)) {
            // The fade has to be stopped first: its last step would hide the plain flag after it
            // was shown again. Opacity is restored because a stopped fade leaves it part way.
            flag->stopAllActions();
            flag->setOpacity(255);
        }
    item.SetVisible("NormalFlag", true);
    for (const char* part : {"SelectFlag", "DoorFrame_S_L", "DoorFrame_S_R"}) item.SetVisible(part, false);
}

void ConsortiaBattleFrame::_updateOpponentListUI() {
    auto* list = ui().Find<D_ListBox>(kOpponents);
    if (!list) return;
    const bool usable = Me().IsConsortiaBattleValid();
    // Forgetting the selection is enough here: with no usable data the loop below treats the cells
    // as empty and unmarks them.
    if (!usable) {
        _stopSelectionEffects();
        m_selectedOpponent = nullptr;
    }
    for (int i = 0; i < list->Count(); ++i) {
        const Controls cell = Controls(list->Data(i)).In("CanvasItem");
        // The row index is the index into the opponents array, so the list may not have more rows
        // than the array has entries.
        const ConsortiaBattleOpponentConsortia* guild = usable ? &Info().opponents[i] : nullptr;
        if (!guild || guild->guildId == 0) {
            // Tag 0 marks an empty cell, which _opponentClick ignores.
            cell.SetTag("", 0);
            cell.SetText("LabelName", "");
            cell.SetText("LabelPower", "");
            cell.SetVisible("PowerIcon", false);
            _unmarkOpponent(cell.Root());
            continue;
        }
        cell.SetVisible("PowerIcon", true);
        // _openMembers reads the guild id back from this tag.
        cell.SetTag("", static_cast<int>(guild->guildId));
        cell.SetText("LabelName", guild->name.str());
        cell.SetText("LabelPower", FormatCount(guild->power));
        const T_CorpsBannerInfo* banner = StaticDB::Instance()->GetCorpsBannerInfo(guild->bannerId);
        cell.SetImage("SelectFlag", banner ? banner->ImageIcon : std::string());
        // The selection is kept by control, not by guild: it stays on the same row if another
        // guild turns up there.
        const bool chosen = cell.Root() == m_selectedOpponent;
        if (!chosen) {
            _unmarkOpponent(cell.Root());
            continue;
        }
        // Sets visibility alone, so a banner fade-in started by _selectOpponent carries on through
        // a redraw.
        cell.SetVisible("NormalFlag", false);
        for (const char* part : {"SelectFlag", "DoorFrame_S_L", "DoorFrame_S_R"}) cell.SetVisible(part, true);
    }
}

void ConsortiaBattleFrame::_updateSelfBaseInfo() {
    const Controls reward = ui().In(kReward);
    // The banner comes from the guild, not from the battle, so it is shown even when there is no
    // valid battle data.
    ShowBanner(reward, "ImgFlag", Me().GetConsortia().bannerId, m_bannerEffects);
    if (!Me().IsConsortiaBattleValid()) {
        for (const char* label : {"TeamTxt", "PersonTxt", "RewardTxt", "ExRewardTxt"}) reward.SetText(label, "");
        return;
    }
    const MSG_RESP_CONSORTIA_BATTLE_INFO& info = Info();
    reward.SetText("TeamTxt", Format("%d", Grouped{static_cast<int>(info.guildScore)}));
    reward.SetText("PersonTxt", Format("%d", Grouped{static_cast<int>(info.score)}));
    reward.SetText("RewardTxt", Format("%d", Grouped{static_cast<int>(info.reward)}));
    // Uses the places of the last _calcRankPos. Place 1, for example, reads as "+30%".
    const int bonus = BonusOfPlace(_ownPlace());
    // With no scores at all the whole group ties at place 0, which would show 50 percent; a guild
    // without score is therefore given no bonus text.
    if (info.guildScore == 0 || bonus == 0) return reward.SetText("ExRewardTxt", "");
    reward.SetText("ExRewardTxt", Format("+%d%%", bonus));
    // The bonus goes 6 units to the right of the amount, so the amount's text must be set first
    // for its width to count. Arabic keeps the position from the layout.
    auto* amount = reward.Find<D_Label>("RewardTxt");
    D_Control* extra = reward.Find("ExRewardTxt");
    if (amount && extra && g_Lang != kLangArabic)
        extra->setPositionX(amount->getPositionX() + amount->getFontContentSize().width + 6);
}

void ConsortiaBattleFrame::_updateBattleTime() {
    if (m_tab != E_CiaBattleTab_Opponents) return;
    const GuildBattleState& season = Me().GetConsortiaBattle();
    const auto seconds = static_cast<int64_t>(season.countdown);
    std::string text;
    if (seconds > 0) {
        // Rounds up to a full minute: 86401 seconds become 86460, while exactly 86400 stay as they
        // are. Below a day the seconds are shown exactly.
        const int64_t shown = seconds >= kWholeMinutesFrom ? (seconds + 59) / 60 * 60 : seconds;
        text = Format("%s %s", GetTextInfo(season.time.started != 0 ? kEndsIn : kStartsIn), FormateTime(shown));
    } else {
        static constexpr const char* kLoading[] = {"Loading.", "Loading..", "Loading...", "Loading...."};
        // At zero or below, the countdown drives the dots: 0 gives one dot, -1 two, -4 one again.
        // The negation keeps the index from going below zero.
        text = kLoading[(-seconds) % std::ssize(kLoading)];
    }
    ui().SetText(std::string(kBottom) + ".BattleTime", text);
}

void ConsortiaBattleFrame::_updateChallengeBtn() {
    const Controls bottom = ui().In(kBottom);
    const bool usable = Me().IsConsortiaBattleValid();
    bottom.SetVisible("LabelTitle", usable);
    if (!usable) {
        bottom.SetText("LabelTimes", "");
    } else {
        // Only wins use up challenges. With a limit of 5 and 2 wins the label reads "3/5" in
        // green; at 5 wins it reads "0/5" in red.
        const int left = ChallengeLimit() - Info().wins;
        bottom.SetText("LabelTimes", Format("%d/%d", left, ChallengeLimit()));
        bottom.SetColor("LabelTimes", left > 0 ? engine::Color3(0, 255, 0) : engine::Color3(255, 0, 0));
    }
    const bool add = MayAddChallenges();
    bottom.SetVisible("ImgAdd", add);
    // Once challenges may no longer be added, an open prompt for using the item is closed along
    // with the button.
    if (!add) CItemMgr::Instance()->CloseUseItemAlertFrame(kChallengeItem);
}

void ConsortiaBattleFrame::_addClick() {
    PlayClick();
    // Asked again at the click, as the answer may have changed since the button was drawn.
    if (!MayAddChallenges()) return;
    AddChallenges(this);
    _updateChallengeBtn();
}

// The first click on a guild selects it and the second opens its members. Clicks are refused with
// a message unless the battle runs and the guild qualifies; an empty cell stays silent.
void ConsortiaBattleFrame::_opponentClick(D_Control* cell) {
    if (!cell) return;
    if (!Me().IsConsortiaBattleStart()) return Toast(kNotStarted);
    if (!Me().IsHaveCBQualification()) return Toast(kNotQualified);
    if (cell->getTag() == 0) return;
    PlayClick();
    if (cell == m_selectedOpponent) return _openMembers();
    _selectOpponent(cell);
}

void ConsortiaBattleFrame::_selectOpponent(D_Control* cell) {
    // The old cell is unmarked and its effects stopped before the pointer and the handles are
    // overwritten, since nothing else remembers them.
    if (m_selectedOpponent) _unmarkOpponent(m_selectedOpponent);
    _stopSelectionEffects();
    m_selectedOpponent = cell;
    const Controls item(cell);
    for (size_t i = 0; i < std::size(kSelectionEffects); ++i)
        m_selectionEffects[i] =
            UIEffectPlayer::GetInstance()->PlayEffect(kSelectionEffects[i], item.Find("EffectPlay"));
    // The action runs on the flag it captures, and _unmarkOpponent cancels it by stopping that
    // flag's actions.
    if (D_Control* normal = item.Find("NormalFlag"))
        normal->runAction(sequence({fadeOut(kFlagFade), call([normal] { normal->setVisible(false); })}));
    if (D_Control* chosen = item.Find("SelectFlag")) {
        chosen->setVisible(true);
        // Made visible but fully transparent, so the banner does not flash up during the wait
        // before its fade-in.
        chosen->setOpacity(0);
        chosen->runAction(sequence({delay(kFlagFade), fadeIn(kFlagIn)}));
    }
    item.SetVisible("DoorFrame_S_L", true);
    item.SetVisible("DoorFrame_S_R", true);
}

// Checks the season and qualification itself, then the troops and the wins against the limit, so
// that neither the request nor the member view starts when a challenge is impossible.
void ConsortiaBattleFrame::_openMembers() {
    Player& me = Me();
    if (!me.IsConsortiaBattleStart()) return Toast(kNotStarted);
    if (!me.IsHaveCBQualification()) return Toast(kNotQualified);
    if (!me.CheckBattle()) return Toast(kNoTroops);
    if (Info().wins >= ChallengeLimit()) return Toast(kNoChallengesLeft);
    if (!m_selectedOpponent) return;
    // The id was stored as a signed tag; casting it back gives the same 32 bits even for ids above
    // the signed range.
    const auto guildId = static_cast<uint32_t>(m_selectedOpponent->getTag());
    RequestConsortiaBattleMember(guildId);
    ConsortiaBattleMemberFrame::Instance()->Show(guildId);
}

void ConsortiaBattleFrame::_stopBannerEffects() {
    StopEffects(m_bannerEffects);
}

void ConsortiaBattleFrame::_stopSelectionEffects() {
    StopEffects(m_selectionEffects);
}

// The elapsed time is not used: the countdown is read from the player's data at each call.
void ConsortiaBattleFrame::Update(float) {
    if (IsShow()) _updateBattleTime();
}

// ---- The ranking

void ConsortiaBattleFrame::RespInfo(const MSG_RESP_CONSORTIA_BATTLE_INFO&) {
    if (!IsShow()) return;
    // The message itself is not read, so the player's data has to be updated before this call.
    // Places come before the redraw, which takes the bonus and the ranking order from them.
    _calcRankPos();
    ChangeTab(m_tab);
}

// In a running season it drops the old page and asks for new data; between seasons it draws on the
// last season's page kept with the player and sends nothing.
void ConsortiaBattleFrame::_requestAllMyRankInfo() {
    const Player& me = Me();
    const Controls view = ui();
    if (me.IsConsortiaBattleStart()) {
        m_loading = true;
        view.SetVisible(kLoadingLabel, true);
        RequestConsortiaBattleInfo();
        m_pageIndex = 0;
        // Until the answer comes, the member list is empty and the selected row falls back to the
        // player's own guild.
        m_hasPage = false;
        m_page = Stamped<MSG_RESP_CONSORTIA_BATTLE_RANK>();
        // The real page number is not known yet; _takePage reads it from the answer.
        RequestConsortiaBattleRank(static_cast<uint32_t>(me.GetConsortiaId()), kCBPageOfSelf);
    } else if (me.IsConsortiaBattleNotStart()) {
        view.SetVisible(kLoadingLabel, false);
        _calcRankPos();
        if (const auto* page = me.GetSelfLastSeasonRankInfo()) _takePage(*page);
    }
}

// Asks for the page named by m_selectedRow and m_pageIndex, so callers set both first.
void ConsortiaBattleFrame::_requestRankPageInfo() {
    const Player& me = Me();
    if (m_selectedRow < 0 || m_selectedRow >= static_cast<int>(m_group.size())) return;
    const uint32_t guildId = m_group[static_cast<size_t>(m_selectedRow)].guildId;
    // The page number travels as one byte, 0 to 255.
    const auto page = static_cast<uint8_t>(m_pageIndex);
    if (me.IsConsortiaBattleStart()) {
        m_loading = true;
        ui().SetVisible(kLoadingLabel, true);
        RequestConsortiaBattleRank(guildId, page);
    } else if (me.IsConsortiaBattleNotStart()) {
        m_loading = true;
        ui().SetVisible(kLoadingLabel, true);
        // A page already held takes the same way as an arriving answer, which also lowers
        // m_loading and hides the loading label.
        if (const auto* cached = me.GetLastSeasonRankInfo(static_cast<int>(guildId), page))
            return RespRankInactive(*cached);
        RequestConsortiaBattleRankInactive(guildId, page);
    }
}

void ConsortiaBattleFrame::RespRank(const MSG_RESP_CONSORTIA_BATTLE_RANK& msg) {
    const bool shown = IsShow();
    // Lowered even when the frame is hidden, so a late answer cannot leave the ranking locked.
    m_loading = false;
    if (!shown) return;
    if (msg.error != 0) return ui().SetVisible(kLoadingLabel, false);
    _takePage(AsPage(msg));
}

void ConsortiaBattleFrame::RespRankInactive(const MSG_RESP_CONSORTIA_BATTLE_RANK_INACTIVE& msg) {
    const bool shown = IsShow();
    m_loading = false;
    if (!shown) return;
    if (msg.code != MSG_RESP_CONSORTIA_BATTLE_RANK_INACTIVE::kPageFollows) return ui().SetVisible(kLoadingLabel, false);
    _takePage(msg);
}

// A page is drawn where it is, never by opening the view again, which would ask for it once more.
void ConsortiaBattleFrame::_takePage(const MSG_RESP_CONSORTIA_BATTLE_RANK_INACTIVE& page) {
    m_loading = false;
    static_assert(sizeof(m_page) == sizeof(page));
    // The copy is limited to the smaller of the message's stated length and the buffer, so an
    // overlong length cannot write past m_page.
    const uint16_t length = std::min<uint16_t>(page.head.length, sizeof(m_page));
    // Starts from a fresh page, so a short message does not leave members of the previous one
    // behind.
    m_page = Stamped<MSG_RESP_CONSORTIA_BATTLE_RANK>();
    std::memcpy(&m_page, &page, length);
    // Keeps the length actually copied, not the full size of the structure.
    m_page.head.length = length;
    // The copy brought in the header of the last season's message type, so the id is set to that
    // of the type stored here.
    m_page.head.id = MSG_RESP_CONSORTIA_BATTLE_RANK::kId;
    m_hasPage = true;
    m_pageIndex = m_page.page;
    // Rounds up: if a page held 10, 23 members would make 3 pages, 20 would make 2, and none would
    // make 0.
    m_pageCount = m_page.memberCount / kPageSize + (m_page.memberCount % kPageSize != 0 ? 1 : 0);
    ui().SetVisible(kLoadingLabel, false);
    if (m_tab == E_CiaBattleTab_Rank) _drawRanking();
}

void ConsortiaBattleFrame::_drawRanking() {
    if (!m_groupRowsBuilt) {
        m_groupRowsBuilt = true;
        ui().FillList(kGroupList, kGroupSize, [this](Controls row, int) {
            // Tag -1 makes _groupRowClick ignore a row until _updateGroupRows gives it an index.
            row.SetTag("CanvasItem", -1);
            row.SetVisible("CanvasItem.Bkg_Select", false);
            row.OnClick("CanvasItem", this, &ConsortiaBattleFrame::_groupRowClick);
            UseBitmapNames(row, "CanvasItem.LabelName");
        });
    }
    // Has to run before _updateRankHead, which reads the m_selectedRow chosen here.
    _updateGroupRows();
    _updateRankHead();
    _updateMemberRows();
    // The minimum makes an empty ranking read "0/0" instead of "1/0".
    ui().SetText("CanvasRank.PageCanvs.PageLabel",
                 Format("%d/%d", std::min(m_pageIndex + 1, m_pageCount), m_pageCount));
}

void ConsortiaBattleFrame::_updateGroupRows() {
    auto* list = ui().Find<D_ListBox>(kGroupList);
    if (!list) return;
    const uint32_t shownGuild =
        m_hasPage && m_page.guildId != 0 ? m_page.guildId : static_cast<uint32_t>(Me().GetConsortiaId());
    // Found anew at each draw by guild id, because a new sort may have moved the guild to another
    // row.
    m_selectedRow = -1;
    for (int i = 0; i < list->Count() && i < static_cast<int>(m_group.size()); ++i) {
        const Controls row = Controls(list->Data(i)).In("CanvasItem");
        const ConsortiaBattleOpponentConsortia& guild = m_group[static_cast<size_t>(i)];
        row.SetTag("", i);
        const T_CorpsBannerInfo* banner = StaticDB::Instance()->GetCorpsBannerInfo(guild.bannerId);
        row.SetVisible("ImgFlag", banner != nullptr && guild.guildId != 0);
        if (banner) row.SetImage("ImgFlag", banner->ImageIcon);
        row.SetText("LabelName", guild.name.str());
        // The first match wins, and blank guilds with id 0 cannot be chosen. With no match the row
        // stays -1, which blanks the head and stops paging.
        const bool chosen = guild.guildId != 0 && guild.guildId == shownGuild && m_selectedRow < 0;
        if (chosen) m_selectedRow = i;
        row.SetVisible("Bkg_Select", chosen);
    }
}

void ConsortiaBattleFrame::_updateRankHead() {
    const Controls head = ui().In("CanvasRank.InfoCanvs");
    if (m_selectedRow < 0 || m_selectedRow >= static_cast<int>(m_group.size())) {
        for (const char* label : {"RankCanvas.LabelNum", "PowerCanvas.LabelNum", "ScoreCanvas.LabelNum"})
            head.SetText(label, "");
        return;
    }
    const ConsortiaBattleOpponentConsortia& guild = m_group[static_cast<size_t>(m_selectedRow)];
    // This is the row in the sorted list, not the shared place that sets the bonus: scores 300,
    // 200, 200 show 1, 2, 3 here.
    head.SetText("RankCanvas.LabelNum", Format("%d", m_selectedRow + 1));
    head.SetText("PowerCanvas.LabelNum", FormatCount(guild.power));
    head.SetText("ScoreCanvas.LabelNum", FormatCount(guild.score));
}

void ConsortiaBattleFrame::_updateMemberRows() {
    int rows = 0;
    if (m_hasPage) {
        const bool last = m_pageIndex + 1 >= m_pageCount;
        // The last page holds the remainder. With 10 to a page, 23 members leave 3 rows on page
        // index 2, while 20 leave a full 10 on index 1, as a remainder of 0 means a full page.
        rows = last && m_page.memberCount % kPageSize != 0 ? m_page.memberCount % kPageSize : kPageSize;
        // Without members the remainder is 0 too and would count as a full page.
        if (m_page.memberCount == 0) rows = 0;
    }
    const auto members = Received(m_page, m_page.members, rows);
    const int64_t self = Me().GetUserId();
    ui().FillList(kMemberList, members, [&, index = 0](Controls row, const CBRankMember& member) mutable {
        // Numbers run on across pages: with 10 to a page, the first row of page index 2 is 21.
        row.SetText("ItemCanvs.TopLabel", Format("%d", m_pageIndex * kPageSize + ++index));
        row.SetText("ItemCanvs.Name", member.name.str());
        row.SetText("ItemCanvs.BattlePowerCanvas.LabelNum", FormatCount(member.power));
        row.SetText("ItemCanvs.ScoreCanvas.LabelNum", FormatCount(member.score));
        row.SetImage("ItemCanvs.BkgImgCanvs.BkgImgCanvs_L", member.userId == self ? kOwnRow : kOtherRow);
        UseBitmapNames(row, "ItemCanvs.Name");
    });
}

void ConsortiaBattleFrame::_groupRowClick(D_Control* row) {
    auto* list = ui().Find<D_ListBox>(kGroupList);
    // While a page is under way other rows are refused, so the selection cannot move on before the
    // answer is in.
    if (!row || !list || !list->IsClicked() || m_loading) return;
    const int index = row->getTag();
    if (index < 0 || index == m_selectedRow || index >= static_cast<int>(m_group.size())) return;
    if (m_group[static_cast<size_t>(index)].guildId == 0) return;
    PlayClick();
    // Row and page are set before the request, which reads both; another guild starts at its first
    // page.
    m_selectedRow = index;
    m_pageIndex = 0;
    _requestRankPageInfo();
}

void ConsortiaBattleFrame::_pageClick(D_Control* button) {
    if (!button) return;
    PlayClick();
    if (m_loading || m_selectedRow < 0) return;
    const bool next = button->GetName() == "NextCanvs";
    // Keeps the index from 0 to m_pageCount - 1; at either end the click sends no request.
    if (next && m_pageIndex + 1 < m_pageCount)
        ++m_pageIndex;
    else if (!next && m_pageIndex > 0)
        --m_pageIndex;
    else
        return;
    _requestRankPageInfo();
}
