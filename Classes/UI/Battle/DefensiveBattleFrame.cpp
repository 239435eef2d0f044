#include "UI/Battle/DefensiveBattleFrame.h"

#include <algorithm>
#include <string>

#include "App/AudioManager.h"
#include "App/Format.h"
#include "App/GameLogic.h"
#include "App/GameState.h"
#include "App/Settings.h"
#include "App/TimeUtil.h"
#include "Data/Records/Dungeon.h"
#include "Data/StaticDB.h"
#include "Engine/Actions.h"
#include "Model/CItemMgr.h"
#include "Model/ChoosePlayer.h"
#include "Model/FunctionHelp.h"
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
#include "UIKit/FrameManager.h"
#include "UIKit/MsgInfoFrame.h"

namespace {

constexpr TextId kTitle{132000};
constexpr TextId kTabTexts[] = {TextId{132001}, TextId{132002}, TextId{132003}, TextId{132004}};
constexpr TextId kNotOpen{34544};
constexpr TextId kStart{132005};
constexpr TextId kSweep{132006};
constexpr TextId kProgress{132007};
constexpr TextId kTip{132008};
constexpr TextId kFurthest{132009};
constexpr TextId kTopPlayers{132010};
constexpr TextId kChooseWave{132011};
constexpr TextId kFastest{132012};
constexpr TextId kVisit{1206};
constexpr TextId kLoading{132013};
constexpr TextId kTab2Closed{132014};
constexpr TextId kTab3Closed{132015};
constexpr TextId kAttemptsLabel{132016};

constexpr int kAttemptItem = 56;
constexpr int kShownAttempts = 6;
constexpr int kCellsARow = 5;
constexpr int kEntranceRows = 2;
constexpr int kTab2FromProgress = 50;
constexpr int kTab3FromProgress = 100;
constexpr int kChosenTabStyle = 71;
constexpr int kOtherTabStyle = 72;
constexpr uint32_t kLowPowerAlert = 1000;  // the regional edition's threshold
constexpr int kMaskPriority = -7;
constexpr float kMenuPop = 0.1f;
constexpr float kMenuSwell = 1.06f;
constexpr engine::Color3 kLabelColour{254, 247, 229};
constexpr engine::Color3 kRefusedColour{255, 0, 0};

constexpr const char* kMaskBg = "MaskBg";
constexpr const char* kLevels = "CanvsMain.CanvasPage_1";
constexpr const char* kTimes = "CanvsMain.CanvasPage_2";
constexpr const char* kEntrance = "CanvsMain.CanvasPage_1.ListBoxEntrance";
constexpr const char* kBattleList = "CanvsMain.CanvasPage_2.ListBoxBattle";
constexpr const char* kRankList = "CanvsMain.CanvasPage_1.ListBoxRank";
constexpr const char* kTimeRank = "CanvsMain.CanvasPage_2.LeftFrame";
constexpr const char* kCount = "CanvsMain.CanvasPage_1.CountCanvs";
constexpr const char* kMenu = "CanvsMain.CanvasPage_1.CanvasMenu";
constexpr const char* kStates[] = {"CloseBattleCanvas", "OpenBattleCanvas", "SelectBattleCanvas"};
enum CellState { kClosed = 0, kOpen = 1, kSelected = 2 };

const SiegeProgress& Sieges() {
    return GetMainPlayer()->GetSieges();
}

int Progress() {
    return std::max<int>(Sieges().progress, 1);
}

int BattleCount() {
    return StaticDB::Instance()->GetDefensiveBattleNum();
}

int DailyMaximum() {
    return StaticDB::Instance()->GetDefensiveBattleCountMax();
}

// "A-3": the level's name and the battle's place in it; empty without a record.
std::string ShortName(int battle) {
    const T_DefensiveBattleInfo* level = StaticDB::Instance()->GetDefensiveBattleInfoByBattleID(static_cast<uint16_t>(battle));
    return level ? Format("%s-%d", level->LevelName, battle - level->BeginID + 1) : std::string();
}

void SetTouchable(const Controls& at, std::string_view path, bool touchable) {
    if (D_Control* control = at.FindOptional(path)) control->SetTouchEnable(touchable);
}

// Shows only these states of a level or battle cell.
void ShowStates(const Controls& cell, bool closed, bool open, bool selected) {
    cell.SetVisible(kStates[kClosed], closed);
    cell.SetVisible(kStates[kOpen], open);
    cell.SetVisible(kStates[kSelected], selected);
}

std::string CellPath(int indexInRow) {
    return Format("ListRow.CanvasItem_%d", indexInRow + 1);
}

}  // namespace

DefensiveBattleFrame* DefensiveBattleFrame::s_pThis = nullptr;

DefensiveBattleFrame* DefensiveBattleFrame::Instance() {
    return GlobalFrame(s_pThis);
}

DefensiveBattleFrame::DefensiveBattleFrame() : FormBase("DefensiveBattle.xml", {.centered = true, .mutex = true}) {}

// ---- Set-up

void DefensiveBattleFrame::_initUI() {
    FormBase::_initUI();
    for (int tab = 1; tab <= 4; ++tab)
        OverShade(ui().OnClick(Format("CanvasTab_%d", tab), this, &DefensiveBattleFrame::_btnClick, tab));
    const Controls levels = ui().In(kLevels);
    for (const char* start : {"ButtonStart", "SmallStart", "CanvasClean"})
        OverShade(levels.OnClick(start, this, &DefensiveBattleFrame::_clickEvt));
    OverShade(levels.OnClick("AddImage", this, &DefensiveBattleFrame::_addCountUp));
    OverShade(levels.OnClick("CanvasMenu.CanvasLook", this, &DefensiveBattleFrame::_menuBtnClick));
    OverShade(ui().Find(kEntrance));
    OverShade(ui().Find(kRankList));
    OverShade(ui().Find(kBattleList));
    OverShade(ui().Find(std::string(kTimeRank) + ".ListBoxTimeRank"));
    const Controls count = ui().In(kCount);
    const int refill = StaticDB::Instance()->GetDefensiveBattleCountRefreshTime();
    for (int bar = 1; bar <= kShownAttempts; ++bar) {
        count.SetVisible(Format("CountProgress%d", bar), bar <= DailyMaximum());
        count.SetProgress(Format("CountProgress%d", bar), 0, std::max(refill, 1));
    }
    // Above everything of the form, so that no second start gets through while one is under way.
    if (D_Control* mask = ui().Find(kMaskBg)) {
        mask->SetTouchEnable(true);
        mask->SetEvtPriority(kMaskPriority);
    }
}

void DefensiveBattleFrame::_setText() {
    FormBase::_setText();
    SetTitle(kTitle);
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
    ui().SetVisible(kMaskBg, false);
    if (_isOtherUser()) m_selectedBattle = 1;
    m_leaderBattle = 0;
    m_rankUsers.clear();
    _hideMenu();
    StaticDB::Instance()->GetBattleLevelVec(m_levels);
    _buildTimeRankBattleList();
    ui().In(kLevels).SetText("LabelDoneNum", ShortName(Progress()));
    ui().In(kTimes).SetVisible("LabelTip", false);
    UpdateBattleCount(Sieges().attempts, static_cast<int>(GetMainPlayer()->GetCountdowns().defensiveBattleRefresh));
    _refreshListBoxTimeRankBattle();
    const int progress = Progress();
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
    if (tab == E_DefensiveBattleFrameTab::Battles51 && Progress() < kTab2FromProgress) return Toast(kTab2Closed);
    if (tab == E_DefensiveBattleFrameTab::Battles101 && Progress() < kTab3FromProgress) return Toast(kTab3Closed);
    m_tab = tab;
    for (int each = 1; each <= 4; ++each) {
        const bool chosen = each == static_cast<int>(tab);
        const Controls button = ui().In(Format("CanvasTab_%d", each));
        button.SetVisible("ImgSelected", chosen);
        button.SetVisible("Img", !chosen);
        button.SetStyle("Label", chosen ? kChosenTabStyle : kOtherTabStyle);
    }
    const bool levels = tab != E_DefensiveBattleFrameTab::ClearTimes;
    ui().SetVisible(kLevels, levels);
    ui().SetVisible(kTimes, !levels);
    if (levels) {
        ui().In(kLevels).SetVisible("LabelLoading", true);
        RequestInstanceRank(MSG_RESP_INSTANCE_RANK::kBattleRank, 0);
        _initSelectBattleId();
        _refreshListBoxEntrance();
    } else {
        ui().In(kTimeRank).SetVisible("LabelLoading", true);
        RequestInstanceRank(MSG_RESP_INSTANCE_RANK::kClearTimes, m_rankBattle);
    }
}

// ---- The chosen level

void DefensiveBattleFrame::_initSelectBattleId() {
    const int base = Progress() / kWavesALevel * kWavesALevel;
    int candidate = base + 1;
    if (m_tab == E_DefensiveBattleFrameTab::Battles1 && candidate > kTab2FromProgress) candidate = 1;
    if (m_tab == E_DefensiveBattleFrameTab::Battles51 && (base < kTab2FromProgress || base >= kTab3FromProgress))
        candidate = kTab2FromProgress + 1;
    _setSelectBattleId(candidate);
}

void DefensiveBattleFrame::_setSelectBattleId(int battle) {
    const int count = BattleCount();
    if (battle >= count) battle = (count - 1) / kWavesALevel * kWavesALevel + 1;
    m_selectedBattle = std::clamp(battle, 1, kHighestOpenBattle);
    _refreshCanvasStart();
}

bool DefensiveBattleFrame::HasCurrentBattle() const {
    return StaticDB::Instance()->GetDefensiveBattleInfoByBattleID(static_cast<uint16_t>(m_selectedBattle)) != nullptr;
}

void DefensiveBattleFrame::_refreshListBoxEntrance() {
    const int firstLevel = (static_cast<int>(m_tab) - 1) * kLevelsATab;
    const int progress = Progress();
    ui().FillList(kEntrance, kEntranceRows, [&](Controls row, int rowIndex) {
        for (int k = 0; k < kCellsARow; ++k) {
            const int index = firstLevel + rowIndex * kCellsARow + k;
            const std::string path = CellPath(k);
            const T_DefensiveBattleInfo* level =
                index < std::ssize(m_levels) ? StaticDB::Instance()->GetDefensiveBattleInfoByLevel(m_levels[index]) : nullptr;
            row.SetVisible(path, level != nullptr);
            if (!level) continue;
            const Controls cell = row.In(path);
            OverShade(cell.OnClick("", this, &DefensiveBattleFrame::_clickEntanceListEvt, level->BeginID));
            for (const char* state : kStates) cell.SetText(Format("%s.LabelName", state), level->LevelName);
            const int first = level->BeginID;
            cell.SetVisible("CloseBattleCanvas.NotOpen", first > kHighestOpenBattle);
            cell.SetTextId("CloseBattleCanvas.NotOpen", kNotOpen);
            const bool open = first <= kHighestOpenBattle && first <= progress + 1;
            if (first == m_selectedBattle) ShowStates(cell, false, false, true);
            else ShowStates(cell, true, open, false);
            SetTouchable(cell, "", open && first != m_selectedBattle);
        }
    });
}

void DefensiveBattleFrame::_clickEntanceListEvt(D_Control* cell) {
    AudioManager::Instance()->PlayEffect(kSoundClick);
    _hideMenu();
    _setSelectBattleId(cell->getTag());
    _refreshListBoxEntrance();
}

bool DefensiveBattleFrame::_levelCleared(int battle) const {
    const int progress = Progress();
    return (battle - 1) / kWavesALevel < (progress - 1) / kWavesALevel + (progress % kWavesALevel == 0 ? 1 : 0);
}

bool DefensiveBattleFrame::_canUseAttemptItem() const {
    return CItemMgr::Instance()->CanUseItem(kAttemptItem) != 0;
}

void DefensiveBattleFrame::_refreshCanvasStart() {
    const Controls levels = ui().In(kLevels);
    const bool cleared = _levelCleared(m_selectedBattle);
    levels.SetVisible("CanvasClean", cleared);
    levels.SetVisible("SmallStart", cleared);
    levels.SetVisible("ButtonStart", !cleared);
    const bool usable = Sieges().attempts > 0 || _canUseAttemptItem();
    for (const char* button : {"ButtonStart", "SmallStart", "CanvasClean"}) {
        const Controls shown = levels.In(button);
        SetTouchable(shown, "", usable);
        shown.SetColor("Label", usable ? kLabelColour : kRefusedColour);
        shown.SetGray("ImgBkg", !usable);
    }
}

// ---- Attempts

void DefensiveBattleFrame::UpdateBattleCount(int attempts, int refreshSeconds) {
    if (SelfScene* city = SceneManager::GetInstance()->GetSelfScene()) city->UpdateDefensiveBattleTip();
    if (!IsShow()) return;
    const Controls count = ui().In(kCount);
    for (int image = 1; image <= kShownAttempts; ++image) count.SetVisible(Format("LightSwordImg%d", image), image <= attempts);
    _refillDisplay(attempts);
    _refreshCanvasStart();
    UpdateAddTimeBtn();
    (void)refreshSeconds;  // the player model counts it down; the display reads it there
}

void DefensiveBattleFrame::_refillDisplay(int attempts) {
    const Controls count = ui().In(kCount);
    const int refill = std::max(StaticDB::Instance()->GetDefensiveBattleCountRefreshTime(), 1);
    const float left = GetMainPlayer()->GetCountdowns().defensiveBattleRefresh;
    const bool refilling = attempts < std::min(kShownAttempts, DailyMaximum());
    for (int bar = 1; bar <= kShownAttempts; ++bar) {
        const int value = bar <= attempts ? refill : (refilling && bar == attempts + 1 ? refill - static_cast<int>(left) : 0);
        count.SetProgress(Format("CountProgress%d", bar), std::clamp(value, 0, refill), refill);
    }
    const bool clock = attempts < DailyMaximum();
    count.SetVisible("LabelTimeNum", clock);
    if (clock) count.SetText("LabelTimeNum", FormateTime(static_cast<int64_t>(left), E_FormateTimeType::Second));
}

void DefensiveBattleFrame::Update() {
    if (!IsShow()) return;
    _refillDisplay(Sieges().attempts);
    _refreshCanvasStart();
}

void DefensiveBattleFrame::UpdateAddTimeBtn() {
    if (!IsShow()) return;
    const bool offered = Sieges().attempts < DailyMaximum() && _canUseAttemptItem();
    ui().In(kLevels).SetVisible("AddImage", offered);
    if (!offered) CItemMgr::Instance()->CloseUseItemAlertFrame(kAttemptItem);
}

void DefensiveBattleFrame::_addCountUp() {
    PlayClick();
    if (Sieges().attempts >= DailyMaximum()) return;
    FunctionHelp::WantToDo(FHELP_TYPE::AlertUseItem, kAttemptItem, this);
}

// ---- Starting and sweeping

void DefensiveBattleFrame::_clickEvt(D_Control* button) {
    AudioManager::Instance()->PlayEffect(kSoundClick);
    _hideMenu();
    ui().SetVisible(kMaskBg, true);
    if (button->GetName() == "CanvasClean") _startClean();
    else _startFight();
    // A start that sent nothing leaves the screen to the player.
    if (!m_waiting) ui().SetVisible(kMaskBg, false);
}

bool DefensiveBattleFrame::_canStart() const {
    if (m_waiting || GameLogic::Instance()->GetState() != E_Game_State::Home) return false;
    return m_selectedBattle <= Progress() + 1 && m_selectedBattle <= BattleCount() && m_selectedBattle <= kHighestOpenBattle;
}

void DefensiveBattleFrame::_startFight() {
    if (!_canStart()) return;
    if (Sieges().attempts <= 0 && _canUseAttemptItem()) {
        FunctionHelp::WantToDo(FHELP_TYPE::AlertUseItem, kAttemptItem, this);
        m_startAfterItem = true;
        return;
    }
    if (IsHalvexVersion() && GetMainPlayer()->GetBattlePower() < kLowPowerAlert) {
        AlertFrame::Instance()->Show(E_AlertType::OwnerCountNotice, std::vector<int>{static_cast<int>(kLowPowerAlert)}, this);
        return;
    }
    GetMainPlayer()->GetSieges().currentBattle = static_cast<uint16_t>(m_selectedBattle);
    RequestInstanceStart(static_cast<uint16_t>(m_selectedBattle), 0);
    m_waiting = true;
}

void DefensiveBattleFrame::_startClean() {
    if (!_canStart()) return;
    if (Sieges().attempts <= 0 && _canUseAttemptItem()) {
        FunctionHelp::WantToDo(FHELP_TYPE::AlertUseItem, kAttemptItem, this);
        m_sweepAfterItem = true;
        return;
    }
    SweepSetting::Instance()->Show(E_SweepType::Instance, this, m_selectedBattle);
}

void DefensiveBattleFrame::ShowFrame(int value) {
    ui().SetVisible(kMaskBg, false);
    const auto resumeWith = [&](int parameter) {
        Close(true);
        InterludeFrame::Instance()->PlayStart(InterludeFrame::kDefensiveBattle, {.frame = this, .parameter = parameter}, 0);
    };
    if (value == -1) {
        m_startAfterItem = false;
        m_sweepAfterItem = false;
    } else if (m_sweepAfterItem) {
        m_sweepAfterItem = false;
        return resumeWith(1);
    } else if (m_startAfterItem) {
        m_startAfterItem = false;
        return resumeWith(0);
    }
    if (GameFrame::m_pThis) GameFrame::m_pThis->Show();
    FormBase::ShowFrame(value);
}

void DefensiveBattleFrame::SetWaiting(bool waiting) {
    m_waiting = waiting;
    if (!waiting && m_pFrame) ui().SetVisible(kMaskBg, false);
}

bool DefensiveBattleFrame::IsWaiting() const {
    return m_waiting;
}

void DefensiveBattleFrame::SetResume(bool resume) {
    m_sweepAfterItem = resume;
}

// ---- Ranks

void DefensiveBattleFrame::AppendRankItem(const MSG_RESP_INSTANCE_RANK& msg) {
    if (!m_pFrame) return;
    if (msg.kind == MSG_RESP_INSTANCE_RANK::kBattleRank) _showBattleRank(msg);
    else if (msg.kind == MSG_RESP_INSTANCE_RANK::kClearTimes) _showClearTimes(msg);
}

void DefensiveBattleFrame::_showBattleRank(const MSG_RESP_INSTANCE_RANK& msg) {
    const Controls levels = ui().In(kLevels);
    levels.SetVisible("LabelLoading", false);
    m_rankUsers.clear();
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
        const T_DefensiveBattleInfo* level =
            StaticDB::Instance()->GetDefensiveBattleInfoByBattleID(static_cast<uint16_t>(entry.value));
        item.SetText("LabelRecordNum", Format("%s%d", level->LevelName,
                                              static_cast<int>(entry.value) - level->BeginID + 1));
        if (D_Control* clickable = OverShade(item.OnClick("", this, &DefensiveBattleFrame::_itemClick)))
            m_rankUsers[clickable] = entry.userId;
    });
    if (!shown.empty()) {
        m_leaderBattle = static_cast<int>(shown.front().value);
        _refreshListBoxTimeRankBattle();
    }
}

void DefensiveBattleFrame::_buildTimeRankBattleList() {
    const int count = BattleCount();
    const int rows = (count + kCellsARow - 1) / kCellsARow;
    ui().FillList(kBattleList, rows, [&](Controls row, int rowIndex) {
        for (int k = 0; k < kCellsARow; ++k) {
            const int battle = rowIndex * kCellsARow + k + 1;
            const std::string path = CellPath(k);
            const std::string name = ShortName(battle);
            row.SetVisible(path, battle <= count && !name.empty());
            if (battle > count || name.empty()) continue;
            const Controls cell = row.In(path);
            OverShade(cell.OnClick("", this, &DefensiveBattleFrame::_clickTimeRankBattleListEvt, battle));
            for (const char* state : kStates) cell.SetText(Format("%s.LabelName", state), name);
            cell.SetVisible("CloseBattleCanvas.NotOpen", false);
            ShowStates(cell, true, false, false);
            SetTouchable(cell, "", false);
        }
    });
}

void DefensiveBattleFrame::_refreshListBoxTimeRankBattle() {
    auto* list = ui().FindOptional<D_ListBox>(kBattleList);
    if (!list) return;
    for (int rowIndex = 0; rowIndex < list->Count(); ++rowIndex) {
        const Controls row(list->Data(rowIndex));
        for (int k = 0; k < kCellsARow; ++k) {
            const int battle = rowIndex * kCellsARow + k + 1;
            const Controls cell = row.In(CellPath(k));
            if (!cell.Root() || !cell.Root()->isVisible()) continue;
            const bool chosen = battle == m_rankBattle;
            const bool open = !chosen && battle <= m_leaderBattle;
            ShowStates(cell, !chosen, open, chosen);
            SetTouchable(cell, "", open);
        }
    }
}

void DefensiveBattleFrame::_clickTimeRankBattleListEvt(D_Control* cell) {
    AudioManager::Instance()->PlayEffect(kSoundClick);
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
    if (name.empty()) return;
    int position = 0;
    frame.FillList("ListBoxTimeRank", Received(msg, msg.entries, msg.count),
                   [&](Controls row, const InstanceRankEntry& entry) {
                       const Controls item = row.In("CanvasRankItem");
                       item.SetText("LabelRankNum", Format("%d", ++position));
                       item.SetText("LabelName", entry.name.str());
                       const uint32_t ms = entry.value;
                       item.SetText("LabelTime", Format("%02d:%02d.%03d", static_cast<int>(ms / 60000),
                                                        static_cast<int>(ms / 1000 % 60), static_cast<int>(ms % 1000)));
                   });
}

// ---- The visit menu

void DefensiveBattleFrame::_hideMenu() {
    if (D_Control* menu = ui().FindOptional(kMenu)) {
        menu->stopAllActions();
        menu->setVisible(false);
    }
}

void DefensiveBattleFrame::_itemClick(D_Control* row) {
    _hideMenu();
    if (auto* list = D_ListBox::Around(row); list && !list->IsClicked()) return;
    const auto found = m_rankUsers.find(row);
    if (found == m_rankUsers.end() || found->second <= 0 || found->second == GetMainPlayer()->GetUserId()) return;
    m_menuUser = found->second;
    D_Control* menu = ui().FindOptional(kMenu);
    D_Control* name = Controls(row).FindOptional("LabelName");
    if (!menu || !name) return;
    const engine::Point at = menu->getParent()->convertToNodeSpace(name->convertToWorldSpace({0, 0}));
    const engine::Size nameSize = name->getContentSize();
    const engine::Size menuSize = menu->getContentSize();
    menu->setPosition(at.x + nameSize.width / 2 - menuSize.width / 2,
                      at.y + 0.2f * (menuSize.height - nameSize.height));
    menu->setScale(1.0f);
    menu->setVisible(true);
    menu->runAction(engine::actions::sequence(
        {engine::actions::scaleTo(kMenuPop, kMenuSwell), engine::actions::scaleTo(kMenuPop, 1.0f)}));
}

void DefensiveBattleFrame::_menuBtnClick() {
    _hideMenu();
    if (m_menuUser <= 0 || m_menuUser == GetMainPlayer()->GetUserId()) return;
    Close(true);
    GetMainPlayer()->VisitPlayer(m_menuUser, E_ChoosePlayerEntrance::DefensiveBattle);
    GetChoosePlayer()->SetGuildIdentity({}, 0);
}
