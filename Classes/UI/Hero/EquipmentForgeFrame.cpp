/*
 * Runs the jewel-forging window: a row of five smiths, a tray of twelve forged pieces, and a
 * second page where clips are exchanged for jewels. Taps check the player's balances or bag space
 * and then send requests, while the refresh methods redraw counts, smiths and tray from the
 * player's data. A forge result is shown at once or queued, and the queue plays only after
 * StartForgeAction has scheduled it. m_lastWorker links these steps, since it names the smith who
 * carries the result label and who steps back when the next one moves up. Collecting, selling and
 * closing settle the queue early through autoFinishAction.
 */
#include "UI/Hero/EquipmentForgeFrame.h"

#include <algorithm>
#include <array>

#include "App/Format.h"
#include "App/Globals.h"
#include "Data/Records/Equipment.h"
#include "Data/StaticDB.h"
#include "Data/Text.h"
#include "Engine/Actions.h"
#include "Engine/Log.h"
#include "Engine/Sprite.h"
#include "Model/Player.h"
#include "Net/Messages/Equipment.h"
#include "Net/NetCenter/Equipment.h"
#include "UI/Hero/HeroEquipmentFrame.h"
#include "UIKit/AlertFrame.h"
#include "UIKit/ClickSound.h"
#include "UIKit/Controls.h"
#include "UIKit/CurrencyIcons.h"
#include "UIKit/D_Canvas.h"
#include "UIKit/D_ItemCanvas.h"
#include "UIKit/D_Label.h"
#include "UIKit/D_ListBox.h"
#include "UIKit/D_Types.h"
#include "UIKit/D_UI.h"
#include "UIKit/FrameManager.h"
#include "UIKit/MsgInfoFrame.h"
#include "UIKit/PopIn.h"
#include "UIKit/Prices.h"

namespace {

constexpr TextId kTitle{38225};
constexpr TextId kEmptyTray{174530};
constexpr TextId kForgeAll{38226};
constexpr TextId kCollectAll{38227};
constexpr TextId kSellAll{38228};
constexpr TextId kSellTitle{38229};
constexpr TextId kDetailTitle{38230};
constexpr TextId kKeepForging{38231};
constexpr TextId kForgeWithGems{38232};
constexpr std::array kSaleOptions{TextId{38233}, TextId{38234}, TextId{38235}};
constexpr TextId kForged{38236};
constexpr TextId kTrayFull{38237};
constexpr TextId kNoEssence{38238};
constexpr TextId kOneGain{38239};
constexpr TextId kSteelClips{38278};
constexpr TextId kOneKindGained{38296};
constexpr TextId kBothGained{38297};
constexpr TextId kBlueEssence{34345};
constexpr TextId kPaidInEssence{34171};
constexpr TextId kDetails{34335};
constexpr TextId kCollect{54};
constexpr TextId kSell{81000};
constexpr TextId kExchange{81001};
constexpr TextId kJewelBag{81002};
constexpr TextId kHeld{42026};
constexpr TextId kOk{1};
constexpr TextId kLevel{197};
constexpr TextId kBagFull{878};
constexpr TextId kNoGems{44213};
// By JewelryProperty.
constexpr std::array kPropertyNames{TextId{1006},  TextId{60202}, TextId{34570}, TextId{34571},
                                    TextId{34572}, TextId{34574}, TextId{34573}};

constexpr int kWorkers = 5;
// Index 4 is treated apart from the rest: while locked it stays tappable and is priced in credits,
// whereas smiths 1 to 3 are greyed out when locked.
constexpr int kBestWorker = kWorkers - 1;
constexpr int kTrayPlaces = 12;
// Serves two ends: in m_lastWorker it means that no smith has been picked yet, and as a next
// worker in a forge result it means that the chain does not move.
constexpr int kNoWorker = -1;
// The same value is the tag of the second forge option, the option sent with the one-key request,
// and the code by which ShowCreditAction recognises a confirmed one-key forge. Changing it means
// changing the loop in _initUI that hands out the tags too.
constexpr int kGemOption = 2;
constexpr int kShopTab = 0;
constexpr float kTick = 0.3f;
constexpr float kFlySeconds = 0.75f;
constexpr float kRiseSeconds = 0.2f;
constexpr float kFadeSeconds = 0.5f;
// This distance and the label sizes below are unscaled; runLabelAction multiplies them by the UI
// scale.
constexpr float kRise = 70;
constexpr int kLabelHeight = 50;
constexpr int kForgedLabelWidth = 400;
constexpr int kGainLabelWidth = 120;
constexpr int kGainsLabelWidth = 800;
// Applied to the item canvas in each tray place and again to the flying copy in CollectItem, so
// that the copy leaves the tray at the scale factor used there.
constexpr float kGrid = 0.8f;
constexpr const char* kSaleOptionCanvases[] = {"CanvasOption1", "CanvasOption2", "CanvasOption3"};  // tags 1 to 3
constexpr const char* kEssenceIcon = "ui/res/blueCrystal.png";
constexpr const char* kSteelIcon = "ui/res/steel_clip.png";

constexpr const char* kMain = "CanvasMain";
constexpr const char* kWorks = "CanvasMain.CanvasWorks";
constexpr const char* kItems = "CanvasMain.CanvasItems";
constexpr const char* kButtons = "CanvasMain.CanvasBtns";
constexpr const char* kResources = "CanvasMain.CanvasResource";
constexpr const char* kMenu1 = "CanvasMain.CanvasMenu1";
constexpr const char* kMenu2 = "CanvasMain.CanvasMenu2";
constexpr const char* kAlert1 = "ItemInfoAlert1";
constexpr const char* kAlert2 = "ItemInfoAlert2";
constexpr const char* kPop = "CanvasPop";
constexpr const char* kShade = "ShadeBg";
constexpr const char* kSub = "SubCanvas";
constexpr const char* kOffers = "SubCanvas.Offers.SubListBox";

// A pop-up's shade lies over the form's controls, its ground over the shade, and its controls over both.
D_Control* OverPopShade(D_Control* control) {
    if (control) control->SetEvtPriority(TouchPriority::kList - 1);
    return control;
}

// Dereferences without a check, so the main player must exist before any method that reads it
// runs.
Player& Me() {
    return *GetMainPlayer();
}

// Takes an index from 0 to 4 and gives null for anything else, kNoWorker included, so callers can
// pass a next worker unchecked and test only the result. The index is not what the server is sent:
// requests use the record's ID.
const T_EquipmentExtraction* Worker(int index) {
    return index >= 0 && index < kWorkers ? StaticDB::Instance()->GetEquipmentExtraction(index) : nullptr;
}

// Zero and negative ids mean an empty place. They are stopped before the cast, which would turn -1
// into a huge unsigned id.
const T_EquipmentProperty* Jewel(int jewelId) {
    return jewelId > 0 ? StaticDB::Instance()->GetEquipmentProperty(static_cast<uint32_t>(jewelId)) : nullptr;
}

// Control names count from 1 while indices count from 0, so index 4 gives CanvasWork5. PlacePath
// shifts in the same way.
std::string WorkerPath(int index) {
    return Format("CanvasWork%d", index + 1);
}

std::string PlacePath(int place) {
    return Format("ItemPos%d", place + 1);
}

// One line per bonus, the last without a line break.
std::string BonusLines(const T_EquipmentProperty& jewel) {
    std::string lines;
    for (const T_EquipmentProperty::Bonus& bonus : jewel.Properties) {
        const auto kind = static_cast<size_t>(bonus.Kind);
        // The kind is used as an index into the name table, so a kind beyond its seven entries is
        // dropped instead of read out of bounds. A negative kind becomes a huge size_t and is
        // dropped as well.
        if (kind >= kPropertyNames.size()) continue;
        lines += Format("%s+%d", GetTextInfo(kPropertyNames[kind]), static_cast<int>(bonus.Value));
        if (kind != kPropertyNames.size() - 1) lines += "\r";
    }
    return lines;
}

// What a sale brings: blue essence when the piece names any, else steel clips.
bool SellsForEssence(const T_EquipmentProperty& jewel) {
    return jewel.Sellbluecrystal != 0;
}

}  // namespace

EquipmentForgeFrame* EquipmentForgeFrame::m_pThis = nullptr;

EquipmentForgeFrame* EquipmentForgeFrame::Instance() {
    return GlobalFrame(m_pThis);
}

EquipmentForgeFrame::EquipmentForgeFrame() : FormBase("GemForge.xml", {.centered = true, .mutex = true}) {}

void EquipmentForgeFrame::Show() {
    // The highest smith is taken only while none has been picked, so a smith chosen earlier is
    // still remembered when the window is shown again.
    if (m_lastWorker == kNoWorker) m_lastWorker = Me().GetHighForgeWorkerIndex();
    FormBase::Show();
}

void EquipmentForgeFrame::_initUI() {
    FormBase::_initUI();
    const Controls form = ui();
    form.SetImage(kShade, "ui/res/shade.png");
    OverShade(form.OnClick(kShade, this, &EquipmentForgeFrame::_shadeClick));
    const Controls works = form.In(kWorks);
    for (int index = 0; index < kWorkers; ++index)
        OverShade(works.OnClick(WorkerPath(index), this, &EquipmentForgeFrame::onClickWorkerEvt, index));
    const Controls items = form.In(kItems);
    for (int place = 0; place < kTrayPlaces; ++place) {
        OverShade(items.OnClick(PlacePath(place), this, &EquipmentForgeFrame::onClickItemEvt, place));
        if (D_Control* cell = items.FindOptional(PlacePath(place) + ".CanvasItem")) cell->setScale(kGrid);
    }
    OverShade(form.OnClick(std::string(kMenu1) + ".CanvasCollect", this, &EquipmentForgeFrame::_collectClick));
    OverShade(form.OnClick(std::string(kMenu1) + ".CanvasSale", this, &EquipmentForgeFrame::_saleClick));
    OverShade(form.OnClick(std::string(kMenu1) + ".CanvasDetail", this, &EquipmentForgeFrame::_detailClick));
    OverShade(form.OnClick(std::string(kMenu2) + ".CanvasSale", this, &EquipmentForgeFrame::_saleClick));
    const Controls buttons = form.In(kButtons);
    OverShade(buttons.OnClick("CanvasForge", this, &EquipmentForgeFrame::_oneKeyForgeClick));
    OverShade(buttons.OnClick("CanvasCollect", this, &EquipmentForgeFrame::_collectAllClick));
    OverShade(buttons.OnClick("CanvasSale", this, &EquipmentForgeFrame::_sellAllClick));
    OverShade(buttons.OnClick("CanvasShop", this, &EquipmentForgeFrame::_shopClick));
    OverShade(buttons.OnClick("CanvasExchange", this, &EquipmentForgeFrame::_exchangeClick));
    // The grounds get kList and OverPopShade gives their buttons kList - 1. The two must stay
    // apart in this order, or a ground could take the taps meant for the buttons on it.
    for (const char* name : {kAlert1, kAlert2, kPop})
        if (D_Control* ground = form.Find(name)) ground->SetEvtPriority(TouchPriority::kList);
    const Controls alert1 = form.In(kAlert1);
    OverPopShade(alert1.OnClick("CanvasMain1.CanvasOk", this, &EquipmentForgeFrame::_okClick));
    OverPopShade(alert1.OnClick("CanvasMain1.CanvasSell", this, &EquipmentForgeFrame::_sellConfirmClick));
    OverPopShade(alert1.OnClick("CloseImg", this, &EquipmentForgeFrame::_shadeClick));
    // These tags start at 1 because they are stored as m_forgeOption and sent as they are. The
    // sale options below work the same way with m_saleOption.
    for (int option = 1; option <= 2; ++option)
        OverPopShade(alert1.OnClick(Format("CanvasMain2.CanvasOption%d.CanvasBtn", option), this,
                                    &EquipmentForgeFrame::_forgeOptionClick, option));
    OverPopShade(alert1.OnClick("CanvasMain2.CanvasForge", this, &EquipmentForgeFrame::_startOneKeyForge));
    const Controls alert2 = form.In(kAlert2);
    for (int option = 1; option <= 3; ++option)
        OverPopShade(alert2.OnClick(std::string(kSaleOptionCanvases[option - 1]) + ".CanvasBtn", this,
                                    &EquipmentForgeFrame::_sellOptionClick, option));
    OverPopShade(alert2.OnClick("CanvasSell", this, &EquipmentForgeFrame::_sellAllConfirmClick));
    OverPopShade(alert2.OnClick("CloseImg", this, &EquipmentForgeFrame::_shadeClick));
    OverPopShade(form.In(kPop).OnClick("ComfirmBtn", this, &EquipmentForgeFrame::_exchangeConfirmClick));
    OverPopShade(form.In(kPop).OnClick("CloseImg", this, &EquipmentForgeFrame::_shadeClick));
    OverShade(form.OnClick(std::string(kSub) + ".ImgBack", this, &EquipmentForgeFrame::_backClick));
}

void EquipmentForgeFrame::_setText() {
    FormBase::_setText();
    SetTitle(kTitle);
    const Controls form = ui();
    form.In(kItems).SetTextId("LabelEmpty", kEmptyTray);
    form.SetTextId(std::string(kMenu1) + ".CanvasCollect.Label", kCollect);
    form.SetTextId(std::string(kMenu1) + ".CanvasSale.Label", kSell);
    form.SetTextId(std::string(kMenu1) + ".CanvasDetail.Label", kDetails);
    form.SetTextId(std::string(kMenu2) + ".CanvasSale.Label", kSell);
    const Controls buttons = form.In(kButtons);
    buttons.SetTextId("CanvasForge.Label", kForgeAll);
    buttons.SetTextId("CanvasCollect.Label", kCollectAll);
    buttons.SetTextId("CanvasSale.Label", kSellAll);
    buttons.SetTextId("CanvasShop.Label", kJewelBag);
    buttons.SetTextId("CanvasExchange.Label", kExchange);
    form.SetTextId(std::string(kAlert1) + ".CanvasMain1.CanvasOk.Label", kOk);
    form.SetTextId(std::string(kAlert1) + ".CanvasMain2.CanvasForge.LabelCrystal", kPaidInEssence);
    form.SetTextId(std::string(kAlert2) + ".TitleLabel", kSellAll);
    for (int option = 1; option <= 3; ++option)
        form.SetTextId(Format("%s.%s.InfoLabel", kAlert2, kSaleOptionCanvases[option - 1]), kSaleOptions[option - 1]);
    form.SetTextId(std::string(kAlert2) + ".CanvasSell.Label", kSell);
    form.SetTextId(std::string(kPop) + ".TitleLabel", kDetails);
    form.SetTextId(std::string(kPop) + ".CanvasMain.ShowNumLabel", kHeld);
}

void EquipmentForgeFrame::_initData() {
    _refreshMain();
    UpdateBlueEssenceNumber();
    UpdateCreditNumber();
    UpdateStealNumber();
}

// The visibility of the sub canvas is the only record of which page is open, so code that switches
// pages has to go through it, as _exchangeClick and _refreshMain do.
bool EquipmentForgeFrame::_onExchangePage() const {
    D_Control* sub = ui().Find(kSub);
    return sub && sub->isVisible();
}

// Redraws the page that is open and leaves the other alone. On the main page this also closes
// pop-ups and item menus, because _refreshMain does; RefreshItems and RefreshWorkers redraw
// without closing them.
void EquipmentForgeFrame::Refresh() {
    if (!IsShow()) return;
    if (_onExchangePage()) return _fillExchangeList();
    _refreshMain();
    UpdateBlueEssenceNumber();
    UpdateCreditNumber();
    UpdateStealNumber();
}

void EquipmentForgeFrame::_refreshMain() {
    SetTitle(kTitle);
    ui().SetVisible(kMain, true);
    ui().SetVisible(kSub, false);
    _closePopups();
    _closeMenus();
    initItemList();
    initWorkerList();
}

// The smiths are redrawn along with the count because the colour of their prices depends on
// whether the balance covers them. The credit count does the same for the fifth smith's price;
// steel clips pay for no smith, so their count stands alone.
void EquipmentForgeFrame::UpdateBlueEssenceNumber() {
    if (!IsShow()) return;
    ui().In(kResources).SetCount("CurrencyLabel1", Me().GetBlueEssence());
    initWorkerList();
}

void EquipmentForgeFrame::UpdateCreditNumber() {
    if (!IsShow()) return;
    ui().In(kResources).SetCount("CurrencyLabel2", Me().GetCredit());
    initWorkerList();
}

void EquipmentForgeFrame::UpdateStealNumber() {
    if (IsShow()) ui().In(kResources).SetCount("CurrencyLabel3", Me().GetSteelClip());
}

void EquipmentForgeFrame::UpdateExchange() {
    if (IsShow() && _onExchangePage()) _fillExchangeList();
}

void EquipmentForgeFrame::RefreshItems() {
    if (IsShow()) initItemList();
}

void EquipmentForgeFrame::RefreshWorkers() {
    if (IsShow()) initWorkerList();
}

int EquipmentForgeFrame::GetLastTouchWorkerIndex() const {
    return m_lastWorker;
}

// ---- Workers

void EquipmentForgeFrame::initWorkerList() {
    if (!GetFrame()) return;
    const Player& me = Me();
    const Controls works = ui().In(kWorks);
    for (int index = 0; index < kWorkers; ++index) {
        const Controls cell = works.In(WorkerPath(index));
        const T_EquipmentExtraction* worker = Worker(index);
        // The pointer is passed as the visibility flag: without a record the smith's face, name
        // and price are hidden and the rest of the loop is skipped.
        for (const char* part : {"JobIcon", "JobName", "CurrencyIcon", "CurrencyValue"}) cell.SetVisible(part, worker);
        if (!worker) continue;
        cell.SetImage("JobIcon", worker->Face);
        cell.SetTextId("JobName", worker->NameID);
        // Index 0 is never locked here, and neither is index 4, which has to stay tappable so that
        // credits can pay for it. Only 1, 2 and 3 depend on the unlock flag.
        const bool locked = index > 0 && index < kBestWorker && !me.IsUnlockForgeWorker(index);
        cell.SetGray("ImgBkg", locked);
        cell.SetGray("JobIcon", locked);
        cell.SetVisible("CurrencyIcon", !locked);
        cell.SetVisible("CurrencyValue", !locked);
        cell.SetVisible("Img", !locked);
        cell.Root()->SetTouchEnable(!locked);
        cell.SetText("CurrencyValue", Format("%d", Grouped{worker->Consume}));
        // The cost is raised to at least 0 before the cast, since a negative one would become a
        // huge unsigned number and look unaffordable.
        cell.SetColor("CurrencyValue",
                      PriceColor(me.GetBlueEssence() >= static_cast<uint32_t>(std::max(worker->Consume, 0))));
        // The essence price written above is right for a fifth smith who is already unlocked.
        // While he is not, icon, number and colour are replaced by the credit price, so this block
        // has to come after the general one.
        if (index == kBestWorker) {
            const bool hired = me.IsUnlockForgeWorker(kBestWorker);
            cell.SetImage("CurrencyIcon", hired ? kEssenceIcon : ICON_CASH_CANGRAY);
            if (!hired) {
                cell.SetCount("CurrencyValue", worker->Diamond);
                cell.SetColor("CurrencyValue", PriceColor(me.GetCredit() >= worker->Diamond));
            }
        } else {
            cell.SetImage("CurrencyIcon", kEssenceIcon);
        }
    }
    // An arrow lights up with the smith it leaves from: Arrow1 follows index 0 and Arrow4 follows
    // index 3.
    for (int arrow = 1; arrow < kWorkers; ++arrow)
        works.SetVisible(Format("Arrow%d", arrow), me.IsUnlockForgeWorker(arrow - 1));
}

// A tap asks for one forge. The full tray is refused first, then the price is checked in credits
// for a top smith still locked, or in essence otherwise, and only then is the request sent.
void EquipmentForgeFrame::onClickWorkerEvt(D_Control* sender) {
    const int index = sender->getTag();
    const T_EquipmentExtraction* worker = Worker(index);
    _closeMenus();
    // Stored before the checks, so a refused tap also changes the smith that later labels and
    // _moveWorkers start from.
    m_lastWorker = index;
    if (!worker) return;
    Player& me = Me();
    if (me.GetForgeEquipmentCount() >= kTrayPlaces) return Toast(kTrayFull);
    if (index == StaticDB::Instance()->GetMaxForgeWorkerIndex() && !me.IsUnlockForgeWorker(index)) {
        if (me.GetCredit() < worker->Diamond) return Toast(kNoGems);
        // The flag drops as soon as the question is put, whatever the answer. When
        // ShowCreditAction repeats the tap, it therefore passes here and sends the request instead
        // of asking again. One-key forging shares the flag, so a yes there also counts here.
        if (std::exchange(m_firstGemSpend, false)) {
            // The second value, 1, matches the case in ShowCreditAction that repeats the tap on
            // the fifth smith; _startOneKeyForge passes kGemOption there instead.
            AlertFrame::Instance()->Show(E_AlertType::ForgeWithGems, {worker->Diamond, 1}, this);
            return;
        }
        return RequestEquipmentForged(worker->ID);
    }
    if (me.GetBlueEssence() >= static_cast<uint32_t>(std::max(worker->Consume, 0)))
        return RequestEquipmentForged(worker->ID);
    Toast(kNoEssence);
}

// Despite its name, the argument is a code for what was being paid for, not a smith's index. Code
// 1 taps the fifth smith again and kGemOption restarts the one-key forge; both run all their
// checks anew, so a balance that changed meanwhile is noticed. Other codes do nothing further.
void EquipmentForgeFrame::ShowCreditAction(int worker) {
    ShowFrame(0);
    if (worker == 1) {
        if (D_Control* fifth = ui().In(kWorks).FindOptional(WorkerPath(kBestWorker))) onClickWorkerEvt(fifth);
    } else if (worker == kGemOption) {
        _startOneKeyForge();
    }
}

// The chain of smiths moves on: the one who forged steps back, the next steps up.
void EquipmentForgeFrame::_moveWorkers(int nextWorker) {
    Player& me = Me();
    // Clearing comes before setting, so when the same smith is next again he ends with status 1,
    // not 0. From smith 0 to smith 1, for example, status 0 goes to the first and 1 to the second,
    // and m_lastWorker becomes 1.
    if (m_lastWorker >= 0) me.SetForgeWorkerStatus(m_lastWorker, 0);
    me.SetForgeWorkerStatus(nextWorker, 1);
    m_lastWorker = nextWorker;
}

// Shows one result now: the piece in its place, the label over the smith, then the move along the
// chain. A jewel that is unknown or a place outside 0 to 11 leaves the tray as it is.
void EquipmentForgeFrame::DoActionAfterForge(int jewelId, int place, int nextWorker, bool keepWorkers) {
    if (!IsShow()) return;
    engine::log(Format("Worker Index %d", nextWorker));
    const T_EquipmentProperty* jewel = Jewel(jewelId);
    const Controls items = ui().In(kItems);
    if (jewel && place >= 0 && place < kTrayPlaces) {
        D_Control* cell = items.Find(PlacePath(place));
        cell->setVisible(true);
        _showJewel(cell, *jewel);
        items.SetVisible("LabelEmpty", false);
    }
    // Read before _moveWorkers overwrites m_lastWorker, so that the label rises over the smith who
    // forged and not over the next one. With keepWorkers the chain stands still and the label
    // belongs to the fifth smith.
    const int labelWorker = keepWorkers ? kBestWorker : m_lastWorker;
    if (labelWorker < 0 || labelWorker >= kWorkers) return;
    const T_EquipmentExtraction* next = Worker(nextWorker);
    if (next && jewel) {
        runLabelAction(ui().In(kWorks).Find(WorkerPath(labelWorker)), ui().Find(kMain),
                       Format(GetTextInfo(kForged), GetTextInfo(jewel->NameID), GetTextInfo(next->NameID)),
                       kForgedLabelWidth);
    }
    if (!keepWorkers && nextWorker != kNoWorker) _moveWorkers(nextWorker);
    initWorkerList();
}

// This overload only queues the result; its delay starts to run once it reaches the front of the
// queue.
void EquipmentForgeFrame::DoActionAfterForge(int jewelId, int place, int nextWorker, float delay, bool keepWorkers) {
    m_queue.push_back({jewelId, place, nextWorker, delay, keepWorkers});
}

void EquipmentForgeFrame::StartForgeAction() {
    _removeFloatingLabels();
    // Any earlier timer is removed first, so a second call restarts the tick instead of adding to
    // it.
    unschedule(&EquipmentForgeFrame::_update);
    schedule(&EquipmentForgeFrame::_update, kTick);
}

void EquipmentForgeFrame::_update(float dt) {
    if (!IsShow() || m_queue.empty()) return;
    ForgeResult& first = m_queue.front();
    first.delay -= dt;
    if (first.delay > 0) return;
    // Copied because first refers into the queue and is dead after pop_front.
    const ForgeResult result = first;
    m_queue.pop_front();
    DoActionAfterForge(result.jewelId, result.place, result.nextWorker, result.keepWorkers);
}

// What is still queued takes effect at once, without its show.
void EquipmentForgeFrame::autoFinishAction(bool closing) {
    // The moves are made in queue order because each starts from the m_lastWorker left by the one
    // before. From smith 0 with next workers 1 and 2 queued, 0 is cleared, 1 is set and cleared,
    // and 2 stays set. Results with keepWorkers or without a next worker change nothing.
    for (const ForgeResult& result : std::exchange(m_queue, {}))
        if (!result.keepWorkers && result.nextWorker != kNoWorker) _moveWorkers(result.nextWorker);
    _removeFloatingLabels();
    unschedule(&EquipmentForgeFrame::_update);
    // Only the smiths are redrawn, not the tray; on closing even that is left out, as the window
    // is about to go.
    if (!closing) initWorkerList();
}

// Puts a green label centred over origin, as a child of parent, and removes it after 0.7 s. With a
// parent 1000 wide and a label of 400, a centre at x 100 would give a left edge of -100, which
// becomes 0; a centre at 950 would give 750, which becomes 600. The upper bound is kept at 0 or
// more because std::clamp needs its bounds in order, even when the label is wider than the parent.
void EquipmentForgeFrame::runLabelAction(D_Control* origin, D_Control* parent, const std::string& text, int width) {
    if (!origin || !parent) return;
    const float scale = D_UI::Instance()->GetScale();
    auto* label = engine::make<D_Label>(static_cast<int>(width * scale), static_cast<int>(kLabelHeight * scale));
    label->SetColor(engine::kGreen);
    label->SetFontSize(24 * scale);
    label->SetMultline(true);
    label->SetText(text, true);
    const engine::Point centre = origin->convertToWorldSpace({origin->Width() / 2.0f, origin->Height() / 2.0f});
    const engine::Point here = parent->convertToNodeSpace(centre);
    // Kept inside the form, so that a label over an outer smith is not cut by the window's edge.
    const float left = std::clamp(here.x - label->Width() / 2.0f, 0.0f,
                                  std::max(0.0f, static_cast<float>(parent->Width() - label->Width())));
    label->setPosition({left, here.y - label->Height() / 2.0f});
    parent->addChild(label, 50);
    m_floating.push_back(label);
    // FadeOut is started from a callback, which ends at once, so the sequence waits the fade time
    // itself before it removes the label. The last callback takes the pointer out of m_floating
    // first, because the label may be destroyed once it leaves its parent.
    label->runAction(
        engine::actions::sequence({engine::actions::moveBy(kRiseSeconds, {0, kRise * scale}),
                                   engine::actions::call([label] { label->FadeOut(kFadeSeconds); }),
                                   engine::actions::delay(kFadeSeconds), engine::actions::call([this, label] {
                                       std::erase(m_floating, label);
                                       label->removeFromParent();
                                   })}));
}

void EquipmentForgeFrame::_removeFloatingLabels() {
    // The list is emptied before the labels go, and stopping their actions keeps the final
    // callback from running later on a label already removed. _removeFlyingCopies follows the same
    // pattern for m_flying.
    for (D_Label* label : std::exchange(m_floating, {})) {
        label->stopAllActions();
        label->removeFromParent();
    }
}

void EquipmentForgeFrame::_removeFlyingCopies() {
    for (engine::Node* copy : std::exchange(m_flying, {})) {
        copy->stopAllActions();
        copy->removeFromParent();
    }
}

// ---- The tray

void EquipmentForgeFrame::_showJewel(D_Control* cell, const T_EquipmentProperty& jewel) const {
    const Controls place(cell);
    if (auto* item = place.FindOptional<D_ItemCanvas>("CanvasItem"))
        item->SetEquipment(jewel.JewelryID, D_ItemCanvas::kIcon | D_ItemCanvas::kFrame);
    place.SetTextId("ItemName", jewel.NameID);
}

// Rebuilds the tray from the player's data. A place is visible only if it lies below the held
// count and its id has a record, so a piece without a record leaves its place blank.
void EquipmentForgeFrame::initItemList() {
    if (!GetFrame()) return;
    const Player& me = Me();
    const Controls items = ui().In(kItems);
    items.SetVisible("LabelEmpty", me.GetForgeEquipmentCount() == 0);
    for (int place = 0; place < kTrayPlaces; ++place) {
        D_Control* cell = items.Find(PlacePath(place));
        const T_EquipmentProperty* jewel = Jewel(me.GetForgeEquipmentID(place));
        cell->setVisible(place < me.GetForgeEquipmentCount() && jewel);
        if (jewel) _showJewel(cell, *jewel);
    }
}

void EquipmentForgeFrame::_closeMenus() {
    if (!GetFrame()) return;
    ui().SetVisible(kMenu1, false);
    ui().SetVisible(kMenu2, false);
}

void EquipmentForgeFrame::_closePopups() {
    if (!GetFrame()) return;
    for (const char* name : {kShade, kAlert1, kAlert2, kPop}) ui().SetVisible(name, false);
    // _offerClick switches the offers list off while its pop-up is open. Every way of closing a
    // pop-up has to come through here, or the list would stay dead.
    if (auto* offers = ui().FindOptional(kOffers)) offers->SetEnabled(true);
}

// The others are closed first, so no two pop-ups are open together.
void EquipmentForgeFrame::_showPopup(const char* name) {
    _closePopups();
    ui().SetVisible(kShade, true);
    ui().SetVisible(name, true);
}

// Opens the menu for a piece: kMenu1 for wearable ones, kMenu2 for those that are not. The place
// is written as a tag on the entries, and _collectClick, _saleClick and _detailClick read it from
// there.
void EquipmentForgeFrame::onClickItemEvt(D_Control* sender) {
    const int place = sender->getTag();
    m_menuPlace = place;
    _closeMenus();
    const T_EquipmentProperty* jewel = Jewel(Me().GetForgeEquipmentID(place));
    if (!jewel) return;
    const char* name = jewel->Equip != 0 ? kMenu1 : kMenu2;
    D_Control* menu = ui().Find(name);
    for (const char* entry : {"CanvasCollect", "CanvasSale", "CanvasDetail"})
        if (D_Control* control = Controls(menu).FindOptional(entry)) control->setTag(place);
    D_Control* parent = ui().Find(kMain);
    const engine::Point corner = parent->convertToNodeSpace(sender->convertToWorldSpace({0, 0}));
    float x = corner.x + (sender->Width() - menu->Width()) / 2.0f;
    const float y = corner.y + (sender->Height() - menu->Height()) / 2.0f;
    // Comparing the pointers is enough here, since name was set from one of these two constants. A
    // wide menu that would cross the right edge is moved back: with a parent of 1000 and a menu of
    // 200, x becomes 850.
    if (name == kMenu1 && x + menu->Width() > parent->Width()) x = parent->Width() - 0.75f * menu->Width();
    menu->setPosition({x, y});
    menu->setVisible(true);
}

void EquipmentForgeFrame::_collectClick(D_Control* sender) {
    const int place = sender->getTag();
    _closeMenus();
    if (!Me().CheckCanInsertJewelry(Me().GetForgeEquipmentID(place), 1)) return Toast(kBagFull);
    RequestEquipmentOperate(MSG_REQUEST_EQUIPMENTOPERATE::kCollect, place);
    // Queued results are settled now, because each holds a fixed place number and, played later,
    // would draw its piece there even though the tray had changed.
    autoFinishAction(false);
}

// Fills the pop-up with the piece's data and an OK button. _saleClick uses it as its first step,
// so a change here shows in the sale pop-up too.
void EquipmentForgeFrame::_detailClick(D_Control* sender) {
    const int place = sender->getTag();
    _closeMenus();
    const T_EquipmentProperty* jewel = Jewel(Me().GetForgeEquipmentID(place));
    if (!jewel) return;
    _showPopup(kAlert1);
    const Controls alert = ui().In(kAlert1);
    alert.SetTextId("TitleLabel", kDetailTitle);
    alert.SetVisible("CanvasMain1", true);
    alert.SetVisible("CanvasMain2", false);
    alert.SetVisible("CanvasMain1.CanvasOk", true);
    alert.SetVisible("CanvasMain1.CanvasSell", false);
    alert.SetTag("CanvasMain1.CanvasOk", place);
    const Controls main = alert.In("CanvasMain1");
    if (auto* item = main.FindOptional<D_ItemCanvas>("CanvasItem"))
        item->SetEquipment(jewel->JewelryID, D_ItemCanvas::kIcon | D_ItemCanvas::kFrame);
    main.SetText("NameLabel", Format("%s %s%d", GetTextInfo(jewel->NameID), GetTextInfo(kLevel),
                                     static_cast<int>(jewel->Enhancedlevel)));
    main.SetTextId("SkillLabel", jewel->Describe);
    main.SetText("ItemInfo", BonusLines(*jewel));
}

void EquipmentForgeFrame::_saleClick(D_Control* sender) {
    const int place = sender->getTag();
    // Has to run first: it sets the detail title and hides the sell button, and the lines below
    // then turn the pop-up into a sale. It returns early without a piece, which is why the record
    // is looked up again here.
    _detailClick(sender);
    const T_EquipmentProperty* jewel = Jewel(Me().GetForgeEquipmentID(place));
    if (!jewel) return;
    const Controls alert = ui().In(kAlert1);
    alert.SetTextId("TitleLabel", kSellTitle);
    alert.SetVisible("CanvasMain1.CanvasOk", false);
    alert.SetVisible("CanvasMain1.CanvasSell", true);
    // _sellConfirmClick reads the place from this tag.
    alert.SetTag("CanvasMain1.CanvasSell", place);
    const bool essence = SellsForEssence(*jewel);
    alert.SetText("CanvasMain1.CanvasSell.Label1",
                  Format("%s (%d", GetTextInfo(kSell), essence ? jewel->Sellbluecrystal : jewel->Sell));
    alert.SetImage("CanvasMain1.CanvasSell.Icon", essence ? kEssenceIcon : kSteelIcon);
}

void EquipmentForgeFrame::_okClick() {
    _closePopups();
}

void EquipmentForgeFrame::_sellConfirmClick(D_Control* sender) {
    _closePopups();
    RequestEquipmentOperate(MSG_REQUEST_EQUIPMENTOPERATE::kSell, sender->getTag());
    autoFinishAction(false);
}

// Sends a copy of the icon flying from the tray to the bag button. The piece is looked up in the
// player's tray, so this has to be called before it is taken out of there. Both ends are converted
// to the main canvas's space because the copy is its child.
void EquipmentForgeFrame::CollectItem(int place) {
    if (!IsShow() || place < 0 || place >= kTrayPlaces) return;
    const T_EquipmentProperty* jewel = Jewel(Me().GetForgeEquipmentID(place));
    D_Control* cell = ui().In(kItems).Find(PlacePath(place));
    D_Control* main = ui().Find(kMain);
    D_Control* bag = ui().In(kButtons).Find("CanvasShop");
    if (!jewel || !cell || !bag) return;
    engine::Sprite* copy = engine::Sprite::fromFile(jewel->GetIcon());
    if (!copy) return;
    const float scale = D_UI::Instance()->GetScale();
    copy->setScale(scale * kGrid);
    copy->setPosition(
        main->convertToNodeSpace(cell->convertToWorldSpace({cell->Width() / 2.0f, cell->Height() / 2.0f})));
    const engine::Point target =
        main->convertToNodeSpace(bag->convertToWorldSpace({bag->Width() / 2.0f, bag->Height() / 2.0f}));
    main->addChild(copy, 60);
    m_flying.push_back(copy);
    copy->runAction(
        engine::actions::sequence({engine::actions::moveTo(kFlySeconds, target), engine::actions::call([this, copy] {
                                       std::erase(m_flying, copy);
                                       copy->removeFromParent();
                                   })}));
}

void EquipmentForgeFrame::CollectItems(const std::vector<bool>& places) {
    // CollectItem only reads the tray, so places do not shift during the loop and the flags stay
    // matched to their pieces.
    for (int place = static_cast<int>(places.size()) - 1; place >= 0; --place)
        if (places[place]) CollectItem(place);
}

// Like CollectItem, reads the piece from the player's tray and so must run before it is removed;
// the gain rises from the place where it lay.
void EquipmentForgeFrame::SellItem(int place) {
    if (!IsShow()) return;
    const T_EquipmentProperty* jewel = Jewel(Me().GetForgeEquipmentID(place));
    if (!jewel || place < 0 || place >= kTrayPlaces) return;
    const bool essence = SellsForEssence(*jewel);
    runLabelAction(ui().In(kItems).Find(PlacePath(place)), ui().Find(kMain),
                   Format(GetTextInfo(kOneGain), GetTextInfo(essence ? kBlueEssence : kSteelClips),
                          Grouped{essence ? jewel->Sellbluecrystal : jewel->Sell}),
                   kGainLabelWidth);
}

// Adds up the gains and shows them in one label over the whole tray. Pieces worth 30 and 20 steel
// and one worth 5 essence give steel 50 and essence 5, and so the text for both kinds. Call it
// while the sold pieces are still in the player's tray.
void EquipmentForgeFrame::SellItems(const std::vector<bool>& places) {
    if (!IsShow()) return;
    int essence = 0;
    int steel = 0;
    for (int place = 0; place < static_cast<int>(places.size()); ++place) {
        const T_EquipmentProperty* jewel = places[place] ? Jewel(Me().GetForgeEquipmentID(place)) : nullptr;
        if (!jewel) continue;
        // In C++ this parses as two separate assignments, one on each side of the colon, so
        // exactly one total grows per piece.
        SellsForEssence(*jewel) ? essence += jewel->Sellbluecrystal : steel += jewel->Sell;
    }
    std::string text;
    if (essence > 0 && steel > 0)
        text = Format(GetTextInfo(kBothGained), GetTextInfo(kSteelClips), Grouped{steel}, GetTextInfo(kBlueEssence),
                      Grouped{essence});
    else if (essence > 0)
        text = Format(GetTextInfo(kOneKindGained), GetTextInfo(kBlueEssence), Grouped{essence});
    else if (steel > 0)
        text = Format(GetTextInfo(kOneKindGained), GetTextInfo(kSteelClips), Grouped{steel});
    // When nothing was gained the text is still empty and no label appears.
    if (!text.empty()) runLabelAction(ui().Find(kItems), ui().Find(kMain), text, kGainsLabelWidth);
}

// ---- One-key buttons

// Forges that the credits pay for, up to the free places of the tray.
int EquipmentForgeFrame::_affordableGemForges() const {
    const T_EquipmentExtraction* fifth = Worker(kBestWorker);
    // A price of zero or less would break the division below, so it counts as no forge at all.
    if (!fifth || fifth->Diamond <= 0) return 0;
    // With 250 credits and a price of 100 the quotient is 2; if 11 places are taken, the one free
    // place cuts that to 1.
    return std::clamp(Me().GetCredit() / fifth->Diamond, 0, kTrayPlaces - Me().GetForgeEquipmentCount());
}

void EquipmentForgeFrame::_oneKeyForgeClick() {
    PlayClick();
    _closeMenus();
    if (Me().GetForgeEquipmentCount() >= kTrayPlaces) return Toast(kTrayFull);
    _showPopup(kAlert1);
    _showForgeOptions();
}

// Redraws the choice from m_forgeOption, both when the pop-up opens and after each change of
// option. The option picked last time is thus still marked when the pop-up is opened again.
void EquipmentForgeFrame::_showForgeOptions() {
    const Controls alert = ui().In(kAlert1);
    alert.SetTextId("TitleLabel", kForgeAll);
    alert.SetVisible("CanvasMain1", false);
    alert.SetVisible("CanvasMain2", true);
    const Controls main = alert.In("CanvasMain2");
    const T_EquipmentExtraction* best = Worker(Me().GetHighForgeWorkerIndex());
    const T_EquipmentExtraction* fifth = Worker(kBestWorker);
    main.SetText("CanvasOption1.InfoLabel", Format(GetTextInfo(kKeepForging), best ? GetTextInfo(best->NameID) : ""));
    main.SetText("CanvasOption2.InfoLabel",
                 Format(GetTextInfo(kForgeWithGems), fifth ? GetTextInfo(fifth->NameID) : ""));
    for (int option = 1; option <= 2; ++option)
        main.SetVisible(Format("CanvasOption%d.CanvasBtn.Icon", option), option == m_forgeOption);
    const bool gems = m_forgeOption == kGemOption;
    main.SetVisible("CanvasForge.LabelCrystal", !gems);
    main.SetVisible("CanvasForge.LabelCredit", gems);
    main.SetVisible("CanvasForge.ImgCredit", gems);
    if (gems && fifth) {
        const int forges = _affordableGemForges();
        // The price shown is for as many forges as can be paid for: 2 forges at 100 show 200. When
        // none can, the price of a single one is shown in the colour for a price not covered.
        main.SetCount("CanvasForge.LabelCredit", fifth->Diamond * std::max(forges, 1));
        main.SetColor("CanvasForge.LabelCredit", PriceColor(forges != 0));
    }
}

void EquipmentForgeFrame::_forgeOptionClick(D_Control* sender) {
    PlayClick();
    m_forgeOption = sender->getTag();
    _showForgeOptions();
}

// Checks the balance for the chosen option and sends the one-key request. A refusal or the
// first-spend question returns before the end, so the pop-up stays open and m_forgeOption is kept
// for the second run from ShowCreditAction.
void EquipmentForgeFrame::_startOneKeyForge() {
    Player& me = Me();
    if (m_forgeOption == kGemOption) {
        const T_EquipmentExtraction* fifth = Worker(kBestWorker);
        if (!fifth) return;
        // Worked out anew rather than taken from the label, as the balance may have changed since.
        // The minimum of one makes an empty purse fail the comparison below instead of passing
        // with a total of 0.
        const int total = fifth->Diamond * std::max(_affordableGemForges(), 1);
        if (me.GetCredit() < total) return Toast(kNoGems);
        if (std::exchange(m_firstGemSpend, false)) {
            AlertFrame::Instance()->Show(E_AlertType::ForgeWithGems, {total, kGemOption}, this);
            return;
        }
    } else {
        const int best = me.GetHighForgeWorkerIndex();
        const T_EquipmentExtraction* worker = Worker(best);
        if (!worker) return;
        // Only the price of one forge by the current best smith is checked here, not that of a
        // whole run.
        if (me.GetBlueEssence() < static_cast<uint32_t>(std::max(worker->Consume, 0))) return Toast(kNoEssence);
        // The results that follow move the chain from m_lastWorker, so it has to name the smith
        // this run starts with.
        m_lastWorker = best;
    }
    RequestOneKeyForged(static_cast<uint8_t>(m_forgeOption));
    _closePopups();
}

void EquipmentForgeFrame::_collectAllClick() {
    PlayClick();
    _closeMenus();
    const Player& me = Me();
    if (me.GetForgeEquipmentCount() == 0) return;
    // Refused only when wearable pieces wait and the first of them that fits comes after none that fits.
    bool wearableMet = false;
    bool fits = false;
    for (int place = 0; place < me.GetForgeEquipmentCount(); ++place) {
        const int jewelId = me.GetForgeEquipmentID(place);
        const T_EquipmentProperty* jewel = Jewel(jewelId);
        // Pieces that cannot be worn do not count in the bag check, so a tray holding nothing else
        // is still sent for collection.
        if (!jewel || jewel->Equip == 0) continue;
        wearableMet = true;
        if (me.CheckCanInsertJewelry(jewelId, 1)) {
            fits = true;
            break;
        }
    }
    // One wearable piece that fits is enough to go on, even if others do not.
    if (wearableMet && !fits) return Toast(kBagFull);
    RequestOneKeyGet();
    autoFinishAction(false);
}

void EquipmentForgeFrame::_sellAllClick() {
    PlayClick();
    _closeMenus();
    if (Me().GetForgeEquipmentCount() == 0) return;
    _showPopup(kAlert2);
    _showSaleOptions();
}

void EquipmentForgeFrame::_showSaleOptions() {
    const Controls alert = ui().In(kAlert2);
    for (int option = 1; option <= 3; ++option)
        alert.SetVisible(std::string(kSaleOptionCanvases[option - 1]) + ".CanvasBtn.Icon", option == m_saleOption);
}

void EquipmentForgeFrame::_sellOptionClick(D_Control* sender) {
    PlayClick();
    m_saleOption = sender->getTag();
    _showSaleOptions();
}

void EquipmentForgeFrame::_sellAllConfirmClick() {
    _closePopups();
    RequestOneKeySale(static_cast<uint8_t>(m_saleOption));
    autoFinishAction(false);
}

void EquipmentForgeFrame::_shopClick() {
    PlayClick();
    _closeMenus();
    HeroEquipmentFrame::Instance()->Show(this);
    HeroEquipmentFrame::Instance()->ChangeTab(kShopTab);
}

void EquipmentForgeFrame::_shadeClick() {
    _closePopups();
}

// ---- The exchange page

void EquipmentForgeFrame::_exchangeClick() {
    PlayClick();
    _closeMenus();
    ui().SetVisible(kMain, false);
    ui().SetVisible(kSub, true);
    SetTitle(kExchange);
    _fillExchangeList();
}

void EquipmentForgeFrame::_fillExchangeList() {
    StaticDB& db = *StaticDB::Instance();
    ui().SetCount(std::string(kSub) + ".BottomCanvas.MoneyCanvas.Label", Me().GetEquipClip());
    const int offers = db.GetDebrisExchangeCount();
    // Two offers share a row, and the count is rounded up: 5 offers give 3 rows. In the last row
    // index 2 covers offers 4 and 5, and since 5 is past the end, its second cell is hidden.
    ui().FillList(kOffers, (offers + 1) / 2, [&](Controls row, int index) {
        for (int side = 0; side < 2; ++side) {
            const int offer = 2 * index + side;
            const std::string name = Format("ItemCanvas_%d", side + 1);
            auto* cell = row.FindOptional<D_ItemCanvas>(name);
            if (!cell) continue;
            const T_DebrisExchange* entry = offer < offers ? db.GetDebrisExchange(offer) : nullptr;
            cell->setVisible(entry);
            if (!entry) continue;
            cell->setTag(offer);
            cell->SetEquipment(entry->JewelryID, D_ItemCanvas::kIcon | D_ItemCanvas::kFrame);
            OverShade(row.OnClick(name, this, &EquipmentForgeFrame::_offerClick, offer));
        }
    });
}

void EquipmentForgeFrame::_backClick() {
    PlayClick();
    _refreshMain();
}

void EquipmentForgeFrame::_offerClick(D_Control* sender) {
    // A touch that scrolled the list also ends on a cell, and must not open that offer.
    if (auto* list = ui().FindOptional<D_ListBox>(kOffers); list && list->IsDragged()) return;
    PlayClick();
    const T_DebrisExchange* offer = StaticDB::Instance()->GetDebrisExchange(sender->getTag());
    const T_EquipmentProperty* jewel = offer ? Jewel(static_cast<int>(offer->JewelryID)) : nullptr;
    const Controls pop = ui().In(kPop);
    pop.SetTextId("TitleLabel", kDetails);
    if (!jewel) return;
    _showPopup(kPop);
    // Must follow _showPopup, which calls _closePopups and so switches the list back on.
    ui().Find(kOffers)->SetEnabled(false);
    D_Control* window = pop.Root();
    PopIn(window);
    // Carries the offer's index to _exchangeConfirmClick.
    pop.SetTag("ComfirmBtn", sender->getTag());
    const Controls main = pop.In("CanvasMain");
    main.SetTextId("NameLabel", jewel->NameID);
    main.SetText("TipLabel", BonusLines(*jewel));
    main.SetTextId("SkillLabel", jewel->Describe);
    if (auto* item = main.FindOptional<D_ItemCanvas>("CanvasItem"))
        item->SetEquipment(jewel->JewelryID, D_ItemCanvas::kIcon | D_ItemCanvas::kFrame);
    main.SetText("haveNum", "1");
    const bool affordable = Me().GetEquipClip() >= offer->Num;
    pop.SetCount("ComfirmBtn.NumLabel", offer->Num);
    pop.SetColor("ComfirmBtn.NumLabel", PriceColor(affordable));
    pop.SetEnabled("ComfirmBtn", affordable);
    pop.SetGray("ComfirmBtn.ImgBkg", !affordable);
}

void EquipmentForgeFrame::_exchangeConfirmClick(D_Control* sender) {
    PlayClick();
    const T_DebrisExchange* offer = StaticDB::Instance()->GetDebrisExchange(sender->getTag());
    // The button was enabled by the balance at opening time; the clips may have changed since, so
    // they are compared again before the request.
    if (!offer || Me().GetEquipClip() < offer->Num) return;
    if (!Me().CheckCanInsertJewelry(static_cast<int>(offer->JewelryID), 1)) return Toast(kBagFull);
    // The request names the jewel, not the offer's index. With a full bag the method has already
    // returned, and the pop-up stays open.
    RequestExchangeEquipmentClip(static_cast<int>(offer->JewelryID));
    _closePopups();
}

// ---- Leaving

void EquipmentForgeFrame::_closeClickEvt(D_Control* sender) {
    // The question before the first credit spend is armed again only by this click; Close alone
    // does not do it.
    m_firstGemSpend = true;
    FormBase::_closeClickEvt(sender);
}

void EquipmentForgeFrame::Close(bool animate) {
    // The end callbacks of flying copies and labels use this window's lists, so both kinds are
    // stopped before the form closes. Settling the queue also writes the remaining smith moves to
    // the player, so the chain is up to date when the window is opened again.
    _removeFlyingCopies();
    autoFinishAction(true);
    FormBase::Close(animate);
}

// Goes back one layer at a time: an open pop-up first, then the exchange page, then whatever the
// base form does. The pop-ups have to be tested first, because the offer pop-up lies over the
// exchange page and closing it should leave that page open.
bool EquipmentForgeFrame::onBackMenuClick() {
    const Controls form = ui();
    for (const char* name : {kAlert1, kAlert2, kPop}) {
        if (D_Control* popup = form.FindOptional(name); popup && popup->isVisible()) {
            _closePopups();
            return true;
        }
    }
    if (_onExchangePage()) {
        _refreshMain();
        return true;
    }
    return FormBase::onBackMenuClick();
}
