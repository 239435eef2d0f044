/*
 * Lists the refill packs of the player's group, starts their purchase and describes a tapped item
 * in a pop-up. _initGiftList reads the group from the player, works out the purchases left, sorts
 * and fills one row per pack; pack ids and item ids travel to the click handlers as control tags.
 * Update runs for the hidden shop too, because it asks the server for packs that have come due.
 * While the pop-up is up the list cannot scroll, so each way out has to pass through
 * _closePopInfo.
 */
#include "UI/Shop/GiftShopFrame.h"

#include <algorithm>
#include <cmath>

#include "App/Format.h"
#include "App/Globals.h"
#include "App/PlatformImpl.h"
#include "App/Settings.h"
#include "App/TimeUtil.h"
#include "Data/Records/Item.h"
#include "Data/Records/Web.h"
#include "Data/StaticDB.h"
#include "Model/CItemMgr.h"
#include "Model/Gates.h"
#include "Model/Player.h"
#include "Model/Player/Refill.h"
#include "Net/NetCenter/Shop.h"
#include "UI/City/GameFrame.h"
#include "UI/Shop/RewardRoom.h"
#include "UIKit/ClickSound.h"
#include "UIKit/Controls.h"
#include "UIKit/D_ItemCanvas.h"
#include "UIKit/D_UI.h"
#include "UIKit/FrameManager.h"
#include "UIKit/HeldCount.h"
#include "UIKit/MsgInfoFrame.h"
#include "UIKit/PopIn.h"
#include "UIKit/RealMoney.h"

namespace {

constexpr TextId kTitle{808};
constexpr TextId kNextPacksIn{36229};
constexpr TextId kWorth{36230};
constexpr TextId kLeftToBuy{36231};
constexpr TextId kInfoTitle{42063};
constexpr TextId kHeld{42026};

constexpr int kNotOnOffer = 2;
constexpr int kContentCells = 6;
constexpr int kCellFlags = 3;
constexpr int kNoDisplayKind = 5;  // items of this kind have nothing to describe
// Multiplied by the interface scale before it is used as a gap.
constexpr float kIconAfterText = 5;

constexpr const char* kList = "CanvasGift.ListBox";
constexpr const char* kPop = "ItemInfoAlert";

// Above the pop-up's shade, which lies above the form's own controls.
D_Control* OverPopShade(D_Control* control) {
    if (control) control->SetEvtPriority(TouchPriority::kList - 1);
    return control;
}

// In the edition that sells in rial the price is shown in tomans, the stored rials divided by ten.
std::string PriceOf(const T_RefillpacksRecord& pack) {
    // A pack is looked up in the cash shop by its own id. Without such a product, or without a
    // toman price for it, the pack's own price is shown in dollars.
    const T_CashShopInfo* product = StaticDB::Instance()->GetCashShopInfo(static_cast<int>(pack.packId));
    if (const auto tomans = product ? TomanPrice(*product) : std::nullopt) return *tomans;
    return DollarPrice(pack.Price(), DollarForm::Colon);
}

std::string DescriptionOf(const T_ItemInfo& item) {
    const std::string text = item.GetText();
    return text.find("%d") != std::string::npos ? Format(text, item.Data) : text;
}

}  // namespace

// Tells whether this pack goes before the other. With 2 left at 4.99 it precedes 1 left at 9.99,
// and either precedes a sold-out pack at 0.99. Two sold-out packs compare as equal, as the sort's
// strict ordering requires, so a stable sort leaves them in the group's order.
bool T_GIFTCOUNT::operator>(const T_GIFTCOUNT& other) const {
    if (remaining <= 0) return false;
    return other.remaining <= 0 || (pack && other.pack && other.pack->Price() > pack->Price());
}

GiftShopFrame* GiftShopFrame::m_pThis = nullptr;

GiftShopFrame* GiftShopFrame::Instance() {
    return GlobalFrame(m_pThis);
}

GiftShopFrame::GiftShopFrame() : FormBase("GiftShop.xml", {.centered = true, .mutex = true}) {}

void GiftShopFrame::_initUI() {
    FormBase::_initUI();
    // A layout that lacks the count-down label, the list or the pop-up gets no handlers at all.
    if (!m_pFrame || !ui().Find("LabelUpdate") || !ui().Find(kList) || !ui().Find(kPop)) return;
    ui().SetVisible("ShadeBg", false);  // the layout makes it wider than any screen, centred on the form
    OverShade(ui().OnClick("ShadeBg", this, &GiftShopFrame::_closePopInfo));
    if (D_Control* pop = ui().Find(kPop)) {
        pop->SetEvtPriority(TouchPriority::kList);
        pop->setVisible(false);
    }
    OverPopShade(ui().In(kPop).OnClick("CloseImg", this, &GiftShopFrame::_closePopInfo));
}

void GiftShopFrame::_setText() {
    FormBase::_setText();
    SetTitle(kTitle);
    ui().In(kPop).SetTextId("CanvasMain.ShowNumLabel", kHeld);
}

// The pop-up is closed first, which also gives the list its scrolling back after an earlier visit.
// Update(0) then writes the count-down at once instead of leaving the line stale until the next
// tick.
void GiftShopFrame::_initData() {
    _closePopInfo();
    _initGiftList();
    Update(0);
}

// A shop on screen is refilled in place and the badge is left alone; the badge is lit only for a
// hidden shop, and only if the city screen exists.
void GiftShopFrame::Refresh(bool showBadge) {
    if (IsShow()) return _initGiftList();
    if (showBadge && GameFrame::m_pThis) GameFrame::m_pThis->UpdateGiftShopTipVisible(true);
}

void GiftShopFrame::SetReqestInfo(bool) {
    m_infoRequested = false;
}

void GiftShopFrame::Update(float) {
    const Player& player = *GetMainPlayer();
    bool open = false;
    const int64_t seconds = player.GetRefillpacksArriveTime(open);
    // The flag keeps this from sending a request on every tick while the time stays at zero; it
    // holds until SetReqestInfo clears it. The test stands before IsShow so that due packs are
    // fetched with the shop closed as well.
    if (!m_infoRequested && open && seconds <= 0) {
        RequestGiftInfo();
        m_infoRequested = true;
        return;
    }
    if (!IsShow()) return;
    const bool hasGroup = player.GetRefillpacksGroupID() != 0;
    // Empty without a group or once the time has run out, and then the line below leaves out its
    // caption too.
    m_countDown = hasGroup && seconds > 0 ? FormateTime(seconds, E_FormateTimeType::Second) : std::string();
    std::string line = m_countDown.empty() ? std::string() : GetTextInfo(kNextPacksIn) + m_countDown;
    // What the shut crates wait for, once for the whole shop, on a line over the count-down to the next packs.
    if (const std::string opens = WhatOpens(Way::ActivityRewards); !opens.empty())
        line = line.empty() ? opens : opens + "\n" + line;
    ui().SetText("LabelUpdate", line);
    if (player.GetRefillpacksActivityEndTime() < 1) {
        // The count is checked so that an ended offer empties the list once, not again on each
        // tick.
        if (auto* list = ui().FindOptional<D_ListBox>(kList); list && list->Count() > 0)
            ui().FillList(kList, 0, [](Controls, int) {});
    }
}

void GiftShopFrame::_initGiftList() {
    const Player& player = *GetMainPlayer();
    const T_RefillpacksGroup& group = player.GetRefillpacksGroup();
    std::vector<T_GIFTCOUNT> packs;
    if (group.groupId != 0 && !group.packs.empty() && player.GetRefillpacksActivityEndTime() > 0) {
        // A limit of 3 with 1 bought leaves 2; a limit of 3 with 5 bought is held at 0 rather than
        // going negative. The entries point into the player's group, so they serve only for this
        // fill.
        for (const auto& [id, pack] : group.packs)
            packs.push_back({std::max(0, pack.limit - player.GetBuyRefillpacks(id)), &pack});
        std::ranges::stable_sort(packs, std::greater<>());
    }
    ui().FillList(kList, static_cast<int>(packs.size()),
                  [&](Controls row, int index) { _fillPack(row.In("GiftItem"), packs[static_cast<size_t>(index)]); },
                  {.keepOffset = true});
}

void GiftShopFrame::_fillPack(Controls row, const T_GIFTCOUNT& entry) {
    const T_RefillpacksRecord& pack = *entry.pack;
    row.SetTextId("LabelTitle", static_cast<TextId>(pack.value));
    row.SetText("LabelText", Format("%s%d", GetTextInfo(kWorth), Grouped{pack.gems}));
    auto* worth = row.Find<D_Label>("LabelText");
    if (D_Control* gem = row.Find("ImgIcon"); gem && worth) {
        const float gap = kIconAfterText * D_UI::Instance()->GetScale();
        // The icon follows the drawn text, not the label's box. With the label at 100 and 200
        // wide, text of 80 and a gap of 5, the icon goes to 185 from left to right. From right to
        // left the text starts at 220, so an icon 20 wide goes to 195.
        const float textWidth = worth->getFontContentSize().width;
        // The label is aligned to its start, which is its right edge from right to left.
        const float start = IsArial() ? worth->getPositionX() + worth->Width() - textWidth : worth->getPositionX();
        gem->setPositionX(IsArial() ? start - gap - gem->Width() : start + textWidth + gap);
    }
    // A sold-out pack stays listed with its button disabled. A missing building only greys the
    // button, which must keep taking taps so that _buyGiftEvt can answer them.
    const bool purchasable = entry.remaining > 0;
    OverShade(row.OnClick("CanvasBtn", this, &GiftShopFrame::_buyGiftEvt, static_cast<int>(pack.packId)));
    row.SetText("CanvasBtn.Label", PriceOf(pack));
    row.SetEnabled("CanvasBtn", purchasable);
    // A crate is kept at the Trading Post and the Forge: until both stand its price is grey, and a tap says which.
    row.SetGray("CanvasBtn.ImgBtn", !purchasable || !IsOpen(Way::ActivityRewards));
    row.SetText("LabelRemainCount", Format(GetTextInfo(kLeftToBuy), entry.remaining));

    const Controls contents = row.In("CanvasItems");
    for (int place = 0; place < kContentCells; ++place) {
        const Controls cell = contents.In(Format("ItemCanvs_%d", place + 1));
        // Rows have six fixed cells: those past the pack's contents are hidden, and contents past
        // the sixth are not drawn.
        const bool used = place < std::ssize(pack.items);
        cell.SetVisible("", used);
        if (!used) continue;
        const ItemInfo& item = pack.items[static_cast<size_t>(place)];
        OverShade(cell.OnClick("", this, &GiftShopFrame::_showItemInfoEvt, item.itemId));
        cell.SetText("NumLabel", Format("%d", Grouped{item.count}));
        // What it is, before the player taps it.
        const T_ItemInfo* record = CItemMgr::GetItemDBInfo(static_cast<uint16_t>(item.itemId));
        cell.SetText("NameLabel", record ? GetTextInfo(record->NameId) : std::string());
        if (auto* icon = cell.Find<D_ItemCanvas>("IconImg")) {
            icon->SetItem(item.itemId, kCellFlags);
            icon->SetPointCanvasVisible(false);
        }
    }
}

// The checks run from the buildings to the pack to the bag, and the first that fails ends the
// purchase before the store is called. A reason that has no tip ends it without a message.
void GiftShopFrame::_buyGiftEvt(D_Control* sender) {
    PlayClick();
    if (!hasBuilding()) return;
    const int packId = sender->getTag();
    if (packId == -1) return;
    m_buyingPackId = packId;
    if (const int reason = _checkBuyGift(packId); reason != 0) {
        if (const TextId tip = _getOpenErrorTip(reason)) Toast(tip);
        return;
    }
    _buyGift(packId);
}

int GiftShopFrame::_checkBuyGift(int packId) const {
    const T_RefillpacksGroup& group = GetMainPlayer()->GetRefillpacksGroup();
    const auto pack = group.packs.find(static_cast<uint32_t>(packId));
    // Tested again at the tap, because the group may have changed since the row was filled. The
    // end iterator is compared before it is read.
    if (group.groupId == 0 || pack == group.packs.end()) return kNotOnOffer;
    return static_cast<int>(checkEnoughBag(pack->second.items));
}

TextId GiftShopFrame::_getOpenErrorTip(int reason) {
    // Reasons travel as plain ints, so the bag check's codes and kNotOnOffer both come back
    // through this cast.
    return getOpenErrorTip(static_cast<ERROR_MULT_OPENGIFT>(reason));
}

void GiftShopFrame::_buyGift(int packId) {
    const int64_t userId = GetMainPlayer()->GetUserId();
    if (packId == 0 || userId <= 0) return;
    const std::string product = std::to_string(packId), user = std::to_string(userId);
    if (!IsHalvexVersion()) return PlatformImpl::getInstance()->BuyItem(product, user);
    // The store's list prices it; a pack that the list lacks keeps the price that the server gave.
    const T_CashShopInfo* record = StaticDB::Instance()->GetCashShopInfo(packId);
    const auto pack = GetMainPlayer()->GetRefillpacksGroup().packs.find(static_cast<uint32_t>(packId));
    const float price = record                                                       ? record->Price
                        : pack != GetMainPlayer()->GetRefillpacksGroup().packs.end() ? pack->second.Price()
                                                                                     : 0;
    // This store takes a whole number, so the price is rounded to the nearest one: 4.99 is sent as
    // 5 and 4.49 as 4.
    PlatformImpl::getInstance()->BuyHalvexItem(product, user, static_cast<int>(std::floor(price + 0.5f)));
}

void GiftShopFrame::_showItemInfoEvt(D_Control* sender) {
    PlayClick();
    // Letting go after a drag of the list also arrives here as a click, and must not open the
    // pop-up.
    if (auto* list = ui().Find<D_ListBox>(kList); list && list->IsMoved()) return;
    if (sender->getTag() != -1) _showItemInfo(sender->getTag());
}

void GiftShopFrame::_showItemInfo(int itemId) {
    const T_ItemInfo* item = CItemMgr::GetItemDBInfo(static_cast<uint16_t>(itemId));
    if (!item || item->ItemType == kNoDisplayKind) return;
    // Locked so that the list does not move beneath the pop-up; _closePopInfo unlocks it.
    if (auto* list = ui().Find<D_ListBox>(kList)) list->SetScrollEnabled(false);
    if (D_Control* shade = ui().Find("ShadeBg")) shade->SetEvtPriority(TouchPriority::kButton);
    const Controls info = ui().In(kPop);
    const Controls main = info.In("CanvasMain");
    main.SetVisible("HeroCanvs", false);
    main.SetVisible("HeroTipLabel", false);
    for (const char* path : {"CanvasItem", "NameLabel", "TipLabel"}) main.SetVisible(path, true);
    if (auto* cell = main.Find<D_ItemCanvas>("CanvasItem")) cell->SetItem(static_cast<uint16_t>(itemId), 7);
    info.SetTextId("TitleLabel", kInfoTitle);
    main.SetTextId("NameLabel", item->NameId);
    main.SetText("TipLabel", DescriptionOf(*item));
    ShowHeldCount(main, CItemMgr::Instance()->GetItemNumByID(static_cast<uint16_t>(itemId)),
                  static_cast<int>(item->StackNum));
    RaisePop(ui().Find("ShadeBg"), ui().Find(kPop));
}

void GiftShopFrame::_closePopInfo() {
    // Also reached from _doClose, so it has to bear a form that was not loaded. The scale is set
    // back because stopping the opening animation midway would leave the pop-up at a partial size.
    if (!m_pFrame) return;
    if (D_Control* pop = ui().FindOptional(kPop)) {
        pop->stopAllActions();
        pop->setScale(1);
        pop->setVisible(false);
    }
    ui().Optional().SetVisible("ShadeBg", false);
    if (auto* list = ui().FindOptional<D_ListBox>(kList)) list->SetScrollEnabled(true);
}

bool GiftShopFrame::onBackMenuClick() {
    // The first press of Back closes only the pop-up; the next one reaches the form's own
    // handling.
    if (const D_Control* pop = m_pFrame ? ui().FindOptional(kPop) : nullptr; pop && pop->isVisible()) {
        _closePopInfo();
        return true;
    }
    return FormBase::onBackMenuClick();
}

void GiftShopFrame::_closeClickEvt(D_Control* sender) {
    FormBase::_closeClickEvt(sender);
    if (GameFrame::m_pThis) GameFrame::m_pThis->RefreshTipBtn(false);
}

void GiftShopFrame::_doClose() {
    _closePopInfo();
    FormBase::_doClose();
}
