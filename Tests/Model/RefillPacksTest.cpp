// The refill packs on offer and what the player has bought of them, and the web gift bag once it is granted.
#include <gtest/gtest.h>

#include <algorithm>

#include "App/Globals.h"
#include "Data/Records/Web.h"
#include "Data/StaticDB.h"
#include "Model/Player/Refill.h"
#include "Model/ModelFixture.h"
#include "Net/Messages/Shop.h"
#include "UI/Shop/GiftShopFrame.h"

namespace {

class RefillPacks : public ModelTest {
protected:
    // Fills all ten packs whatever the count says, so that a test can announce none, three or
    // forty over the same data. Pack ids run from 100, and two of the four item slots are unusable
    // on purpose.
    static MSG_RESP_REFILL_CONFIG Offer(int count) {
        MSG_RESP_REFILL_CONFIG offer{};
        offer.count = count;
        offer.groupId = 7;
        offer.endTime = 5000;
        offer.arriveTime = 6000;
        offer.hourOffset = 1;
        for (int at = 0; at < 10; ++at) {
            RefillPackRecord& pack = offer.packs[at];
            pack.packId = 100 + at;
            pack.limit = 2;
            pack.gems = 50;
            pack.cents = 199;
            pack.items[0] = {10, 3};
            pack.items[1] = {0, 4};   // no item
            pack.items[2] = {11, 0};  // none of it
            pack.items[3] = {12, 1};
        }
        return offer;
    }

    // Copies the purchases to the front of the array and leaves the other slots zero. The list
    // must not be longer than the array.
    static MSG_RESP_REFILL_PACKS_INFO Bought(int group, std::initializer_list<RefillPackBought> packs) {
        MSG_RESP_REFILL_PACKS_INFO info{.groupId = group};
        std::ranges::copy(packs, info.packs);
        return info;
    }
};

TEST_F(RefillPacks, AnOfferListsItsPacksWithTheGemsFirstAndItsTimesOnTheServersClock) {
    player.SetServerTimeLong(1000);
    Receive(Offer(3));
    const T_RefillpacksGroup& group = player.GetRefillpacksGroup();
    EXPECT_EQ(player.GetRefillpacksGroupID(), 7);
    ASSERT_EQ(group.packs.size(), 3u);
    const std::vector<ItemInfo>& items = group.packs.at(101).items;
    // The gems become an entry of their own, item 3001, ahead of the pack's items. Slots without
    // an id or a count are skipped, so one entry for gems and two for items remain.
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].itemId, 3001);
    EXPECT_EQ(items[0].count, 50);
    EXPECT_EQ(items[1].itemId, 10);
    EXPECT_EQ(items[2].itemId, 12);
    EXPECT_FLOAT_EQ(group.packs.at(101).Price(), 1.99f);
    // The hour offset is taken off as well as the present time: 5000 - 1000 - 3600 leaves 400
    // seconds, and the arrival time below leaves 1400.
    EXPECT_EQ(player.GetRefillpacksActivityEndTime(), 5000 - 1000 - 3600);
    bool open = false;
    EXPECT_EQ(player.GetRefillpacksArriveTime(open), 6000 - 1000 - 3600);
    EXPECT_TRUE(open);

    // An empty offer replaces the old one, so its packs must not linger.
    Receive(Offer(0));
    EXPECT_TRUE(player.GetRefillpacksGroup().packs.empty());
}

TEST_F(RefillPacks, CountsBeyondTheArrayOrTheReceivedBytesAreNotTrusted) {
    Receive(Offer(40));
    EXPECT_EQ(player.GetRefillpacksGroup().packs.size(), 10u);
    // Two whole records arrive and 10 bytes of a third. The count of 10 fits the array, so here
    // the received length is what sets the limit.
    Receive(Offer(10), offsetof(MSG_RESP_REFILL_CONFIG, packs) + 2 * sizeof(RefillPackRecord) + 10);
    EXPECT_EQ(player.GetRefillpacksGroup().packs.size(), 2u);
}

TEST_F(RefillPacks, PurchasesCountOnlyForTheirOwnGroup) {
    Receive(Offer(3));
    Receive(Bought(7, {{100, 1}, {101, 0}}));
    EXPECT_EQ(player.GetBuyRefillpacks(100), 1);
    EXPECT_EQ(player.GetBuyRefillpacks(101), 0);

    // Group 8 is not the group on offer, so pack 101 keeps its 0 although the pack id matches.
    Receive(MSG_RESP_UPDATE_PACKS_BUYTIMES{.groupId = 8, .packId = 101, .times = 2});
    EXPECT_EQ(player.GetBuyRefillpacks(101), 0);
    Receive(MSG_RESP_UPDATE_PACKS_BUYTIMES{.groupId = 7, .packId = 101, .times = 2});
    EXPECT_EQ(player.GetBuyRefillpacks(101), 2);

    Receive(Bought(8, {{102, 1}}));  // a new group forgets the old counts
    EXPECT_EQ(player.GetBuyRefillpacks(100), 0);
    EXPECT_EQ(player.GetBuyRefillpacks(102), 1);
}

TEST(RefillPackOrder, PacksWithPurchasesLeftComeFirstAndTheCheapestFirst) {
    // The entries to be sorted hold pointers to these records, so the records must outlive the
    // vector.
    const T_RefillpacksRecord five{.packId = 1, .cents = 500}, ten{.packId = 2, .cents = 1000}, one{.packId = 3, .cents = 100};
    std::vector<T_GIFTCOUNT> packs{{0, &five}, {2, &ten}, {1, &one}};
    // Sorting by greater puts the better offer first. Having any purchase left comes before price,
    // and how many are left does not matter: one left at 100 cents beats two left at 1000, and the
    // 500-cent pack with none left goes last.
    std::ranges::sort(packs, std::greater<>());
    EXPECT_EQ(packs[0].pack, &one);
    EXPECT_EQ(packs[1].pack, &ten);
    EXPECT_EQ(packs[2].pack, &five);
}

TEST_F(RefillPacks, AGrantedGiftBagLeavesTheOffersOnlyForItsOwnPlayer) {
    // The gift bag is not there right after login, and the next line follows the pointer, so wait
    // for it.
    game.waitUntil([] { return StaticDB::Instance()->GetCurGiftBagInfo() != nullptr; });
    const int bag = StaticDB::Instance()->GetCurGiftBagInfo()->Id;
    // Granted, but for another player; the next message is for this player, but not granted.
    // Either one must leave the bag on offer.
    Receive(MSG_BRASK_DO_GETGIFT_REQ{.userId = player.GetUserId() + 1, .giftBagId = static_cast<uint32_t>(bag), .granted = 1});
    Receive(MSG_BRASK_DO_GETGIFT_REQ{.userId = player.GetUserId(), .giftBagId = static_cast<uint32_t>(bag), .granted = 0});
    EXPECT_TRUE(StaticDB::Instance()->GetCurGiftBagInfo());
    EXPECT_TRUE(g_bGiftBagData.open);

    Receive(MSG_BRASK_DO_GETGIFT_REQ{.userId = player.GetUserId(), .giftBagId = static_cast<uint32_t>(bag), .granted = 1});
    // The bag is held in two places, the table and the global flag, and a grant has to clear both.
    EXPECT_FALSE(StaticDB::Instance()->GetCurGiftBagInfo());
    EXPECT_FALSE(g_bGiftBagData.open);
}

}  // namespace
