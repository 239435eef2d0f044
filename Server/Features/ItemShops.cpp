// The item shops and the item lottery: the merit shop's offers, which gems refresh, the best-of-three shop, the crystal
// shop with its score, and the draws, one free now and then, one or ten for gems.
#include <algorithm>

#include "Net/Messages/Item.h"
#include "Net/Messages/ItemRules.h"
#include "Server/Feature.h"
#include "Server/Features/Bag.h"
#include "Server/Features/ItemShops.h"
#include "Server/Features/Wallet.h"

namespace server {
namespace {

// Sells items from three kinds of stock and runs the item lottery, with the player's part of it
// kept in one saved state per account. Offers are rolled from the item table the first time a shop
// is needed and stay put until a paid refresh replaces the merit shop's. A purchase looks up the
// slot, compares the balance, puts the goods in the bag, and takes the price last; a refusal
// resends the shop so that the client's screen matches the server again. Draws follow the same
// order and answer a refusal with the time to the next free draw or, for runes, with an empty
// result.
constexpr int kItemShopOffers = 8;
constexpr int kCrystalShopOffers = 8;
constexpr int kSpecialItems = 3;
constexpr Time kFreeDrawEvery = 8 * kSecondsPerHour;
constexpr Time kSpecialItemsLast = kSecondsPerDay;
constexpr int kFreeDraw = 0;
constexpr int kOneDraw = 1;
constexpr int kTenDraws = 2;
constexpr int kDrawsOfTen = 10;
constexpr int kRuneGroup = 3;
constexpr int kRefreshPriceList = 2;  // of the bounty price table, which also prices the shop's refreshes
// The groups that the shops sell and the lottery gives: books, supplies and packs.
constexpr int kSoldGroups[] = {0, 1, 2};

// Saved with the account. A slot number is what the client sends back to buy, so the slots of a
// list must stay unique for as long as the list is on offer.
struct ItemShops {
    std::vector<ShopItem> offers;      // of the merit shop
    // Entries matter by slot alone; the item id in them is left at 0.
    std::vector<ShopItem> best3Bought;  // slots of the best-of-three shop already bought
    std::vector<ShopItem> crystalOffers;
    int refreshes = 0;  // paid today
    // Grows with purchases in the crystal shop and is spent by takeCrystalShopPick.
    int crystalScore = 0;
    // The moment from which a free draw is allowed. The initial 0 lies in the past, so a new
    // account may draw at once.
    Time freeDrawAt = 0;
    // Rolled by sendSpecialItems, and the pool for the last of ten draws. Empty until the client
    // has first asked for them.
    std::vector<int> specialItems;
    Time specialUntil = 0;
    SAVED_AS("item_shops", offers, best3Bought, crystalOffers, refreshes, crystalScore, freeDrawAt, specialItems,
             specialUntil)
};

const Row& itemTable(const Account& account) {
    return account.world().table("ZTitem.xml");
}

// Every item that a shop may offer and a draw may give, in table order.
std::vector<const Row*> goods(const Account& account) {
    std::vector<const Row*> items;
    for (const Row& group : itemTable(account).rows) {
        // The table nests items inside groups, so a group's type decides for all the items under
        // it. Runes (group 3) are not in the list and reach the player through drawRune.
        if (std::ranges::count(kSoldGroups, group.number("TypeId")) == 0) continue;
        // An item without a positive ShopValue is not for sale, and the rename item is kept out
        // even if it has one. The list points into the world's table and copies no rows.
        for (const Row& item : group.rows)
            if (item.number("ShopValue") > 0 && item.number("Id") != kRenameItemId) items.push_back(&item);
    }
    return items;
}

// Gives 0 when there is nothing to pick from; the draws take that 0 as a refusal. The list keeps
// its entries, so repeated picks may give the same item twice.
int pick(Account& account, const std::vector<const Row*>& items) {
    return items.empty() ? 0 : items[account.world().random(0, static_cast<int>(items.size()) - 1)]->number("Id");
}

// Draws without putting back, so no table row is offered twice in one list. Slots run from 0
// without gaps: with 3 goods and a count of 8 the result has slots 0, 1 and 2. With no goods it is
// empty.
std::vector<ShopItem> freshOffers(Account& account, int count) {
    std::vector<const Row*> items = goods(account);
    std::vector<ShopItem> offers;
    for (int slot = 0; slot < count && !items.empty(); ++slot) {
        const int index = account.world().random(0, static_cast<int>(items.size()) - 1);
        offers.push_back({static_cast<uint16_t>(items[index]->number("Id")), static_cast<uint8_t>(slot), 0});
        // Taking the row out keeps it from being rolled again and shrinks the range of the next
        // roll, which is why the size is read anew on each pass.
        items.erase(items.begin() + index);
    }
    return offers;
}

// Its offers are known by their place in the table.
const Row* best3Shop(const Account& account) {
    return account.world().table("ItemShop.xml").level(1);
}

// Use this rather than the bare state wherever offers are read, since it fills lists that have not
// been rolled yet. Bought offers stay in their list with a mark, so buying out a shop does not
// make it empty and does not bring new goods.
ItemShops& shopsOf(Account& account) {
    ItemShops& shops = account.state<ItemShops>();
    if (shops.offers.empty()) shops.offers = freshOffers(account, kItemShopOffers);
    if (shops.crystalOffers.empty()) shops.crystalOffers = freshOffers(account, kCrystalShopOffers);
    return shops;
}

// Sends the merit shop and the best-of-three shop together, as one message carries both. It also
// serves as the answer to a refused purchase, so it must reflect the state as it is now.
void sendOffers(Account& account) {
    ItemShops& shops = shopsOf(account);
    MSG_RESP_SHOPITEMINFO message{};
    message.offerCount = FillEntries(message.offers, shops.offers);
    // Despite the field's name this is the number of refreshes paid today, not a price.
    message.refreshCost = static_cast<uint16_t>(shops.refreshes);
    std::vector<ShopItem> best3;
    if (const Row* shop = best3Shop(account)) {
        // The slot is the offer's position among the shop's rows, from 0. The bought mark is
        // looked up before slot++ moves on, so it belongs to the same offer.
        for (int slot = 0; const Row& offer : shop->rows) {
            const bool bought = std::ranges::any_of(shops.best3Bought, [&](const ShopItem& b) { return b.slot == slot; });
            best3.push_back({static_cast<uint16_t>(offer.number("Id")), static_cast<uint8_t>(slot++),
                             static_cast<uint8_t>(bought)});
        }
    }
    message.best3OfferCount = FillEntries(message.best3Offers, best3);
    account.send(message);
}

void sendCrystalShop(Account& account) {
    ItemShops& shops = shopsOf(account);
    MSG_RESP_WATER_SHOPITEMINFO message{};
    message.score = shops.crystalScore;
    message.count = FillEntries(message.offers, shops.crystalOffers);
    account.send(message);
}

// Clamped at 0: with freeDrawAt 100 seconds ahead it gives 100, and once that moment has passed it
// stays 0 instead of turning negative.
Time secondsToFreeDraw(Account& account) {
    return std::max<Time>(account.state<ItemShops>().freeDrawAt - account.now(), 0);
}

void sendLotteryTime(Account& account) {
    account.send(MSG_RESP_ITEMLOTTERYTIME{.seconds = static_cast<int32_t>(secondsToFreeDraw(account))});
}

void sendSpecialItems(Account& account) {
    ItemShops& shops = account.state<ItemShops>();
    // Rolled on request rather than by a timer: the first request after the day has run out brings
    // new picks, and requests before that get the same ones with less time left.
    if (shops.specialItems.empty() || shops.specialUntil <= account.now()) {
        shops.specialItems.clear();
        const std::vector<const Row*> items = goods(account);
        // The three picks are independent, so they may repeat an item.
        for (int index = 0; index < kSpecialItems; ++index) shops.specialItems.push_back(pick(account, items));
        shops.specialUntil = account.now() + kSpecialItemsLast;
    }
    MSG_RESP_SPECIALITEMINFO message{};
    message.count = FillEntries(message.itemIds, shops.specialItems);
    message.seconds = shops.specialUntil - account.now();
    account.send(message);
}

// ---- Requests

void buyItem(Account& account, const MSG_REQUEST_BUYSHOPITEM& request) {
    ItemShops& shops = shopsOf(account);
    const auto offer = std::ranges::find(shops.offers, request.slot, &ShopItem::slot);
    // An unknown slot and an offer already bought both end as a null item, and so does an id that
    // itemRow does not find.
    const Row* item = offer != shops.offers.end() && !offer->bought ? itemRow(account, offer->itemId) : nullptr;
    if (!item) return sendOffers(account);
    const int number = std::max(item->number("ShopNum"), 1);
    // The balance is compared before the goods are given, and the price is taken after, so a bag
    // that refuses the goods costs nothing. ShopValue is the price of one piece: ShopNum 5 at
    // ShopValue 20 costs 100. The 64-bit product keeps large prices from overflowing.
    if (balance(account, Currency::MeritWealth) < int64_t{number} * item->number("ShopValue") ||
        !giveItems(account, {{int{offer->itemId}, number}}))
        return restateBalance(account, Currency::MeritWealth), sendOffers(account);
    if (!spend(account, Currency::MeritWealth, int64_t{number} * item->number("ShopValue"))) return sendOffers(account);
    // Marked after payment; from here on the slot is refused until a refresh rolls new offers.
    offer->bought = 1;
    sendOffers(account);
}

void buyScoreItem(Account& account, const MSG_REQUEST_BUYSCORESHOPITEM& request) {
    ItemShops& shops = shopsOf(account);
    // A count of 0 is read as 1, so the price cannot come out as nothing for want of a count.
    const int count = std::max<int>(request.count, 1);
    if (request.shop == kCrystalShop) {
        const auto offer = std::ranges::find(shops.crystalOffers, request.slot, &ShopItem::slot);
        const Row* item = offer != shops.crystalOffers.end() && !offer->bought ? itemRow(account, offer->itemId) : nullptr;
        if (!item) return sendCrystalShop(account);
        // The price here is per piece: WaterShopNum 5 with a count of 2 gives 10 pieces and costs
        // 10 times WaterShopValue. The score below grows by the piece too.
        const int number = std::max(item->number("WaterShopNum"), 1) * count;
        const int64_t price = int64_t{number} * item->number("WaterShopValue");
        if (balance(account, Currency::Crystal) < price || !giveItems(account, {{int{offer->itemId}, number}}))
            return restateBalance(account, Currency::Crystal), sendCrystalShop(account);
        if (!spend(account, Currency::Crystal, price)) return sendCrystalShop(account);
        offer->bought = 1;
        shops.crystalScore += number * item->number("WaterShopScore");
        account.send(MSG_RESP_UPDATE_WATER_SHOP{.score = shops.crystalScore});
        return sendCrystalShop(account);
    }
    const Row* shop = best3Shop(account);
    // Slots count from 0 and the table's levels from 1, so slot 0 is level 1.
    const Row* offer = shop ? shop->level(request.slot + 1) : nullptr;
    if (!offer) return sendOffers(account);
    const int number = std::max(offer->number("Number"), 1) * count;
    // Unlike the crystal shop, Value pays for a whole lot: Number 5, count 2 and Value 30 give 10
    // pieces for 60.
    const int64_t price = int64_t{count} * offer->number("Value");
    if (balance(account, Currency::ConsumptionScore) < price || !giveItems(account, {{offer->number("Id"), number}}))
        return restateBalance(account, Currency::ConsumptionScore), sendOffers(account);
    if (!spend(account, Currency::ConsumptionScore, price)) return sendOffers(account);
    // A shop whose Limit is 0 records no purchases, so its offers stay unmarked.
    if (shop->number("Limit") != 0) shops.best3Bought.push_back({0, request.slot, 1});
    sendOffers(account);
}

void refresh(Account& account, const MSG_REQUEST_REFRESHSHOPITEM&) {
    ItemShops& shops = shopsOf(account);
    const Row* prices = account.world().table("QuestCashCost.xml").find("TypeId", kRefreshPriceList);
    // The price depends on how many refreshes were paid today: after two, the row with UseTimes 3
    // applies. When the table has no such row the refresh is refused, so the table's length also
    // limits refreshes per day.
    const Row* price = prices ? prices->find("UseTimes", shops.refreshes + 1) : nullptr;
    if (!price || !spend(account, Currency::Credit, price->number("CashCost"))) return sendOffers(account);
    ++shops.refreshes;
    // The whole list is replaced, bought offers included, and nothing keeps an item of the old
    // list from turning up again.
    shops.offers = freshOffers(account, kItemShopOffers);
    sendOffers(account);
}

void askCrystalShop(Account& account, const MSG_REQUEST_WATERSHOPITEM&) {
    sendCrystalShop(account);
}

void askLotteryTime(Account& account, const MSG_REQUEST_ITEMLOTTERYTIME&) {
    sendLotteryTime(account);
}

void askSpecialItems(Account& account, const MSG_REQUEST_SPECIALITEMINFO&) {
    sendSpecialItems(account);
}

// A rune for rainbow stones. A refused draw answers with no rune, which lets the game enable its button again.
void drawRune(Account& account) {
    // Stays 0 when the setting is missing, and the check below then refuses the draw instead of
    // giving a rune for nothing.
    int stones = 0;
    for (const Row& value : account.world().table("Global.xml").rows)
        if (value.text("Key") == "item_rainbow") stones = value.number("Value");
    std::vector<const Row*> runes;
    for (const Row& group : itemTable(account).rows)
        if (group.number("TypeId") == kRuneGroup)
            for (const Row& item : group.rows) runes.push_back(&item);
    MSG_RESP_ITEMLOTTERY answer{.kind = kRuneLotteryKind};
    const int runeId = pick(account, runes);
    // The order of the conditions matters: the checks that change nothing come first, then the
    // rune goes into the bag, and the stones are taken last. If one fails, the answer keeps its
    // count of 0.
    if (runeId != 0 && stones > 0 && balance(account, Currency::RainbowStone) >= stones &&
        giveItems(account, {{runeId, 1}}) && spend(account, Currency::RainbowStone, stones)) {
        const ItemInfo drawn[] = {{static_cast<uint16_t>(runeId), 1}};
        answer.count = FillEntries(answer.items, drawn);
    }
    account.send(answer);
}

// A refused draw still answers with the time, which lets the game enable its buttons again.
void draw(Account& account, const MSG_REQUEST_ITEMLOTTERY& request) {
    if (request.kind == kRuneLotteryKind) return drawRune(account);
    if (request.kind != kFreeDraw && request.kind != kOneDraw && request.kind != kTenDraws) return sendLotteryTime(account);
    ItemShops& shops = account.state<ItemShops>();
    const Row& table = itemTable(account);
    const int draws = request.kind == kTenDraws ? kDrawsOfTen : 1;
    // A free draw also reads the single price here, but the steps that check and take gems pass it
    // by.
    const int gems = request.kind == kTenDraws ? table.number("CashCost2") : table.number("CashCost1");
    if (request.kind == kFreeDraw && secondsToFreeDraw(account) > 0) return sendLotteryTime(account);

    const std::vector<const Row*> items = goods(account);
    // Two records of the same draws: the bag wants counts by item, the client wants the draws in
    // order. Drawing 7, 7 and 9 gives {7: 2, 9: 1} here and three entries in the other.
    Items won;
    std::vector<ItemInfo> drawn;
    for (int index = 0; index < draws; ++index) {
        // The tenth of ten is one of the special items.
        const bool special = request.kind == kTenDraws && index == draws - 1 && !shops.specialItems.empty();
        const int itemId = special ? shops.specialItems[account.world().random(0, std::ssize(shops.specialItems) - 1)]
                                   : pick(account, items);
        if (itemId == 0) return sendLotteryTime(account);
        ++won[itemId];
        drawn.push_back({static_cast<uint16_t>(itemId), 1});
    }
    // Compared before giveItems, so that nothing enters the bag that the player cannot pay for.
    if (request.kind != kFreeDraw && balance(account, Currency::Credit) < gems) {
        restateBalance(account, Currency::Credit);
        return sendLotteryTime(account);
    }
    if (!giveItems(account, won)) return sendLotteryTime(account);
    if (request.kind == kFreeDraw) {
        // Set after the items are in the bag, so a refused free draw does not start the eight-hour
        // wait.
        shops.freeDrawAt = account.now() + kFreeDrawEvery;
    } else if (!spend(account, Currency::Credit, gems)) {
        return sendLotteryTime(account);
    }
    MSG_RESP_ITEMLOTTERY answer{.kind = request.kind};
    answer.count = FillEntries(answer.items, drawn);
    account.send(answer);
    sendLotteryTime(account);
}

// Brings the refresh price back to the first row of its list. Offers, bought marks, score and draw
// times carry over to the new day.
void newDay(Account& account) {
    account.state<ItemShops>().refreshes = 0;
}

// At login the merit and best-of-three shops are sent unasked; the crystal shop, the lottery time
// and the special items wait for a request. As sendOffers goes through shopsOf, the first login
// also rolls the crystal offers.
const auto kItemShops = Feature()
                            .handles(buyItem)
                            .handles(buyScoreItem)
                            .handles(refresh)
                            .handles(askCrystalShop)
                            .handles(askLotteryTime)
                            .handles(askSpecialItems)
                            .handles(draw)
                            .onLogin(LoginStep::Late, sendOffers)
                            .onNewDay(newDay);

}  // namespace
}  // namespace server

namespace server {

// The cost of one recruit comes from the global settings: at a cost of 100, a score of 250 drops
// to 150. A missing setting leaves the cost at 0, which counts as not available rather than free.
bool takeCrystalShopPick(Account& account) {
    int scoreForOne = 0;
    for (const Row& value : account.world().table("Global.xml").rows)
        if (value.text("Key") == "watershop_maxscore") scoreForOne = value.number("Value");
    ItemShops& shops = account.state<ItemShops>();
    if (scoreForOne <= 0 || shops.crystalScore < scoreForOne) return false;
    shops.crystalScore -= scoreForOne;
    account.send(MSG_RESP_UPDATE_WATER_SHOP{.score = shops.crystalScore});
    return true;
}

}  // namespace server
