/*
 * Shows six goods in three rows of two and sells them for the player's currencies. The goods
 * belong to PuzzlePlayer and are looked up by slot through SlotAt each time, so the frame keeps no
 * copy. The slot number travels in control tags: _refreshItem puts it on the cell, _goShowItemInfo
 * reads it there and puts it on the confirm button, and _doConfirmUp reads it back. Essence
 * purchases go directly to BuyItem, while the other currencies pass through the spend dialog.
 * Changes of balance redraw the cells, since the price colours depend on them.
 */
#include "UI/SandTable/ST_EventShopFrame.h"

#include <algorithm>
#include <cmath>

#include "App/Format.h"
#include "App/Globals.h"
#include "App/TimeUtil.h"
#include "Data/Records/Item.h"
#include "Model/CItemMgr.h"
#include "Model/Player.h"
#include "Net/NetCenter/SandTable.h"
#include "SandTable/PuzzlePlayer.h"
#include "UI/Shop/PayAlertFrame.h"
#include "UIKit/AlertFrame.h"
#include "UIKit/ClickSound.h"
#include "UIKit/Controls.h"
#include "UIKit/D_ItemCanvas.h"
#include "UIKit/D_ListBox.h"
#include "UIKit/FrameManager.h"
#include "UIKit/HeldCount.h"
#include "UIKit/MsgInfoFrame.h"
#include "UIKit/PopIn.h"

namespace {

// Rows times two columns must equal kSlots; _updateMatterList reaches only the slots that have a
// row.
constexpr int kRows = 3;
constexpr int kSlots = 6;
constexpr int kItemStyle = 7;
constexpr const char* kPop = "CanvasPop";
constexpr const char* kShade = "ShadeBg";
constexpr const char* kList = "MainCanvas.SubListBox";
constexpr TextId kTitle{34428};
constexpr TextId kDetails{42063};
constexpr TextId kHeld{42026};
constexpr TextId kTimeLeft{40081};
constexpr TextId kSoldOut{42076};
constexpr TextId kNotEnough{34356};
constexpr TextId kRedEssence{34357};
constexpr TextId kBlueEssence{34345};
constexpr TextId kCrystal{1642};
constexpr TextId kNoGold{1508};
constexpr TextId kNoGems{44213};
constexpr engine::Color3 kWhite{255, 255, 255};
constexpr engine::Color3 kShort{255, 0, 0};

enum PriceKind { kRedKind = 1, kBlue = 2, kGold = 3, kMoney = 4, kCrystalKind = 5, kCredit = 6 };

// Kinds without a case of their own, kMoney among them, get the money picture. Holding falls back
// in the same way, so the icon and the balance compared with the price belong together.
const char* PriceImage(int kind) {
    switch (kind) {
        case kRedKind: return "ui/res/redCrystal.png";
        case kBlue: return "ui/res/blueCrystal.png";
        case kCrystalKind: return "ui/res/crystal.png";
        case kCredit: return "ui/res/cash_cangray.png";
        default: return "ui/res/money.png";
    }
}

int64_t Holding(int kind) {
    const Player* player = GetMainPlayer();
    switch (kind) {
        case kRedKind: return player->GetRedEssence();
        case kBlue: return player->GetBlueEssence();
        case kCrystalKind: return player->GetCrystal();
        case kCredit: return player->GetCredit();
        default: return player->GetMoney();
    }
}

const MSG_RESP_UPDATERANDOMSHOPINFO* Goods() {
    const PuzzlePlayer* table = PuzzlePlayer::Existing();
    // Null as long as no table exists; SlotAt turns that into an empty slot, so its callers need
    // just one null test.
    return table ? &table->GetEventShop() : nullptr;
}

const EventShopSlot* SlotAt(int slot) {
    const MSG_RESP_UPDATERANDOMSHOPINFO* goods = Goods();
    // The slot must lie within the fixed six as well as within the number of goods received. With
    // a count of 4, slots 4 and 5 are empty, and a tag of -1 is rejected here too.
    if (!goods || slot < 0 || slot >= kSlots || slot >= goods->count) return nullptr;
    return &goods->slots[slot];
}

int64_t PriceOf(const EventShopSlot& slot) {
    // The price is per piece: 4 pieces at 250 cost 1000. Widening before the multiplication keeps
    // the product in 64 bits.
    return static_cast<int64_t>(slot.price) * slot.count;
}

// The cell of a slot: row i shows slots 2i and 2i + 1, the first on the right-hand cell of the layout.
std::string CellOf(int slot) {
    return slot % 2 == 0 ? "ItemCanvas_2" : "ItemCanvas_1";
}

}  // namespace

ST_EventShopFrame* ST_EventShopFrame::m_pThis = nullptr;

ST_EventShopFrame* ST_EventShopFrame::Instance() {
    return GlobalFrame(m_pThis);
}

ST_EventShopFrame::ST_EventShopFrame() : FormBase("ST_EventShop.xml", {.centered = true, .mutex = true}) {}

void ST_EventShopFrame::_initUI() {
    FormBase::_initUI();
    const Controls view = ui();
    view.FillList(kList, kRows, [this](Controls row, int index) {
        for (int column = 0; column < 2; ++column) {
            const int slot = 2 * index + column;
            // The cells start with -1 and not with a slot; _refreshItem writes the real slot into
            // the tag when it fills the cell.
            row.OnClick(CellOf(slot), this, &ST_EventShopFrame::_goShowItemInfo, -1);
        }
    });
    SpreadShade(view.Find(kShade), *GetFrame());
    view.SetImage(kShade, "ui/res/shade.png");
    OverShade(view.OnClick(kShade, this, &ST_EventShopFrame::_closePop));
    OverShade(view.In(kPop).OnClick("CloseImg", this, &ST_EventShopFrame::_closePop));
    OverShade(view.In(kPop).OnClick("ComfirmBtn", this, &ST_EventShopFrame::_doConfirmUp));
    // Cleared first so that building the interface again doesn't register the same handlers twice.
    m_listening.Clear();
    m_listening.Add(NC::Cmd::MoneyChanged, this, &ST_EventShopFrame::_onMoney);
    m_listening.Add(NC::Cmd::CrystalChanged, this, &ST_EventShopFrame::_onCrystal);
    m_listening.Add(NC::Cmd::CreditChanged, this, &ST_EventShopFrame::_onCredit);
    m_listening.Add(NC::Cmd::RainbowStoneChanged, this, &ST_EventShopFrame::_onRainbowStone);
    m_listening.Add(NC::Cmd::BlueEssenceChanged, this, &ST_EventShopFrame::_onEssence);
    m_listening.Add(NC::Cmd::RedEssenceChanged, this, &ST_EventShopFrame::_onEssence);
}

void ST_EventShopFrame::_setText() {
    FormBase::_setText();
    SetTitle(kTitle);
    ui().In(kPop).SetTextId("TitleLabel", kDetails);
    ui().In(kPop).SetTextId("CanvasMain.ShowNumLabel", kHeld);
}

void ST_EventShopFrame::_initData() {
    FormBase::_initData();
    _closePop();
    _updateMoney();
    _addMatterList();
}

void ST_EventShopFrame::Refresh() {
    if (!IsShow()) return;
    // The pop-up's button holds only a slot number, and that slot may now contain something else,
    // so it is closed before the new goods are drawn.
    _closePop();
    _updateMoney();
    _updateMatterList();
}

void ST_EventShopFrame::Update(float) {
    if (!IsShow()) return;
    const float left = GetMainPlayer()->GetSTShopRemainTime();
    // Out of time, the shop shows a notice and closes. The return keeps the rest of the update
    // from writing to a window that is closing.
    if (left <= 0) {
        AlertFrame::Instance()->Show(E_AlertType::PlainNotice);
        Close(true);
        return;
    }
    ui().In("ButtomCanvas")
        .SetText("LabelRemainTime",
                 Format("%s%s", GetTextInfo(kTimeLeft),
                        FormateTime(static_cast<int64_t>(std::ceil(left)), E_FormateTimeType::Second)));
}

bool ST_EventShopFrame::onBackMenuClick() {
    // The first press of back closes just the pop-up, the next one the shop.
    if (_isPopShown()) {
        _closePop();
        return true;
    }
    if (!IsShow()) return FormBase::onBackMenuClick();
    Close(true);
    return true;
}

// ---- Balances and goods

void ST_EventShopFrame::_updateMoney() {
    const Controls bottom = ui().In("ButtomCanvas");
    const Player* player = GetMainPlayer();
    bottom.SetText("MoneyCanvas.Label", Format("%d", Grouped{player->GetMoney()}));
    bottom.SetText("CrystalCanvas.Label", Format("%d", Grouped{player->GetCrystal()}));
    bottom.SetText("CashCanvas.Label", Format("%d", Grouped{player->GetCredit()}));
}

void ST_EventShopFrame::_onBalance(int value, const char* label) {
    if (!m_pFrame || !IsShow()) return;
    // The label is looked up as optional, so a balance without a label in the layout still goes on
    // to refresh the prices.
    if (Controls label_ = ui().In("ButtomCanvas").Optional(); label_.FindOptional(label))
        label_.SetText(label, Format("%d", Grouped{value}));
    // A new balance can make a price affordable or not, which changes its colour in every cell.
    _updateMatterList();
}

void ST_EventShopFrame::_onMoney(int value) {
    _onBalance(value, "MoneyCanvas.Label");
}
void ST_EventShopFrame::_onCrystal(int value) {
    _onBalance(value, "CrystalCanvas.Label");
}
void ST_EventShopFrame::_onCredit(int value) {
    _onBalance(value, "CashCanvas.Label");
}
void ST_EventShopFrame::_onRainbowStone(int value) {
    _onBalance(value, "RainbowStoneCanvas.Label");
}
void ST_EventShopFrame::_onEssence() {
    // Essence has no label among this window's balances, so only the prices are redrawn.
    if (m_pFrame && IsShow()) _updateMatterList();
}

void ST_EventShopFrame::_addMatterList() {
    _updateMatterList();
}

void ST_EventShopFrame::_updateMatterList() {
    auto* list = ui().Find<D_ListBox>(kList);
    if (!list) return;
    for (int row = 0; row < kRows && row < list->Count(); ++row)
        for (int column = 0; column < 2; ++column) {
            const int slot = 2 * row + column;
            // The row and column give the slot: row 1, column 0 is slot 2, and its cell is
            // ItemCanvas_2.
            _refreshItem(Controls(list->Data(row)).In(CellOf(slot)), slot);
        }
}

void ST_EventShopFrame::_refreshItem(const Controls& cell, int slot) {
    auto* item = cell.Find<D_ItemCanvas>("CanvasItem");
    // The cell is emptied before it is filled, because the returns below leave it as it is: an
    // absent good or an unknown item must not show what was there before.
    if (item) item->ClearItemInfo();
    cell.SetVisible("CanvasItem", false);
    cell.SetVisible("NumLabel", false);
    cell.SetVisible("ProduceCanvs_Buttom", false);
    cell.SetGray("ImageBkg", false);
    const EventShopSlot* good = SlotAt(slot);
    // The tag -1 makes a tap on an empty cell do nothing, as SlotAt finds no good for it.
    if (!good) return cell.SetTag("", -1);
    cell.SetTag("", slot);
    if (!CItemMgr::GetItemDBInfo(good->itemId)) return;
    cell.SetVisible("CanvasItem", true);
    cell.SetVisible("NumLabel", true);
    cell.SetVisible("ProduceCanvs_Buttom", true);
    const Controls price = cell.In("ProduceCanvs_Buttom");
    // Sets the price's icon, figure and colour even for a sold good; the lines below then hide the
    // icon and figure in favour of the sold-out label.
    _isEnoughCoin(slot, price.Find<D_Image>("Image"), price.Find<D_Label>("CostLabel"));
    if (item) {
        item->SetItem(good->itemId, kItemStyle);
        item->SetGray(good->bought == 1);
    }
    cell.SetText("NumLabel", Format("X%d", static_cast<int>(good->count)));
    const bool sold = good->bought == 1;
    cell.SetGray("ImageBkg", sold);
    price.SetVisible("CostLabel", !sold);
    price.SetVisible("Image", !sold);
    price.SetVisible("SoldOutLabel", sold);
    if (sold) price.SetTextId("SoldOutLabel", kSoldOut);
}

// Draws the price as well as judging it; a null image or label is skipped. Holding 800 against a
// price of 1000 gives a red figure and false. The cell and the pop-up use it for the drawing,
// while _doConfirmUp makes its own test per currency.
bool ST_EventShopFrame::_isEnoughCoin(int slot, D_Image* image, D_Label* label) const {
    const EventShopSlot* good = SlotAt(slot);
    if (!good) return false;
    if (image) Controls(image).SetImage("", PriceImage(good->priceKind));
    const int64_t price = PriceOf(*good);
    const bool enough = Holding(good->priceKind) >= price;
    if (label) {
        label->SetText(Format("%d", Grouped{static_cast<int>(price)}));
        label->SetColor(enough ? kWhite : kShort);
    }
    return enough;
}

// ---- The item's pop-up

bool ST_EventShopFrame::_isPopShown() const {
    const D_Control* pop = m_pFrame ? ui().Find(kPop) : nullptr;
    return pop && pop->IsVisibleEx();
}

void ST_EventShopFrame::_closePop() {
    if (!m_pFrame) return;
    ui().SetVisible(kPop, false);
    ui().SetVisible(kShade, false);
    // The list was disabled when the pop-up opened, so every way of closing has to come through
    // here to make the cells respond again.
    if (D_Control* list = ui().Find(kList)) list->SetEnabled(true);
}

void ST_EventShopFrame::_goShowItemInfo(D_Control* cell) {
    PlayClick();
    if (_isPopShown()) return _closePop();
    const Controls pop = ui().In(kPop);
    pop.SetVisible("CanvasMain", true);
    pop.SetVisible("ComfirmBtn", true);
    pop.SetTextId("TitleLabel", kDetails);
    const int slot = cell->getTag();
    const EventShopSlot* good = SlotAt(slot);
    const T_ItemInfo* item = good ? CItemMgr::GetItemDBInfo(good->itemId) : nullptr;
    // Empty cells and unknown items stop here, before the list is disabled or the shade is raised.
    if (!item) return;
    if (D_Control* list = ui().Find(kList)) list->SetEnabled(false);
    RaisePop(ui().Find(kShade), ui().Find(kPop));
    // The button stays hidden for a good that is already bought and is shown again only after the
    // test further down.
    pop.SetVisible("ComfirmBtn", false);
    const Controls main = pop.In("CanvasMain");
    if (auto* canvas = main.Find<D_ItemCanvas>("CanvasItem")) canvas->SetItem(good->itemId, kItemStyle);
    main.SetTextId("NameLabel", item->NameId);
    const std::string& about = GetTextInfo(item->TextId);
    // Only a text with a number placeholder is formatted. "Gives %d" with Data 50 reads "Gives
    // 50", and other texts are shown unchanged.
    main.SetText("TipLabel", about.find("%d") != std::string::npos ? Format(about, item->Data) : about);
    ShowHeldCount(main, static_cast<int>(CItemMgr::Instance()->GetItemNumByID(good->itemId)),
                  static_cast<int>(item->StackNum));
    if (good->bought == 1) return;
    pop.SetVisible("ComfirmBtn", true);
    const Controls confirm = pop.In("ComfirmBtn");
    _isEnoughCoin(slot, confirm.Find<D_Image>("ProduceImage"), confirm.Find<D_Label>("NumLabel"));
    // Passes the slot on to _doConfirmUp, which knows the good by this tag alone.
    confirm.SetTag("", slot);
}

// ---- Buying

void ST_EventShopFrame::_doConfirmUp(D_Control* button) {
    PlayClick();
    // Closing only hides the pop-up, so the button's tag can still be read afterwards. The good is
    // then looked up anew, as it may have changed since the pop-up opened.
    _closePop();
    const int slot = button->getTag();
    const EventShopSlot* good = SlotAt(slot);
    if (!good || !CItemMgr::GetItemDBInfo(good->itemId)) return;
    // The room for the whole count is checked before any payment begins; a full store ends the
    // purchase here.
    if (CItemMgr::Instance()->CheckItemIsFull(good->itemId, good->count, this)) return;
    const int price = static_cast<int>(PriceOf(*good));
    const Player* player = GetMainPlayer();
    const auto pay = [&](E_PayInfoType currency) {
        // The slot goes along with the dialog's arguments, since the price alone doesn't say which
        // good is being paid for.
        PayAlertFrame::DoPay(currency, price, E_PayAlertType::SandTableEventShop, {slot}, this, true, true);
    };
    switch (good->priceKind) {
        case kRedKind: return Holding(kRedKind) >= price ? BuyItem(slot) : Toast(kNotEnough, GetTextInfo(kRedEssence));
        case kBlue: return Holding(kBlue) >= price ? BuyItem(slot) : Toast(kNotEnough, GetTextInfo(kBlueEssence));
        case kMoney:
            // A shortage of money doesn't end the purchase if credit can cover it. With 700 held
            // and a price of 1000, the missing 300 are converted by ProduceExchange, and only a
            // result above the player's credit is refused. Crystal follows the same rule; credit
            // has nothing behind it and is compared directly.
            if (player->GetMoney() < price &&
                Player::ProduceExchange(price - player->GetMoney(), E_PayInfoType::Money) > player->GetCredit())
                return Toast(kNoGold);
            return pay(E_PayInfoType::Money);
        case kCrystalKind:
            if (player->GetCrystal() < price &&
                Player::ProduceExchange(price - player->GetCrystal(), E_PayInfoType::Crystal) > player->GetCredit())
                return Toast(kNotEnough, GetTextInfo(kCrystal));
            return pay(E_PayInfoType::Crystal);
        case kCredit:
            if (player->GetCredit() < price) return Toast(kNoGems);
            return pay(E_PayInfoType::Credit);
        default: return;
    }
}

void ST_EventShopFrame::BuyItem(int slot) {
    _closePop();
    PuzzlePlayer* table = PuzzlePlayer::Existing();
    // Checked again here, because the call may come from outside and the goods may have changed in
    // the meantime.
    if (!table || slot > 5 || !SlotAt(slot)) return;
    table->MarkShopSlotSold(slot);
    const EventShopSlot& good = table->GetEventShop().slots[slot];
    // The request carries the slot number stored in the good, not the index into the array.
    RequestRandomShopBuyItem(good.slot);
    Player* player = GetMainPlayer();
    const int64_t price = PriceOf(good);
    // The balance is lowered on the client as soon as the request is sent. It stops at 0: holding
    // 700 against a price of 1000 gives 0, not -300, which would wrap to a huge number in the
    // unsigned essence values.
    const auto lowered = [price](int64_t held) { return std::max<int64_t>(0, held - price); };
    switch (good.priceKind) {
        case kRedKind: player->SetRedEssence(static_cast<uint32_t>(lowered(player->GetRedEssence()))); break;
        case kBlue: player->SetBlueEssence(static_cast<uint32_t>(lowered(player->GetBlueEssence()))); break;
        case kMoney: player->SetMoney(static_cast<int>(lowered(player->GetMoney()))); break;
        case kCrystalKind: player->SetCrystal(static_cast<int>(lowered(player->GetCrystal()))); break;
        case kCredit: player->SetCredit(static_cast<int>(lowered(player->GetCredit()))); break;
        default: break;
    }
    // Drawn last, so that the labels and price colours show the lowered balance.
    _updateMoney();
    _updateMatterList();
}
