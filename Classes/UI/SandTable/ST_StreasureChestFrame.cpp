/*
 * Runs a window in which boxes are bought open, drawing them from the chest kept in the puzzle
 * player's advanced event rather than from a copy of its own. _initData paints each box from that
 * state. A click passes through _buyBtnClickEvt to BuyItem, which takes the essence locally and
 * sends the request, and UpdateChest starts the opening once the answer comes. The flourish ends
 * in _boxOpenAnimFinish, which reads the stored chest again and needs the box marked opened there
 * by then. The label, the click's check and the deduction share m_price, which _updateBtnPrice
 * sets.
 */
#include "UI/SandTable/ST_StreasureChestFrame.h"

#include <algorithm>
#include <cmath>

#include "App/AudioManager.h"
#include "App/Format.h"
#include "App/Globals.h"
#include "App/TimeUtil.h"
#include "Data/Records/Item.h"
#include "Engine/Actions.h"
#include "Model/CItemMgr.h"
#include "Model/Player.h"
#include "Net/NetCenter/SandTable.h"
#include "SandTable/PuzzlePlayer.h"
#include "UIKit/ClickSound.h"
#include "UIKit/Controls.h"
#include "UIKit/D_ItemCanvas.h"
#include "UIKit/FrameManager.h"
#include "UIKit/HeldCount.h"
#include "UIKit/MsgInfoFrame.h"
#include "UIKit/PopIn.h"

using namespace engine::actions;

namespace {

constexpr int kBoxes = 3;
constexpr int kItemStyle = 7;
constexpr const char* kBoxCanvases[kBoxes] = {"OneCanvas", "TwoCanvas", "ThreeCanvas"};
constexpr const char* kPop = "CanvasPop";
constexpr const char* kShade = "ShadeBg";
constexpr const char* kClosedBox = "ui/res/defensivebattle/close_box.png";
constexpr const char* kOpenBox = "ui/res/defensivebattle/open_box.png";
constexpr int kClosedEffect = 38;
constexpr int kOpeningEffect = 13;
constexpr int kOpenedEffect = 14;
constexpr SoundId kOpeningSound = 1041;
constexpr TextId kTitle{34427};
constexpr TextId kDetails{42063};
constexpr TextId kHeld{42026};
constexpr TextId kTimeLeft{40081};
constexpr TextId kNotEnough{34356};
constexpr TextId kBlueEssence{34345};
constexpr engine::Color3 kWhite{255, 255, 255};
constexpr engine::Color3 kRed{255, 0, 0};

// Null while no puzzle player exists. The pointer leads into that player's own data, so the
// methods here fetch it anew each time instead of keeping it.
const ChestInfo* Chest() {
    const PuzzlePlayer* table = PuzzlePlayer::Existing();
    return table ? &table->GetAdvancedEvent().chest : nullptr;
}

// Only the value 1 counts as opened; a box in any other state is left out of the price step.
int OpenedBoxes(const ChestInfo& chest) {
    return static_cast<int>(std::ranges::count_if(chest.boxes, [](const ChestBox& box) { return box.opened == 1; }));
}

}  // namespace

ST_StreasureChestFrame* ST_StreasureChestFrame::m_pThis = nullptr;

ST_StreasureChestFrame* ST_StreasureChestFrame::Instance() {
    return GlobalFrame(m_pThis);
}

ST_StreasureChestFrame::ST_StreasureChestFrame() : FormBase("ST_TreasureChest.xml", {.centered = true, .mutex = true}) {
    NC::AddListener(NC::Cmd::BlueEssenceChanged, this, &ST_StreasureChestFrame::_updatePlayDataBlueessence);
}

// The number of opened boxes is the index of the next price. With one box opened and one purchase
// pending it is 2, the last price. With all three opened it would be 3, and the clamp brings it
// back to 2.
uint32_t ST_StreasureChestFrame::PriceFor(const ChestInfo& chest, bool pending) {
    const int opened = OpenedBoxes(chest) + (pending ? 1 : 0);
    return chest.prices[std::min(opened, kBoxes - 1)];
}

// The index is not checked here, so callers must pass 0 to 2.
Controls ST_StreasureChestFrame::_box(int box) const {
    return ui().In(kBoxCanvases[box]);
}

void ST_StreasureChestFrame::_initUI() {
    FormBase::_initUI();
    for (int box = 0; box < kBoxes; ++box) {
        // The box number given here comes back as the button's tag in _buyBtnClickEvt. The item
        // cell starts with 0, which _goShowItemInfo takes as no item, until an opened box puts its
        // item id there.
        _box(box).OnClick("BuyBtn", this, &ST_StreasureChestFrame::_buyBtnClickEvt, box);
        _box(box).OnClick("CanvasItem", this, &ST_StreasureChestFrame::_goShowItemInfo, 0);
    }
    const Controls view = ui();
    SpreadShade(view.Find(kShade), *GetFrame());
    view.SetImage(kShade, "ui/res/shade.png");
    OverShade(view.OnClick(kShade, this, &ST_StreasureChestFrame::_closePop));
    OverShade(view.In(kPop).OnClick("CloseImg", this, &ST_StreasureChestFrame::_closePop));
}

void ST_StreasureChestFrame::_setText() {
    FormBase::_setText();
    SetTitle(kTitle);
    ui().In(kPop).SetTextId("TitleLabel", kDetails);
    ui().In(kPop).SetTextId("CanvasMain.ShowNumLabel", kHeld);
}

void ST_StreasureChestFrame::_initData() {
    FormBase::_initData();
    _initInfo();
    _closePop();
}

// Runs when the window is filled and again when UpdateChest gets a refusal, so every step must be
// repeatable over controls already changed by a purchase.
void ST_StreasureChestFrame::_initInfo() {
    _updateTime();
    _updateBtnPrice(false);
    _updatePlayDataBlueessence(GetMainPlayer()->GetBlueEssence());
    for (int box = 0; box < kBoxes; ++box) _initBox(box);
}

void ST_StreasureChestFrame::Update(float) {
    if (m_pFrame && IsShow()) _updateTime();
}

void ST_StreasureChestFrame::_updateTime() {
    const PuzzlePlayer* table = PuzzlePlayer::Existing();
    const ChestInfo* chest = Chest();
    const float left = table ? table->GetChestTime() : 0;
    if (left <= 0) {
        ui().SetVisible("CountDown", false);
        // Time running out closes the window only while a box is still closed or no chest can be
        // read. With all three opened it stays, without the count-down, so that the items can
        // still be looked at.
        if (!chest || OpenedBoxes(*chest) < kBoxes) Close(true);
        return;
    }
    // Rounding up keeps a zero off the screen while time remains: 0.3 s left is shown as 1.
    const std::string time = FormateTime(static_cast<int64_t>(std::ceil(left)), E_FormateTimeType::Second);
    ui().SetVisible("CountDown", true);
    ui().SetText("CountDown", IsArial() ? Format("%s %s", time, GetTextInfo(kTimeLeft))
                                        : Format("%s %s", GetTextInfo(kTimeLeft), time));
}

void ST_StreasureChestFrame::_updateBtnPrice(bool pending) {
    const ChestInfo* chest = Chest();
    if (!chest) return;
    // The price is stored even when the player cannot afford it, since the click handler compares
    // the balance with this same value.
    m_price = PriceFor(*chest, pending);
    const bool enough = GetMainPlayer()->GetBlueEssence() >= m_price;
    for (int box = 0; box < kBoxes; ++box) {
        _box(box).SetText("BuyBtn.NumLabel", Format("%d", Grouped{static_cast<int>(m_price)}));
        _box(box).SetColor("BuyBtn.NumLabel", enough ? kWhite : kRed);
    }
}

void ST_StreasureChestFrame::_initBox(int box) {
    const ChestInfo* chest = Chest();
    if (!chest) return;
    const Controls view = _box(box);
    const ChestBox& state = chest->boxes[box];
    // States 0 and 1 are drawn; any other value leaves the box's controls as they were.
    if (state.opened == 0) {
        view.SetVisible("BoxImage", true);
        view.SetImage("BoxImage", kClosedBox);
        view.SetVisible("BuyBtn", true);
        view.SetEnabled("BuyBtn", true);
        view.SetGray("BuyBtn.ImgBkg", false);
        view.SetVisible("CanvasItem", false);
        view.SetVisible("LabelName", false);
        if (D_Control* image = view.Find("BoxImage")) m_effects[box][0].Start(kClosedEffect, image);
    } else if (state.opened == 1) {
        m_effects[box][0].Stop();
        view.SetVisible("BoxImage", false);
        view.SetVisible("BuyBtn", false);
        view.SetVisible("CanvasItem", true);
        view.SetVisible("LabelName", true);
        if (auto* cell = view.Find<D_ItemCanvas>("CanvasItem")) {
            cell->SetItem(state.itemId, kItemStyle);
            // The tag carries the item id to _goShowItemInfo, which opens the pop-up for it.
            cell->setTag(state.itemId);
            cell->SetEnabled(true);
            // UpdateChest shrinks the cell to 0.1 before it grows, and closing the window can stop
            // that half way, so the full size is set again here.
            cell->setScale(1);
        }
        const T_ItemInfo* item = CItemMgr::GetItemDBInfo(state.itemId);
        view.SetText("LabelName", item ? GetTextInfo(item->NameId) : std::string());
    }
}

void ST_StreasureChestFrame::_buyBtnClickEvt(D_Control* button) {
    PlayClick();
    const int box = button->getTag();
    if (box < 0 || box >= kBoxes) return;
    // The bag is checked before BuyItem runs, so a full one costs no essence and sends no request.
    if (CItemMgr::Instance()->CheckBagGridIsFull(1, this)) return;
    if (GetMainPlayer()->GetBlueEssence() >= m_price) return BuyItem(box);
    Toast(kNotEnough, GetTextInfo(kBlueEssence));
}

void ST_StreasureChestFrame::BuyItem(int box) {
    if (box < 0 || box >= kBoxes || !m_pFrame) return;
    const Controls view = _box(box);
    // The button is disabled before the request goes, so a second click cannot buy the same box
    // while the answer is awaited.
    view.SetEnabled("BuyBtn", false);
    view.SetGray("BuyBtn.ImgBkg", true);
    Player* player = GetMainPlayer();
    // The balance is unsigned, so taking 80 from 50 would wrap to a huge number; it stops at 0
    // instead.
    player->SetBlueEssence(player->GetBlueEssence() > m_price ? player->GetBlueEssence() - m_price : 0);
    // Must follow the deduction, because it replaces m_price with the next price. With prices of
    // 10, 20 and 30 and no box opened, 10 is taken first and the labels then show 20, coloured by
    // the reduced balance.
    _updateBtnPrice(true);
    RequestChestOpen(box);
}

void ST_StreasureChestFrame::UpdateChest(const MSG_RESP_CHESTOPEN* msg) {
    // An answer that arrives while the window is hidden plays nothing; the next _initData draws
    // the box from the stored chest.
    if (!m_pFrame || !IsShow() || !msg) return;
    // On a refusal the whole window is redrawn from the stored state, which gives the unopened box
    // its button back.
    if (msg->result != MSG_RESP_CHESTOPEN::kOpened) return _initData();
    const int box = msg->box;
    if (box >= kBoxes) return;
    const Controls view = _box(box);
    D_Control* image = view.Find("BoxImage");
    view.SetImage("BoxImage", kOpenBox);
    if (image) image->setTag(box);
    // The purchase is no longer pending, so the price now follows from the stored boxes alone.
    _updateBtnPrice(false);
    view.SetVisible("BuyBtn", false);
    m_effects[box][0].Stop();
    if (image) m_effects[box][1].Restart(kOpeningEffect, image);
    AudioManager::Instance()->PlayEffect(kOpeningSound);
    // The callback holds raw pointers to the window and the image. It runs as an action of the
    // image, so _doClose can cancel it by stopping the image's actions.
    if (image) image->runAction(sequence({delay(0.8f), call([this, image] { _boxOpenAnimFinish(image); })}));
    if (auto* cell = view.Find<D_ItemCanvas>("CanvasItem")) {
        cell->SetItem(msg->itemId, kItemStyle);
        cell->setTag(msg->itemId);
        cell->SetEnabled(false);
        cell->setVisible(false);
        cell->setScale(0.1f);
        cell->stopAllActions();
        // The item appears at 0.6 s and grows for 0.2 s, reaching full size at 0.8 s, just when
        // _boxOpenAnimFinish hides the box.
        cell->runAction(sequence({delay(0.6f), show(), scaleTo(0.2f, 1)}));
    }
}

void ST_StreasureChestFrame::_boxOpenAnimFinish(D_Control* image) {
    // UpdateChest put the box number in the image's tag. If the stored chest does not mark that
    // box opened, the final picture is not drawn.
    const int box = image->getTag();
    const ChestInfo* chest = Chest();
    if (box < 0 || box >= kBoxes || !chest || chest->boxes[box].opened != 1) return;
    const Controls view = _box(box);
    view.SetVisible("BoxImage", false);
    view.SetVisible("CanvasItem", true);
    view.SetVisible("LabelName", true);
    if (auto* cell = view.Find<D_ItemCanvas>("CanvasItem")) {
        m_effects[box][2].Restart(kOpenedEffect, cell);
        cell->SetItem(chest->boxes[box].itemId, kItemStyle);
        cell->setTag(chest->boxes[box].itemId);
        // The cell was disabled during the flourish and takes clicks only from here on.
        cell->SetEnabled(true);
    }
    const T_ItemInfo* item = CItemMgr::GetItemDBInfo(chest->boxes[box].itemId);
    view.SetText("LabelName", item ? GetTextInfo(item->NameId) : std::string());
}

void ST_StreasureChestFrame::_updatePlayDataBlueessence(unsigned value) {
    // The listener is registered in the constructor, so a change can arrive before the layout
    // exists or while the window is hidden.
    if (m_pFrame && IsShow()) ui().SetText("ButtomCanvas.EssenceCanvas.Label", Format("%d", static_cast<int>(value)));
}

// ---- The item's pop-up

bool ST_StreasureChestFrame::_isPopShown() const {
    const D_Control* pop = m_pFrame ? ui().Find(kPop) : nullptr;
    return pop && pop->IsVisibleEx();
}

void ST_StreasureChestFrame::_closePop() {
    if (!m_pFrame) return;
    ui().SetVisible(kPop, false);
    ui().SetVisible(kShade, false);
}

// While the pop-up is open a click on an item only closes it; a further click is needed to see
// another item.
void ST_StreasureChestFrame::_goShowItemInfo(D_Control* cell) {
    PlayClick();
    if (_isPopShown()) return _closePop();
    if (cell->getTag() >= 1) _showItemInfo(static_cast<uint16_t>(cell->getTag()));
}

void ST_StreasureChestFrame::_showItemInfo(uint16_t itemId) {
    const T_ItemInfo* item = CItemMgr::GetItemDBInfo(itemId);
    if (!item) return;
    RaisePop(ui().Find(kShade), ui().Find(kPop));
    const Controls main = ui().In(kPop).In("CanvasMain");
    if (auto* canvas = main.Find<D_ItemCanvas>("CanvasItem")) canvas->SetItem(itemId, kItemStyle);
    main.SetTextId("NameLabel", item->NameId);
    const std::string& about = GetTextInfo(item->TextId);
    // Only a text with a %d placeholder is formatted with the item's number; others are shown as
    // they stand.
    main.SetText("TipLabel", about.find("%d") != std::string::npos ? Format(about, item->Data) : about);
    ShowHeldCount(main, static_cast<int>(CItemMgr::Instance()->GetItemNumByID(itemId)),
                  static_cast<int>(item->StackNum));
}

// Back works in steps: it closes the pop-up first and the window on the next press. A hidden
// window leaves the key to the base class.
bool ST_StreasureChestFrame::onBackMenuClick() {
    if (_isPopShown()) {
        PlayClick();
        _closePop();
        return true;
    }
    if (!IsShow()) return FormBase::onBackMenuClick();
    Close(true);
    return true;
}

void ST_StreasureChestFrame::_clearAllEffect() {
    for (auto& box : m_effects)
        for (EffectSlot& effect : box) effect.Stop();
}

// Effects and delayed actions are stopped before the base class closes the window, so no opening
// finishes on a closed one.
void ST_StreasureChestFrame::_doClose() {
    _clearAllEffect();
    _closePop();
    for (int box = 0; box < kBoxes && m_pFrame; ++box) {
        if (D_Control* image = _box(box).Find("BoxImage")) image->stopAllActions();
        if (D_Control* cell = _box(box).Find("CanvasItem")) cell->stopAllActions();
    }
    FormBase::_doClose();
}
