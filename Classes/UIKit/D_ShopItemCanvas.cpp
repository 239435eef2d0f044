/*
 * Fills one shop cell from a shop kind and an index. The two index setters look up the offer, in
 * the item manager's list or in the debris exchange table, and reduce it to a look, a count, a
 * price and a sold flag for show to put on the template's parts. The shop kind must be stored
 * before show runs, because the coin picture and the test of what the player can pay are both
 * chosen by it.
 */
#include "UIKit/D_ShopItemCanvas.h"

#include <algorithm>

#include "App/TextUtil.h"
#include "Data/Records/Equipment.h"
#include "Data/StaticDB.h"
#include "Model/CItemMgr.h"
#include "Model/Player.h"
#include "UIKit/D_CustomCache.h"
#include "UIKit/D_UI.h"
#include "UIKit/GoodsLook.h"
#include "UIKit/Prices.h"

namespace {

const D_CustomRegistration regMeD_ShopItemCanvas(&D_ShopItemCanvas::createInstance, {"ShopItemCanvas.xml"});

constexpr TextId kSoldOut = 42076;
constexpr float kSoldOutX = 50;
constexpr float kPriceX = 70;

// Ties a shop kind to its coin picture and to the function that reads the player's balance in that
// currency. A shop kind needs a row in kCurrencies to have a coin set and a balance to compare
// with.
struct Currency {
    int shopKind;
    const char* coin;
    int64_t (*held)(const Player&);
};

constexpr Currency kCurrencies[] = {{static_cast<int>(PROPS_SHOP_TYPE::Item), "ui/res/itemshop/exploit.png",
                                     [](const Player& player) -> int64_t { return player.GetMeritWealth(); }},
                                    {static_cast<int>(PROPS_SHOP_TYPE::Best3), "ui/res/best3/best3money.png",
                                     [](const Player& player) -> int64_t { return player.GetConsumptiveScore(); }},
                                    {D_ShopItemCanvas::kJewelExchange, "ui/res/metal.png",
                                     [](const Player& player) -> int64_t { return player.GetEquipClip(); }},
                                    {static_cast<int>(PROPS_SHOP_TYPE::Crystal), "ui/res/crystal.png",
                                     [](const Player& player) -> int64_t { return player.GetCrystal(); }}};

const Currency* CurrencyOf(int shopKind) {
    const Currency* found = std::ranges::find(kCurrencies, shopKind, &Currency::shopKind);
    return found == std::end(kCurrencies) ? nullptr : found;
}

int64_t PayingCapacity(int shopKind) {
    const Currency* currency = CurrencyOf(shopKind);
    // Zero for a kind without a currency or when there is no main player. A price above 0 then
    // counts as too dear, while a price of 0 does not.
    return currency && GetMainPlayer() ? currency->held(*GetMainPlayer()) : 0;
}

}  // namespace

D_Custom* D_ShopItemCanvas::createInstance(int width, int height, const std::string& templateFile) {
    return engine::make<D_ShopItemCanvas>(width, height, templateFile);
}

void D_ShopItemCanvas::cloneProperty(D_Custom* copy) {
    CopyGoodsCellProperties(*this, *copy);
}

void D_ShopItemCanvas::InitUI() {
    // show and SetInvisible both set m_built, so a late call leaves a filled cell as it is.
    if (!m_built) SetInvisible();
}

void D_ShopItemCanvas::SetInvisible() {
    m_built = true;
    GoodsLook::Hide(this);
    for (const char* part : {"LabelBk", "LabelNum", "ImgCoin", "LabelCount"}) Controls(this).SetVisible(part, false);
}

void D_ShopItemCanvas::SetItemIndex(int shopKind, int index, int flags) {
    // Jewel offers are not in the item manager's lists, so the index goes to the exchange table
    // instead.
    if (shopKind == kJewelExchange) return SetEquipmentIndex(index, flags);
    m_shopKind = shopKind;
    m_index = index;
    const PROPS_SHOP_TYPE shop{shopKind};
    const std::vector<ShopItem>* entries = CItemMgr::Instance()->GetShopItems(shop);
    if (!entries || index < 0 || index >= std::ssize(*entries)) return SetInvisible();
    const ShopItem entry = (*entries)[index];
    // An item without shop terms is offered as a single piece.
    const T_Goods_Info terms =
        CItemMgr::Instance()->GetGoodsDBInfo(shop, entry.itemId).value_or(T_Goods_Info{.number = 1});
    // The price shown is for the whole pack: 5 pieces at 300 each give 1500. The number is widened
    // first so that the product is worked out in 64 bits.
    show(GoodsLook::OfItem(entry.itemId), {terms.number, int64_t{terms.number} * terms.price, entry.bought != 0},
         flags);
}

void D_ShopItemCanvas::SetEquipmentIndex(int index, int flags) {
    m_shopKind = kJewelExchange;
    m_index = index;
    const T_DebrisExchange* row = StaticDB::Instance()->GetDebrisExchange(index);
    // The fields not named keep their defaults: a count of 1 and not sold. A missing row gives an
    // empty look at price 0.
    show(row ? GoodsLook::OfEquipment(row->JewelryID) : GoodsLook{}, {.price = row ? row->Num : 0}, flags);
}

void D_ShopItemCanvas::show(const GoodsLook& look, const Offer& offer, int flags) {
    m_built = true;
    outlineLabels(*this);
    const Controls ui(this);
    // The greying of a sold offer depends on this too, so a cell shown without kPrice keeps its
    // normal colours.
    const bool priced = look.known && (flags & kPrice);
    look.Show(ui, flags & kIcon, flags & kIcon);
    GoodsLook::SetGray(ui, priced && offer.sold);
    ui.SetVisible("LabelCount", look.known && (flags & kCount));
    ui.SetNumber("LabelCount", offer.count);
    ui.SetVisible("LabelBk", priced);
    ui.SetVisible("LabelNum", priced);
    // A sold offer has the sold-out text in place of its price, so the coin goes.
    ui.SetVisible("ImgCoin", priced && !offer.sold);
    if (const Currency* currency = CurrencyOf(m_shopKind)) ui.SetImage("ImgCoin", currency->coin);
    showPrice(offer);
}

void D_ShopItemCanvas::showPrice(const Offer& offer) {
    auto* label = Controls(this).Find<D_Label>("LabelNum");
    if (!label) return;
    // A price of 1500 against a balance of 1200 is too dear, and one equal to the balance is not.
    // A sold offer is left out of the test, so its text keeps the normal font and colour.
    const bool tooDear = !offer.sold && offer.price > PayingCapacity(m_shopKind);
    // The positions are in design units: at a scale of 1.5 a price stands at 105 and the sold-out
    // text at 75.
    label->setPositionX((offer.sold ? kSoldOutX : kPriceX) * D_UI::Instance()->GetScale());
    label->SetHorizontalAlignment(offer.sold ? D_TextAlignmentH::Center : D_TextAlignmentH::Left);
    label->SetBmpFont(tooDear ? "font_1.fnt" : "font_2.fnt");
    label->SetColor(PriceColor(!tooDear));
    label->SetText(offer.sold ? GetTextInfo(kSoldOut) : FormatCount(offer.price));
}
