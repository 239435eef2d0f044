/*
 * Runs the hero trial screen: two tabs of level slots and a ranking tab, laid over the shared
 * behaviour of SiegeEntranceFrame. Opening it fills the ranking's lists, draws the stored attempts
 * and picks a level tab; a slot click moves the selection, and the start button turns that
 * selection into a request. Server replies come back through the Resp methods, which update the
 * player's record, the screen, or both. Progress is read from the player's record on each use,
 * while m_selectedLevel, m_waiting and m_itemOffered carry a start from the click to its reply,
 * with a possible detour through the attempt item.
 */
#include "UI/Battle/HeroBattleFrame.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "App/AudioManager.h"
#include "App/Format.h"
#include "App/HeroImages.h"
#include "Data/Records/Hero.h"
#include "Data/StaticDB.h"
#include "Model/Player.h"
#include "Model/Player/Battle.h"
#include "Net/Messages/Instance.h"
#include "Net/NetCenter/Instance.h"
#include "UI/Battle/InterludeFrame.h"
#include "UIKit/AlertFrame.h"
#include "UIKit/ClickSound.h"
#include "UIKit/Controls.h"
#include "UIKit/FrameManager.h"
#include "UIKit/Isolated.h"
#include "UIKit/MsgInfoFrame.h"

namespace {

constexpr TextId kTitle{132030};
constexpr TextId kTabTexts[] = {TextId{60322}, TextId{60320}, TextId{1202}};
constexpr TextId kStart{34171};
constexpr TextId kTip{34262};
constexpr TextId kTab2Closed{34524};
constexpr TextId kRankTitle{132012};
constexpr TextId kNotOpen{34544};
constexpr TextId kVisit{1206};
constexpr TextId kAttemptsLabel{132016};

constexpr int kAttemptItem = 57;
constexpr int kSecondTabFrom = 13;    // the first level of the second tab
constexpr int kSecondTabAfter = 11;   // passed levels that open it
constexpr int kNearlyAllPassed = 16;  // beyond this the highest open level is the last one

constexpr const char* kLevels = "CanvsMain.CanvasPage_1";
constexpr const char* kRanking = "CanvsMain.CanvasPage_2";
constexpr const char* kEntrance = "CanvsMain.CanvasPage_1.ListBoxEntrance";
constexpr const char* kMenu = "CanvsMain.CanvasPage_2.CanvasMenu";

// Looked up again on each call, so a redraw sees whatever the last reply stored. The reference is
// const; RespHeroBattleStart fetches its own writable one.
const SiegeProgress& Trials() {
    return GetMainPlayer()->GetSieges();
}

int DailyMaximum() {
    return StaticDB::Instance()->GetHeroBattleCountMax();
}

}  // namespace

HeroBattleFrame* HeroBattleFrame::s_pThis = nullptr;

HeroBattleFrame* HeroBattleFrame::Instance() {
    return GlobalFrame(s_pThis);
}

// The menu path and rankName must match the layout. RespHeroBattleRank fills a label of the same
// name, "LabelPlayeName", in each ranking row, so the spelling has to change in all places
// together.
HeroBattleFrame::HeroBattleFrame()
    : SiegeEntranceFrame("HeroBattle.xml", {.tabs = 3,
                                            .attemptItem = kAttemptItem,
                                            .interludeAction = InterludeFrame::kHeroTrial,
                                            .visitFrom = E_ChoosePlayerEntrance::HeroTrial,
                                            .menu = kMenu,
                                            .rankName = "LabelPlayeName"}) {}

// ---- Set-up

void HeroBattleFrame::_initUI() {
    SiegeEntranceFrame::_initUI();
    // The tab number becomes the control's tag, which _btnClick casts straight to
    // E_HeroBattleFrameTab. The numbers 1 to 3 therefore have to agree with that enum as well as
    // with the order of kTabTexts.
    for (int tab = 1; tab <= 3; ++tab)
        OverShade(ui().OnClick(Format("CanvasTab_%d", tab), this, &HeroBattleFrame::_btnClick, tab));
    // The ranking opens only for a player who has a trial passed to compare.
    ui().SetVisible("CanvasTab_3", false);
    const Controls levels = ui().In(kLevels);
    OverShade(levels.OnClick("ButtonStart", this, &HeroBattleFrame::_clickEvt));
    levels.SetVisible("AddImage", false);
    OverShade(ui().Find(kEntrance));
    const Controls ranking = ui().In(kRanking);
    for (const char* list : {"ListBoxHero", "ListBoxBattleLevel", "InfoBkgCanvs.ListBoxRank"})
        OverShade(ranking.Find(list));
    _initAttemptBars(StaticDB::Instance()->GetHeroBattleCountRefreshTime(), kShownAttempts);
    // No attempts are drawn until _initData puts in the stored count.
    _showAttemptSwords(0);
    _maskInput(false);
}

void HeroBattleFrame::_setText() {
    FormBase::_setText();
    SetTitle(kTitle);
    for (int tab = 1; tab <= 3; ++tab) ui().SetTextId(Format("CanvasTab_%d.Label", tab), kTabTexts[tab - 1]);
    const Controls levels = ui().In(kLevels);
    levels.SetTextId("ButtonStart.Label", kStart);
    levels.SetTextId("LabelTip", kTip);
    levels.SetTextId("CountCanvs.LabelTitle", kAttemptsLabel);
    const Controls ranking = ui().In(kRanking);
    ranking.SetTextId("InfoBkgCanvs.LabelTitle", kRankTitle);
    ranking.SetTextId("CanvasMenu.CanvasLook.Label", kVisit);
}

// Shows what the player's record already holds, without waiting for the server; a later
// RespHeroBattleInfo redraws the same parts.
void HeroBattleFrame::_initData() {
    // A successful start closes the form without lifting the input mask itself, so it is lifted
    // here for the next opening.
    _maskInput(false);
    ui().SetVisible("CanvasTab_3", Trials().trialHighest > 0);
    // Gives m_rankHero and m_rankLevel their defaults, which _setFrameTab sends once the player
    // turns to the ranking.
    _initPage2();
    UpdateBattleCount(Trials().trialAttempts, GetMainPlayer()->GetCountdowns().heroTrialRefresh);
    // With no attempts in the record, the server is asked for the current count, as some may have
    // been refilled since.
    if (Trials().trialAttempts <= 0) RequestHeroBattleInfo();
    // With 12 passed the next level is 13, the first of the second tab, so that tab opens. With 11
    // passed the next is 12, still on the first.
    _setFrameTab(Trials().trialHighest > kSecondTabAfter ? E_HeroBattleFrameTab::Levels13
                                                         : E_HeroBattleFrameTab::Levels1);
}

// ---- Tabs

void HeroBattleFrame::_btnClick(D_Control* tab) {
    AudioManager::Instance()->PlayEffect(kSoundClick);
    _hideMenu();
    _setFrameTab(static_cast<E_HeroBattleFrameTab>(tab->getTag()));
}

// Refusing the second tab returns before m_tab is touched, so the tab on screen and its marking
// stay as they were.
void HeroBattleFrame::_setFrameTab(E_HeroBattleFrameTab tab) {
    if (tab == E_HeroBattleFrameTab::Levels13 && Trials().trialHighest <= kSecondTabAfter) return Toast(kTab2Closed);
    m_tab = tab;
    _markTab(static_cast<int>(tab));
    const bool levels = tab != E_HeroBattleFrameTab::Ranking;
    ui().SetVisible(kLevels, levels);
    ui().SetVisible(kRanking, !levels);
    if (!levels) {
        // The page appears at once, and its rows are filled when RespHeroBattleRank arrives.
        RequestHeroBattleRank(m_rankHero, m_rankLevel);
        return;
    }
    // A level is chosen here just while none is selected (negative); later tab changes keep the
    // player's pick. With 4 levels passed, the first tab selects level 5. If the next level lies
    // past the first tab's slots, it falls back to level 1.
    if (m_selectedLevel < 0) {
        const int next = Trials().trialHighest + 1;
        m_selectedLevel = tab == E_HeroBattleFrameTab::Levels1 ? (next > kRows * kSlotsARow ? 1 : next)
                                                               : std::min(next, kHighestOpenLevel);
    }
    _initListBoxBattle();
    _refreshListBoxBattle();
}

// ---- Level slots

void HeroBattleFrame::_initListBoxBattle() {
    const std::vector<int> all = StaticDB::Instance()->GetHeroBattleLevels();
    // This is a position in the level list, not a level number: the second tab starts at index 12,
    // the thirteenth entry. The two agree as long as the list runs from 1 without gaps.
    const size_t first = m_tab == E_HeroBattleFrameTab::Levels13 ? kSecondTabFrom - 1 : 0;
    ui().FillList(kEntrance, kRows, [&](Controls row, int rowIndex) {
        for (int k = 0; k < kSlotsARow; ++k) {
            const size_t at = first + static_cast<size_t>(rowIndex * kSlotsARow + k);
            const std::string path = Format("ListRow.CanvasItem_%d", k + 1);
            // A page with fewer levels than slots leaves the rest empty.
            row.SetVisible(path, at < all.size());
            if (at >= all.size()) continue;
            const Controls slot = row.In(path);
            // The level itself becomes the slot's tag, which _refreshListBoxBattle and _slotClick
            // read back.
            OverShade(slot.OnClick("", this, &HeroBattleFrame::_slotClick, all[at]));
            for (const char* state : kLevelCellStates)
                slot.SetText(Format("%s.LabelName", state), Format("L%d", all[at]));
            slot.SetTextId("CloseBattleCanvas.NotOpen", kNotOpen);
        }
    });
}

// Redraws the state of slots built by _initListBoxBattle without rebuilding them, so a click or a
// reply can call it cheaply.
void HeroBattleFrame::_refreshListBoxBattle() {
    auto* list = ui().FindOptional<D_ListBox>(kEntrance);
    if (!list) return;
    const int highestOpen = Trials().trialHighest + 1;
    for (int rowIndex = 0; rowIndex < list->Count(); ++rowIndex) {
        const Controls row(list->Data(rowIndex));
        for (int k = 1; k <= kSlotsARow; ++k) {
            const Controls slot = row.In(Format("ListRow.CanvasItem_%d", k));
            // Hidden slots were given no level when the list was filled, so their tag means
            // nothing here.
            if (!slot.Root() || !slot.Root()->isVisible()) continue;
            const int level = slot.Root()->getTag();
            const bool beyond = level > kHighestOpenLevel;
            // One level past the highest passed is open: with 5 passed, 6 is open and 7 is closed.
            // Level 1 is open whatever the record says, and nothing beyond kHighestOpenLevel
            // opens.
            const bool closed = beyond || (level > highestOpen && level != 1);
            const bool selected = !closed && level == m_selectedLevel;
            slot.SetVisible("CloseBattleCanvas.NotOpen", beyond);
            ShowLevelCellStates(slot, !selected, !closed && !selected, selected);
            // The selected slot takes no touch either, since picking it again would change
            // nothing.
            SetTouchable(slot, !closed && !selected);
        }
    }
}

void HeroBattleFrame::Refresh() {
    if (IsShow()) _refreshListBoxBattle();
}

void HeroBattleFrame::_slotClick(D_Control* slot) {
    AudioManager::Instance()->PlayEffect(kSoundClick);
    _hideMenu();
    m_selectedLevel = slot->getTag();
    _refreshListBoxBattle();
}

// ---- Starting

int HeroBattleFrame::_attemptsLeft() const {
    return Trials().trialAttempts;
}

int HeroBattleFrame::_dailyMaximum() const {
    return DailyMaximum();
}

void HeroBattleFrame::_clickEvt() {
    AudioManager::Instance()->PlayEffect(kSoundClick);
    _hideMenu();
    const int needed = StaticDB::Instance()->GetHeroBattleNeedPower(m_selectedLevel);
    // Too little battle power ends the click with an alert, before input is masked or a request is
    // sent.
    if (static_cast<int64_t>(GetMainPlayer()->GetBattlePower()) < needed) {
        AlertFrame::Instance()->Show(E_AlertType::BattlePowerTooLow, std::vector<int>{needed}, this, true, true);
        return;
    }
    // Input is masked before the attempt, so no second click gets in; if a request went out, the
    // mask stays until the reply.
    _maskInput(true);
    _startFight();
    // A start that sent nothing leaves the screen to the player.
    _maskInput(m_waiting);
}

// Sets m_waiting only when a request was sent, and _clickEvt relies on that to decide about the
// mask. The level is checked again here because this is also entered without a click on the start
// button.
void HeroBattleFrame::_startFight() {
    if (m_waiting) return;
    const int highestPassed = Trials().trialHighest;
    // With 16 passed the limit is 17; from 17 passed on it is kHighestOpenLevel, so the limit no
    // longer grows with the record.
    const int highestOpen = highestPassed > kNearlyAllPassed ? kHighestOpenLevel : highestPassed + 1;
    if (m_selectedLevel > highestOpen && m_selectedLevel != 1) return;
    // The attempt item is offered in place of a request, and m_itemOffered remembers that a start
    // was interrupted. If the item cannot be used, the request goes out and the status in the
    // reply decides.
    if (Trials().trialAttempts <= 0 && _canUseAttemptItem()) {
        _offerAttemptItem();
        m_itemOffered = true;
        return;
    }
    m_itemOffered = false;
    RequestStartHeroBattle(m_selectedLevel);
    m_waiting = true;
}

void HeroBattleFrame::ShowFrame(int value) {
    // The interlude calls `_startFight` again once an attempt is there.
    const bool offered = std::exchange(m_itemOffered, false);
    // The flag was cleared above whatever the value, so an offer counts for one showing at most. A
    // value of -1 drops the interrupted start; otherwise an offer passes 0 on and no offer passes
    // nothing.
    _showAgain(value, value != -1 && offered ? std::optional<int>(0) : std::nullopt);
}

void HeroBattleFrame::ClearUseItemQuitFightFlag() {
    m_itemOffered = false;
}

void HeroBattleFrame::RespHeroBattleStart(const MSG_RESP_HERO_INVADE_START& msg) {
    // Cleared for a refusal too, otherwise _startFight would ignore each later click.
    m_waiting = false;
    if (msg.status != MSG_RESP_HERO_INVADE_START::kStarted) {
        if (IsShow()) _maskInput(false);
        return;
    }
    Close(true);
    SiegeProgress& trials = GetMainPlayer()->GetSieges();
    // The level and hero kind from the reply are stored before the battle is created, so they are
    // in place by the time it is set up.
    trials.trialLevel = msg.level;
    trials.trialHeroKind = msg.heroKind;
    GetMainPlayer()->CreateDefensiveBattle(1);
}

// ---- Attempts

void HeroBattleFrame::RespHeroBattleInfo(const MSG_RESP_HERO_INVADE_INFO& msg) {
    // The record is updated even while the screen is hidden, and before any drawing, because
    // _refreshListBoxBattle reads it through Trials() and not from the message.
    GetMainPlayer()->SetHeroBattleInfo(static_cast<float>(msg.secondsToRefill), msg.attemptsLeft, msg.highestLevel);
    if (!IsShow()) return;
    ui().SetVisible("CanvasTab_3", msg.highestLevel > 0);
    _refreshListBoxBattle();
    UpdateBattleCount(msg.attemptsLeft, static_cast<float>(msg.secondsToRefill));
}

void HeroBattleFrame::Update() {
    if (!m_pFrame) return;
    UpdateBattleCount(Trials().trialAttempts, GetMainPlayer()->GetCountdowns().heroTrialRefresh);
}

// Shared by the opening, the periodic refresh and the server's reply, so swords, refill time and
// start button change together.
void HeroBattleFrame::UpdateBattleCount(int attempts, float refillSeconds) {
    if (!m_pFrame) return;
    _showAttemptSwords(attempts);
    _showRefill(attempts, StaticDB::Instance()->GetHeroBattleCountRefreshTime(), refillSeconds);
    // The button stays usable at zero attempts if an attempt item can be used, because _startFight
    // then offers that item.
    _showStartable(ui().In(kLevels).In("ButtonStart"), attempts > 0 || _canUseAttemptItem(), "BkgImg");
    _showAttemptOffer();
}

// ---- The ranking

void HeroBattleFrame::_initPage2() {
    const Controls ranking = ui().In(kRanking);
    m_heroOrdinals.clear();
    const std::vector<int> heroes(StaticDB::Instance()->GetHeroBattleInfoBegin(),
                                  StaticDB::Instance()->GetHeroBattleInfoEnd());
    // Numbers follow the order of the list, not the hero kind: the first gets 1, the second 2. The
    // size is taken before the insertion, and a repeated kind keeps its first number without
    // leaving a gap.
    for (const int kind : heroes) m_heroOrdinals.emplace(kind, static_cast<int>(m_heroOrdinals.size()) + 1);
    // A hero chosen earlier is kept; an empty list leaves the choice negative.
    if (m_rankHero < 0 && !heroes.empty()) m_rankHero = heroes.front();
    if (m_rankLevel < 0) m_rankLevel = 1;
    ranking.FillList("ListBoxHero", heroes, [&](Controls row, int kind) {
        const Controls cell = row.In("CanvasItem");
        cell.SetText("LabelHeroId", Format("No.%03d", m_heroOrdinals[kind]));
        if (const T_HeroInfo* hero = StaticDB::Instance()->GetHeroInfo(static_cast<uint16_t>(kind))) {
            cell.SetTextId("LabelHeroName", hero->NameID);
            cell.SetImage("ImgHero", hero->Icon_s);
            cell.SetImage("HeroBkg", GetHeroStageFrameResourse(hero->Quality));
        }
        OverShade(cell.OnClick("", this, &HeroBattleFrame::_heroClick, kind));
    });
    const std::vector<int> levels = StaticDB::Instance()->GetHeroBattleLevels();
    ranking.FillList("ListBoxBattleLevel", levels, [&](Controls row, int level) {
        const Controls cell = row.In("CanvasItem");
        cell.SetText("LabelBattleLevel", Format("L%d", level));
        OverShade(cell.OnClick("", this, &HeroBattleFrame::_levelClick, level));
    });
    _refreshPage2();
}

// Moves the selection marks by comparing each cell's tag, set in _initPage2, with the chosen hero
// and level; the rows themselves are not rebuilt.
void HeroBattleFrame::_refreshPage2() {
    const Controls ranking = ui().In(kRanking);
    if (auto* heroes = ranking.FindOptional<D_ListBox>("ListBoxHero")) {
        for (int at = 0; at < heroes->Count(); ++at) {
            const Controls cell = Controls(heroes->Data(at)).In("CanvasItem");
            cell.SetVisible("SelectFrame", cell.Root() && cell.Root()->getTag() == m_rankHero);
        }
    }
    if (auto* levels = ranking.FindOptional<D_ListBox>("ListBoxBattleLevel")) {
        for (int at = 0; at < levels->Count(); ++at) {
            const Controls cell = Controls(levels->Data(at)).In("CanvasItem");
            const bool chosen = cell.Root() && cell.Root()->getTag() == m_rankLevel;
            cell.SetVisible("BkImgSelect", chosen);
            cell.SetVisible("BkImg", !chosen);
        }
    }
}

void HeroBattleFrame::_heroClick(D_Control* cell) {
    AudioManager::Instance()->PlayEffect(kSoundClick);
    _hideMenu();
    m_rankHero = cell->getTag();
    _refreshPage2();
    // Hero and level are sent together, so changing one keeps the other as chosen.
    RequestHeroBattleRank(m_rankHero, m_rankLevel);
}

void HeroBattleFrame::_levelClick(D_Control* cell) {
    AudioManager::Instance()->PlayEffect(kSoundClick);
    _hideMenu();
    m_rankLevel = cell->getTag();
    _refreshPage2();
    RequestHeroBattleRank(m_rankHero, m_rankLevel);
}

void HeroBattleFrame::RespHeroBattleRank(const MSG_RESP_HERO_INVADE_RANK& msg) {
    if (msg.status != MSG_RESP_HERO_INVADE_RANK::kRankingFollows || !m_pFrame) return;
    // The remembered rows belong to the previous ranking, so they are dropped before the list is
    // filled anew and each new row is paired with its user id.
    _forgetRankRows();
    const Controls info = ui().In(kRanking).In("InfoBkgCanvs");
    const auto ordinal = m_heroOrdinals.find(msg.heroKind);
    // A hero kind that is not in the list shows as "No.000".
    info.SetText("LabelTop", Format("No.%03d", ordinal == m_heroOrdinals.end() ? 0 : ordinal->second));
    int position = 0;
    info.FillList("ListBoxRank", Received(msg, msg.entries, msg.count),
                  [&](Controls row, const HeroInvadeRankEntry& entry) {
                      const Controls cell = row.In("CanvasItem");
                      // Places are counted as the rows are filled, starting at 1, so the order of
                      // entries in the message is the ranking order.
                      cell.SetText("LabelPlayeName", Format("%d.%s", ++position, Isolated(entry.name.view())));
                      cell.SetText("LabelTime", ClearTimeText(entry.clearMilliseconds));
                      _rememberRankRow(OverShade(cell.OnClick("", this, &HeroBattleFrame::_itemClick)), entry.userId);
                  });
}
