// What the city buys besides buildings: builders, shields, resources and the words on its signs.
#include <algorithm>

#include "Net/Messages/Building.h"
#include "Net/Messages/TypedTexts.h"
#include "Server/Feature.h"
#include "Server/Features/Bag.h"
#include "Server/Features/City/CityState.h"
#include "Server/Features/Gems.h"
#include "Server/Text.h"

namespace server::city {
namespace {

constexpr int kShieldTab = 5;
constexpr Price kSignTextPrice{Currency::Crystal, 100000};
constexpr int kGoodsTab = 4;
constexpr int kGiftPackKind = 2;  // of a refill request, whose amount is then the pack's id
constexpr int kNameCardKind = 3;  // of a refill request, whose amount is then the card's id
constexpr int kGiftPacks = 8;     // one bit each in the shop's status
constexpr Currency kRefills[] = {Currency::Money, Currency::Crystal};  // by the request's kind

void hireBuilder(Account& account, const MSG_REQUEST_ADDBUILDINGQUEUE&) {
    City& city = account.state<City>();
    const Row& prices = account.world().table("Building.xml");
    const std::string next = "Thread" + std::to_string(city.buildersBought + 1);
    if (!prices.has(next) || !spend(account, Currency::Credit, prices.number(next))) return refusePurchase(account);
    ++city.buildersBought;
    account.send(MSG_RESP_ADDBUILDINGQUEUE{.queueMax = static_cast<uint8_t>(builderCount(account))});
}

// A shield adds its days to the one that is up.
void buyShield(Account& account, const MSG_REQUEST_BUILDINGSHOPING& request) {
    const Row* tab = account.world().table("Shop_config.xml").find("Type", kShieldTab);
    const Row* good = tab ? tab->level(int64_t{request.goodsId} + 1) : nullptr;
    const std::vector<int> gemsAndDays = good ? good->numbers("Buy_Protect") : std::vector<int>();
    if (gemsAndDays.size() != 2 || !spend(account, Currency::Credit, gemsAndDays[0])) {
        return account.refuse(MSG_RESP_BUILDINGSHOPING{.result = MSG_RESP_BUILDINGSHOPING::kRefused},
                              "no such offer, or it cannot be paid");
    }
    Time& until = account.state<City>().protectedUntil;
    until = std::max(until, account.now()) + gemsAndDays[1] * kSecondsPerDay;
    account.send(MSG_RESP_BUILDINGSHOPING{.protectionSeconds = static_cast<int32_t>(until - account.now())});
}

// The shop's good of this id that `attribute` prices as (id, kind, gems, count); empty when the shop has none.
std::vector<int> goodsOf(const Account& account, const char* attribute, int id) {
    const Row* tab = account.world().table("Shop_config.xml").find("Type", kGoodsTab);
    for (const Row& good : tab ? tab->rows : std::vector<Row>()) {
        std::vector<int> terms = good.has(attribute) ? good.numbers(attribute) : std::vector<int>();
        if (terms.size() == 4 && terms[0] == id) return terms;
    }
    return {};
}

// Every answer to a refill carries which gift packs are sold out, or the shop would offer them again.
void answerRefill(Account& account) {
    account.send(MSG_RESP_FILLSTORAGECREDIT{.shopStatus = account.state<City>().giftPacksBought});
}

// The item that opens into gift pack `id`; 0 when there is none.
int packItem(const Account& account, int id) {
    for (const Row& group : account.world().table("ZTitem.xml").rows) {
        for (const Row& item : group.rows) {
            if (item.has("GiftId") && item.number("GiftId") == id) return item.number("Id");
        }
    }
    return 0;
}

// Once each, and paid for only when the bag takes it.
void buyGiftPack(Account& account, int id) {
    const std::vector<int> pack = goodsOf(account, "Buy_GiftBag", id);
    uint8_t& bought = account.state<City>().giftPacksBought;
    const int item = pack.empty() ? 0 : packItem(account, id);
    if (item == 0 || id < 1 || id > kGiftPacks || (bought >> (id - 1) & 1) || pack[2] < 0 || pack[3] < 1 ||
        balance(account, Currency::Credit) < pack[2] || !giveItems(account, {{item, pack[3]}}) ||
        !spend(account, Currency::Credit, pack[2])) {
        return refusePurchase(account);
    }
    bought |= static_cast<uint8_t>(1 << (id - 1));
    answerRefill(account);
}

// Paid for only when the bag takes it.
void buyNameCard(Account& account, int id) {
    const std::vector<int> card = goodsOf(account, "Buy_NameCard", id);
    if (card.empty() || card[2] < 0 || balance(account, Currency::Credit) < card[2] ||
        !giveItems(account, {{card[0], card[3]}}) || !spend(account, Currency::Credit, card[2])) {
        return refusePurchase(account);
    }
    answerRefill(account);
}

// Only what fits is bought and paid for.
void refill(Account& account, const MSG_REQUEST_FILLSTORAGECREDIT& request) {
    if (request.kind == kGiftPackKind) return buyGiftPack(account, request.amount);
    if (request.kind == kNameCardKind) return buyNameCard(account, request.amount);
    if (request.kind < 0 || request.kind >= std::ssize(kRefills)) return refusePurchase(account);
    const Currency currency = kRefills[request.kind];
    const int amount = std::min(int{request.amount}, storageCapacity(account, currency) - balance(account, currency));
    if (amount <= 0 || !spend(account, Currency::Credit, gemsForResource(amount))) return refusePurchase(account);
    store(account, currency, amount);
    answerRefill(account);
}

// The most characters a sign holds, or 0 for a building that is no sign.
size_t signCharacters(const Account& account, const Building& building) {
    const BuildingKind kind = kindOf(account, building);
    return kind == BuildingKind::SmallSign   ? TypedText::kSmallSign
           : kind == BuildingKind::LargeSign ? TypedText::kLargeSign
                                             : 0;
}

void writeSign(Account& account, const MSG_REQUEST_CHANGEBUILDINGSTR& request) {
    Building* sign = changeBuilding(account, request.buildingId);
    const std::string text = request.text.str();
    if (!sign || text.empty() || !printableWithin(text, signCharacters(account, *sign)) ||
        !pay(account, kSignTextPrice, true)) {
        return account.refuse(
            MSG_RESP_BUILDING_SET_STR{.buildingId = request.buildingId, .result = MSG_RESP_BUILDING_SET_STR::kRefused},
            "the text cannot be set on that building");
    }
    sign->text = text;
    account.send(MSG_RESP_BUILDING_SET_STR{.buildingId = request.buildingId, .text = text});
}

const auto kPurchases = Feature().handles(hireBuilder).handles(buyShield).handles(refill).handles(writeSign);

}  // namespace
}  // namespace server::city
