/*
 * Runs the form of one barracks: the kinds of soldier that can be ordered, the queue in training,
 * and a second page with the figures of one kind. Show sets the building id that all lookups use,
 * and _initData then fills the form through Refresh and lands on the main page. Taps and holds on
 * a kind pass _checkCreateSoldier before _order hands the payment to PayAlertFrame; the queue is
 * redrawn from the player's model by _refreshQueue, and Update moves its clock on between
 * refreshes. Two press flags tie touches to redraws: m_pressed keeps the click that ends a hold
 * from ordering again, and m_queuePressed keeps queue cards still under a finger. _refreshQueue
 * has to run before _showMainPage, which reads the title and the queue list it leaves behind.
 */
#include "UI/City/BarracksFrame.h"

#include <algorithm>
#include <cmath>

#include "App/Format.h"
#include "App/Globals.h"
#include "App/TimeUtil.h"
#include "Data/Records/Building.h"
#include "Data/Records/Soldier.h"
#include "Data/StaticDB.h"
#include "Engine/Touch.h"
#include "Guide/StepManager.h"
#include "Model/Objects/Building.h"
#include "Model/Player.h"
#include "Model/Player/Soldiers.h"
#include "Net/NetCenter/Task.h"
#include "UI/City/GameFrame.h"
#include "UI/City/SoldierPages.h"
#include "UI/Shop/PayAlertFrame.h"
#include "UIKit/AlertFrame.h"
#include "UIKit/ClickSound.h"
#include "UIKit/Controls.h"
#include "UIKit/D_Label.h"
#include "UIKit/D_ListBox.h"
#include "UIKit/FrameManager.h"
#include "UIKit/LabelUtils.h"
#include "UIKit/MsgInfoFrame.h"

namespace {

namespace page = soldier_page;

constexpr TextId kHousing{1106};
constexpr TextId kTotal{1102};
constexpr TextId kFinishNow{1105};
// A format text: it receives the queued space, then the capacity, so its wording has to keep two
// integer places in that order. kLevels is used the same way, with the level and the level after
// it.
constexpr TextId kBarracksTitle{60018};
constexpr TextId kQueueFull{60019};
constexpr TextId kNoRoomToFinish{60020};
constexpr TextId kTapOrHold{60017};
constexpr TextId kTapFills{173603};
constexpr TextId kNothingInTraining{60030};
constexpr TextId kLevels{60015};
constexpr TextId kRatiosTitle{60209};
constexpr TextId kWaiting{170400};
constexpr TextId kWaitingForRoom{170401};
constexpr TextId kFinishNeedsRoom{170402};

// Compared with a building's base id, which all barracks share; m_buildingId is the id of one
// single barracks.
constexpr uint16_t kBarracksId = 3;
constexpr uint8_t kTrainingSubType = 11;
constexpr int kSoldierInfoTask = 178;

// These paths start at the form's root, except kFinishWhy, which is looked up inside kTotalCanvas.
constexpr const char* kTop = "CanvasMain.CanvasTop";
constexpr const char* kTotalCanvas = "CanvasMain.CanvasTop.CanvasTotal";
constexpr const char* kKinds = "CanvasMain.CanvasSoldier.ListBoxSoldier";
constexpr const char* kQueue = "CanvasMain.CanvasTop.CanvasPro.ListBoxPro";
constexpr const char* kFinishWhy = "LabelSpeedWhy";

Player& Me() {
    return *GetMainPlayer();
}

// Decides whether a refused order also offers the way to training: one building of that sub-type
// is enough, and buildings without build info are passed over.
bool HasTrainingYard() {
    for (const auto& [id, building] : Me().GetBuildingList()) {
        if (building->GetBuildInfo() && building->GetBuildInfo()->SubType == kTrainingSubType) return true;
    }
    return false;
}

bool IsGuideRunning() {
    return StepManager::Instance()->IsStepRunning();
}

// A soldier whose time is up joins the barracks when the server next counts: until then its clock says a second, as a
// clock that says nothing looks stuck.
std::string TimeText(double seconds) {
    return FormateTime(std::max<int64_t>(static_cast<int64_t>(seconds), 1), E_FormateTimeType::Second);
}

// The time spent on the soldier in training: never below 0 nor above one soldier's time, also when the model lags.
double SpentOnFirst(const BuildSoldier& entry) {
    const double spent = static_cast<double>(entry.count) * entry.secondsEach - entry.secondsLeft;
    return spent < 0 || spent > entry.secondsEach ? entry.secondsEach : spent;
}

// The first soldier of the queue trains only while the barracks has room to house it; until then its clock stands.
bool FirstWaits(int buildingId, const BuildSoldier& first) {
    return !Me().CheckSoldierSpace(buildingId, first.soldierId);
}

// The caller passes the time spent, so that the bar and this text come from the same figure: 20
// seconds each with 7 spent reads as 13 seconds.
std::string FirstCellClock(int buildingId, const BuildSoldier& first, double spent) {
    return FirstWaits(buildingId, first) ? GetTextInfo(kWaiting) : TimeText(first.secondsEach - spent);
}

// A button inside a cell that takes taps of its own comes first.
D_Control* OverCell(D_Control* button) {
    if (button) button->SetEvtPriority(TouchPriority::kButton - 1);
    return button;
}

// The canvas inside a list row that carries the kind's id as its tag and takes the touches; null
// when the row has none, which callers check.
D_Control* CellOf(Controls row) {
    return row.Find("ItemCanvas");
}

}  // namespace

BarracksFrame* g_pBarracksFrame = nullptr;

BarracksFrame* BarracksFrame::Instance() {
    return GlobalFrame(g_pBarracksFrame);
}

BarracksFrame::BarracksFrame() : FormBase("barracks.xml", {.centered = true, .mutex = true}) {}

// The id is stored first because everything drawn afterwards looks its barracks up by it. A form
// already on screen is refilled in place for the new building instead of being opened again.
void BarracksFrame::Show(int buildingId) {
    m_buildingId = buildingId;
    IsShow() ? _initData() : Show();
}

// The housing space at the building's present level, or 0 when the building or its level record
// cannot be found.
int BarracksFrame::_capacity() const {
    const Building* barracks = Me().GetBuilding(m_buildingId);
    return barracks && barracks->GetLvlInfo() ? barracks->GetLvlInfo()->Soldiers_Total_Number : 0;
}

// Back leaves the figures page for the main page first; it reaches the base class only when the
// main page is already showing.
bool BarracksFrame::onBackMenuClick() {
    if (ui().Find("CanvasInfo") && ui().Find("CanvasInfo")->isVisible()) {
        _showMainPage();
        return true;
    }
    return FormBase::onBackMenuClick();
}

// ---- Set-up

void BarracksFrame::_initUI() {
    FormBase::_initUI();
    OverCell(ui().OnClick("BackImg", this, &BarracksFrame::_btnClick));
    OverShade(ui().OnClick("NextCanvs", this, &BarracksFrame::_nextClickEvt));
    OverShade(ui().In(kTotalCanvas).OnClick("CanvasSpeed", this, &BarracksFrame::_speedClickEvt));
    if (D_Control* info = OverShade(ui().OnClick("CanvasInfo", this, &BarracksFrame::_btnClick)))
        info->SetZoomEnable(false);
    page::BindPictures(ui(), this, &BarracksFrame::_typeClickEvt, &BarracksFrame::_btnClick, OverCell);
    // The switch between the attribute halves stays hidden until ShowSoldier has filled them.
    ui().In(page::kLeft).In("AtrCanvs").SetVisible("AtrNextImg", false);
    _hidePopUp();
}

void BarracksFrame::_setText() {
    FormBase::_setText();
    ui().In(kTotalCanvas).SetTextId("LabelSpeed", kFinishNow);
    ui().In(kTotalCanvas).SetTextId("LabelTotal", kTotal);
    ui().In(kTotalCanvas).SetTextId(kFinishWhy, kFinishNeedsRoom);
    ui().In(kTop).SetTextId("LabelTip", kTapOrHold);
    ui().In(kTop).SetTextId("LabelIdle", kNothingInTraining);
    ui().In(kTop).SetTextId("LabelSpaceTag", kHousing);
    ui().In(page::kRatios).SetTextId("NameLabel", kRatiosTitle);
}

// Also runs while the form is open, when Show or _nextClickEvt changes the building, so it must
// set both pages and not rely on a fresh form.
void BarracksFrame::_initData() {
    const D_ListBox* kinds = ui().Find<D_ListBox>(kKinds);
    // The cards of the kinds are built only when the list is empty; otherwise they are refilled
    // where they stand, which keeps their order.
    Refresh(!kinds || kinds->Count() == 0);
    if (D_ListBox* list = ui().Find<D_ListBox>(kKinds)) list->SetScrollEnabled(!IsGuideRunning());
    // While the first steps run, a tap fills the housing at once, and the tip says so.
    ui().In(kTop).SetTextId("LabelTip", IsGuideRunning() ? kTapFills : kTapOrHold);
    _showMainPage();
    const int barracksOwned = Me().GetBuildingNumByID(kBarracksId);
    // The tag remembers how many barracks the player owns, for _showMainPage to read on the way
    // back from the figures page. The call to _showMainPage above still saw the earlier tag, so
    // the visibility is set again here.
    ui().SetTag("NextCanvs", barracksOwned);
    ui().SetVisible("NextCanvs", barracksOwned > 1);
    if (D_ListBox* kinds = ui().Find<D_ListBox>(kKinds)) kinds->RefreshMoreHints();
}

// ---- Filling

void BarracksFrame::Refresh(bool rebuild) {
    // Callers may refresh after a change in the model whether or not the form has been built;
    // without a frame there is nothing to fill.
    if (!GetFrame()) return;
    _hidePopUp();
    // A refresh leaves the pressed flag alone: an order it follows may belong to a press that is still going on.
    _refreshQueue();
    _refreshKinds(rebuild);
}

// Redraws the queue, the used space and the title from the model. It also sets m_queuedSpace and
// m_heldSpace, which the order checks rely on, so those are as recent as the last call.
void BarracksFrame::_refreshQueue() {
    const Controls top = ui().In(kTop);
    _showFinishNow();
    static const std::list<BuildSoldier> kNone;
    const std::list<BuildSoldier>* found = Me().GetBuildSoldierList(m_buildingId);
    const std::list<BuildSoldier>& queue = found ? *found : kNone;

    std::vector<const BuildSoldier*> shown;
    for (const BuildSoldier& entry : queue) {
        // The list ends at the first soldier without a record, even if later ones have one.
        // Whatever is in `shown` can therefore have its record dereferenced below without another
        // check.
        if (!page::Info(entry.soldierId)) break;
        shown.push_back(&entry);
    }
    m_queuedSpace = 0;
    int64_t seconds = 0;
    for (const BuildSoldier* entry : shown) {
        m_queuedSpace += entry->count * page::Info(entry->soldierId)->Space;
        // The running total is a whole number, so the fraction of every entry is dropped as it is
        // added: 10.6 and 5.7 seconds give 10, then 15.
        seconds = static_cast<int64_t>(std::floor(static_cast<double>(seconds) + entry->secondsLeft));
    }
    const auto fill = [&](Controls row, const BuildSoldier* entry) {
        const T_SoldierInfo& soldier = *page::Info(entry->soldierId);
        const bool first = entry == shown.front();
        row.SetImage("ItemCanvas.ImgSoldier", soldier.Icon_s);
        row.SetText("ItemCanvas.LabelNum", Format("%d", entry->count));
        // Card and cross both carry the soldier's id, which _cancelClickEvt reads from the control
        // that was tapped. Both also report the touch down, since a press on either has to hold
        // the row still.
        OverShade(row.OnClick("ItemCanvas", this, &BarracksFrame::_cancelClickEvt, entry->soldierId));
        OverCell(row.OnClick("ItemCanvas.ImgCancel", this, &BarracksFrame::_cancelClickEvt, entry->soldierId));
        row.On(D_UI_EvtType::TouchDown, "ItemCanvas", this, &BarracksFrame::_cancelPressedDownEvt);
        row.On(D_UI_EvtType::TouchDown, "ItemCanvas.ImgCancel", this, &BarracksFrame::_cancelPressedDownEvt);
        const double spent = static_cast<double>(entry->count) * entry->secondsEach - entry->secondsLeft;
        row.SetProgress("ItemCanvas.ProCreate", static_cast<int>(spent), entry->secondsEach);
        row.SetText("ItemCanvas.ProCreateLabel", FirstCellClock(m_buildingId, *entry, spent));
        // One soldier trains at a time, so only the card at the front shows a bar and a clock. A
        // row refilled in place may have been at another position's state before, hence the
        // explicit hiding.
        row.SetVisible("ItemCanvas.ProCreate", first);
        row.SetVisible("ItemCanvas.ProCreateLabel", first);
    };
    std::vector<int> kinds;
    for (const BuildSoldier* entry : shown) kinds.push_back(entry->soldierId);
    auto* list = ui().Find<D_ListBox>(kQueue);
    const bool sameCards = list && kinds == m_queueKinds && list->Count() == std::ssize(shown);
    // While a finger rests on a card, the cards do not move under it: a kind that finished leaves the row once the
    // finger lifts, so that the card pressed is the card cancelled.
    m_queueStale = !sameCards && m_queuePressed && engine::TouchDispatcher::instance().isTouching();
    if (sameCards) {
        // The same kinds in the same order are filled again in place: a soldier coming out neither ends a touch on a
        // card nor scrolls the row back.
        for (int index = 0; index < std::ssize(shown); ++index)
            fill(Controls(static_cast<D_Control*>(list->Data(index))), shown[static_cast<size_t>(index)]);
    } else if (!m_queueStale) {
        m_queuePressed = false;
        ui().FillList(kQueue, shown, fill);
        // Recorded only when the cards are really laid anew. While the row is held still,
        // m_queueKinds goes on describing the cards on screen, so the next comparison still finds
        // the difference.
        m_queueKinds = std::move(kinds);
    }

    const int capacity = _capacity();
    m_title = Format(GetTextInfo(kBarracksTitle), m_queuedSpace, capacity);
    // The figures page has a title of its own; the new one is kept in m_title and shown when
    // _showMainPage returns.
    if (!ui().Find("CanvasInfo") || !ui().Find("CanvasInfo")->isVisible()) SetTitle(m_title);
    m_heldSpace = static_cast<int>(Me().GetHousedSoldierSpace(m_buildingId));
    top.SetText("LabelSpace", Format("%d/%d", m_heldSpace + m_queuedSpace, capacity));

    const bool working = !shown.empty();
    if (working) _showClock(*shown.front(), static_cast<double>(seconds), static_cast<int>(seconds));
    top.SetVisible("CanvasTotal", working);
    top.SetVisible("CanvasPro", working);
    top.SetVisible("LabelIdle", !working);
}

// CheckSoldierDepend gives the unmet need, or null for an open kind. A rebuild lays open kinds
// before locked ones; without it the cards keep their places, and a kind that has just opened
// changes its look but not its position.
void BarracksFrame::_refreshKinds(bool rebuild) {
    std::vector<const T_SoldierInfo*> open;
    m_locked.clear();
    for (const auto& [id, soldier] : StaticDB::Instance()->GetSoldiers())
        (Me().CheckSoldierDepend(&soldier) ? m_locked : open).push_back(&soldier);
    if (rebuild) {
        std::vector<const T_SoldierInfo*> all = open;
        all.insert(all.end(), m_locked.begin(), m_locked.end());
        ui().FillList(kKinds, all, [&](Controls row, const T_SoldierInfo* soldier) {
            D_Control* cell = CellOf(row);
            if (!cell) return;
            cell->setTag(soldier->Id);
            OverShade(row.On(D_UI_EvtType::TouchDown, "ItemCanvas", this, &BarracksFrame::_kindPressedDownEvt));
            OverShade(row.On(D_UI_EvtType::KeptPressed, "ItemCanvas", this, &BarracksFrame::_kindKeptPressedEvt));
            OverShade(row.OnClick("ItemCanvas", this, &BarracksFrame::_kindClickEvt));
            OverCell(row.OnClick("ItemCanvas.ImgInfoCanvas", this, &BarracksFrame::_infoClickEvt, soldier->Id));
            row.SetImage("ItemCanvas.ImgSoldier", soldier->Icon_s);
            const bool locked = Me().CheckSoldierDepend(soldier) != nullptr;
            // Emptied before _fillKind because _lockSoldier takes an empty level text to mean that
            // the card has no level to show. Locked kinds never get one written, so text left in a
            // reused row would bring up a level badge.
            row.SetText("ItemCanvas.LabelNum", "");
            _fillKind(cell, *soldier, locked);
        });
    } else {
        for (D_Control* cell : _kindCells()) {
            if (const T_SoldierInfo* soldier = page::Info(cell->getTag()))
                _fillKind(cell, *soldier, Me().CheckSoldierDepend(soldier) != nullptr);
        }
    }
    // Every locked card's need in one size, however long the names it gives.
    std::vector<D_Label*> needs;
    for (D_Control* cell : _kindCells()) needs.push_back(Controls(cell).Find<D_Label>("LabelTip"));
    ShareOneTypeSize(needs);
}

std::vector<D_Control*> BarracksFrame::_kindCells() {
    std::vector<D_Control*> cells;
    const D_ListBox* list = ui().Find<D_ListBox>(kKinds);
    for (int index = 0; list && index < list->Count(); ++index) {
        if (D_Control* cell = CellOf(Controls(static_cast<D_Control*>(list->Data(index))))) cells.push_back(cell);
    }
    return cells;
}

// Brings one card up to date. The level text has to be written before _lockSoldier is called,
// which reads it back to decide on the badge.
void BarracksFrame::_fillKind(D_Control* cell, const T_SoldierInfo& soldier, bool locked) {
    const Controls view(cell);
    const int level = Me().GetSoldierLevel(soldier.Id);
    const T_SoldierLvlInfo* record = page::LevelNow(soldier.Id);
    view.SetText("LabelCrys", Format("%d", Grouped{record ? record->BuildCrystal : 0}));
    view.SetVisible("ImageCrys", true);
    view.SetVisible("LabelCrys", true);
    const SoldierDepend* need = Me().CheckSoldierDepend(&soldier);
    if (need) {
        view.SetText("LabelTip", page::Requirement(*need));
    } else {
        view.SetText("LabelNum", Format("%d", level));
    }
    // Under the picture a card says what its kind needs, or else the kind's name.
    view.SetText("LabelName", GetTextInfo(soldier.NameId));
    view.SetVisible("LabelName", need == nullptr);
    // A card is grey for two reasons: its kind is locked, or this barracks cannot take another
    // order of it. In the second case the name stays under the picture and no need is shown.
    _lockSoldier(cell, locked || !Me().CheckCreateSoldierNum(m_buildingId, soldier.Id));
}

void BarracksFrame::_lockSoldier(D_Control* cell, bool locked) {
    const Controls view(cell);
    view.SetGray("ImgSoldier", locked);
    view.SetGray("ImgBkg", locked);
    view.SetGray("ImgInfoCanvas.ImgInfo", locked);
    view.SetGray("ImageCrys", locked);
    const bool hasLevel = !view.GetText("LabelNum").empty();
    view.SetVisible("ImageLvl", hasLevel);
    view.SetVisible("LabelNum", hasLevel);
    if (hasLevel) view.SetGray("ImageLvl", locked);
    // `locked` may just mean that no further order fits, so the need is asked for again before its
    // text is shown.
    view.SetVisible("LabelTip", locked && Me().CheckSoldierDepend(page::Info(cell->getTag())) != nullptr);
}

void BarracksFrame::Update(float) {
    if (!IsShow()) return;
    // The row held still for a finger that has lifted off somewhere else.
    if (m_queueStale && !engine::TouchDispatcher::instance().isTouching()) {
        // Cleared before the refresh so that a new touch starting meanwhile cannot mark the row as
        // stale again; the cards are then laid from the current queue.
        m_queuePressed = false;
        _refreshQueue();
    }
    const std::list<BuildSoldier>* queue = Me().GetBuildSoldierList(m_buildingId);
    if (!queue || queue->empty()) return;
    double seconds = 0;
    for (const BuildSoldier& entry : *queue) seconds += entry.secondsLeft;
    const BuildSoldier& first = queue->front();
    // The clock rounds up and the price counts whole seconds passed below: with 90.4 seconds left
    // the text says 91 while the gems are worked out for 90.
    _showClock(first, std::ceil(seconds), static_cast<int>(std::floor(seconds)));
    const D_ListBox* list = ui().Find<D_ListBox>(kQueue);
    // While the row is held still, its first card may belong to a kind that has already left the
    // queue, so the new front's progress must not be drawn on it.
    if (!list || list->Count() == 0 || m_queueStale) return;
    const int spent = static_cast<int>(SpentOnFirst(first));
    const Controls cell = Controls(static_cast<D_Control*>(list->Data(0))).In("ItemCanvas");
    cell.SetProgress("ProCreate", spent, first.secondsEach);
    cell.SetText("ProCreateLabel", FirstCellClock(m_buildingId, first, spent));
}

// The queue's time left and its price in gems; while the first soldier waits for room the time stands still, so the
// form says that it waits instead.
void BarracksFrame::_showClock(const BuildSoldier& first, double seconds, int pricedSeconds) {
    const Controls total = ui().In(kTotalCanvas);
    // The digits must stay plain, without separators: _speedClickEvt reads this label back with
    // atoi, which would turn "1,200" into 1.
    total.SetText("CanvasSpeed.NumLabel", Format("%d", Player::SoldierTimeExchange(pricedSeconds)));
    total.SetText("LabelTotalNum", FirstWaits(m_buildingId, first) ? GetTextInfo(kWaitingForRoom) : TimeText(seconds));
    _showFinishNow();
}

// Finishing at once needs housing for the whole queue: without it the button is grey and says what it lacks.
void BarracksFrame::_showFinishNow() {
    // The same test guards _speedClickEvt, because the grey button still takes taps.
    const bool roomForAll = Me().CheckSpeedSoldier(m_buildingId);
    ui().In(kTotalCanvas).SetGray("CanvasSpeed.ImgBkg", !roomForAll);
    ui().In(kTotalCanvas).SetVisible(kFinishWhy, !roomForAll);
}

// ---- Orders

bool BarracksFrame::_checkCreateSoldier(int soldierId, bool inHold) {
    // Tells whether one more soldier of the kind may be ordered, and informs the player when not.
    // A missing record is refused silently; an unmet need comes before any question of room.
    const T_SoldierInfo* soldier = page::Info(soldierId);
    if (!soldier) return false;
    if (const SoldierDepend* need = Me().CheckSoldierDepend(soldier)) {
        showTipInfo(page::Requirement(*need));
        if (HasTrainingYard()) AlertFrame::Instance()->Show(E_AlertType::GoToTraining, std::vector<int>{}, this);
        return false;
    }
    // Orders wait for room, but the tutorial asks to fill the barracks, no more: past its room an order would wait for
    // ever and hold the step up.
    const bool pastTheRoom = IsGuideRunning() && m_queuedSpace + m_heldSpace + soldier->Space > _capacity();
    if (pastTheRoom || !Me().CheckCreateSoldierNum(m_buildingId, soldierId)) {
        // A hold repeats the order, so the message appears once per hold: the first refusal sets
        // the flag and later ones find it set. Taps leave the flag alone and show the message each
        // time.
        if (!(inHold && std::exchange(m_refusedInHold, true))) Toast(kQueueFull);
        return false;
    }
    return true;
}

// Nothing is added to the queue here: the price for the whole count goes to PayAlertFrame together
// with the building, the kind and the count that the order needs.
void BarracksFrame::_order(int soldierId, int count) {
    const T_SoldierLvlInfo* level = page::LevelNow(soldierId);
    if (!level) return;
    PayAlertFrame::DoPay(E_PayInfoType::Crystal, level->BuildCrystal * count, E_PayAlertType::CreateSoldier,
                         {m_buildingId, soldierId, count}, this);
}

// Every new touch starts with both flags cleared; otherwise a hold whose click never arrived would
// swallow the next tap.
void BarracksFrame::_kindPressedDownEvt(D_Control*) {
    m_pressed = false;
    m_refusedInHold = false;
}

void BarracksFrame::_kindClickEvt(D_Control* cell) {
    // The release after a hold also arrives as a click. The hold has already placed its orders, so
    // this click is dropped and the flag reset.
    if (std::exchange(m_pressed, false)) return;
    PlayClick();
    const int soldierId = cell->getTag();
    if (!_checkCreateSoldier(soldierId)) return;
    int count = 1;
    const T_SoldierInfo* soldier = page::Info(soldierId);
    const int used = m_queuedSpace + m_heldSpace;
    // Whole soldiers that fit in the free room: capacity 20 with 4 used and 5 per soldier gives 16
    // / 5 = 3. The tests before it keep a kind that takes no space from dividing by zero.
    if (IsGuideRunning() && soldier->Space > 0 && _capacity() > used) count = (_capacity() - used) / soldier->Space;
    _order(soldierId, std::max(count, 1));
}

void BarracksFrame::_kindKeptPressedEvt(D_Control* cell) {
    const D_ListBox* list = D_ListBox::Around(cell);
    // A finger that is scrolling the list rests on a card too; it must not order anything.
    if (list && list->IsDragged()) return;
    PlayClick();
    // Set before the check, so that a hold that was refused does not end in a tap that tries the
    // order again.
    m_pressed = true;
    if (_checkCreateSoldier(cell->getTag(), true)) _order(cell->getTag(), 1);
}

// Only notes the press. _refreshQueue combines it with whether a finger is still down to decide if
// the cards may be replaced.
void BarracksFrame::_cancelPressedDownEvt(D_Control*) {
    m_queuePressed = true;
}

void BarracksFrame::_cancelClickEvt(D_Control* control) {
    PlayClick();
    Me().CancelSoldier(m_buildingId, control->getTag());
    m_queuePressed = false;  // a row that held still moves on at the next tick, once the finger is off
}

void BarracksFrame::_speedClickEvt() {
    PlayClick();
    if (!Me().CheckSpeedSoldier(m_buildingId)) return Toast(kNoRoomToFinish);
    // Takes the price from the label, so the amount asked for is the one the player saw when
    // tapping, not one worked out anew.
    const int gems = std::atoi(ui().In(kTotalCanvas).GetText("CanvasSpeed.NumLabel").c_str());
    PayAlertFrame::DoPay(E_PayInfoType::Credit, gems, E_PayAlertType::SpeedSoldier, {m_buildingId}, this);
}

void BarracksFrame::_nextClickEvt() {
    PlayClick();
    Building* first = nullptr;
    Building* next = nullptr;
    bool passed = false;
    for (const auto& [id, building] : Me().GetBuildingList()) {
        if (building->GetBaseID() != kBarracksId) continue;
        if (!first) first = building;
        // Tested before the current barracks is recognised, so that it cannot become its own
        // successor. For barracks 4, 9 and 15 in list order, 9 leads to 15, and 15 finds no later
        // one and goes round to 4.
        if (passed && !next) next = building;
        if (id == m_buildingId) passed = true;
    }
    Building* chosen = next ? next : first;
    if (!chosen) return;
    Me().MoveNodeByBuilding(chosen);
    // Changed before _initData, which reads capacity, queue and kinds for this id.
    m_buildingId = chosen->GetID();
    _initData();
    if (GameFrame::m_pThis) GameFrame::m_pThis->ResetControl();
}

// ---- The figures of a kind

void BarracksFrame::_infoClickEvt(D_Control* info) {
    if (!IsGuideRunning()) ShowSoldier(info->getTag());
}

// Fills the figures page and swaps it for the main one. It works only on an open form, and a kind
// without a record or level record leaves the page that was showing.
void BarracksFrame::ShowSoldier(int soldierId) {
    if (!IsShow()) return;
    ui().In(page::kRight).FillList("DefenseListBox", 0, [](Controls, int) {});
    const int level = Me().GetSoldierLevel(soldierId);
    const T_SoldierInfo* soldier = page::Info(soldierId);
    const T_SoldierLvlInfo* record = page::LevelNow(soldierId);
    if (!soldier || !record) return;
    const std::string& name = GetTextInfo(soldier->NameId);
    SetTitle(Format("%s %s", name, Format(GetTextInfo(kLevels), level, level + 1)));
    const Controls left = ui().In(page::kLeft);
    left.SetImage("InfoImage", soldier->Icon);
    left.SetText("NameLabel", name);
    const Controls first = left.In("AtrCanvs.AtrCanvs_1");
    first.SetCount("AtkNumLabel", record->Attack);
    first.SetCount("HpNumLabel", record->HP);
    first.SetCount("CrystalNumLabel", record->BuildCrystal);
    const Controls second = left.In("AtrCanvs.AtrCanvs_2");
    page::ShowMinorFigures(second, *record);
    page::ShowFigures(ui().In(page::kRight), page::Figures(*soldier, *record));
    // m_ratios is handed over here and used again by _typeClickEvt for the words of a tapped
    // picture, so the pop-up speaks of the kind shown last.
    page::ShowTypes(ui(), *soldier, m_ratios);

    ui().SetVisible("CanvasInfo", true);
    ui().SetVisible("CanvasMain", false);
    ui().SetVisible("BackImg", true);
    ui().SetVisible("NextCanvs", false);
    RequesCompleteActiveTask(kSoldierInfoTask);
    left.In("AtrCanvs").SetTag("AtrNextImg", 0);
    left.In("AtrCanvs").SetVisible("AtrNextImg", true);
    page::ShowAttributeHalf(ui());
}

void BarracksFrame::_showMainPage() {
    ui().SetVisible("CanvasInfo", false);
    ui().SetVisible("CanvasMain", true);
    ui().SetVisible("BackImg", false);
    const D_ListBox* queue = ui().Find<D_ListBox>(kQueue);
    // Covers only the empty queue; the view of a running one is switched on by _refreshQueue.
    if (!queue || queue->Count() == 0) {
        ui().In(kTop).SetVisible("CanvasTotal", false);
        ui().In(kTop).SetVisible("CanvasPro", false);
        ui().In(kTop).SetVisible("LabelIdle", true);
    }
    D_Control* next = ui().Find("NextCanvs");
    ui().SetVisible("NextCanvs", next && next->getTag() > 1);
    SetTitle(m_title);
    // The kinds were laid while a kind's figures may have stood beside them: their arrows take the room now free.
    if (D_ListBox* kinds = ui().Find<D_ListBox>(kKinds)) kinds->RefreshMoreHints();
}

// Shared by several controls and told apart by name. A tap on any other control bound to it, such
// as the page's own canvas, just closes the pop-up.
void BarracksFrame::_btnClick(D_Control* sender) {
    _hidePopUp();
    if (sender->GetName() == "BackImg") return _showMainPage();
    if (sender->GetName() == "AtrNextImg") page::ToggleAttributeHalf(ui());
}

void BarracksFrame::_typeClickEvt(D_Control* picture) {
    PlayClick();
    page::PopUp(ui(), picture, page::TypeWords(picture, m_ratios), true);
}

void BarracksFrame::_hidePopUp() {
    ui().SetVisible("CanvasPop", false);
}

void BarracksFrame::_closeClickEvt(D_Control* sender) {
    FormBase::_closeClickEvt(sender);
    // The city's form may be gone, so its pointer is checked; the buttons are refreshed after the
    // base class has dealt with the close.
    if (GameFrame::m_pThis) GameFrame::m_pThis->RefreshTipBtn(true);
}
