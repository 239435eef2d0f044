// The guild market: each member's own goods in three tabs (common, rare, and rewards that guild points unlock), which
// restock every evening and may be refreshed for gems a few times a day; and the guild's caravan, whose level grows with
// the members' purchases and opens more slots in each tab.
#include <algorithm>
#include <ctime>
#include <map>
#include <ranges>
#include <vector>

#include "Net/Messages/Guild.h"
#include "Server/Feature.h"
#include "Server/Features/Bag.h"
#include "Server/Features/Guild.h"
#include "Server/Features/Wallet.h"

namespace server {
namespace {

// Tabs are numbered from 0, and the same number picks the entry of GuildMarket::tabs, the slot
// field in slotsOf(), the "ID" in GuildMarket.xml and the list in the answer, so a new tab needs
// all four.
constexpr int kTabs = 3;
constexpr int kRareTab = 1;
constexpr int kRestockHour = 21;  // local time, as the game's spend dialog expects

// The numbers are those of the "Currency" column. Goods keeps them as plain ints that are saved
// and sent to the game, so renumbering would change what goods already in stock cost. Money must
// stay last, as sellable() compares against it.
enum class MarketCurrency : uint8_t { GuildWealth = 0, Gems = 1, Money = 2 };

// A copy of a table row taken when the slot was stocked, so a changed price or count in the table
// reaches a player only with his next restock or refresh.
struct Goods {
    int itemId = 0;
    int count = 0;
    int currency = 0;
    int price = 0;
    int points = 0;  // guild points that the player must hold
    int exp = 0;     // the caravan's, for a purchase
    bool sold = false;
    SAVED_FIELDS(itemId, count, currency, price, points, exp, sold)
};

// Kept for each account, so two members of one guild hold different goods and buying does not
// empty another's slot. A fresh state has nextRestock 0, which makes it due at the first look.
struct GuildMarket {
    int guildId = kNoGuild;  // whose caravan stocked the goods
    std::vector<std::vector<Goods>> tabs;
    int refreshesUsed = 0;  // today
    Time nextRestock = 0;
    SAVED_AS("guild_market", guildId, tabs, refreshesUsed, nextRestock)
};

struct Caravan {
    // Exp is the total since the caravan began and is not reduced when a level is gained.
    int level = 1;
    int exp = 0;
    SAVED_FIELDS(level, exp)
};

struct Caravans {
    std::map<int, Caravan> byGuild;
    SAVED_AS("caravans", byGuild)
};

// The first restock hour strictly after now: at 20:59 it is 21:00 today, at 21:00 exactly it is
// 21:00 tomorrow. Strictness matters, since marketOf() treats a time equal to now as due and would
// otherwise restock on each call.
Time nextRestockAfter(Time now) {
    const time_t moment = now;
    std::tm calendar{};
    localtime_r(&moment, &calendar);
    calendar.tm_hour = kRestockHour;
    calendar.tm_min = calendar.tm_sec = 0;
    // Negative lets mktime() work out whether summer time holds at that hour, rather than carry
    // over what held at `now`.
    calendar.tm_isdst = -1;
    Time at = std::mktime(&calendar);
    if (at <= now) {
        // A day past the month's end is fine, as mktime() normalises it. The first call filled in
        // tm_isdst for today, so it is cleared again before asking about tomorrow.
        ++calendar.tm_mday;
        calendar.tm_isdst = -1;
        at = std::mktime(&calendar);
    }
    return at;
}

// ---- The tables

const Row* levelRecord(World& world, int level) {
    return world.table("caravan_level.xml").find("caravan_level", level);
}

int slotsOf(World& world, int level, int tab) {
    static constexpr const char* kSlotFields[kTabs] = {"common_slot", "rare_slot", "caravan_reward"};
    const Row* record = levelRecord(world, level);
    // Capped at kMarketGoods, the number that answerOf() puts in a list, so no goods are stocked
    // that the player cannot see. An unknown level opens no slots.
    return record ? std::clamp(record->number(kSlotFields[tab]), 0, static_cast<int>(kMarketGoods)) : 0;
}

const Row* tabRecord(World& world, int tab) {
    return world.table("GuildMarket.xml").find("ID", tab);
}

Goods goodsOf(const Row& row) {
    // Negative prices, points and exp count as 0, so a purchase can neither pay the buyer nor
    // shrink the caravan. The currency is taken as it stands and judged by sellable().
    return {.itemId = row.number("ItemID"),
            .count = row.number("Count"),
            .currency = row.number("Currency"),
            .price = std::max(0, row.number("Price")),
            .points = std::max(0, row.number("Points")),
            .exp = std::max(0, row.number("Exp"))};
}

// ---- The caravan

Caravan& caravanOf(World& world, int guildId) {
    // A guild seen for the first time gets a caravan of level 1 without exp.
    return world.state<Caravans>().byGuild[guildId];
}

MSG_RESP_CARAVAN_SYNC syncOf(const Caravan& caravan) {
    return {.level = static_cast<uint32_t>(caravan.level), .exp = static_cast<uint32_t>(caravan.exp)};
}

// A level ends at its "caravan_exp"; the top level has none and never ends.
void grow(World& world, int guildId, int exp) {
    if (exp <= 0) return;
    Caravan& caravan = caravanOf(world, guildId);
    caravan.exp += exp;
    // One purchase may pass several levels. With ends of 100 and 250, a caravan of level 1 going
    // from 90 to 290 exp reaches level 3, provided the table has it.
    while (const Row* level = levelRecord(world, caravan.level)) {
        const int end = level->number("caravan_exp");
        if (end <= 0 || caravan.exp < end || !levelRecord(world, caravan.level + 1)) break;
        ++caravan.level;
    }
    // Sent even when no level was gained, as the exp has changed.
    for (const UserId member : guildPlayers(world, guildId))
        if (Account* account = world.find(member)) account->send(syncOf(caravan));
}

// ---- The goods

// Drawn tabs take distinct goods at random; the reward tab takes its goods in order.
void stockTab(World& world, std::vector<Goods>& goods, int tab, int slots) {
    // Only adds to what the tab holds, up to `slots`; a full tab is left alone, which lets
    // marketOf() call this each time. A tab holding 4 goods whose slots grow to 6 gains 2.
    const Row* record = tabRecord(world, tab);
    if (!record) return;
    std::vector<const Row*> left;
    for (const Row& row : record->rows) left.push_back(&row);
    // Sold goods still count as held, so an item bought today does not come back in a newly opened
    // slot.
    std::erase_if(left, [&](const Row* row) {
        return std::ranges::any_of(goods, [&](const Goods& held) { return held.itemId == row->number("ItemID"); });
    });
    const bool drawn = record->number("Drawn") != 0;
    while (static_cast<int>(goods.size()) < slots && !left.empty()) {
        const int pick = drawn ? world.random(0, static_cast<int>(left.size()) - 1) : 0;
        goods.push_back(goodsOf(*left[pick]));
        left.erase(left.begin() + pick);
    }
}

void restock(Account& account, GuildMarket& market, int guildId) {
    World& world = account.world();
    const int level = caravanOf(world, guildId).level;
    market.guildId = guildId;
    // Emptying the tabs drops the sold marks too, so goods already bought, rewards included, can
    // be offered again.
    market.tabs.assign(kTabs, {});
    for (int tab = 0; tab < kTabs; ++tab) stockTab(world, market.tabs[tab], tab, slotsOf(world, level, tab));
}

// The goods of the player's guild as they stand now: restocked when due, and with the slots that a grown caravan opened.
GuildMarket& marketOf(Account& account, int guildId) {
    GuildMarket& market = account.state<GuildMarket>();
    // Goods belong to the caravan that stocked them, so joining another guild restocks at once
    // instead of carrying them over.
    if (market.guildId != guildId || static_cast<int>(market.tabs.size()) != kTabs || account.now() >= market.nextRestock) {
        restock(account, market, guildId);
        market.nextRestock = nextRestockAfter(account.now());
    }
    const int level = caravanOf(account.world(), guildId).level;
    for (int tab = 0; tab < kTabs; ++tab) stockTab(account.world(), market.tabs[tab], tab, slotsOf(account.world(), level, tab));
    return market;
}

MSG_RESP_CONSORTIA_SHOP_INFO answerOf(const GuildMarket& market) {
    MSG_RESP_CONSORTIA_SHOP_INFO answer{.result = MSG_RESP_CONSORTIA_SHOP_INFO::kAccepted, .refreshesUsed = market.refreshesUsed, .nextRefresh = market.nextRestock};
    for (size_t tab = 0; tab < market.tabs.size() && tab < std::size(answer.goods); ++tab) {
        std::vector<WoodInfo> entries;
        // Sold goods stay in the list with their mark, because the game names goods by their place
        // and removing one would shift the rest.
        for (const Goods& goods : market.tabs[tab])
            entries.push_back({.count = static_cast<uint8_t>(goods.count),
                               .sold = static_cast<uint8_t>(goods.sold),
                               .currency = static_cast<uint8_t>(goods.currency),
                               .pointsNeeded = goods.points,
                               .price = goods.price,
                               .itemId = goods.itemId});
        std::ranges::copy(entries | std::views::take(kMarketGoods), answer.goods[tab]);
    }
    return answer;
}

void sendMarket(Account& account) {
    const int guildId = guildIdOf(account);
    if (guildId == kNoGuild)
        return account.refuse(MSG_RESP_CONSORTIA_SHOP_INFO{.result = MSG_RESP_CONSORTIA_SHOP_INFO::kRefused}, "not in a guild");
    account.send(syncOf(caravanOf(account.world(), guildId)));
    account.send(answerOf(marketOf(account, guildId)));
}

// ---- Paying

// The buyer's own: the guild's funds are never the caravan's to take.
int capacityIn(Account& account, int currency) {
    // An unknown currency gives 0, so anything with a price in it counts as unaffordable.
    switch (static_cast<MarketCurrency>(currency)) {
        case MarketCurrency::GuildWealth: return ownGuildWealthOf(account);
        case MarketCurrency::Gems: return balance(account, Currency::Credit);
        case MarketCurrency::Money: return balance(account, Currency::Money);
    }
    return 0;
}

// After capacityIn() has said yes.
void pay(Account& account, int currency, int amount) {
    if (amount <= 0) return;
    switch (static_cast<MarketCurrency>(currency)) {
        case MarketCurrency::GuildWealth: (void)spendOwnGuildWealth(account, amount); return;
        case MarketCurrency::Gems: (void)spend(account, Currency::Credit, amount); return;
        case MarketCurrency::Money: (void)spend(account, Currency::Money, amount); return;
    }
}

// Guild points are a threshold, not a price: with 500 needed, a holder of 500 may buy and still
// has 500 afterwards.
bool sellable(Account& account, const Goods& goods) {
    return goods.itemId > 0 && !goods.sold && balance(account, Currency::GuildPoints) >= goods.points &&
           static_cast<MarketCurrency>(goods.currency) <= MarketCurrency::Money;
}

MSG_RESP_CONSORTIA_SHOP_BUY_ITEM::Result shortOf(int currency) {
    switch (static_cast<MarketCurrency>(currency)) {
        case MarketCurrency::GuildWealth: return MSG_RESP_CONSORTIA_SHOP_BUY_ITEM::kShortOfWealth;
        case MarketCurrency::Gems: return MSG_RESP_CONSORTIA_SHOP_BUY_ITEM::kShortOfGems;
        case MarketCurrency::Money: return MSG_RESP_CONSORTIA_SHOP_BUY_ITEM::kShortOfMoney;
    }
    return MSG_RESP_CONSORTIA_SHOP_BUY_ITEM::kRefused;
}

Currency walletCurrencyOf(int currency) {
    switch (static_cast<MarketCurrency>(currency)) {
        case MarketCurrency::Gems: return Currency::Credit;
        case MarketCurrency::Money: return Currency::Money;
        // Guild wealth leaves the switch for the shared return below, which also serves an unknown
        // number.
        case MarketCurrency::GuildWealth: break;
    }
    return Currency::GuildMoney;
}

// The balance is told again, as the game may have shown more than the server holds.
void refuseShortOf(Account& account, uint32_t tab, int currency) {
    restateBalance(account, walletCurrencyOf(currency));
    account.refuse(MSG_RESP_CONSORTIA_SHOP_BUY_ITEM{.result = shortOf(currency), .listKind = tab},
                   "short of the goods' currency");
}

// ---- Requests

void answerMarket(Account& account, const MSG_REQUEST_CONSORTIASHOPINFO&) {
    sendMarket(account);
}

// One of a tab's goods (slot from 1), or all the unsold goods of the tab.
void buy(Account& account, const MSG_REQUEST_CONSORTIASHOPBUYITEM& request) {
    const int guildId = guildIdOf(account);
    auto refuse = [&] {
        account.refuse(
            MSG_RESP_CONSORTIA_SHOP_BUY_ITEM{.result = MSG_RESP_CONSORTIA_SHOP_BUY_ITEM::kRefused, .listKind = request.tab},
            "the goods are not on sale to the player, or cannot be paid or held");
    };
    if (guildId == kNoGuild || request.tab >= kTabs) return refuse();
    // May restock first, so a slot number from a list shown before the restock hour picks from the
    // new goods.
    std::vector<Goods>& goods = marketOf(account, guildId).tabs[request.tab];
    std::vector<size_t> chosen;
    if (request.wholeTab) {
        if (request.tab != kRareTab) return refuse();
        // Goods that are sold or locked by points are passed over rather than failing the whole
        // purchase.
        for (size_t index = 0; index < goods.size(); ++index)
            if (sellable(account, goods[index])) chosen.push_back(index);
    } else if (request.slot >= 1 && request.slot <= goods.size() && sellable(account, goods[request.slot - 1])) {
        chosen.push_back(request.slot - 1);
    }
    if (chosen.empty()) return refuse();
    // Summed by currency so that each balance is checked against the whole bill: goods at 30 and
    // 50 gems need 80, though a balance of 60 would cover either alone. The sums are 64-bit so
    // that many large prices cannot overflow.
    std::map<int, int64_t> totals;  // by currency
    Items items;
    int exp = 0;
    for (const size_t index : chosen) {
        totals[goods[index].currency] += goods[index].price;
        items[goods[index].itemId] += goods[index].count;
        exp += goods[index].exp;
    }
    // Every currency is checked before anything changes hands, so a shortage in one leaves the
    // others unspent.
    for (const auto& [currency, total] : totals)
        if (capacityIn(account, currency) < total) return refuseShortOf(account, request.tab, currency);
    // Items come before payment, so a buyer whose items are refused has paid nothing.
    if (!giveItems(account, items)) return refuse();
    // The narrowing loses nothing, since each total was found to be no more than an int balance.
    for (const auto& [currency, total] : totals) pay(account, currency, static_cast<int>(total));
    MSG_RESP_CONSORTIA_SHOP_BUY_ITEM answer{.result = MSG_RESP_CONSORTIA_SHOP_BUY_ITEM::kBought, .listKind = request.tab};
    std::vector<uint32_t> numbers;
    for (const size_t index : chosen) {
        goods[index].sold = true;
        numbers.push_back(static_cast<uint32_t>(index + 1));
    }
    FillEntries(answer.numbers, numbers);
    account.send(answer);
    // Comes last, after the buyer has his answer. Slots opened by a new level are filled the next
    // time marketOf() runs for each member.
    grow(account.world(), guildId, exp);
}

// New goods in every tab, for gems; the day's refreshes are set by the caravan's level.
void refresh(Account& account, const MSG_REQUEST_CONSORTIASHOPREFRESHITEM&) {
    World& world = account.world();
    const int guildId = guildIdOf(account);
    if (guildId == kNoGuild) return sendMarket(account);
    GuildMarket& market = marketOf(account, guildId);
    const Row* level = levelRecord(world, caravanOf(world, guildId).level);
    // Each refresh has its own price: with 2 used, the row for "refresh_time" 3 is charged, and
    // without such a row there is no further refresh.
    const Row* cost = world.table("caravan_refresh_cost.xml").find("refresh_time", market.refreshesUsed + 1);
    // The order matters: spend() stands last, so gems are taken only once the rows exist and the
    // level's limit allows it. A refusal just shows the market again.
    if (!level || !cost || market.refreshesUsed >= level->number("refresh_times") ||
        !spend(account, Currency::Credit, std::max(0, cost->number("cost"))))
        return sendMarket(account);
    ++market.refreshesUsed;
    // Leaves nextRestock alone, so paid goods still give way to the next evening's.
    restock(account, market, guildId);
    account.send(MSG_RESP_CONSORTIASHOPREFRESHITEM{});
    sendMarket(account);
}

void newDay(Account& account) {
    // The count falls back only here; the evening restock does not return used refreshes.
    account.state<GuildMarket>().refreshesUsed = 0;
}

void welcome(Account& account) {
    // A member learns his caravan's level at login, before he opens the market; the goods are not
    // touched.
    const int guildId = guildIdOf(account);
    if (guildId != kNoGuild) account.send(syncOf(caravanOf(account.world(), guildId)));
}

const auto kGuildMarket = Feature()
                              .onLogin(LoginStep::Late, welcome)
                              .onNewDay(newDay)
                              .handles(answerMarket)
                              .handles(buy)
                              .handles(refresh);

}  // namespace

}  // namespace server
