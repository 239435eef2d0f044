/*
 * Runs the siege entrance: it picks a tab and a battle from the player's progress, shows what can
 * be started, and hands the choice to the server or to the sweep dialog. _initData loads the
 * levels and builds the lists, then _setFrameTab shows one of two pages and asks the server for
 * that page's ranking. The answer comes back through AppendRankItem, which sorts it by kind. The
 * furthest player's battle from the first ranking also decides which battles the fourth tab lets
 * the player choose. A start that was sent sets m_waiting, which blocks further starts and keeps
 * the input masked.
 */
#include "UI/Battle/DefensiveBattleFrame.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "App/AudioManager.h"
#include "App/Format.h"
#include "App/GameLogic.h"
#include "App/GameState.h"
#include "App/Settings.h"
#include "Data/Records/Dungeon.h"
#include "Data/StaticDB.h"
#include "Guide/StepManager.h"
#include "Model/Player.h"
#include "Model/Player/Battle.h"
#include "Net/Messages/Instance.h"
#include "Net/NetCenter/Instance.h"
#include "Scene/Scenes/SceneManager.h"
#include "Scene/Scenes/SelfScene.h"
#include "UI/Battle/InterludeFrame.h"
#include "UI/Battle/SweepSetting.h"
#include "UI/City/GameFrame.h"
#include "UIKit/AlertFrame.h"
#include "UIKit/ClickSound.h"
#include "UIKit/Controls.h"
#include "UIKit/D_ListBox.h"
#include "UIKit/FrameManager.h"
#include "UIKit/MsgInfoFrame.h"

namespace {

constexpr TextId kTitle{132000};
constexpr TextId kTabTexts[] = {TextId{132001}, TextId{132002}, TextId{132003}, TextId{132004}};
constexpr TextId kNotOpen{34544};
constexpr TextId kStart{132005};
constexpr TextId kSweep{132006};
constexpr TextId kProgress{132007};
constexpr TextId kTip{172900};  // what holds the city, before a siege starts
constexpr TextId kFurthest{132009};
constexpr TextId kTopPlayers{132010};
constexpr TextId kChooseWave{132011};
constexpr TextId kFastest{132012};
constexpr TextId kVisit{1206};
constexpr TextId kLoading{132013};
constexpr TextId kTab2Closed{132014};
constexpr TextId kTab3Closed{132015};
constexpr TextId kAttemptsLabel{132016};
constexpr TextId kNoDefenders{173913};

constexpr int kAttemptItem = 56;
constexpr int kCellsARow = 5;
constexpr int kEntranceRows = 2;
// Serves both as the progress that opens the second tab and, plus one, as the first battle chosen
// in it: 50 opens the tab, 51 is selected.
constexpr int kTab2FromProgress = 50;
constexpr int kTab3FromProgress = 100;
constexpr uint32_t kLowPowerAlert = 1000;  // the regional edition's threshold
constexpr int kResumeFight = 0;            // what the interlude goes on with once the item gave an attempt
constexpr int kResumeSweep = 1;

constexpr const char* kLevels = "CanvsMain.CanvasPage_1";
constexpr const char* kTimes = "CanvsMain.CanvasPage_2";
constexpr const char* kEntrance = "CanvsMain.CanvasPage_1.ListBoxEntrance";
constexpr const char* kBattleList = "CanvsMain.CanvasPage_2.ListBoxBattle";
constexpr const char* kRankList = "CanvsMain.CanvasPage_1.ListBoxRank";
constexpr const char* kTimeRank = "CanvsMain.CanvasPage_2.LeftFrame";
constexpr const char* kMenu = "CanvsMain.CanvasPage_1.CanvasMenu";

const SiegeProgress& Sieges() {
    return GetMainPlayer()->GetSieges();
}

// The floor of 1 matters to _levelCleared: a raw progress of 0 would satisfy its multiple-of-five
// test and count the first level as cleared.
int Progress() {
    return std::max<int>(Sieges().progress, 1);
}

int BattleCount() {
    return StaticDB::Instance()->GetDefensiveBattleNum();
}

int DailyMaximum() {
    return StaticDB::Instance()->GetDefensiveBattleCountMax();
}

float RefillSecondsLeft() {
    return GetMainPlayer()->GetCountdowns().defensiveBattleRefresh;
}

// "A-3": the level's name and the battle's place in it; empty without a record.
std::string ShortName(int battle) {
    const T_DefensiveBattleInfo* level =
        StaticDB::Instance()->GetDefensiveBattleInfoByBattleID(static_cast<uint16_t>(battle));
    // The place counts from 1 within the level: with a BeginID of 11, battle 13 becomes place 3.
    // Callers use the empty result as the sign that the tables lack the battle.
    return level ? Format("%s-%d", level->LevelName, battle - level->BeginID + 1) : std::string();
}

// Callers count cells from 0, the layout's names from 1.
std::string CellPath(int indexInRow) {
    return Format("ListRow.CanvasItem_%d", indexInRow + 1);
}

}  // namespace

DefensiveBattleFrame* DefensiveBattleFrame::s_pThis = nullptr;

DefensiveBattleFrame* DefensiveBattleFrame::Instance() {
    return GlobalFrame(s_pThis);
}

DefensiveBattleFrame::DefensiveBattleFrame()
    : SiegeEntranceFrame("DefensiveBattle.xml", {.tabs = 4,
                                                 .attemptItem = kAttemptItem,
                                                 .interludeAction = InterludeFrame::kDefensiveBattle,
                                                 .visitFrom = E_ChoosePlayerEntrance::DefensiveBattle,
                                                 .menu = kMenu,
                                                 .rankName = "LabelName"}) {}

// ---- Set-up

void DefensiveBattleFrame::_initUI() {
    SiegeEntranceFrame::_initUI();
    // The tab's number travels as the button's tag, and _btnClick casts it straight back to the
    // enum, so the two numberings have to agree.
    for (int tab = 1; tab <= 4; ++tab)
        OverShade(ui().OnClick(Format("CanvasTab_%d", tab), this, &DefensiveBattleFrame::_btnClick, tab));
    const Controls levels = ui().In(kLevels);
    // One handler serves all three buttons and tells the sweep from a fight by the control's name.
    for (const char* start : {"ButtonStart", "SmallStart", "CanvasClean"})
        OverShade(levels.OnClick(start, this, &DefensiveBattleFrame::_clickEvt));
    OverShade(ui().Find(kEntrance));
    OverShade(ui().Find(kRankList));
    OverShade(ui().Find(kBattleList));
    OverShade(ui().Find(std::string(kTimeRank) + ".ListBoxTimeRank"));
    _initAttemptBars(StaticDB::Instance()->GetDefensiveBattleCountRefreshTime(), DailyMaximum());
}

void DefensiveBattleFrame::_setText() {
    FormBase::_setText();
    SetTitle(kTitle);
    // The layout and the enum count tabs from 1, the text array from 0.
    for (int tab = 1; tab <= 4; ++tab) ui().SetTextId(Format("CanvasTab_%d.Label", tab), kTabTexts[tab - 1]);
    const Controls levels = ui().In(kLevels);
    levels.SetTextId("ButtonStart.Label", kStart);
    levels.SetTextId("SmallStart.Label", kStart);
    levels.SetTextId("CanvasClean.Label", kSweep);
    levels.SetTextId("LabelDone", kProgress);
    levels.SetTextId("LabelTip", kTip);
    levels.SetTextId("CanvsRank.LabelTitle", kFurthest);
    levels.SetTextId("CanvsRank.LabelTopN", kTopPlayers);
    levels.SetTextId("LabelLoading", kLoading);
    levels.SetTextId("CanvasMenu.CanvasLook.Label", kVisit);
    levels.SetTextId("CountCanvs.LabelTitle", kAttemptsLabel);
    const Controls times = ui().In(kTimes);
    times.SetTextId("LabelTip", kChooseWave);
    times.SetTextId("LeftFrame.LabelTitle", kFastest);
    times.SetTextId("LeftFrame.LabelTopN", kTopPlayers);
    times.SetTextId("LeftFrame.LabelLoading", kLoading);
}

void DefensiveBattleFrame::_initData() {
    // A start that was sent leaves the input masked, so opening the frame has to lift the mask
    // again.
    _maskInput(false);
    // The battle chosen under another account may lie beyond this player's progress. The reset
    // comes before UpdateBattleCount, which already draws the start buttons for the chosen battle.
    if (_isOtherUser()) m_selectedBattle = 1;
    // With no leader known, no battle of the fourth tab opens until the ranking has arrived.
    m_leaderBattle = 0;
    _forgetRankRows();
    _hideMenu();
    StaticDB::Instance()->GetBattleLevelVec(m_levels);
    // The rows must exist before _refreshListBoxTimeRankBattle below, which only repaints rows it
    // finds.
    _buildTimeRankBattleList();
    ui().In(kLevels).SetText("LabelDoneNum", ShortName(Progress()));
    ui().In(kTimes).SetVisible("LabelTip", false);
    UpdateBattleCount(Sieges().attempts, static_cast<int>(GetMainPlayer()->GetCountdowns().defensiveBattleRefresh));
    _refreshListBoxTimeRankBattle();
    const int progress = Progress();
    // These are the same thresholds that _setFrameTab checks, so the tab picked here is not
    // refused: progress 49 gives the first tab, 50 to 99 the second, 100 and more the third.
    _setFrameTab(progress >= kTab3FromProgress   ? E_DefensiveBattleFrameTab::Battles101
                 : progress >= kTab2FromProgress ? E_DefensiveBattleFrameTab::Battles51
                                                 : E_DefensiveBattleFrameTab::Battles1);
}

void DefensiveBattleFrame::Show() {
    if (GameFrame::m_pThis) GameFrame::m_pThis->UnExpandAll();
    FormBase::Show();
}

// ---- Tabs

void DefensiveBattleFrame::_btnClick(D_Control* tab) {
    PlayClick();
    _hideMenu();
    _setFrameTab(static_cast<E_DefensiveBattleFrameTab>(tab->getTag()));
}

void DefensiveBattleFrame::_setFrameTab(E_DefensiveBattleFrameTab tab) {
    // A refused tab returns before m_tab changes, so the page on view and its marked tab stay as
    // they were.
    if (tab == E_DefensiveBattleFrameTab::Battles51 && Progress() < kTab2FromProgress) return Toast(kTab2Closed);
    if (tab == E_DefensiveBattleFrameTab::Battles101 && Progress() < kTab3FromProgress) return Toast(kTab3Closed);
    m_tab = tab;
    _markTab(static_cast<int>(tab));
    const bool levels = tab != E_DefensiveBattleFrameTab::ClearTimes;
    ui().SetVisible(kLevels, levels);
    ui().SetVisible(kTimes, !levels);
    if (levels) {
        ui().In(kLevels).SetVisible("LabelLoading", true);
        // Takes back the empty-board text of an earlier answer, which would otherwise show beside
        // the loading line.
        _sayNoDefenders(false);
        RequestInstanceRank(MSG_RESP_INSTANCE_RANK::kBattleRank, 0);
        // The choice comes first because the level list paints the chosen cell differently and
        // makes it untouchable.
        _initSelectBattleId();
        _refreshListBoxEntrance();
    } else {
        ui().In(kTimeRank).SetVisible("LabelLoading", true);
        RequestInstanceRank(MSG_RESP_INSTANCE_RANK::kClearTimes, m_rankBattle);
    }
}

// ---- The chosen level

void DefensiveBattleFrame::_initSelectBattleId() {
    // Rounds down to the last fully passed level, so the candidate is the first wave of the level
    // after it: progress 12 gives base 10 and battle 11, progress 15 gives battle 16.
    const int base = Progress() / kWavesALevel * kWavesALevel;
    int candidate = base + 1;
    // The first tab ends at battle 50. A player at progress 63 would get 61, which is not on this
    // tab, so the choice falls back to battle 1.
    if (m_tab == E_DefensiveBattleFrameTab::Battles1 && candidate > kTab2FromProgress) candidate = 1;
    // The second tab holds 51 to 100: at progress 120 the base of 120 lies past it and 51 is
    // chosen. The third tab needs no such rule, since it opens only from progress 100, where the
    // candidate is at least 101.
    if (m_tab == E_DefensiveBattleFrameTab::Battles51 && (base < kTab2FromProgress || base >= kTab3FromProgress))
        candidate = kTab2FromProgress + 1;
    _setSelectBattleId(candidate);
}

void DefensiveBattleFrame::_setSelectBattleId(int battle) {
    const int count = BattleCount();
    // From the last battle on, the choice moves to the first wave of the last level: with 150
    // battles, 150 or 151 becomes 146. An empty table gives 1.
    if (battle >= count) battle = (count - 1) / kWavesALevel * kWavesALevel + 1;
    // The clamp comes after the step above, so 146 still ends up at the highest open battle, 121.
    m_selectedBattle = std::clamp(battle, 1, kHighestOpenBattle);
    _refreshCanvasStart();
}

bool DefensiveBattleFrame::HasCurrentBattle() const {
    return StaticDB::Instance()->GetDefensiveBattleInfoByBattleID(static_cast<uint16_t>(m_selectedBattle)) != nullptr;
}

void DefensiveBattleFrame::_refreshListBoxEntrance() {
    // Tabs count from 1 and m_levels from 0: the second tab starts at index 10, and its two rows
    // of five reach index 19.
    const int firstLevel = (static_cast<int>(m_tab) - 1) * kLevelsATab;
    const int progress = Progress();
    ui().FillList(kEntrance, kEntranceRows, [&](Controls row, int rowIndex) {
        for (int k = 0; k < kCellsARow; ++k) {
            const int index = firstLevel + rowIndex * kCellsARow + k;
            const std::string path = CellPath(k);
            // A tab may reach past the end of m_levels; those cells get no record and are hidden
            // rather than left with the content of the template.
            const T_DefensiveBattleInfo* level =
                index < std::ssize(m_levels) ? StaticDB::Instance()->GetDefensiveBattleInfoByLevel(m_levels[index])
                                             : nullptr;
            row.SetVisible(path, level != nullptr);
            if (!level) continue;
            const Controls cell = row.In(path);
            // The tag is the level's first battle, so a tap on a level always selects its first
            // wave.
            OverShade(cell.OnClick("", this, &DefensiveBattleFrame::_clickEntanceListEvt, level->BeginID));
            for (const char* state : kLevelCellStates) cell.SetText(Format("%s.LabelName", state), level->LevelName);
            const int first = level->BeginID;
            cell.SetVisible("CloseBattleCanvas.NotOpen", first > kHighestOpenBattle);
            cell.SetTextId("CloseBattleCanvas.NotOpen", kNotOpen);
            // A level opens once the battle just before its first one is passed: the level
            // starting at 11 is closed at progress 9 and open at 10.
            const bool open = first <= kHighestOpenBattle && first <= progress + 1;
            if (first == m_selectedBattle)
                ShowLevelCellStates(cell, false, false, true);
            else
                ShowLevelCellStates(cell, true, open, false);
            // The chosen cell takes no taps, as choosing it again would change nothing.
            SetTouchable(cell, open && first != m_selectedBattle);
        }
    });
}

void DefensiveBattleFrame::_clickEntanceListEvt(D_Control* cell) {
    AudioManager::Instance()->PlayEffect(kSoundClick);
    _hideMenu();
    _setSelectBattleId(cell->getTag());
    // The whole tab is filled again because two cells change: the old choice becomes touchable and
    // the new one stops being so.
    _refreshListBoxEntrance();
}

bool DefensiveBattleFrame::_levelCleared(int battle) const {
    const int progress = Progress();
    // Compares level indices that count from 0. At progress 14 the right side is 2, so battle 11
    // (index 2) is not cleared; at 15 the remainder is 0, the right side becomes 3, and battles 11
    // to 15 count as cleared.
    return (battle - 1) / kWavesALevel < (progress - 1) / kWavesALevel + (progress % kWavesALevel == 0 ? 1 : 0);
}

int DefensiveBattleFrame::_attemptsLeft() const {
    return Sieges().attempts;
}

int DefensiveBattleFrame::_dailyMaximum() const {
    return DailyMaximum();
}

void DefensiveBattleFrame::_refreshCanvasStart() {
    const Controls levels = ui().In(kLevels);
    // A cleared level offers the sweep with a small start button beside it; any other level has
    // the large start button alone.
    const bool cleared = _levelCleared(m_selectedBattle);
    levels.SetVisible("CanvasClean", cleared);
    levels.SetVisible("SmallStart", cleared);
    levels.SetVisible("ButtonStart", !cleared);
    // An item that gives an attempt is enough to light the buttons, because a tap then leads to
    // the offer of that item.
    const bool usable = Sieges().attempts > 0 || _canUseAttemptItem();
    for (const char* button : {"ButtonStart", "SmallStart", "CanvasClean"})
        _showStartable(levels.In(button), usable, "ImgBkg");
}

// ---- Attempts

void DefensiveBattleFrame::UpdateBattleCount(int attempts, int refreshSeconds) {
    // The city's tip is brought up to date even while this frame is hidden; everything after the
    // next line needs the frame on show.
    if (SelfScene* city = SceneManager::GetInstance()->GetSelfScene()) city->UpdateDefensiveBattleTip();
    if (!IsShow()) return;
    _showAttemptSwords(attempts);
    _showRefill(attempts, StaticDB::Instance()->GetDefensiveBattleCountRefreshTime(), RefillSecondsLeft());
    _refreshCanvasStart();
    UpdateAddTimeBtn();
    (void)refreshSeconds;  // the player model counts it down; the display reads it there
}

void DefensiveBattleFrame::Update() {
    if (!IsShow()) return;
    _showRefill(Sieges().attempts, StaticDB::Instance()->GetDefensiveBattleCountRefreshTime(), RefillSecondsLeft());
    // Attempts can come back while the frame is open, so the buttons are judged anew along with
    // the clock.
    _refreshCanvasStart();
}

void DefensiveBattleFrame::UpdateAddTimeBtn() {
    if (IsShow()) _showAttemptOffer();
}

// ---- Starting and sweeping

void DefensiveBattleFrame::_clickEvt(D_Control* button) {
    AudioManager::Instance()->PlayEffect(kSoundClick);
    _hideMenu();
    // The mask goes up before the start is tried, so that no second tap gets in while the outcome
    // is still open.
    _maskInput(true);
    if (button->GetName() == "CanvasClean")
        _startClean();
    else
        _startFight();
    // A start that sent nothing leaves the screen to the player.
    _maskInput(m_waiting);
}

bool DefensiveBattleFrame::_canStart() const {
    if (m_waiting || GameLogic::Instance()->GetState() != E_Game_State::Home) return false;
    // The player may go one battle past the progress: at progress 10 battle 11 can be started, 12
    // cannot. The table's size and the highest open battle limit this further.
    return m_selectedBattle <= Progress() + 1 && m_selectedBattle <= BattleCount() &&
           m_selectedBattle <= kHighestOpenBattle;
}

void DefensiveBattleFrame::_startFight() {
    if (!_canStart()) return;
    // Nothing is sent here. The flag remembers that a fight was wanted, and ShowFrame takes it up
    // when the player returns from the offer.
    if (Sieges().attempts <= 0 && _canUseAttemptItem()) {
        _offerAttemptItem();
        m_startAfterItem = true;
        return;
    }
    // Applies to one edition only, and strictly below the limit: a battle power of 999 brings the
    // alert instead of a start, 1000 goes through.
    if (IsHalvexVersion() && GetMainPlayer()->GetBattlePower() < kLowPowerAlert) {
        AlertFrame::Instance()->Show(E_AlertType::OwnerCountNotice, std::vector<int>{static_cast<int>(kLowPowerAlert)},
                                     this);
        return;
    }
    // The model learns the battle before the request leaves, so it is already set when the answer
    // is handled.
    GetMainPlayer()->GetSieges().currentBattle = static_cast<uint16_t>(m_selectedBattle);
    RequestInstanceStart(static_cast<uint16_t>(m_selectedBattle), 0);
    m_waiting = true;
}

void DefensiveBattleFrame::_startClean() {
    if (!_canStart()) return;
    // The same detour as for a fight, but with its own flag, so that the return goes on with the
    // sweep.
    if (Sieges().attempts <= 0 && _canUseAttemptItem()) {
        _offerAttemptItem();
        m_sweepAfterItem = true;
        return;
    }
    SweepSetting::Instance()->Show(E_SweepType::Instance, this, m_selectedBattle);
}

void DefensiveBattleFrame::ShowFrame(int value) {
    std::optional<int> resume;
    // A value of -1 drops both wishes. Otherwise exchange clears the flag while reading it, so one
    // return resumes once, and a later one shows the frame plainly.
    if (value == -1)
        m_startAfterItem = m_sweepAfterItem = false;
    else if (std::exchange(m_sweepAfterItem, false))
        resume = kResumeSweep;
    else if (std::exchange(m_startAfterItem, false))
        resume = kResumeFight;
    _showAgain(value, resume);
}

void DefensiveBattleFrame::SetResume(bool resume) {
    // Sets only the sweep's flag; a fight is remembered by _startFight alone.
    m_sweepAfterItem = resume;
}

// ---- Ranks

void DefensiveBattleFrame::AppendRankItem(const MSG_RESP_INSTANCE_RANK& msg) {
    // The answer comes at its own time and may find no layout to fill.
    if (!m_pFrame) return;
    if (msg.kind == MSG_RESP_INSTANCE_RANK::kBattleRank)
        _showBattleRank(msg);
    else if (msg.kind == MSG_RESP_INSTANCE_RANK::kClearTimes)
        _showClearTimes(msg);
}

void DefensiveBattleFrame::_showBattleRank(const MSG_RESP_INSTANCE_RANK& msg) {
    const Controls levels = ui().In(kLevels);
    levels.SetVisible("LabelLoading", false);
    _sayNoDefenders(true);
    // The remembered rows belong to the old list, which is about to be filled anew.
    _forgetRankRows();
    std::vector<InstanceRankEntry> shown;
    for (const InstanceRankEntry& entry : Received(msg, msg.entries, msg.count)) {
        // The list stops at a battle that the tables do not know.
        if (ShortName(static_cast<int>(entry.value)).empty()) break;
        shown.push_back(entry);
    }
    int position = 0;
    ui().FillList(kRankList, shown, [&](Controls row, const InstanceRankEntry& entry) {
        ++position;
        const Controls item = row.In("CanvasRankItem");
        item.SetText("LabelRankNum", Format("%d.", position));
        item.SetText("LabelName", entry.name.str());
        // Needs no null test: the loop above kept only entries whose battle the same lookup found
        // through ShortName.
        const T_DefensiveBattleInfo* level =
            StaticDB::Instance()->GetDefensiveBattleInfoByBattleID(static_cast<uint16_t>(entry.value));
        item.SetText("LabelRecordNum",
                     Format("%s%d", level->LevelName, static_cast<int>(entry.value) - level->BeginID + 1));
        // Ties the row to its player, so that a tap can find whom the row stands for.
        _rememberRankRow(OverShade(item.OnClick("", this, &DefensiveBattleFrame::_itemClick)), entry.userId);
    });
    // The first entry is taken as the furthest player. Its battle opens the cells of the fourth
    // tab, which are repainted at once; an empty board leaves m_leaderBattle as it was.
    if (!shown.empty()) {
        m_leaderBattle = static_cast<int>(shown.front().value);
        _refreshListBoxTimeRankBattle();
    }
    // A guide's card about the levels keeps off the board's first row, or its line, which only now are in.
    StepManager::Instance()->checkModuleStep();
}

// An empty board says so once the server has answered; while it loads, the loading line speaks alone.
void DefensiveBattleFrame::_sayNoDefenders(bool answered) {
    if (auto* board = ui().FindOptional<D_ListBox>(kRankList))
        board->SetEmptyText(answered ? GetTextInfo(kNoDefenders) : std::string());
}

void DefensiveBattleFrame::_buildTimeRankBattleList() {
    const int count = BattleCount();
    // Rounds up, so that a last row that is not full still appears: 121 battles take 25 rows.
    const int rows = (count + kCellsARow - 1) / kCellsARow;
    ui().FillList(kBattleList, rows, [&](Controls row, int rowIndex) {
        for (int k = 0; k < kCellsARow; ++k) {
            const int battle = rowIndex * kCellsARow + k + 1;
            const std::string path = CellPath(k);
            const std::string name = ShortName(battle);
            // Hides the cells left over in the last row, and those of battles without a record.
            row.SetVisible(path, battle <= count && !name.empty());
            if (battle > count || name.empty()) continue;
            const Controls cell = row.In(path);
            OverShade(cell.OnClick("", this, &DefensiveBattleFrame::_clickTimeRankBattleListEvt, battle));
            for (const char* state : kLevelCellStates) cell.SetText(Format("%s.LabelName", state), name);
            cell.SetVisible("CloseBattleCanvas.NotOpen", false);
            // Cells start out locked and untouchable; _refreshListBoxTimeRankBattle opens them.
            ShowLevelCellStates(cell, true, false, false);
            SetTouchable(cell, false);
        }
    });
}

void DefensiveBattleFrame::_refreshListBoxTimeRankBattle() {
    auto* list = ui().FindOptional<D_ListBox>(kBattleList);
    if (!list) return;
    for (int rowIndex = 0; rowIndex < list->Count(); ++rowIndex) {
        const Controls row(list->Data(rowIndex));
        for (int k = 0; k < kCellsARow; ++k) {
            // Must count as _buildTimeRankBattleList does, since the battle is worked out from the
            // cell's place: row index 2 and cell index 3 give battle 14.
            const int battle = rowIndex * kCellsARow + k + 1;
            const Controls cell = row.In(CellPath(k));
            // A hidden cell stands for no battle.
            if (!cell.Root() || !cell.Root()->isVisible()) continue;
            const bool chosen = battle == m_rankBattle;
            // Clear times can be asked for up to the leader's battle: with a leader at 37, battle
            // 37 can be tapped and 38 cannot.
            const bool open = !chosen && battle <= m_leaderBattle;
            ShowLevelCellStates(cell, !chosen, open, chosen);
            SetTouchable(cell, open);
        }
    }
}

void DefensiveBattleFrame::_clickTimeRankBattleListEvt(D_Control* cell) {
    AudioManager::Instance()->PlayEffect(kSoundClick);
    // A tap on the battle already chosen sends no second request.
    if (cell->getTag() == m_rankBattle) return;
    m_rankBattle = cell->getTag();
    ui().In(kTimeRank).SetVisible("LabelLoading", true);
    RequestInstanceRank(MSG_RESP_INSTANCE_RANK::kClearTimes, m_rankBattle);
    _refreshListBoxTimeRankBattle();
}

void DefensiveBattleFrame::_showClearTimes(const MSG_RESP_INSTANCE_RANK& msg) {
    const Controls frame = ui().In(kTimeRank);
    frame.SetVisible("LabelLoading", false);
    const std::string name = ShortName(msg.battleId);
    frame.SetText("RecordNum", name);
    // A battle unknown to the tables leaves an empty heading and fills no rows.
    if (name.empty()) return;
    int position = 0;
    // Ranks are counted from 1 in the order in which the entries arrived; nothing is sorted here.
    frame.FillList("ListBoxTimeRank", Received(msg, msg.entries, msg.count),
                   [&](Controls row, const InstanceRankEntry& entry) {
                       const Controls item = row.In("CanvasRankItem");
                       item.SetText("LabelRankNum", Format("%d", ++position));
                       item.SetText("LabelName", entry.name.str());
                       item.SetText("LabelTime", ClearTimeText(entry.value));
                   });
}
