// The guild market's goods and refreshes, the caravan, and the guild's storage money.
#include "Model/ModelFixture.h"
#include "Net/Messages/Guild.h"

namespace {

using GuildMarket = ModelTest;

// A market answer that succeeds, with one goods filled in: the first of list 1, item 501. The
// tests pick nextRefresh, the server time at which the next refresh falls due.
MSG_RESP_CONSORTIA_SHOP_INFO Market(int64_t nextRefresh) {
    MSG_RESP_CONSORTIA_SHOP_INFO market{.result = 0, .nextRefresh = nextRefresh};
    market.goods[1][0].itemId = 501;
    return market;
}

// Gives zero-based indexes, while the purchase answers number the goods from one, so a bought
// number 3 shows up here as 2.
std::vector<int> SoldOf(const Player& player, int list) {
    std::vector<int> sold;
    for (int index = 0; index < static_cast<int>(kMarketGoods); ++index)
        if (player.GetConsortiaShopInfo().goods[list][index].sold) sold.push_back(index);
    return sold;
}

// Counts by message id, so other requests sent during the same ticks don't disturb the figure.
int ShopRequests(const std::vector<MessageBuffer>& requests) {
    return static_cast<int>(
        std::ranges::count_if(requests, [](const MessageBuffer& sent) { return sent.id() == MSG_REQUEST_CONSORTIASHOPINFO::kId; }));
}

}  // namespace

TEST_F(GuildMarket, APurchaseMarksTheListedGoodsUpToTheFirstZero) {
    Receive(Market(0));
    // Number 3 marks index 2; the zero ends the list, so the 5 behind it is not read and index 4
    // stays unsold.
    Receive(MSG_RESP_CONSORTIA_SHOP_BUY_ITEM{.result = 0, .listKind = 1, .numbers = {3, 0, 5}});
    EXPECT_THAT(SoldOf(player, 1), testing::ElementsAre(2));
    Receive(MSG_RESP_CONSORTIA_SHOP_BUY_ITEM{.result = 0, .listKind = 1, .numbers = {16, 15}});
    EXPECT_THAT(SoldOf(player, 1), testing::ElementsAre(2, 14)) << "a number beyond the list is passed over";
    Receive(MSG_RESP_CONSORTIA_SHOP_BUY_ITEM{.result = 0, .listKind = 3, .numbers = {1}});
    // A refused purchase names a goods too, but list 0 must stay unmarked.
    Receive(MSG_RESP_CONSORTIA_SHOP_BUY_ITEM{.result = 1, .listKind = 0, .numbers = {1}});
    EXPECT_TRUE(SoldOf(player, 0).empty());

    Receive(MSG_RESP_CONSORTIA_SHOP_INFO{.result = 1});
    EXPECT_EQ(player.GetConsortiaShopInfo().goods[1][0].itemId, 501) << "a refused list keeps the goods";
}

TEST_F(GuildMarket, EachRefreshIsAskedForOnceWhenItIsDue) {
    const int64_t now = player.GetServerTimeLong();
    ASSERT_GT(now, 0);
    // Due in 2 while the loop below advances by 5 in all, so a request repeated on each later tick
    // would raise the count above one.
    Receive(Market(now + 2));
    EXPECT_GT(player.GetCaravanLeftRefreshTime(), 0);
    const auto due = game.requestsOf([&] {
        for (int tick = 0; tick < 5; ++tick) player.Update(1);
    });
    EXPECT_EQ(ShopRequests(due), 1);
    EXPECT_EQ(player.GetCaravanLeftRefreshTime(), 0);
}

TEST_F(GuildMarket, StorageAnswersForOthersChangeNothing) {
    const int64_t me = player.GetUserId();
    Receive(MSG_RESP_STORGE_MONEY{.userId = me + 1, .storage = 900});
    EXPECT_EQ(player.GetConsortiaStorgeMoney(), 0u);
    Receive(MSG_RESP_STORGE_MONEY{.userId = me, .storage = 900});
    EXPECT_EQ(player.GetConsortiaStorgeMoney(), 900u);
    // Taking money out brings both balances as new totals: storage drops from 900 to 400.
    Receive(MSG_RESP_GET_STORGE_MONEY{.userId = me, .storage = 400, .money = 100});
    EXPECT_EQ(player.GetConsortiaStorgeMoney(), 400u);
    EXPECT_EQ(player.GetMoney(), 100);

    Receive(MSG_RESP_CARAVAN_SYNC{.level = 3, .exp = 77});
    EXPECT_EQ(player.GetCaravanLevel(), 3);
    EXPECT_EQ(player.GetCaravanExp(), 77);
}
