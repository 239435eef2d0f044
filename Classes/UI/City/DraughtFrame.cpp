/*
 * Lets the player pick soldiers from the barracks and donate them towards a reward task. GoShow
 * sets the task, the accepted kinds and an empty pick for each kind. Taps then change the counts
 * in m_picks, set m_changed and call Refresh, which redraws both lists, the progress bar and the
 * donate button. m_made holds the points already counted and m_pending those of the present picks;
 * refreshDrughList works out m_pending, so it has to run before showProgressBar. Donating sends
 * the picks and moves their points from pending to made.
 */
#include "UI/City/DraughtFrame.h"

#include <charconv>

#include "App/Format.h"
#include "App/Globals.h"
#include "Data/Records/Building.h"
#include "Data/Records/Soldier.h"
#include "Data/Records/Task.h"
#include "Data/StaticDB.h"
#include "Model/Objects/Building.h"
#include "Model/Player.h"
#include "Model/Player/Soldiers.h"
#include "Net/NetCenter/Task.h"
#include "UI/City/BarracksFrame.h"
#include "UI/City/SoldierPages.h"
#include "UI/Shop/RewardTaskFrame.h"
#include "UIKit/ClickSound.h"
#include "UIKit/Controls.h"
#include "UIKit/D_ListBox.h"
#include "UIKit/FrameManager.h"
#include "UIKit/MsgInfoFrame.h"

namespace {

constexpr TextId kToBarracks{1803};
constexpr TextId kTitle{40011};
constexpr TextId kDonate{40069};
constexpr TextId kNoMoreHeld{40076};
constexpr TextId kNothingPicked{40077};
constexpr TextId kEnough{40079};
constexpr TextId kTaskPoints{40083};

constexpr uint16_t kBarracksId = 3;
// Without the board's word on the task.
constexpr int kMadeByDefault = 50;
constexpr int kNeededByDefault = 1000;

constexpr const char* kHeld = "CanvasMain.CanvasSoldier";
constexpr const char* kSelect = "CanvasMain.CanvasSelect";
constexpr const char* kProgress = "CanvasMain.CanvasSelect.SkillCanvs";

Player& Me() {
    return *GetMainPlayer();
}

// Worth of one soldier at its present level, or 0 when there is no level record.
int DonateValue(int soldierId) {
    const T_SoldierLvlInfo* level = soldier_page::LevelNow(soldierId);
    return level ? level->donate_Value : 0;
}

// Entries that are not positive numbers are left out.
std::vector<int> AcceptedKinds(const std::string& list) {
    std::vector<int> kinds;
    for (const auto part : std::views::split(list, ',')) {
        const std::string_view text(part.begin(), part.end());
        int kind = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), kind);
        // The whole entry must be digits: "3,x,7a,0,12" gives 3 and 12. "x" does not parse, "7a"
        // stops before its end, and 0 is not positive. A space before a number also rules it out,
        // as from_chars does not skip it.
        if (error == std::errc() && end == text.data() + text.size() && kind > 0) kinds.push_back(kind);
    }
    return kinds;
}

std::vector<const Building*> AllBarracks() {
    std::vector<const Building*> found;
    for (const auto& [id, building] : Me().GetBuildingList()) {
        if (building->GetBaseID() == kBarracksId) found.push_back(building);
    }
    return found;
}

}  // namespace

int _getOneSoldierNum(int soldierId) {
    int held = 0;
    for (const Building* barracks : AllBarracks()) {
        const auto* kinds = Me().GetCompleteSoldier(barracks->GetID());
        // The empty iterator only gives the expression a type when there is no soldier map; the
        // next line tests kinds first and so never compares it.
        const auto found = kinds ? kinds->find(soldierId) : decltype(kinds->end()){};
        if (kinds && found != kinds->end()) held += found->second.count;
    }
    return held;
}

int _getBarrackLeftSpace(int buildingId) {
    const Building* barracks = Me().GetBuilding(buildingId);
    if (!barracks || !barracks->GetLvlInfo()) return 0;
    // Room for 60 with 35 from _getSoldierNum and 10 housed leaves 15. Nothing holds the result at
    // zero, so callers must expect a negative one.
    return static_cast<int>(barracks->GetLvlInfo()->Soldiers_Total_Number - Me()._getSoldierNum(buildingId) -
                            Me().GetHousedSoldierSpace(buildingId));
}

DraughtFrame* DraughtFrame::Instance() {
    static DraughtFrame* frame = nullptr;
    return GlobalFrame(frame);
}

DraughtFrame::DraughtFrame() : FormBase("Draught.xml", {.centered = true, .mutex = true}) {}

void DraughtFrame::GoShow(int taskId) {
    const T_RewardTaskInfo* task = StaticDB::Instance()->GetRewardTaskInfo(static_cast<uint16_t>(taskId));
    const std::vector<int> kinds = task ? AcceptedKinds(task->soilderId) : std::vector<int>{};
    // Returns before any member changes, so an unknown task or one without usable kinds leaves an
    // open form as it was.
    if (kinds.empty()) return;
    m_taskId = taskId;
    m_kinds = kinds;
    ExtBattleTask entry;
    if (RewardTaskFrame::Instance()->GetNormalRewardTask(taskId, entry)) {
        m_needed = RewardTaskFrame::GetNeedNum(task->Condition_Rate);
        m_made = entry.progress;
    } else {
        m_needed = kNeededByDefault;
        m_made = kMadeByDefault;
    }
    m_pending = 0;
    m_picks.clear();
    // Each accepted kind gets an entry at 0, which lets _pick and _unpickClickEvt turn away a kind
    // that has none.
    for (const int kind : m_kinds) m_picks[kind] = DonateSoldier{0, static_cast<uint16_t>(kind), 0};
    // Refresh does nothing unless this is set. It is also called after Show, because it returns
    // early while the form is not up.
    m_changed = true;
    IsShow() ? _initData() : Show();
    Refresh(true);
}

void DraughtFrame::Refresh(bool rebuild) {
    // The flag is tested last, so it is cleared only when the form is really redrawn. A change
    // made while the form is hidden stays marked for a later call.
    if (!GetFrame() || !IsShow() || !std::exchange(m_changed, false)) return;
    refreshMatterList(rebuild);
    refreshDrughList(rebuild);
    if (rebuild) refreshDrughList(false);
    showProgressBar();
    refreshDonateCa();
}

void DraughtFrame::Close(bool animate) {
    FormBase::Close(animate);
    // Closing this form leads back to the task board.
    RewardTaskFrame::Instance()->Show();
}

// ---- Set-up

void DraughtFrame::_initUI() {
    FormBase::_initUI();
    ui().SetEnabled("FrameBkgCanvs", false);
    ui().In(kProgress).SetImage("ImgCanvs.SkillImg", "icon/task/quest-zb.png");
    OverShade(ui().In(kHeld).OnClick("BarrackCanvs", this, &DraughtFrame::_barracksClickEvt));
    OverShade(ui().In(kSelect).OnClick("DonateCanvs", this, &DraughtFrame::_donateClickEvt));
}

void DraughtFrame::_setText() {
    FormBase::_setText();
    SetTitle(kTitle);
    ui().In(kHeld).SetTextId("BarrackCanvs.Label", kToBarracks);
    ui().In(kSelect).SetTextId("DonateCanvs.Label", kDonate);
    ui().In(kProgress).SetTextId("SkillName", kTaskPoints);
}

void DraughtFrame::_initData() {
    // Only requests the tasks; the lists and the bar are filled by Refresh.
    RequestGoSendGetTask(StaticDB::Instance()->GetRewardTaskSettings().Version);
}

// ---- Lists

void DraughtFrame::refreshMatterList(bool rebuild) {
    if (rebuild) {
        std::vector<const T_SoldierInfo*> kinds;
        for (const int kind : m_kinds) {
            if (const T_SoldierInfo* soldier = soldier_page::Info(kind)) kinds.push_back(soldier);
        }
        ui().In(kHeld).FillList("ListBoxSoldier", kinds, [this](Controls row, const T_SoldierInfo* soldier) {
            const Controls cell = row.In("ItemCanvas");
            // The tag ties the row to its soldier: the tap handlers read it, and so does the
            // lighter pass below.
            cell.Root()->setTag(soldier->Id);
            OverShade(row.OnClick("ItemCanvas", this, &DraughtFrame::_pickClickEvt));
            OverShade(row.On(D_UI_EvtType::KeptPressed, "ItemCanvas", this, &DraughtFrame::_pickPressedEvt));
            cell.SetImage("ImgSoldier", soldier->Icon_s);
            cell.SetText("LabelNum", Format("X%d", std::max(0, _getOneSoldierNum(soldier->Id))));
            const T_SoldierLvlInfo* level =
                StaticDB::Instance()->GetSoldierLvlInfo(soldier->Id, Me().GetSoldierLevel(soldier->Id));
            cell.SetText("LabelAdd", level ? Format("+%d", level->donate_Value) : "0");
        });
        return;
    }
    const D_ListBox* list = ui().In(kHeld).Find<D_ListBox>("ListBoxSoldier");
    for (int index = 0; list && index < list->Count(); ++index) {
        const Controls cell = Controls(static_cast<D_Control*>(list->Data(index))).In("ItemCanvas");
        const int kind = cell.Root() ? cell.Root()->getTag() : 0;
        const int held = _getOneSoldierNum(kind);
        const int picked = m_picks.contains(kind) ? m_picks.at(kind).count : 0;
        // Picked soldiers are still in the barracks, so they are taken off for display: 8 held and
        // 3 picked shows X5. If fewer are held than picked, the held number is shown instead of a
        // negative one.
        cell.SetText("LabelNum", Format("X%d", held < picked ? held : held - picked));
    }
}

void DraughtFrame::refreshDrughList(bool rebuild) {
    // Summed anew on each call, so repeated calls do not add the same picks twice.
    m_pending = 0;
    const Controls select = ui().In(kSelect);
    if (rebuild) {
        // One row per accepted kind is made up front, and later passes only fill, show or hide
        // them.
        select.FillList("ListBoxSoldier", static_cast<int>(m_kinds.size()), [this](Controls row, int) {
            OverShade(row.OnClick("ItemCanvas", this, &DraughtFrame::_unpickClickEvt));
            OverShade(row.OnClick("ItemCanvas.ImgCancel", this, &DraughtFrame::_unpickClickEvt));
        });
    }
    std::vector<const DonateSoldier*> picked;
    for (const auto& [kind, pick] : m_picks) {
        if (pick.count > 0) picked.push_back(&pick);
    }
    const D_ListBox* list = select.Find<D_ListBox>("ListBoxSoldier");
    for (int index = 0; list && index < list->Count(); ++index) {
        const Controls cell = Controls(static_cast<D_Control*>(list->Data(index))).In("ItemCanvas");
        // Picks fill the rows from the top: with four kinds and two picked, rows 0 and 1 are used
        // and the others are hidden with tag 0. No pick has that id, since accepted kinds are
        // positive.
        const bool used = index < std::ssize(picked);
        const int kind = used ? picked[index]->soldierId : 0;
        cell.SetTag("", kind);
        cell.SetVisible("", used);
        cell.SetEnabled("", used);
        cell.SetTag("ImgCancel", kind);
        cell.SetEnabled("ImgCancel", used);
        if (!used) continue;
        const T_SoldierInfo* soldier = soldier_page::Info(kind);
        cell.SetImage("ImgSoldier", soldier ? soldier->Icon_s : std::string());
        cell.SetText("LabelNum", Format("X%d", picked[index]->count));
        // Three soldiers worth 20 and two worth 5 come to 70 points.
        m_pending += picked[index]->count * DonateValue(kind);
    }
}

void DraughtFrame::showProgressBar() {
    const Controls progress = ui().In(kProgress);
    progress.SetText("ExpAddNumLabel", Format("+%d", m_pending));
    progress.SetProgress("ProAll", m_made, m_needed);
    // ProAll stands at the points made and ProNow reaches on by the pending ones: with 50 made, 70
    // pending and 1000 needed they stand at 50 and 120, and the label starts with 120.
    progress.SetProgress("ProNow", m_made + m_pending, m_needed);
    progress.SetText("ExpNumLabel", Format("%d/%d", Grouped{m_made + m_pending}, Grouped{m_needed}));
}

void DraughtFrame::refreshDonateCa() {
    // Sets the button's look only; _donateClickEvt checks the picks again itself.
    const bool any = std::ranges::any_of(m_picks, [](const auto& entry) { return entry.second.count > 0; });
    ui().In(kSelect).SetGray("DonateCanvs.BkgImg", !any);
}

// ---- Taps

void DraughtFrame::_pickClickEvt(D_Control* cell) {
    PlayClick();
    _pick(cell->getTag());
}

void DraughtFrame::_pickPressedEvt(D_Control* cell) {
    // Picks like a tap, but without the click sound.
    _pick(cell->getTag());
}

void DraughtFrame::_pick(int soldierId) {
    // Checked before the pick is added, so the last soldier may go past the goal: at 990 of 1000
    // one worth 20 is accepted, and the next is refused.
    if (m_made + m_pending >= m_needed) return Toast(kEnough);
    const auto pick = m_picks.find(soldierId);
    if (pick == m_picks.end()) return;
    // The number held is counted afresh over all barracks, since picking does not remove soldiers
    // from them.
    if (pick->second.count >= _getOneSoldierNum(soldierId)) return Toast(kNoMoreHeld);
    ++pick->second.count;
    m_changed = true;
    Refresh(false);
}

void DraughtFrame::_unpickClickEvt(D_Control* cell) {
    PlayClick();
    const auto pick = m_picks.find(cell->getTag());
    // Also covers a kind whose count is already 0, so the count cannot fall below zero.
    if (pick == m_picks.end() || pick->second.count == 0) return;
    --pick->second.count;
    m_changed = true;
    Refresh(false);
}

void DraughtFrame::_donateClickEvt() {
    PlayClick();
    std::vector<DonateSoldier> sent;
    for (const auto& [kind, pick] : m_picks) {
        // Copies the pick, so clearing the counts further down does not touch what is sent.
        if (pick.count > 0) sent.push_back(pick);
    }
    if (sent.empty()) return Toast(kNothingPicked);
    RequestDonatesoldiertask(static_cast<uint16_t>(m_taskId), sent);
    for (auto& [kind, pick] : m_picks) pick.count = 0;
    // The points count as made at once, without waiting for an answer. This must precede
    // refreshDrughList, which sums the now cleared picks and leaves m_pending at 0.
    m_made += m_pending;
    m_pending = 0;
    refreshDrughList(false);
    showProgressBar();
    refreshDonateCa();
}

void DraughtFrame::_barracksClickEvt() {
    PlayClick();
    const std::vector<const Building*> all = AllBarracks();
    if (all.empty()) return;
    const Building* roomiest = nullptr;
    int most = 0;
    for (const Building* barracks : all) {
        const int left = _getBarrackLeftSpace(barracks->GetID());
        // Barracks with negative room are passed over, and a tie goes to the later one: with 5, 12
        // and 12 left, the third is chosen.
        if (left >= 0 && (!roomiest || left >= most)) {
            roomiest = barracks;
            most = left;
        }
    }
    // If no barracks qualifies, the first one is opened; the earlier check ensures there is one.
    BarracksFrame::Instance()->Show((roomiest ? roomiest : all.front())->GetID());
}

void DraughtFrame::_closeClickEvt(D_Control* sender) {
    FormBase::_closeClickEvt(sender);
}
