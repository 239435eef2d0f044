// The local store. The desktop host has no platform store: it asks this server to grant a purchase, for free, with the
// player's access key, and on success tells the game, which hears of the gems here (1007) and of its balance.
#include <json/value.h>

#include <algorithm>
#include <charconv>
#include <ctime>
#include <map>
#include <set>

#include "Net/Messages/Role.h"
#include "Net/Messages/Shop.h"
#include "Server/Credentials.h"
#include "Server/Feature.h"
#include "Server/Features/Bag.h"
#include "Server/Features/Products.h"
#include "Server/Features/Vip.h"
#include "Server/Features/Wallet.h"
#include "Server/Messengers.h"

namespace server {
namespace {

constexpr int kHttpForbidden = 403;
constexpr int kHttpConflict = 409;
constexpr Time kGiftBagOpenedBefore = kSecondsPerHour;
constexpr Time kGiftBagLasts = 3 * kSecondsPerDay;
constexpr int kItemKind = 7;
constexpr int64_t kRefillGroupIds = 30000;  // within a 16-bit group id, from 1

struct Purchases {
    std::set<int> giftBags;            // bought once each
    int64_t refillWeek = 0;            // the week that the counts below belong to
    std::map<int, int> refillsBought;  // by pack id
    Time giftBagSince = 0;  // when the gift bag was first offered; its time runs from then, not from each look
    SAVED_AS("purchases", giftBags, refillWeek, refillsBought, giftBagSince)
};

// When the player's gift bag went on offer: at the first look.
Time giftBagSince(World& world, Account& account) {
    Time& since = account.state<Purchases>().giftBagSince;
    if (since == 0) since = world.now();
    return since;
}

bool giftBagOnOffer(World& world, Account& account) {
    return !account.state<Purchases>().giftBags.contains(kGiftBag.id) &&
           world.now() < giftBagSince(world, account) + kGiftBagLasts;
}

int numberOf(const std::string& text) {
    int number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

std::string gmt(Time seconds) {
    const std::time_t time = seconds;
    std::tm parts{};
    gmtime_r(&time, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &parts);
    return text;
}

WebResponse refused(int status, const char* why) {
    return {why, "text/plain", status};
}

// Every verified purchase counts towards the VIP level, by the gems paid for.
void announce(Account& account, int gems, int paidGems, const char* dollars) {
    countPurchase(account, paidGems);
    MSG_RESP_CHARGESUCCEEDTOPLAYER paid{.count = gems};
    paid.price = std::stof(dollars);
    account.send(paid);
}

// The gift bag on offer, unless this player has bought it.
WebResponse listGiftBags(World& world, const WebRequest& request) {
    Account* account = world.find(numberOf(request.value("m_id")));
    Json::Value answer;
    const bool open = account && giftBagOnOffer(world, *account);
    answer["IsOpen"] = open ? 1 : 0;
    answer["Giftbag"] = Json::Value(Json::arrayValue);
    if (!open) return WebResponse::json(answer);
    const Time since = giftBagSince(world, *account);
    answer["StartTime"] = gmt(since - kGiftBagOpenedBefore);
    answer["EndTime"] = gmt(since + kGiftBagLasts);
    answer["skew_timezone"] = 0;
    Json::Value& offer = answer["Giftbag"].append(Json::objectValue);
    offer["pc_id"] = kGiftBag.id;
    offer["NameId"] = kGiftBag.nameTextId;
    offer["OriginalPrice"] = kGiftBag.crossedOutDollars;
    offer["Discount"] = "-50%";
    std::string contents;
    for (const auto& [itemId, count] : kGiftBag.items)
        contents += (contents.empty() ? "" : ",") + std::to_string(kItemKind) + ":" + std::to_string(itemId) + ":" +
                    std::to_string(count);
    offer["Config"] = contents;
    Json::Value& product = offer["pc_config"];
    product["pc_id"] = std::to_string(kGiftBag.id);
    product["pc_name"] = "Gift bag";
    product["pc_point"] = std::to_string(kGiftBag.gems);
    product["pc_free_point"] = 0;
    product["pc_flag"] = "0";
    product["pcc_price_usd"] = kGiftBag.dollars;
    product["pcc_price_cfg"] = std::string("USD:") + kGiftBag.dollars;
    return WebResponse::json(answer);
}

WebResponse grantRefillPack(Account& account, const RefillPack& pack);

WebResponse grantProduct(World& world, Account* account, int product);

WebResponse grant(World& world, const WebRequest& request) {
    Account* account = findByAccessKey(world, request.value("access_key"));
    if (!account || request.value("payload") != std::to_string(account->id()))
        return refused(kHttpForbidden, "unknown buyer");
    return grantProduct(world, account, numberOf(request.value("product")));
}

// What the regional edition's store charges for a product, in whole yuan, as the shop's list prices it.
std::optional<int> yuanOf(int product) {
    if (const auto pack = std::ranges::find(kGemPacks, product, &GemPack::id); pack != std::end(kGemPacks))
        return numberOf(pack->yuan);
    if (const auto refill = std::ranges::find(kRefillPacks, product, &RefillPack::id); refill != std::end(kRefillPacks))
        return yuanOfCents(refill->cents);
    return std::nullopt;
}

// The regional edition's store: its player is the messenger's, for whom the messenger vouches as it does at the
// login, and the amount that the game hands to the store must be the product's price.
WebResponse grantEditionPurchase(World& world, const WebRequest& request) {
    const auto loginType = static_cast<uint8_t>(numberOf(request.value("login_type")));
    const std::string openId = request.value("openid");
    const bool vouched = world.transient<Messengers>().vouchesFor(loginType, openId, request.value("token"));
    Account* account = vouched ? findByProvider(world, Messengers::providerOf(loginType), openId) : nullptr;
    if (!account || request.value("payload") != std::to_string(account->id()))
        return refused(kHttpForbidden, "unknown buyer");
    const int product = numberOf(request.value("product"));
    const std::optional<int> price = yuanOf(product);
    if (!price) return refused(kHttpNotFound, "unknown product");
    if (numberOf(request.value("amount")) != *price) return refused(kHttpConflict, "the amount is not the price");
    return grantProduct(world, account, product);
}

// The regional edition asks for the gem balance once its store has taken a payment.
void answerEditionCash(Account& account, const MSG_REQUEST_HALVEXCASH&) {
    account.send(MSG_RESP_HALVEXCASH{.userId = account.id(), .credit = balance(account, Currency::Credit)});
}

WebResponse grantProduct(World& world, Account* account, int product) {
    const auto pack = std::ranges::find(kGemPacks, product, &GemPack::id);
    if (pack != std::end(kGemPacks)) {
        earn(*account, Currency::Credit, pack->gems + pack->freeGems);
        announce(*account, pack->gems + pack->freeGems, pack->gems, pack->dollars);
        return {"granted"};
    }
    const auto refill = std::ranges::find(kRefillPacks, product, &RefillPack::id);
    if (refill != std::end(kRefillPacks)) return grantRefillPack(*account, *refill);
    if (product != kGiftBag.id) return refused(kHttpNotFound, "unknown product");
    std::set<int>& bought = account->state<Purchases>().giftBags;
    if (bought.contains(product)) return refused(kHttpConflict, "bought already");
    if (!giftBagOnOffer(world, *account)) return refused(kHttpConflict, "the offer has ended");
    Items items;
    for (const auto& [itemId, count] : kGiftBag.items) items[itemId] += count;
    if (!giveItems(*account, items)) return refused(kHttpConflict, "the bag is full");
    bought.insert(product);
    earn(*account, Currency::Credit, kGiftBag.gems);
    // The grant first: the game reveals what the bag brought, and thanks for the gems once that is closed.
    account->send(
        MSG_BRASK_DO_GETGIFT_REQ{.userId = account->id(), .giftBagId = static_cast<uint32_t>(product), .granted = 1});
    announce(*account, kGiftBag.gems, kGiftBag.gems, kGiftBag.dollars);
    return {"granted"};
}

// ---- Refill packs

int64_t refillWeekOf(Time now) {
    return now / kRefillWeekSeconds;
}

int16_t refillGroupOf(int64_t week) {
    return static_cast<int16_t>(week % kRefillGroupIds + 1);
}

// The counts of this week, those of an earlier week being forgotten.
std::map<int, int>& refillsBought(Account& account) {
    Purchases& purchases = account.state<Purchases>();
    if (purchases.refillWeek != refillWeekOf(account.now())) {
        purchases.refillWeek = refillWeekOf(account.now());
        purchases.refillsBought.clear();
    }
    return purchases.refillsBought;
}

void sendRefillOffer(Account& account) {
    const int64_t week = refillWeekOf(account.now());
    MSG_RESP_REFILL_CONFIG offer{};
    offer.groupId = refillGroupOf(week);
    offer.endTime = static_cast<uint32_t>((week + 1) * kRefillWeekSeconds);
    offer.arriveTime = static_cast<int32_t>(offer.endTime);
    for (const RefillPack& pack : kRefillPacks) {
        RefillPackRecord& record = offer.packs[offer.count++];
        record = {.nameTextId = static_cast<uint32_t>(pack.nameTextId),
                  .limit = static_cast<uint32_t>(pack.limit),
                  .order = static_cast<uint32_t>(offer.count),
                  .packId = pack.id,
                  .gems = pack.gems,
                  .worth = static_cast<uint32_t>(pack.worth),
                  .cents = static_cast<uint32_t>(pack.cents)};
        for (size_t at = 0; at < std::size(pack.items); ++at)
            record.items[at] = {pack.items[at].first, pack.items[at].second};
    }
    account.send(offer);

    MSG_RESP_REFILL_PACKS_INFO bought{.groupId = offer.groupId};
    int listed = 0;
    for (const auto& [packId, times] : refillsBought(account)) {
        if (listed < static_cast<int>(std::size(bought.packs))) bought.packs[listed++] = {packId, times};
    }
    account.send(bought);
}

// The client asks once the next packs are due.
void answerPackInfo(Account& account, const MSG_REQUEST_GIFTINFO&) {
    sendRefillOffer(account);
}

WebResponse grantRefillPack(Account& account, const RefillPack& pack) {
    int& bought = refillsBought(account)[pack.id];
    if (bought >= pack.limit) return refused(kHttpConflict, "sold out");
    Items items;
    for (const auto& [itemId, count] : pack.items) {
        if (itemId != 0) items[itemId] += count;
    }
    if (!giveItems(account, items)) return refused(kHttpConflict, "the bag is full");
    ++bought;
    earn(account, Currency::Credit, pack.gems);
    account.send(
        MSG_RESP_UPDATE_PACKS_BUYTIMES{.groupId = static_cast<uint32_t>(refillGroupOf(refillWeekOf(account.now()))),
                                       .packId = static_cast<uint32_t>(pack.id),
                                       .times = static_cast<uint16_t>(bought)});
    announce(account, pack.gems, pack.gems, dollarsOf(pack.cents).c_str());
    return {"granted"};
}

const auto kStore = Feature()
                        .serves("/store", grant)
                        .serves("/edition_store", grantEditionPurchase)
                        .handles(answerEditionCash)
                        .serves("/gift_bags.json", listGiftBags)
                        .handles(answerPackInfo)
                        .onLogin(LoginStep::Late, sendRefillOffer);

}  // namespace
}  // namespace server
