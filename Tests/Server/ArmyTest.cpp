/*
 * Plays a client against the game server through training, upgrades, spells, hero posts, items and
 * VIP privileges, and compares the answers with the account's own state. The fixture logs an
 * account in and keeps the id of its barracks; the tests then send requests, move the server's
 * clock, and read balances and housing straight from the account. Bare numbers in the expected
 * lists are message ids, in order of arrival. A refusal often comes as a restatement of the
 * current state, so the tests tell it from a success by the id or by counts that did not move.
 */
#include <gmock/gmock.h>

#include "Net/Messages/Item.h"
#include "Net/Messages/Magic.h"
#include "Net/Messages/Shop.h"
#include "Net/Messages/Soldier.h"
#include "Server/Features/Bag.h"
#include "Server/Features/City/CityState.h"
#include "Server/Features/Heroes.h"
#include "Server/Features/Soldiers.h"
#include "Server/Features/Spells.h"
#include "Server/Features/Vip.h"
#include "Server/World.h"
#include "Support/AccountTest.h"

namespace server {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

enum BaseId { kBarracks = 3, kSpellRoom = 12, kHeroSite = 15, kTraining = 16 };
enum ItemId : uint16_t {
    kGoldPouch = 10,
    kHonorMedal = 14,
    kHallCharter = 55,
    kPatronsChest = 70,
    kSettlersPack = 101
};

constexpr int kFootman = 1;  // 10 crystal and 2 seconds; a barracks of level 1 holds 20
constexpr int kSpell = 3;    // 300 money, in a room of level 2

class ServerArmy : public AccountTest {
protected:
    void SetUp() override {
        AccountTest::SetUp();
        // The login already sends the soldiers, so the building's id is read from there and not
        // fixed in the tests.
        barracks = player.await<MSG_RESP_SOLDIERINFO>().buildingId;
    }

    int housed() {
        return with([&](Account& account) { return housedSoldiers(account, barracks, kFootman); });
    }
    bool bag(const Items& items) {
        return with([&](Account& account) { return giveItems(account, items); });
    }
    // The ids of what comes back, balances aside.
    template <class Request>
    std::vector<uint16_t> answersTo(const Request& request) {
        std::vector<uint16_t> ids = AccountTest::answersTo(request);
        std::erase(ids, MSG_RESP_UPDATEMONEY::kId);
        return ids;
    }
    MSG_REQUEST_CREATESOLDIER order(uint8_t count, int soldierId = kFootman) const {
        return {.buildingId = barracks, .soldierId = soldierId, .count = count};
    }
    // The outer count is the number of entries in the list, always one here; the inner one is how
    // many of the item to use.
    static MSG_REQUEST_USEITEM use(uint16_t itemId, uint16_t count = 1) {
        return {.count = 1, .items = {{itemId, count}}};
    }
    MSG_DBSERVER_ROLEINFO logInAgain() {
        // Without this, messages left from the earlier login could answer the awaits that follow.
        player.inbox.clear();
        return player.logIn();
    }

    int barracks = 0;
};

TEST_F(ServerArmy, NewAccountGetsItsHeroesAndSoldiersOnce) {
    // SetUp has logged in once already, so two heroes and five soldiers here mean that the second
    // login granted nothing more.
    logInAgain();
    const auto heroes = player.await<MSG_RESP_HEROINFO>();
    ASSERT_EQ(heroes.count, 2);
    EXPECT_EQ(heroes.heroes[0].baseId, 211);
    EXPECT_NE(heroes.heroes[0].talentId, 0);
    EXPECT_EQ(heroes.heroes[1].baseId, 503);
    EXPECT_EQ(heroes.heroes[1].talentId, 0);
    const auto soldiers = player.await<MSG_RESP_SOLDIERINFO>();
    EXPECT_TRUE(soldiers.isLast);
    EXPECT_EQ(soldiers.soldiers[0].count, 5);
    EXPECT_EQ(player.await<MSG_RESP_SOLDIERLEVEL>().upgradingId, -1);
    EXPECT_EQ(player.await<MSG_RESP_MAGICINFO>().propCount, 0);
    EXPECT_EQ(player.await<MSG_RESP_ITEMINFO>().count, 0);
}

TEST_F(ServerArmy, TrainingStopsAtAFullBarracksAndGoesOnWhenRoomIsMade) {
    // Twenty footmen at 2 seconds and 10 crystal take 40 seconds and 200 of the 1000 crystal. The
    // order passes although five already live there: its size is held against the capacity, not
    // against the room left.
    EXPECT_EQ(player.ask<MSG_RESP_CREATESOLDIER>(order(20)).seconds, 40);
    EXPECT_EQ(balanceOf(Currency::Crystal), 800);
    // After 3 seconds one footman is done, 5 + 1 = 6, and the second is halfway, which leaves 40 -
    // 3 = 37 seconds in the queue.
    pass(3);
    EXPECT_EQ(player.await<MSG_RESP_SOLDIERCOMPLETE>().buildingId, barracks);
    EXPECT_EQ(housed(), 6);
    EXPECT_EQ(
        player.ask<MSG_RESP_BUILDSOLDIERINFO>(MSG_REQUEST_BUILDSOLDIERINFO{.buildingId = barracks}).queue[0].seconds,
        37);
    // Time for the whole queue, but only 15 fit beside the first five. The last five wait, and
    // gems cannot hurry them into a full barracks.
    pass(100);
    EXPECT_EQ(housed(), 20);
    EXPECT_THAT(answersTo(MSG_REQUEST_SPEEDSOLDIER{.buildingId = barracks}), ElementsAre(1409, 1401));

    // A dismissed soldier makes room for one. The waiting footman then needs its full 2 seconds,
    // so the first second still shows 19.
    player.ask<MSG_RESP_DELETESOLDIER>(MSG_REQUEST_DELETESOLDIER{.buildingId = barracks, .soldierId = kFootman});
    pass(1);
    EXPECT_EQ(housed(), 19);
    pass(1);
    EXPECT_EQ(housed(), 20);
}

TEST_F(ServerArmy, RefusesOrdersThatBreakARule) {
    // In turn: no soldiers, one more than the barracks holds, two soldier ids that it does not
    // accept, and a building that is not the barracks. Each gets the queue and the housing back,
    // and no crystal is taken.
    const MSG_REQUEST_CREATESOLDIER refused[] = {
        order(0), order(21), order(1, 99), order(1, 16), {.buildingId = 1, .soldierId = kFootman, .count = 1}};
    for (const auto& request : refused) EXPECT_THAT(answersTo(request), ElementsAre(1409, 1401));
    EXPECT_EQ(balanceOf(Currency::Crystal), 1000);

    // Half of a footman's price: the order gets no answer until it allows gems, and then a single
    // gem, 500 to 499, covers the shortfall.
    setBalanceOf(Currency::Crystal, 5);
    MSG_REQUEST_CREATESOLDIER dear = order(1);
    EXPECT_THAT(answersTo(dear), IsEmpty());
    dear.useGems = true;
    EXPECT_THAT(answersTo(dear), ElementsAre(1404));
    EXPECT_EQ(balanceOf(Currency::Credit), 499);
}

// What a refused order restates: the barracks' queue, empty here, and what it houses, the named kind included.
TEST_F(ServerArmy, ARefusedOrderRestatesTheBarracks) {
    player.inbox.clear();
    player.send(MSG_REQUEST_CANCELSOLDIER{.buildingId = barracks, .soldierId = kFootman});
    player.settle();
    // Gives the raw bytes in [from, to) of the first such message, or nothing when it is absent or
    // too short, so that the comparison fails without reading past the end.
    const auto bytesOf = [&](uint16_t id, size_t from, size_t to) {
        const auto found = std::ranges::find(player.inbox, id, &MessageBuffer::id);
        if (found == player.inbox.end() || found->length() < to) return std::vector<uint8_t>{};
        return std::vector<uint8_t>(found->bytes().begin() + from, found->bytes().begin() + to);
    };
    // One byte holds the id only while it is below 256; the three zeros expected after it are the
    // rest of a little-endian 32-bit number.
    const auto b = static_cast<uint8_t>(barracks);
    EXPECT_THAT(bytesOf(1409, 4, 12), ElementsAre(b, 0, 0, 0, 0, 0, 0, 0));
    const auto housedBytes = bytesOf(1401, 4, 24);
    const auto u = [&](int shift) { return static_cast<uint8_t>(player.userId >> shift); };
    // The building's id is followed by the user's id in eight bytes, lowest first. The last four
    // bytes are the soldier's id and its count of 5, two bytes each.
    EXPECT_THAT(housedBytes, ElementsAre(b, 0, 0, 0, u(0), u(8), u(16), u(24), u(32), u(40), u(48), u(56), 1, 0, 0, 0,
                                         kFootman, 0, 5, 0));

    // The account has no soldiers of kind 2, yet the answer lists that kind with a count of zero
    // beside the footmen.
    const auto none = ask<MSG_RESP_SOLDIERINFO>(MSG_REQUEST_DELETESOLDIER{.buildingId = barracks, .soldierId = 2});
    ASSERT_EQ(none.count, 2);
    EXPECT_EQ(none.soldiers[1].soldierId, 2);
    EXPECT_EQ(none.soldiers[1].count, 0);
}

TEST_F(ServerArmy, CancellingRefundsAndSpeedingUpCostsGems) {
    // Four footmen cost 40 crystal and cancelling takes back one, so 1000 - 40 + 10 = 970. One gem
    // finishes the other three; the message counts those three, not all that are housed.
    player.ask<MSG_RESP_CREATESOLDIER>(order(4));
    player.ask<MSG_RESP_CANCELSOLDIER>(MSG_REQUEST_CANCELSOLDIER{.buildingId = barracks, .soldierId = kFootman});
    EXPECT_EQ(balanceOf(Currency::Crystal), 970);
    const auto done = player.ask<MSG_RESP_SOLDIERINFO>(MSG_REQUEST_SPEEDSOLDIER{.buildingId = barracks});
    EXPECT_EQ(done.mode, MSG_RESP_SOLDIERINFO::Mode::Finished);
    EXPECT_EQ(done.soldiers[0].count, 3);
    EXPECT_EQ(balanceOf(Currency::Credit), 499);
    // The queue must be empty after the speed-up: more time leaves 5 + 3 = 8 and trains nobody
    // twice.
    pass(10);
    EXPECT_EQ(housed(), 8);
}

TEST_F(ServerArmy, UpgradesOneSoldierAtATimeInTheTrainingBuilding) {
    const MSG_REQUEST_UPGRADESOLDIER upgrade{.soldierId = kFootman};
    EXPECT_THAT(answersTo(upgrade), ElementsAre(1410));
    build(kTraining, 1);
    const int money = balanceOf(Currency::Money);
    EXPECT_EQ(player.ask<MSG_RESP_UPGRADESOLDIER>(upgrade).seconds, 20);
    EXPECT_EQ(balanceOf(Currency::Money), money - 800);
    // A second request during the upgrade starts nothing and is answered with the levels and the
    // soldier under way.
    EXPECT_EQ(ask<MSG_RESP_SOLDIERLEVEL>(upgrade).upgradingId, kFootman);
    // This little time left is finished for free, so the gems stay at 500. Asked again with
    // nothing under way, the server restates the levels.
    EXPECT_THAT(answersTo(MSG_REQUEST_SPEEDUPGRADESOLDIER{}), ElementsAre(1413));
    EXPECT_EQ(balanceOf(Currency::Credit), 500);
    const auto levels = ask<MSG_RESP_SOLDIERLEVEL>(MSG_REQUEST_SPEEDUPGRADESOLDIER{});
    EXPECT_EQ(levels.upgradingId, -1);
    EXPECT_EQ(levels.levels[0].levelIndex, 1);
}

TEST_F(ServerArmy, FinishesEverythingWhileThePlayerIsAway) {
    build(kTraining, 1);
    build(kSpellRoom, 2);
    player.ask<MSG_RESP_CREATESOLDIER>(order(10));
    player.ask<MSG_RESP_UPGRADESOLDIER>(MSG_REQUEST_UPGRADESOLDIER{.soldierId = kFootman});
    player.ask<MSG_RESP_UPGRADEMAGIC>(MSG_REQUEST_UPGRADEMAGIC{.magicId = kSpell});
    // The clock moves only after the logout, so the work must be caught up at login. An hour
    // covers the 20 seconds of training and the 20 of the upgrade.
    server.withWorld([&](World& world) { world.logOut(player.userId); });
    server.setTime(server.now() + 3600);

    logInAgain();
    EXPECT_EQ(player.await<MSG_RESP_SOLDIERINFO>().soldiers[0].count, 15);
    EXPECT_EQ(player.await<MSG_RESP_SOLDIERLEVEL>().levels[0].levelIndex, 1);
    EXPECT_EQ(player.await<MSG_RESP_MAGICINFO>().levels[0].levelIndex, 1);
    // The login's state already includes the finished work, so these notices must not come on top
    // of it.
    for (const uint16_t id : {1407, 1409, 1413, 1602})
        EXPECT_THAT(player.inboxIds(), testing::Not(testing::Contains(id)));
}

TEST_F(ServerArmy, HoldsOneChargeOfASpellAndBuysItBack) {
    const MSG_REQUEST_BUYMAGICPROPS buy{.magicId = kSpell};
    const MSG_REQUEST_SOLDMAGICPROPS sell{.magicId = kSpell};
    // With no spell room the purchase fails, and the list of charges comes back in place of 1606.
    EXPECT_EQ(ask<MSG_RESP_MAGICINFO>(buy).propCount, 0);
    build(kSpellRoom, 2);
    const int money = balanceOf(Currency::Money);
    EXPECT_THAT(answersTo(buy), ElementsAre(1606));
    // The second purchase finds a charge held and is refused, so 300 is paid once. Selling returns
    // the full 300, and a second sale finds nothing to sell.
    const auto held = ask<MSG_RESP_MAGICINFO>(buy);
    ASSERT_EQ(held.propCount, 1);
    EXPECT_EQ(held.props[0], kSpell);
    EXPECT_EQ(balanceOf(Currency::Money), money - 300);
    EXPECT_THAT(answersTo(sell), ElementsAre(1609));
    EXPECT_EQ(ask<MSG_RESP_MAGICINFO>(sell).propCount, 0);
    EXPECT_EQ(balanceOf(Currency::Money), money);
}

TEST_F(ServerArmy, OnlyAFighterTakesAHeroSiteAndOnlyOne) {
    const int site = build(kHeroSite, 1);
    const int other = build(kHeroSite, 1);
    // Who stands on the building afterwards, by the one answer.
    const auto post = [&](int buildingId, int heroId) {
        const auto answer =
            ask<MSG_RESP_SETHEROBASE>(MSG_REQUEST_SETHEROBASE{.buildingId = buildingId, .heroId = heroId});
        EXPECT_EQ(answer.buildingId, buildingId);
        // Waits for anything still on its way, so that a second answer to the same request would
        // be caught.
        player.settle();
        EXPECT_THAT(player.inboxIds(), testing::Not(testing::Contains(MSG_RESP_SETHEROBASE::kId)));
        return answer.heroId;
    };
    constexpr int kNone = Building::kNoHero;
    // Hero 2 may not stand here, the account has no hero 9, and a barracks is no hero site.
    EXPECT_EQ(post(site, 2), kNone);
    EXPECT_EQ(post(site, 9), kNone);
    EXPECT_EQ(post(barracks, 1), kNone);
    EXPECT_EQ(post(site, 1), 1);
    // Hero 1 still holds the first site, so the second stays empty. A refused change names whoever
    // stands there, and -1 clears the post, which frees the hero for the other site.
    EXPECT_EQ(post(other, 1), kNone);
    EXPECT_EQ(post(site, 2), 1);
    EXPECT_EQ(post(site, -1), kNone);
    EXPECT_EQ(post(other, 1), 1);
}

TEST_F(ServerArmy, UsesAndSellsItemsButWastesNone) {
    ASSERT_TRUE(bag({{kHonorMedal, 3}, {kGoldPouch, 1}}));
    const int money = balanceOf(Currency::Money);
    // Asking for more than is held uses none: the answer still says 3. Two are then used and the
    // last one sold.
    EXPECT_EQ(ask<MSG_RESP_UPDATE_ITEM>(use(kHonorMedal, 4)).item.count, 3);
    EXPECT_THAT(answersTo(use(kHonorMedal, 2)), ElementsAre(2520, 2501));
    EXPECT_EQ(balanceOf(Currency::Honor), 400);
    EXPECT_THAT(answersTo(MSG_REQUEST_SELLITEM{.itemId = kHonorMedal, .count = 1}), ElementsAre(2520, 2501));
    EXPECT_EQ(player.await<MSG_RESP_UPDATE_ITEM>().item.count, 0);
    EXPECT_EQ(balanceOf(Currency::Money), money + 200);

    // With the store full the pouch's gold would be lost, so it stays in the bag, and 2501 comes
    // without the 2520 of a success.
    setBalanceOf(Currency::Money, with([](Account& account) { return storageCapacity(account, Currency::Money); }));
    EXPECT_THAT(answersTo(use(kGoldPouch)), ElementsAre(2501));
    EXPECT_EQ(held(kGoldPouch), 1);
    EXPECT_EQ(ask<MSG_RESP_UPDATE_ITEM>(MSG_REQUEST_SELLITEM{.itemId = kGoldPouch, .count = 2}).item.count, 1);
    // A request with no entries brings the whole bag; the medals, now at zero, are no longer
    // listed.
    const auto left = ask<MSG_RESP_ITEMINFO>(MSG_REQUEST_USEITEM{});
    ASSERT_EQ(left.count, 1);
    EXPECT_EQ(left.items[0].itemId, kGoldPouch);
}

TEST_F(ServerArmy, OpensAPackOnlyWhenAllOfItFits) {
    ASSERT_TRUE(bag({{kSettlersPack, 3}, {kPatronsChest, 1}, {kHallCharter, 3}, {1, 996}}));
    // One pack adds 2 to item 1, so a pair would take it from 996 to 1000. The pair is refused
    // whole, with all 3 packs kept, while a single one brings 998.
    EXPECT_EQ(ask<MSG_RESP_UPDATE_ITEM>(use(kSettlersPack, 2)).item.count, 3);
    EXPECT_EQ(player.ask<MSG_RESP_GETITEM_GIFT>(use(kSettlersPack)).packsLeft, 2);
    EXPECT_EQ(held(1), 998);

    // The chest holds a hero and stays shut while no slot is free. The charters bring the slots to
    // three, two of them taken by the first heroes, so the new one fills the last.
    EXPECT_THAT(answersTo(use(kPatronsChest)), ElementsAre(2501));
    EXPECT_EQ(player.ask<MSG_RESP_ADDHEROGRID>(use(kHallCharter, 3)).unlockedSlots, 3);
    EXPECT_EQ(player.ask<MSG_RESP_GETITEM_GIFT>(use(kPatronsChest)).heroes[0].heroId, 3);
    EXPECT_EQ(with([](Account& account) { return freeHeroSlots(account); }), 0);
}

TEST_F(ServerArmy, BoughtBagSlotsComeBackAtLogin) {
    player.ask<MSG_RESP_ADDITEMGRID>(MSG_REQUEST_ADDITEMGRID{});
    EXPECT_EQ(player.ask<MSG_RESP_ADDITEMGRID>(MSG_REQUEST_ADDITEMGRID{}).unlockedSlots, 10);
    EXPECT_EQ(balanceOf(Currency::Credit), 425);
    // Reads the raw byte of the login message, so a field added or resized before it breaks this
    // check.
    EXPECT_EQ(BytesOf(logInAgain())[318], 10);
}

TEST_F(ServerArmy, VipPrivilegesFollowPurchasesAndReturnEachDay) {
    const auto raid = [&] {
        return with([](Account& account) { return usePrivilege(account, VipPrivilege::QuickRaid); });
    };
    EXPECT_FALSE(raid());
    // The comma counts the purchase first and then returns the level that it led to.
    EXPECT_EQ(with([](Account& account) { return countPurchase(account, 100), vipLevel(account); }), 1);
    EXPECT_EQ(player.await<MSG_RESP_UPDATETOTAL_CHARGE_CREDIT>().total, 100u);
    EXPECT_TRUE(raid());
    // Level 1 allows two raids a day: one is spent before this login and one after it, so the
    // third fails until a day has passed.
    EXPECT_EQ(logInAgain().vipRobTimes, 1);
    EXPECT_TRUE(raid());
    EXPECT_FALSE(raid());
    server.setTime(server.now() + kSecondsPerDay);
    EXPECT_TRUE(raid());
}

}  // namespace
}  // namespace server
