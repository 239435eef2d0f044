/*
 * Checks a player's barracks, spells and VIP allowances, mostly by handing the player server
 * messages and reading back what it then holds. The tests share a fixture whose helpers overwrite
 * the barracks' training queue and garrison, so that a test can start from known numbers. Updating
 * the player moves its countdowns by the given seconds, while waiting on the game lets it run
 * until a condition holds. A countdown moves as expected only when the message that sets it comes
 * before the update.
 */
#include "Data/Records/Soldier.h"
#include "Data/StaticDB.h"
#include "Model/ModelFixture.h"
#include "Model/Player/Soldiers.h"
#include "Model/Player/Spells.h"
#include "Net/Messages/Magic.h"
#include "Net/Messages/Shop.h"
#include "Net/Messages/Soldier.h"
#include "Net/Messages/Task.h"

namespace {

using testing::ElementsAre;

constexpr int kFootman = 1;  // 2 seconds and 1 space; a new city houses 5 of 20

class Army : public ModelTest {
protected:
    int housed() const { return player.GetCompleteSoldier(barracks)->at(kFootman).count; }
    size_t figures() const { return player.GetSoldiersList().at(barracks).figures.size(); }
    // Valid only while something is in training: the list is null once the queue is empty, and
    // this dereferences it.
    const BuildSoldier& first() const { return player.GetBuildSoldierList(barracks)->front(); }
    // The seconds cover the whole entry, not one soldier: three footmen at 2 seconds each are
    // queued with 6.
    void queue(uint16_t count, int seconds) {
        Receive(MSG_RESP_BUILDSOLDIERINFO{.buildingId = barracks, .count = 1, .queue = {{kFootman, count, seconds}}});
    }
    // Replaces the housed count rather than adding to it, so house(2) turns the first 5 into 2.
    void house(uint16_t count) {
        Receive(MSG_RESP_BATTLESOLDIERINFO{
            .buildingId = barracks, .userId = player.GetUserId(), .count = 1, .soldiers = {{kFootman, count}}});
    }

    // The base fixture is constructed before this member, so the player must already have its
    // barracks by then.
    const uint16_t barracks = player.FindBuilding(BuildingKind::Barracks)->GetID();
};

TEST_F(Army, TrainsAgainstTheServerAndShowsEverySoldier) {
    EXPECT_EQ(figures(), 5u);
    player.CreatSoldier(barracks, kFootman, false, 3);
    // The first finished soldier makes 5 + 1 = 6 and leaves 3 - 1 = 2 queued. Speeding up then
    // finishes both, which gives 8.
    game.waitUntil([&] { return housed() == 6; });
    EXPECT_EQ(first().count, 2);
    player.SpeedSoldier(barracks);
    game.waitUntil([&] { return !player.GetBuildSoldierList(barracks); });
    EXPECT_EQ(housed(), 8);
    EXPECT_EQ(figures(), 8u);
    game.screenshot("barracks_with_soldiers");
}

TEST_F(Army, ClockWaitsForTheServerAndForRoom) {
    queue(3, 6);
    // The clock stops where the current soldier is due. Of 6 seconds, 4 belong to the two soldiers
    // behind it, so an update of 5 halts at 4 until the server reports the completion.
    player.Update(5);
    EXPECT_EQ(first().secondsLeft, 4);
    Receive(MSG_RESP_SOLDIERCOMPLETE{.buildingId = barracks, .soldierId = kFootman});
    player.Update(1);
    EXPECT_EQ(first().secondsLeft, 3);
    house(20);
    player.Update(1);
    EXPECT_EQ(first().secondsLeft, 3);
    EXPECT_FALSE(player.CheckSpeedSoldier(barracks));
    EXPECT_TRUE(player.CheckCreateSoldierNum(barracks, kFootman));
}

TEST_F(Army, CancellingKeepsTheTimeSpent) {
    // One of the 4 seconds for two soldiers is already spent. A cancel takes off a whole soldier's
    // 2 seconds, 3 - 2 = 1, so the spent second still counts for the one that remains. The third
    // cancel finds no queue and must do no harm.
    queue(2, 3);
    const MSG_RESP_CANCELSOLDIER cancel{.buildingId = barracks, .soldierId = kFootman};
    Receive(cancel);
    EXPECT_EQ(first().secondsLeft, 1);
    Receive(cancel);
    Receive(cancel);
    EXPECT_EQ(player.GetBuildSoldierList(barracks), nullptr);
    static_assert(TrainingSeconds(30, 10) == 27);
}

TEST_F(Army, FiguresLeaveWithTheirSoldiers) {
    house(2);
    EXPECT_EQ(figures(), 2u);
    // The message claims 500 records but is cut to 12 bytes, and it gives away 9 soldiers where 2
    // are housed: the count stops at zero.
    Receive(MSG_RESP_DONATESOLDIERTASK{.count = 500, .soldiers = {{barracks, kFootman, 9}}}, 12);
    EXPECT_EQ(housed(), 0);
    EXPECT_EQ(figures(), 0u);
}

TEST_F(Army, AnUpgradeUnlocksTheNextKind) {
    const T_SoldierInfo* next = StaticDB::Instance()->GetSoldierInfo(11);
    ASSERT_NE(player.CheckSoldierDepend(next), nullptr);
    EXPECT_FALSE(player.IsUpgradingSoldier());
    Receive(MSG_RESP_UPGRADESOLDIER{.soldierId = kFootman, .seconds = 20});
    player.Update(3);
    EXPECT_EQ(player.GetSoldierState().upgradeSeconds, 17);
    Receive(MSG_RESP_UPGRADESOLDIERCOMPLETE{.soldierId = kFootman});
    EXPECT_FALSE(player.IsUpgradingSoldier());
    EXPECT_EQ(player.CheckSoldierDepend(next), nullptr);
}

TEST_F(Army, SpellsAreHeldSoldAndUpgraded) {
    Receive(MSG_RESP_MAGICINFO{.upgradeSeconds = 60,
                               .upgradingId = 3,
                               .propCount = 3,
                               .props = {3, 6, 3},
                               .levelCount = 1,
                               .levels = {{1, 3}}});
    EXPECT_EQ(player.GetMagicLevel(6), 1);
    // The fraction takes no second off: 1.8 seconds turn 60 into 59.
    player.Update(1.8f);
    EXPECT_EQ(player.GetSpellState().upgradeSeconds, 59);
    // Spell 3 is held twice and one sale removes just the first copy.
    Receive(MSG_RESP_SOLDMAGICPROPS{.magicId = 3});
    EXPECT_THAT(player.GetSpellState().props, ElementsAre(6, 3));
    player.SetMoney(1000);
    const PayInfo price = player.GetUpgradeMagicPropsPayInfo(3);
    EXPECT_EQ(price.balance, -6200);
    EXPECT_EQ(price.gemsToMakeUp, 3);
    Receive(MSG_RESP_UPGRADEMAGICCOMPLETE{.magicId = 3});
    EXPECT_EQ(player.GetMagicLevel(3), 3);
}

TEST_F(Army, VipAllowanceGrowsWithTheLevelAndStaysInItsBounds) {
    EXPECT_EQ(player.SetTotalChargeCredit(UINT32_MAX), StaticDB::Instance()->GetMaxVipLevel());
    EXPECT_EQ(player.SetTotalChargeCredit(100), 1);
    player.SetVipRobTimes(1);
    Receive(MSG_RESP_UPDATETOTAL_CHARGE_CREDIT{.total = 499});
    EXPECT_EQ(player.GetVipRobTimes(), 1);
    // The allowance grows by the difference between the levels: from 2 to 4 adds 2 to the 1 left,
    // giving 3 rather than a fresh 4.
    Receive(MSG_RESP_UPDATETOTAL_CHARGE_CREDIT{.total = 500});
    EXPECT_EQ(player.GetVipRobTimes(), 3);
    player.ModifyVipRobTimes(9);
    EXPECT_EQ(player.GetVipRobTimes(), 4);
    player.ModifyVipRobTimes(-9);
    EXPECT_EQ(player.GetVipRobTimes(), 0);
}

// The first level has nothing to grow from: its allowances come whole, as the server grants them.
TEST_F(Army, AFirstVipLevelBringsItsWholeAllowance) {
    ASSERT_EQ(player.GetVipLevel(), 0);
    Receive(MSG_RESP_UPDATETOTAL_CHARGE_CREDIT{.total = 230});
    EXPECT_EQ(player.GetVipLevel(), 1);
    EXPECT_EQ(player.GetVipRobTimes(), 2);
    EXPECT_EQ(player.GetVipSandTimes(), 2);
}

}  // namespace
