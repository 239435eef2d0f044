// What the city buys besides buildings: builders, shields, resources and the words on its signs.
#include <algorithm>

#include "Net/Messages/Building.h"
#include "Server/Feature.h"
#include "Server/Features/City/CityState.h"
#include "Server/Features/Gems.h"
#include "Server/Text.h"

namespace server::city {
namespace {

constexpr int kShieldTab = 5;
constexpr Price kSignTextPrice{Currency::Crystal, 100000};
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
        return account.send(MSG_RESP_BUILDINGSHOPING{.result = 1});
    }
    Time& until = account.state<City>().protectedUntil;
    until = std::max(until, account.now()) + gemsAndDays[1] * kSecondsPerDay;
    account.send(MSG_RESP_BUILDINGSHOPING{.protectionSeconds = static_cast<int32_t>(until - account.now())});
}

// Only what fits is bought and paid for.
void refill(Account& account, const MSG_REQUEST_FILLSTORAGECREDIT& request) {
    if (request.kind < 0 || request.kind >= std::ssize(kRefills)) return refusePurchase(account);
    const Currency currency = kRefills[request.kind];
    const int amount = std::min(int{request.amount}, storageCapacity(account, currency) - balance(account, currency));
    if (amount <= 0 || !spend(account, Currency::Credit, gemsForResource(amount))) return refusePurchase(account);
    store(account, currency, amount);
    account.send(MSG_RESP_FILLSTORAGECREDIT{});
}

bool isSign(const Account& account, const Building& building) {
    const BuildingKind kind = kindOf(account, building);
    return kind == BuildingKind::SmallSign || kind == BuildingKind::LargeSign;
}

void writeSign(Account& account, const MSG_REQUEST_CHANGEBUILDINGSTR& request) {
    Building* sign = changeBuilding(account, request.buildingId);
    const std::string text = request.text.str();
    if (!sign || !isSign(account, *sign) || printableLength(text).value_or(0) == 0 ||
        !pay(account, kSignTextPrice, true)) {
        return account.send(MSG_RESP_BUILDING_SET_STR{.buildingId = request.buildingId, .result = 1});
    }
    sign->text = text;
    account.send(MSG_RESP_BUILDING_SET_STR{.buildingId = request.buildingId, .text = text});
}

const auto kPurchases = Feature().handles(hireBuilder).handles(buyShield).handles(refill).handles(writeSign);

}  // namespace
}  // namespace server::city
