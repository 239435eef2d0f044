// The shop's treasures and shields.
#include <algorithm>
#include <cmath>

#include "App/Format.h"
#include "App/Globals.h"
#include "App/PlatformImpl.h"
#include "App/Settings.h"
#include "Data/Records/Web.h"
#include "Data/StaticDB.h"
#include "Model/CItemMgr.h"
#include "Model/Player.h"
#include "Scene/Nodes/Hand.h"
#include "Scene/Nodes/INode.h"
#include "UI/Shop/PayAlertFrame.h"
#include "UI/Shop/ShopFrame.h"
#include "UIKit/AlertFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/MsgInfoFrame.h"
#include "UIKit/RealMoney.h"

namespace {

using Goods = T_PayData::Goods;

constexpr TextId kBonus{14};
constexpr TextId kMonthCardDaysLeft{701};
constexpr TextId kMonthCardOffer{869};
constexpr TextId kShieldDays{1624};
constexpr TextId kStorageTooFull{1627};
constexpr TextId kGiftAlreadyBought{10305};
constexpr TextId kAllBuildersHired{34267};
constexpr TextId kSpecialPackPrice{34366};

constexpr float kStrikeOverhang = 2;
constexpr int kSpecialPack = 10250;
// While the special pack is on sale, IsListed leaves out the pack whose record has this many
// Points, so the two do not stand side by side.
constexpr int kGemsOfReplacedPack = 230;
constexpr int kMonthCard = 13098;
constexpr int kMonthCardDays = 30;
// Once the building queue reaches this number, the builder offer counts as sold out. It is also
// the second figure of the "3/5" label on the builder's cell.
constexpr int kMostBuilders = 5;
constexpr uint16_t kNameCardItem = 48;
constexpr uint8_t kFlagHot = 3, kFlagNew = 4;
// The first entry of the parameter lists that _buyTreasure hands to DoPay. The amount follows it,
// 0 for a gift, and the gift and the name card add the good's id as a third entry.
constexpr int kRefillMoney = 0, kRefillCrystal = 1, kRefillGift = 2, kRefillNameCard = 3;
constexpr engine::Color3 kOfferColor{218, 27, 1}, kRunningColor{0, 210, 20};
constexpr const char* kPrice = "ProduceCanvs_Buttom.ProduceLabel";
constexpr const char* kGoodGround = "ui/res/shop/SubNode_bk_3.png";

// What a good gives at this moment, its price in gems and whether it can still be had. OfferOf
// works it out from the player's state both when a cell is drawn and when it is tapped, so a
// change in between is noticed at the tap.
struct Offer {
    int amount = 0;
    int gems = 0;
    bool soldOut = false;  // the storage is too full, the gift is bought or every builder is hired
};

// A share of 1 fills whatever room is left, and a smaller share is a part of the whole capacity.
// With a capacity of 1000 and a balance of 600, a share of 1 gives 400, while a share of 0.5 gives
// 500, which does not fit, so it is sold out. A balance above the capacity counts as no room
// rather than as a negative one.
Offer RefillOffer(float share, int balance, int capacity, E_PayInfoType kind) {
    const int room = std::max(0, capacity - balance);
    // The full refill comes from the whole-number room and so lands exactly on the capacity. A
    // partial one passes through float, which can round capacities above 16,777,216, and then
    // drops the fraction.
    const int amount = share == 1 ? room : static_cast<int>(capacity * share);
    return {amount, Player::ProduceExchange(amount, kind), room == 0 || amount > room};
}

// The gift test comes before the switch, so a gift keeps its listed amount and price whatever its
// goods are. For money and crystal the listed value is a share of the storage, not an amount, and
// the gem price is worked out from the resulting amount. A builder's price comes from the player
// rather than from the table.
Offer OfferOf(const T_PayData& good) {
    const Player& player = *GetMainPlayer();
    const Offer listed{static_cast<int>(good.value), static_cast<int>(good.price)};
    if (good.isGift) {
        // Gift ids 1 to 8 stand for bits 0 to 7 of the shop status: id 3 tests bit 2, whose value
        // is 4. The range test also keeps the shift count from going negative, and an id outside
        // the range counts as not bought.
        const bool bought = good.id >= 1 && good.id <= 8 && (player.GetShopStauts() >> (good.id - 1) & 1);
        return {listed.amount, listed.gems, bought};
    }
    switch (good.goods) {
        case Goods::Money:
            return RefillOffer(good.value, player.GetMoney(), player.GetMaxMoney(), E_PayInfoType::Money);
        case Goods::Crystal:
            return RefillOffer(good.value, player.GetCrystal(), player.GetMaxCrystal(), E_PayInfoType::Crystal);
        case Goods::Builder: return {1, player.GetAddQueueCredit(), player.GetBuildingQueueMax() >= kMostBuilders};
        default: return listed;
    }
}

// Gives null when there is no record for the id, so the callers test the result before they read
// it.
const T_CashShopInfo* Product(int id) {
    return StaticDB::Instance()->GetCashShopInfo(id);
}

// Needs both the edition's flag and a record of the pack. The answer can change while the shop is
// open, which is why RefreshCashShop compares it with what is on the screen.
bool SpecialPackOnSale() {
    return g_bAmazonLanguage && Product(kSpecialPack);
}

// The order of the tests matters: the name card and the goods paid in gems are settled before the
// switch for real-money packs is asked, so turning that switch off leaves them in the list.
bool IsListed(const T_PayData& good) {
    if (good.goods == Goods::NameCard) return !GetMainPlayer()->GetName().empty();
    if (good.pay != T_PayData::Pay::RealMoney) return true;
    if (!g_bShowGemBuy) return false;
    if (good.id == kSpecialPack) return SpecialPackOnSale();
    // A pack without a record stays listed, since its Points are unknown, and _fillGemPack then
    // draws it from the tab's own figures.
    return !(SpecialPackOnSale() && Product(good.id) && Product(good.id)->Points == kGemsOfReplacedPack);
}

// The edition that sells in rial shows tomans, the stored rials divided by ten.
std::string PriceOf(const T_CashShopInfo& product) {
    return TomanPrice(product).value_or(DollarPrice(product.Price, DollarForm::Colon));
}

// A tag says its word in the language shown; Turkish has its own pictures, which ship with its texts.
struct TagPictures {
    const char* arabic;
    const char* turkish;
    const char* others;
};
constexpr TagPictures kHotTag{"ui/res/shop/ar_hot.png", "ui/res/shop/tr_hot.png", "ui/res/shop/en_hot.png"};
constexpr TagPictures kNewTag{"ui/res/shop/ar_NEW.png", "ui/res/shop/tr_NEW.png", "ui/res/shop/NEW.png"};
constexpr TagPictures kLimitTag{"ui/res/shop/ar_LIMIT.png", "ui/res/shop/tr_LIMIT.png", "ui/res/shop/LIMIT.png"};

const char* InLanguage(const TagPictures& tag) {
    return IsArial() ? tag.arabic : g_Lang == kLangTurkish ? tag.turkish : tag.others;
}

// Does nothing when the pack or the player has no id, as the purchase is passed on by those two
// numbers.
void HandToStore(const T_PayData& pack) {
    const int64_t userId = GetMainPlayer()->GetUserId();
    if (pack.id == 0 || userId == 0) return;
    const std::string product = std::to_string(pack.id), user = std::to_string(userId);
    if (!IsHalvexVersion()) return PlatformImpl::getInstance()->BuyItem(product, user);
    // The record's price goes before the one in the shop tab. The call below takes a whole number,
    // so the price is rounded to the nearest one: 4.99 becomes 5, where a plain cast would give 4.
    const float price = Product(pack.id) ? Product(pack.id)->Price : pack.price;
    PlatformImpl::getInstance()->BuyHalvexItem(product, user, static_cast<int>(std::lround(price)));
}

}  // namespace

// Filters the goods first and only then pairs them two to a row, so a good that is left out makes
// no gap. Five listed goods give (5 + 1) / 2 = 3 rows, and the right half of the third row is
// hidden.
void ShopFrame::_listTreasures(const T_ShopData& tab, bool keepOffset) {
    std::vector<int> listed;
    for (int index = 0; index < std::ssize(tab.goods); ++index) {
        if (IsListed(tab.goods[index])) listed.push_back(index);
    }
    const auto fillHalf = [&](Controls half, size_t place) {
        half.SetVisible("", place < listed.size());
        if (place >= listed.size()) return;
        const T_PayData& good = tab.goods[listed[place]];
        const bool isPack = good.pay == T_PayData::Pay::RealMoney;
        // A half holds two layouts, one for gem packs and one for the other goods, and shows one
        // of them at a time.
        half.SetVisible("ItemCreateCanvas_1", isPack);
        half.SetVisible("ItemCreateCanvas_2", !isPack);
        const Controls cell = half.In(isPack ? "ItemCreateCanvas_1" : "ItemCreateCanvas_2");
        // The click carries the index in tab.goods, not the place on the screen, because the two
        // differ once a good has been left out: with good 1 hidden, place 1 carries index 2.
        OverShade(cell.OnClick("", this, &ShopFrame::_subListClick, listed[place]));
        cell.SetImage("ItemImage", good.icon);
        isPack ? _fillGemPack(cell, good) : _fillTreasure(cell, good);
    };
    const auto fillRow = [&](Controls row, int index) {
        fillHalf(row.In("ItemCanvas_1"), 2 * index);
        fillHalf(row.In("ItemCanvas_2"), 2 * index + 1);
    };
    ui().FillList("SubCanvas.SubListBox_1", static_cast<int>(listed.size() + 1) / 2, fillRow,
                  {.keepOffset = keepOffset});
}

// Hides the optional pieces first, then takes one of two ways. A pack with a record goes to
// _show_CashShop, which turns on what it needs, and its cell is noted in m_packCells so that
// RefreshCashShop can redraw it in place. A pack without one shows the value and price of the shop
// tab.
void ShopFrame::_fillGemPack(Controls cell, const T_PayData& pack) {
    for (const char* extra :
         {"Canvs_Right", "ImageHot", "Canvs_Left.Label_Src", "Canvs_Left.redLine", "InfoImage", "TipCanvs"}) {
        cell.SetVisible(extra, false);
    }
    cell.SetGray("ImageBkg", false);
    if (const T_CashShopInfo* product = Product(pack.id)) {
        m_packCells[cell.Root()] = pack.id;
        return _show_CashShop(cell, *product);
    }
    cell.SetCount("Canvs_Left.Label", static_cast<int>(pack.value));
    cell.SetText(kPrice, DollarPrice(pack.price, DollarForm::RegionalYuan));
}

// Runs both for a new cell and for one already drawn, so the bonus pieces and the tag are switched
// on or off outright rather than left as they were.
void ShopFrame::_show_CashShop(Controls cell, const T_CashShopInfo& product) {
    for (const char* unused : {"FitstTopupBonusLabel", "TipCanvs", "InfoImage"}) cell.SetVisible(unused, false);
    // Points must be above zero because they are the divisor of the percentage below. With 500
    // points and 60 free ones the label says 12%.
    const bool hasBonus = product.FreePoints >= 1 && product.Points > 0;
    for (const char* part : {"Canvs_Right", "Canvs_Left.Label_Src", "Canvs_Left.redLine"})
        cell.SetVisible(part, hasBonus);
    if (hasBonus) {
        cell.SetCount("Canvs_Left.Label_Src", product.Points);
        cell.SetText("Canvs_Right.Label_1", Format("%d%%", std::lround(product.FreePoints * 100.0 / product.Points)));
        cell.SetTextId("Canvs_Right.Label_2", kBonus);
        // Comes after the old amount is set, since the line takes its length from that text.
        _strikeThrough(cell);
    }
    cell.SetVisible("ImageHot", product.Flag == kFlagHot || product.Flag == kFlagNew);
    if (product.Flag == kFlagHot || product.Flag == kFlagNew)
        cell.SetImage("ImageHot", InLanguage(product.Flag == kFlagHot ? kHotTag : kNewTag));
    // The sum is made in 64 bits so that two large 32-bit figures cannot overflow. It is the full
    // amount the player receives, beside the struck-out amount without the bonus.
    cell.SetCount("Canvs_Left.Label", int64_t{product.Points} + product.FreePoints);
    cell.SetText(kPrice, product.Id == kSpecialPack ? GetTextInfo(kSpecialPackPrice) : PriceOf(product));
    // Comes last, as it shows the tip and the info button that were hidden at the top of this
    // method.
    if (product.Id == kMonthCard) _showMonthCardState(cell);
}

// The old amount is struck through, a little wider than its text.
void ShopFrame::_strikeThrough(Controls cell) {
    auto* amount = cell.Find<D_Label>("Canvs_Left.Label_Src");
    D_Control* line = cell.Find("Canvs_Left.redLine");
    if (!amount || !line || line->Width() <= 0) return;
    const float width = amount->getFontContentSize().width + kStrikeOverhang;
    line->setScaleX(width / line->Width());
}

// Has three states by the days left: below 1 the card is offered, from 1 to 29 the days are shown
// and it can still be bought, and from 30 on the cell is grey and takes no touch.
void ShopFrame::_showMonthCardState(Controls cell) {
    const int days = GetMainPlayer()->GetMonthCardLeftDays();
    m_pMonthCardCell = cell.Root();
    // Its button must come before the cell itself.
    m_pMonthCardCell->SetEvtPriority(TouchPriority::kCanvasChild);
    if (!cell.Find("InfoImage")->IsVisibleEx())
        OverShade(cell.OnClick("InfoImage", this, &ShopFrame::_onMonthcardInfoClicked));
    cell.SetVisible("InfoImage", true);
    cell.SetVisible("TipCanvs", true);
    cell.SetText("TipCanvs.TipLabel",
                 days < 1 ? GetTextInfo(kMonthCardOffer) : Format(GetTextInfo(kMonthCardDaysLeft), days));
    cell.SetColor("TipCanvs.TipLabel", days < 1 ? kOfferColor : kRunningColor);
    for (const char* picture : {"ImageBkg", "ItemImage"}) cell.SetGray(picture, days >= kMonthCardDays);
    m_pMonthCardCell->SetTouchEnable(days < kMonthCardDays);
    // Tried again here because the pointing hand cannot be placed until the month card's cell is
    // known.
    _showMonthcardFinger();
}

void ShopFrame::_onMonthcardInfoClicked() {
    AlertFrame::Instance()->Show(E_AlertType::OwnerNotice2, std::vector<int>(), this);
}

// Puts a pointing hand over the month card while the mask is shown. m_pFinger tells that a hand
// already stands, so a second call adds no other.
void ShopFrame::_showMonthcardFinger() {
    D_Control* mask = ui().Find("FingerMask");
    if (m_pFinger || !m_pMonthCardCell || !mask || !mask->IsVisibleEx()) return;
    // The scroll has to come first, because the hand is placed by where the cell stands on the
    // screen.
    _scrollTo("SubCanvas.SubListBox_1", Controls::RowIndex(m_pMonthCardCell));
    INode* hand = MakePointingHand();
    if (!hand) return;
    const engine::Point middle(m_pMonthCardCell->Width() / 2.0f, m_pMonthCardCell->Height() / 2.0f);
    // The cell and the mask have different origins, so the cell's middle goes through world space
    // into the mask's own.
    hand->setPosition(mask->convertToNodeSpace(m_pMonthCardCell->convertToWorldSpace(middle)));
    mask->addChild(hand);
    m_pFinger = hand;
}

// Redraws the packs in place while the set on show is still right. When the special pack has come
// or gone, the list itself is rebuilt, as the pack that it replaces must go or come back too.
void ShopFrame::RefreshCashShop() {
    if (!IsShow() || m_tab != kShopTreasure) return;
    const bool specialShown = std::ranges::any_of(m_packCells, [](auto& cell) { return cell.second == kSpecialPack; });
    if (specialShown != SpecialPackOnSale()) return _listGoods(false);
    for (const auto& [cell, id] : m_packCells) {
        if (Product(id)) _show_CashShop(cell, *Product(id));
    }
}

void ShopFrame::_fillTreasure(Controls cell, const T_PayData& good) {
    const Player& player = *GetMainPlayer();
    const Offer offer = OfferOf(good);
    cell.SetImage("ImageBkg", kGoodGround);
    cell.SetTextId("Canvs_Top.Label_1", good.nameId);
    cell.SetText("Canvs_Top.Label_2", Format(GetTextInfo(good.textId), Grouped{offer.amount}));
    // A gift keeps its description after it is bought. The other goods lose it when sold out,
    // since the amount would then be zero or more than fits.
    cell.SetVisible("Canvs_Top.Label_2", good.isGift || !offer.soldOut);
    cell.SetNumber(kPrice, offer.gems);
    cell.SetColor(kPrice, offer.gems > player.GetCredit() ? kTooDearColor : kPriceColor);
    cell.SetVisible("ImageLimit", good.isGift && !offer.soldOut);
    if (good.isGift) cell.SetImage("ImageLimit", InLanguage(kLimitTag));
    cell.SetVisible("NumLabel", good.goods == Goods::Builder);
    cell.SetText("NumLabel", Format("%d/%d", player.GetBuildingQueueMax(), kMostBuilders));
    for (const char* picture : {"ImageBkg", "ItemImage"}) cell.SetGray(picture, offer.soldOut);
}

// Works the offer out afresh at the tap, because the balance, the gift's state or the builder
// count may have changed since the cell was drawn. Real-money packs leave for the store before a
// gem price is worked out.
void ShopFrame::_buyTreasure(const T_PayData& good) {
    using enum E_PayAlertType;
    if (good.pay == T_PayData::Pay::RealMoney) return HandToStore(good);
    const Offer offer = OfferOf(good);
    const auto pay = [&](E_PayAlertType action, const std::vector<int>& params) {
        PayAlertFrame::DoPay(E_PayInfoType::Credit, offer.gems, action, params, this);
    };
    // Tested before the kind of goods, as in OfferOf, so that a gift is judged by whether it was
    // bought and not by the room in a storage.
    if (good.isGift) return offer.soldOut ? Toast(kGiftAlreadyBought) : pay(FillStorage, {kRefillGift, 0, good.id});
    if (good.goods == Goods::Builder) {
        if (offer.soldOut) return Toast(kAllBuildersHired);
        // A builder priced below one gem starts no payment.
        if (offer.gems >= 1) pay(AddBuildingQueue, {});
    } else if (good.goods == Goods::NameCard) {
        // A full bag stops the purchase before gems are asked for.
        if (CItemMgr::Instance()->CheckItemIsFull(kNameCardItem, 1, this)) return;
        pay(FillStorageByItem, {kRefillNameCard, offer.amount, good.id});
    } else {
        if (offer.soldOut) return Toast(kStorageTooFull);
        // The amount sent is the one that RefillOffer priced, so the gems and the goods belong to
        // the same balance.
        pay(FillStorage, {good.goods == Goods::Money ? kRefillMoney : kRefillCrystal, offer.amount});
    }
}

// One shield to a row and none filtered out, so the row's number is also the index in tab.goods. A
// shield's value is its length in days, which goes into both the time label and the description.
void ShopFrame::_listProtection(const T_ShopData& tab, bool keepOffset) {
    const auto fill = [&](Controls row, int index) {
        const T_PayData& shield = tab.goods[index];
        const int days = static_cast<int>(shield.value), gems = static_cast<int>(shield.price);
        row.SetVisible("ItemCanvas_1.ItemInfoCanvas", false);
        const Controls face = row.In("ItemCanvas_1.ItemCreateCanvas");
        OverShade(face.OnClick("", this, &ShopFrame::_subListClick, index));
        for (const char* unused : {"NumLabel", "InfoImage", "TipLabel_1"}) face.SetVisible(unused, false);
        face.Optional().SetVisible("CanvasImage", false);
        for (const char* used : {"", "TipLabel", "TimeImage", "TimeLabel"}) face.SetVisible(used, true);
        face.SetImage("ImageBkg", kCardGround);
        face.SetGray("ImageBkg", false);
        face.SetTextId("NameLabel", shield.nameId);
        face.SetImage("ItemImage", shield.icon);
        face.SetText("TimeLabel", Format(GetTextInfo(kShieldDays), days));
        face.SetText("TipLabel", Format(GetTextInfo(shield.textId), days));
        face.SetImage("ProduceCanvs.ProduceImage", "ui/res/cash_cangray.png");
        face.SetCount("ProduceCanvs.ProduceLabel", gems);
        face.SetColor("ProduceCanvs.ProduceLabel", gems > GetMainPlayer()->GetCredit() ? kTooDearColor : kPriceColor);
    };
    ui().FillList("SubCanvas.SubListBox", static_cast<int>(tab.goods.size()), fill, {.keepOffset = keepOffset});
}
