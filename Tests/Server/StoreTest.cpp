// The local store and the item lottery, through the wire and the web as the host and the game use them.
#include <gtest/gtest.h>
#include <httplib.h>
#include <json/reader.h>

#include <sstream>

#include "Net/Messages/Item.h"
#include "Net/Messages/Shop.h"
#include "Server/Features/Bag.h"
#include "Server/Features/Wallet.h"
#include "Server/World.h"
#include "Support/AccountTest.h"

namespace server {
namespace {

class Store : public AccountTest {
protected:
    int gems() { return balanceOf(Currency::Credit); }
    int buy(const std::string& product, const std::string& key) {
        httplib::Client store(server.webUrl());
        const auto answer =
            store.Get("/store?product=" + product + "&payload=" + std::to_string(player.userId) + "&access_key=" + key);
        return answer ? answer->status : 0;
    }
};

TEST_F(Store, GrantsOnlyWithTheBuyersKeyAndTheGiftBagOnlyOnce) {
    const int before = gems();
    EXPECT_EQ(buy("10201", "not-the-key"), 403);
    EXPECT_EQ(buy("99999", player.accessKey), 404);
    EXPECT_EQ(gems(), before);

    EXPECT_EQ(buy("10201", player.accessKey), 200);
    EXPECT_EQ(player.await<MSG_RESP_CHARGESUCCEEDTOPLAYER>().count, 230);
    EXPECT_EQ(gems(), before + 230);

    EXPECT_EQ(buy("10301", player.accessKey), 200);
    EXPECT_EQ(held(101), 2);
    EXPECT_EQ(held(102), 3);
    EXPECT_EQ(held(104), 1);
    EXPECT_EQ(buy("10301", player.accessKey), 409);
    EXPECT_EQ(held(101), 2);
}

// The VIP level follows the gems paid for in every kind of purchase; free gems count for nothing.
TEST_F(Store, EveryPurchaseCountsTowardsVip) {
    EXPECT_EQ(buy("10207", player.accessKey), 200);  // 100 gems
    EXPECT_EQ(player.await<MSG_RESP_UPDATETOTAL_CHARGE_CREDIT>().total, 100u);
    EXPECT_EQ(buy("10204", player.accessKey), 200);  // 2800 and 280 free
    EXPECT_EQ(player.await<MSG_RESP_UPDATETOTAL_CHARGE_CREDIT>().total, 2900u);
    EXPECT_EQ(buy("10301", player.accessKey), 200);  // the gift bag's 300
    EXPECT_EQ(player.await<MSG_RESP_UPDATETOTAL_CHARGE_CREDIT>().total, 3200u);
    EXPECT_EQ(buy("10401", player.accessKey), 200);  // a refill pack's 100
    EXPECT_EQ(player.await<MSG_RESP_UPDATETOTAL_CHARGE_CREDIT>().total, 3300u);
    EXPECT_EQ(buy("10201", "not-the-key"), 403);
    player.inbox.clear();
    EXPECT_EQ(player.logIn().totalCharged, 3300u);
}

// The gift bag's time runs from its first offer to the player, however often the game asks, and then it is gone.
TEST_F(Store, TheGiftBagEndsThreeDaysAfterItIsFirstOffered) {
    const auto offer = [&] {
        httplib::Client store(server.webUrl());
        const auto answer = store.Get("/gift_bags.json?m_id=" + std::to_string(player.userId));
        Json::Value offered;
        std::istringstream body(answer ? answer->body : "");
        EXPECT_TRUE(Json::parseFromStream(Json::CharReaderBuilder(), body, &offered, nullptr));
        return offered;
    };
    const Json::Value first = offer();
    ASSERT_EQ(first["IsOpen"].asInt(), 1);
    pass(2 * kSecondsPerDay);
    const Json::Value later = offer();
    EXPECT_EQ(later["IsOpen"].asInt(), 1);
    EXPECT_EQ(later["EndTime"].asString(), first["EndTime"].asString()) << "the time left counts down";
    pass(kSecondsPerDay);
    EXPECT_EQ(offer()["IsOpen"].asInt(), 0);
    EXPECT_EQ(buy("10301", player.accessKey), 409);
    EXPECT_EQ(held(101), 0);
}

TEST_F(Store, EveryDrawIsAnsweredAndARefusedOneCostsNothing) {
    player.settle();
    player.inbox.clear();
    player.send(MSG_REQUEST_ITEMLOTTERY{.kind = 0});
    const auto free = player.await<MSG_RESP_ITEMLOTTERY>();
    EXPECT_EQ(free.count, 1);
    EXPECT_GT(player.await<MSG_RESP_ITEMLOTTERYTIME>().seconds, 0);

    // The free draw is spent: asking again only restates the wait.
    player.send(MSG_REQUEST_ITEMLOTTERY{.kind = 0});
    EXPECT_GT(player.await<MSG_RESP_ITEMLOTTERYTIME>().seconds, 0);

    const int before = gems();
    player.send(MSG_REQUEST_ITEMLOTTERY{.kind = 2});
    EXPECT_EQ(player.await<MSG_RESP_ITEMLOTTERY>().count, 10);
    EXPECT_EQ(gems(), before - 450);

    // Without rainbow stones the rune draw answers with nothing.
    player.send(MSG_REQUEST_ITEMLOTTERY{.kind = kRuneLotteryKind});
    EXPECT_EQ(player.await<MSG_RESP_ITEMLOTTERY>().count, 0);
}

}  // namespace
}  // namespace server
