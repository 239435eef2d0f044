// The player's buildings, as the local server and damaged answers leave them.
#include "App/CmdMgr.h"
#include "Data/Records/Building.h"
#include "Data/StaticDB.h"
#include "Model/ModelFixture.h"
#include "Model/Objects/Hero.h"
#include "Net/NetCenter/Building.h"
#include "Server/Features/City/CityState.h"

namespace {

enum BaseId : uint16_t {
    kCentre = 1,
    kHeroHall = 2,
    kBarracks = 3,
    kGoldMine = 4,
    kTreasury = 6,
    kWatchtower = 8,
    kWall = 9,
    kBallista = 17,
    kGuildHouse = 21,
    kSignpost = 40,
    kOak = 50,
    kTotem = 76,
};

constexpr int kNewId = 500;

class PlayerBuildings : public ModelTest {
protected:
    Building* own(uint16_t baseId) { return player.GetBuildingByBaseId(baseId); }

    // On free ground, and unknown to the server.
    Building* add(uint16_t baseId, int level, int jobSeconds = 0) {
        // Levels go over the wire counted from 0, so level 3 is sent as 2. Level 0 is sent as -1
        // and means a site still being built, with `jobSeconds` to go.
        Receive(MSG_RESP_CREATEBUILD{.baseId = baseId,
                                     .levelIndex = level - 1,
                                     .buildingId = kNewId,
                                     .jobSeconds = jobSeconds,
                                     .x = 57,
                                     .y = 31});
        return player.GetBuilding(kNewId);
    }
    // Sets the balance on the server and waits until the client shows it, so that both sides agree
    // when a price is worked out.
    void setMoney(int amount) {
        game.withAccount([&](server::Account& account) { setBalance(account, Currency::Money, amount); });
        game.waitUntil([&] { return player.GetMoney() == amount; });
    }
};

TEST_F(PlayerBuildings, StandWhereTheServerHasThem) {
    game.withAccount([&](server::Account& account) {
        ASSERT_EQ(player.GetBuildingCount(), std::ssize(buildingsOf(account)));
        for (const auto& [id, kept] : buildingsOf(account)) {
            const Building* shown = player.GetBuilding(id);
            ASSERT_TRUE(shown && shown->node) << id;
            EXPECT_EQ(std::tuple(shown->GetBaseID(), shown->GetLvl(), shown->GetPosX(), shown->GetPosY()),
                      std::tuple(kept.baseId, kept.level, kept.x, kept.y));
        }
        EXPECT_EQ(player.GetMaxMoney(), storageCapacity(account, Currency::Money));
    });
}

TEST_F(PlayerBuildings, AnUpgradeTakesABuilderAndRaisesTheLimits) {
    const T_BuildLvlInfo* betterStore = StaticDB::Instance()->GetBuildLvlInfo(kTreasury, 2);
    // True means that something is still missing: the second treasury level waits for the centre
    // to reach level 2.
    EXPECT_TRUE(player.CheckBuildingDepend(betterStore));
    const int keepPrice = StaticDB::Instance()->GetBuildLvlInfo(kCentre, 2)->Upgrade_Gold;
    // 500 short of the price, a shortage that one gem makes up. Passing true to the upgrade
    // request below agrees to pay that gem.
    setMoney(keepPrice - 500);
    const PayInfo price = player.GetPayInfoBuilding(kCentre, 2);
    EXPECT_EQ(std::tuple(price.price, price.balance, price.gemsToMakeUp), std::tuple(keepPrice, -500, 1));

    const int gems = player.GetCredit();
    RequestUpgradeBuilding(own(kCentre)->GetID(), true);
    game.waitUntil([&] { return player.GetCredit() == gems - price.gemsToMakeUp; });
    EXPECT_EQ(player.GetBuildingQueueNum(), 1);
    EXPECT_FALSE(player.CheckUpgradeBuilding(own(kCentre)));
    player.SpeedBuilding(own(kCentre)->GetID());
    game.waitUntil([&] { return own(kCentre)->GetLvl() == 2; }, 2);
    EXPECT_EQ(player.GetBuildingQueueNum(), 0);
    EXPECT_EQ(player.GetBuildingMaxNumByID(kGoldMine), 2);
    EXPECT_FALSE(player.CheckBuildingDepend(betterStore));

    RequestUpgradeBuilding(own(kTreasury)->GetID(), false);
    game.waitUntil([&] { return own(kTreasury)->GetLvl() == 2; });
    EXPECT_EQ(player.GetMaxMoney(), betterStore->Resources_Stored);
}

TEST_F(PlayerBuildings, MoneyFillsAndLeavesTheStoragesInOrder) {
    const Building* first = own(kTreasury);
    const Building* second = add(kTreasury, 1);
    const int full = first->GetLvlInfo()->Resources_Stored;
    // The rows build on one another. Money fills the first storage before the second and is also
    // taken from the first before the second: going from full + 2000 to 1000 empties the first and
    // leaves 1000 of the second's 2000. The last row has 1 more than both can hold.
    for (const auto& [money, inFirst, inSecond] :
         {std::array{full + 2000, full, 2000}, {1000, 0, 1000}, {2 * full + 1, full, full}}) {
        player.UpdateMoney(money);
        EXPECT_EQ(first->GetStored(), inFirst) << money;
        EXPECT_EQ(second->GetStored(), inSecond) << money;
    }
}

TEST_F(PlayerBuildings, CollectsWhatFitsAndLeavesTheRestInTheMine) {
    Building* mine = own(kGoldMine);
    mine->SetStored(900);
    EXPECT_FALSE(player.GainresBuilding(mine, true)) << "a tap needs the bubble";
    const int full = player.GetMaxMoney();
    setMoney(full);
    EXPECT_FALSE(player.GainresBuilding(mine, false)) << "the storage is full";

    // Moving the server's mark back an hour gives the mine an hour's yield at once, enough to fill
    // it. With room for 500 in the storage, the rest of that yield must stay in the mine.
    game.withAccount([&](server::Account& account) {
        server::city::changeBuilding(account, mine->GetID())->producedUntil -= server::kSecondsPerHour;
    });
    setMoney(full - 500);
    EXPECT_TRUE(player.GainresBuilding(mine, false));
    game.waitUntil([&] { return player.GetMoney() == full; });
    EXPECT_EQ(mine->GetStored(), mine->GetLvlInfo()->Resources_Stored - 500) << "an hour fills the mine";
}

TEST_F(PlayerBuildings, ACancelledSiteLeavesNoReferenceBehind) {
    // The site is held in hand when it is cancelled, so the picked building and the lookups by id
    // and by kind must all forget it. Otherwise the update and the frames after it would reach a
    // deleted building.
    player.PickUpGameObject(add(kGuildHouse, 0, 60), false);
    Receive(MSG_RESP_CANCELBUILD{.buildingId = kNewId});
    EXPECT_FALSE(player.GetBuilding(kNewId) || player.GetPickedBuilding() ||
                 player.FindBuilding(BuildingKind::GuildHouse));
    player.UpdateConsortiaBuilding();
    game.run(2);
}

TEST_F(PlayerBuildings, ARemovedTotemLetsItsHeroGo) {
    constexpr int kHeroId = 200;
    ASSERT_TRUE(player.AddHero(kHeroId, 211, 0, 0, 0));
    Hero* hero = player.GetHeroById(kHeroId);
    // The link runs both ways: the totem keeps the hero's id as its stored amount, and the hero
    // keeps the totem's building id. Deleting the totem has to reset the hero's side.
    add(kTotem, 1)->SetStored(kHeroId);
    hero->SetTotemBuildingId(kNewId);
    Receive(MSG_RESP_DELETEBUILDING{.buildingId = kNewId});
    EXPECT_EQ(hero->GetTotemBuildingId(), 0);
}

TEST_F(PlayerBuildings, AClearedObstacleStaysUntilItsGemsHaveShown) {
    const int oak = own(kOak)->GetID();
    const int gems = player.GetCredit();
    player.DelBuilding(oak, 0);
    game.waitUntil([&] { return player.GetCredit() > gems; });
    EXPECT_TRUE(player.GetBuilding(oak));
    game.run(1.5);
    EXPECT_FALSE(player.GetBuilding(oak));
}

TEST_F(PlayerBuildings, OnlyTheFirstHeroHallLevelIsAnnounced) {
    // Static, so that the listener needs no capture and the counter is still there if it is called
    // after the test body has ended.
    static int announcements = 0;
    NC::AddListener(NC::Cmd::HeroBuildingCompleted, [] { ++announcements; });
    const Building* hall = add(kHeroHall, 0, 60);
    for (int level = 1; level <= 2; ++level) Receive(MSG_RESP_BUILDCOMPLETE{.buildingId = kNewId});
    EXPECT_EQ(hall->GetLvl(), 2);
    EXPECT_EQ(announcements, 1);
}

TEST_F(PlayerBuildings, AConvertedTowerStillCountsAsAWatchtower) {
    const Building* tower = add(kWatchtower, 3);
    EXPECT_TRUE(player.CheckChangeBuilding(tower));
    // The building changes in place, so `tower` stays valid. The count of 2 is the city's own
    // watchtower and this one, now under another base id.
    Receive(MSG_RESP_CHANGEBUILDING{.buildingId = kNewId, .baseId = kBallista, .levelIndex = 2});
    EXPECT_EQ(tower->GetBaseID(), kBallista);
    EXPECT_EQ(player.GetBuildingNumByID(kWatchtower), 2);
}

TEST_F(PlayerBuildings, DamagedAnswersChangeOnlyWhatArrivedWhole) {
    const int before = player.GetBuildingCount();
    const MSG_RESP_BUILDINFO page{.count = 9999,
                                  .userId = player.GetUserId(),
                                  .buildings = {{.buildingId = 601, .baseId = 255},
                                                {.buildingId = 602, .baseId = kBarracks, .levelIndex = 100},
                                                {.buildingId = 602, .baseId = kWall},
                                                {.buildingId = 603, .baseId = kWall}}};
    // Cut one byte short of the fourth entry's end, so 603 is not whole. Base id 255 is unknown
    // and the second 602 repeats an id, which leaves one new building; its level index of 100 is
    // held down to level 8.
    Receive(page, offsetof(MSG_RESP_BUILDINFO, buildings[4]) - 1);
    ASSERT_EQ(player.GetBuildingCount(), before + 1);
    EXPECT_EQ(player.GetBuilding(602)->GetLvl(), 8);

    const auto wall = static_cast<uint16_t>(own(kWall)->GetID());
    // Two ids arrive: 999, which is no building, and the wall. The cut drops the repeated wall, so
    // it is raised once and ends at level 2.
    Receive(MSG_RESP_UPGRADEWALL{.count = 9999, .wallIds = {999, wall, wall}},
            offsetof(MSG_RESP_UPGRADEWALL, wallIds[2]));
    EXPECT_EQ(own(kWall)->GetLvl(), 2);

    add(kSignpost, 1);
    // 56 characters fill the field and leave no room for a terminator. The next sign's id, 0x7878,
    // is made of the same byte as 'x', so reading on past the field would lengthen the text.
    const std::string full(56, 'x');
    Receive(
        MSG_RESP_DECORATIONS{.count = 9999, .userId = player.GetUserId(), .signs = {{kNewId, full}, {0x7878, full}}});
    EXPECT_EQ(player.GetBuildingText(kNewId), full);
}

}  // namespace
