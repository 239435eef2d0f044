// A rival city that has been raided holds less until its mines have made the loot again, at their hourly rate.
#include <gmock/gmock.h>

#include "Net/Messages/Battle.h"
#include "Net/Messages/Building.h"
#include "Support/AccountTest.h"

namespace server {
namespace {

constexpr int64_t kSearch = -1;
constexpr int kRazed = 100 | 0x80;
constexpr uint16_t kGoldStore = 2;  // building 2 of every rival
constexpr int kMostBuildings = 200;
// The first rival's gold store holds 1000 and its gold mine 250; its mine makes 1800 an hour.
constexpr int kStoreHolds = 1000, kMineHolds = 250, kHourly = 1800;

class RivalLoot : public AccountTest {
protected:
    void SetUp() override {
        AccountTest::SetUp();
        setBalanceOf(Currency::Money, 1000);
    }

    // What the rival's gold store shows the raider that strikes it.
    int storeShown(int64_t target) {
        player.settle();
        player.inbox.clear();
        player.send(MSG_REQUEST_BATTLEPLAYER{.targetId = target});
        const auto page = player.await<MSG_RESP_BUILDINFO>();
        return page.buildings[kGoldStore - 1].stored;
    }

    // Razes the city and carries off all that the store gives. Answers the gold won.
    int raze() {
        player.send(MSG_REQUEST_BEGINBATTLE{});
        player.send(MSG_REQUEST_GETBATTLERESOURCE{.count = 1, .entries = {{kGoldStore, 1'000'000}}});
        for (int id = 1; id <= kMostBuildings; ++id)
            player.send(MSG_REQUEST_DEFENDERBATTLELOSING{.extra = id, .kind = 2, .unitId = 1});
        const auto result = ask<MSG_RESP_FINISHBATTLE>(MSG_REQUEST_FINISHBATTLE{});
        EXPECT_EQ(result.result, kRazed);
        return static_cast<int>(result.money);
    }
};

TEST_F(RivalLoot, ARaidedRivalHoldsLessUntilItsMinesHaveMadeItAgain) {
    player.send(MSG_REQUEST_BATTLEPLAYER{.targetId = kSearch});
    const int64_t rival = player.await<MSG_RESP_BATTLEPLAYER>().targetId;
    EXPECT_EQ(raze(), kStoreHolds / 2) << "half of a rival's store may be taken";

    // 500 of the 1250 in the mine and the store are gone, from both alike.
    const int left = kStoreHolds + kMineHolds - kStoreHolds / 2;
    EXPECT_EQ(storeShown(rival), kStoreHolds * left / (kStoreHolds + kMineHolds));
    EXPECT_EQ(raze(), kStoreHolds * left / (kStoreHolds + kMineHolds) / 2) << "and the next raid finds less";

    // Both raids took 800; ten minutes make 300 of it again, and the rest is made within the half hour.
    const int lost = kStoreHolds / 2 + kStoreHolds * left / (kStoreHolds + kMineHolds) / 2;
    pass(10 * 60);
    const int remade = kHourly * 10 / 60;
    EXPECT_EQ(storeShown(rival), kStoreHolds * (kStoreHolds + kMineHolds - lost + remade) / (kStoreHolds + kMineHolds));
    raze();
    pass(60 * 60);
    EXPECT_EQ(storeShown(rival), kStoreHolds) << "full again, and never more than full";
}

}  // namespace
}  // namespace server
