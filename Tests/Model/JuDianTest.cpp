// Watching a battle over a territory stronghold: its heroes from the whole battle message, once per battle.
#include "App/GameLogic.h"
#include "Battle/Simulation/SceneBattleProcessor.h"
#include "Model/DungePlayer.h"
#include "Model/ModelFixture.h"
#include "Model/Objects/Hero.h"
#include "Net/Messages/Territory.h"

namespace {

using testing::ElementsAre;
using JuDian = ModelTest;

constexpr int kDefenders = 1;
constexpr int kAttackers = 0;
constexpr int kAttackerIds = 256;  // the attackers' heroes are numbered past every defender's

// The heroes of one side of the battle that was set up, whether they have stepped onto the field yet or not.
std::vector<int> Side(int side) {
    std::vector<int> ids;
    for (int index = 0; const Hero* hero = GetDungePlayer()->GetJuDianFighter(side, index); ++index)
        ids.push_back(static_cast<int>(hero->GetID()));
    return ids;
}

// Battle 5 from seed 42. Defenders: 1 fell in an earlier bout, 2 has not fought, 3 has 500 left. One attacker,
// though the count says nine.
std::string Battle(const std::string& id = "05", const std::string& attackers = "09",
                   const std::string& report = "00") {
    return "c002 050d @20 2a000000 @88 4f616b @178 " + attackers + " @180 010be700 @434 03 @436 0101c900 @451 01 " +
           "@484 0202d300 @532 0303dd00 @547 01 @572 f4010000 @680 " + report + " @688 " + id + " @704";
}

}  // namespace

TEST_F(JuDian, TheWatchRequestGoesOutOnceAndItsAnswerClosesIt) {
    // The guild's buff choices: the second holds buffs 3 and 7.
    Feed("2c00 0d0d @16 03000000 04000000 05000000 06000000 07000000 08000000 09000000");
    const auto asked = game.requestsOf([&] {
        player.ViewJudian(7, 2);
        player.ViewJudian(8, 1);
    });
    ASSERT_EQ(asked.size(), 1u) << "one request at a time";
    EXPECT_EQ(asked[0].id(), 3332);
    EXPECT_EQ(asked[0].bytes()[16], 7);
    EXPECT_EQ(SceneBattleProcessor::Instance()->GetTerritoryBuff(), 3);
    EXPECT_EQ(SceneBattleProcessor::Instance()->GetTerritoryRewardBuff(), 7);
    Feed(Battle());
    EXPECT_EQ(SceneBattleProcessor::Instance()->GetTerritoryBuff(), 3) << "kept when the last battle ends";
    EXPECT_EQ(game.requestsOf([&] { player.ViewJudian(-1, 0); }).at(0).bytes()[16], 7) << "the node watched last";
}

TEST_F(JuDian, ABattleIsSetUpOnceWithoutItsFallenAndAReportChangesOnlyTheCopy) {
    Feed(Battle());
    EXPECT_EQ(GameLogic::Instance()->GetState(), E_Game_State::TerritoryBattle);
    EXPECT_THAT(Side(kDefenders), ElementsAre(2, 3));
    EXPECT_THAT(Side(kAttackers), ElementsAre(11 + kAttackerIds));
    const Hero* standing = GetDungePlayer()->GetJuDianFighter(kDefenders, 1);
    EXPECT_EQ(standing->strongholdBonuses.hp, 500);
    EXPECT_EQ(standing->strongholdBonuses.hasState, 1);
    EXPECT_GT(standing->GetPosX(), 0);

    Feed(Battle("05", "00"));
    EXPECT_THAT(Side(kAttackers), ElementsAre(11 + kAttackerIds)) << "the same battle again";

    Feed(Battle("06", "00", "01"));
    EXPECT_EQ(GetDungePlayer()->GetJuDianBattleInfo().isReport, 1);
    EXPECT_EQ(GetDungePlayer()->GetJuDianBattleInfo().battleId, 6u);
    EXPECT_THAT(Side(kAttackers), ElementsAre(11 + kAttackerIds)) << "a report builds nothing";

    Feed(Battle("06", "00"));
    EXPECT_TRUE(Side(kAttackers).empty()) << "the next battle";
    EXPECT_THAT(Side(kDefenders), ElementsAre(2, 3));
}
