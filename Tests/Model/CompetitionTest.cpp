// The torch war, the league and the arena ladder as their answers arrive and their cool-downs run.
#include "App/GameLogic.h"
#include "Data/Records/Hero.h"
#include "Data/StaticDB.h"
#include "Data/Text.h"
#include "Model/ModelFixture.h"
#include "Model/Player/Flame.h"
#include "Model/Player/Racing.h"
#include "Net/Messages/Battle.h"
#include "Net/Messages/Flame.h"
#include "Net/Messages/Guild.h"
#include "Net/Messages/Racing.h"

namespace {

class Competition : public ModelTest {
protected:
    void JoinGuild() { Receive(MSG_RESP_CONSORTIAMYSELF{.guildId = 31, .name = "Ember", .members = 3, .level = 1}); }
};

// Counts, so that a test can tell a request sent once from one sent twice or not at all.
int Sent(const std::vector<MessageBuffer>& requests, uint16_t id) {
    return static_cast<int>(
        std::ranges::count_if(requests, [&](const MessageBuffer& sent) { return sent.id() == id; }));
}

}  // namespace

TEST_F(Competition, TorchCountersAreTenLessTheUsedAndTheFightNeedsATorch) {
    const int64_t me = player.GetUserId();
    EXPECT_FALSE(player.IsFlameFightVaild()) << "no record of the player's yet";
    Receive(MSG_RESP_FLAME_INFO{.userId = me, .torchId = 2, .rewardMark = 1});
    EXPECT_TRUE(player.IsFlameFightVaild());
    EXPECT_TRUE(player.IsFlameHaveReward());
    // Result 5 refuses the grab, yet its counters are taken over: 10 used leave 10 - 10 = 0, and
    // with no grab left the fight is closed.
    Receive(MSG_RESP_FLAME_GRAB{.result = 5, .grabsUsed = 10, .grabCooldown = 30});
    EXPECT_EQ(player.GetFlameState().grabsLeft, 0) << "counted whatever the result";
    EXPECT_EQ(Driver::toast(), GetTextInfo(TextId{44006}));
    EXPECT_FALSE(player.IsFlameFightVaild());

    Receive(MSG_RESP_FLAME_COUNT{.grabsUsed = 3, .userId = me + 1});
    EXPECT_EQ(player.GetFlameState().grabsLeft, 0) << "another player's count";
    Receive(MSG_RESP_FLAME_COUNT{.grabsUsed = 3, .userId = me});
    EXPECT_EQ(player.GetFlameState().grabsLeft, 7);
    // Torch id -1 stands for no torch; 0 is a torch like the others.
    Receive(MSG_RESP_FLAME_INFO{.userId = me, .torchId = -1});
    EXPECT_FALSE(player.IsFlameFightVaild()) << "the guild holds no torch";
    EXPECT_FALSE(player.IsFlameHaveReward());
    // The guild holds a torch again and grabs are left, but 20 seconds remain until it opens.
    Receive(MSG_RESP_FLAME_INFO{.userId = me, .openSeconds = 20, .torchId = 1});
    EXPECT_FALSE(player.IsFlameFightVaild()) << "the torch cools down";
}

TEST_F(Competition, AGrabUsesUpItsHeroAndAListOfMoreHeroesThanItHoldsIsCut) {
    // 500 is stated where the array holds 80, so reading has to be bounded by the array and not by
    // the count.
    MSG_RESP_FLAME_GRAB_HERO heroes{.grabsUsed = 1, .heroCount = 500};
    for (uint32_t i = 0; i < 80; ++i) heroes.heroIds[i] = 100 + i;
    Receive(heroes);
    EXPECT_EQ(player.GetFlameState().heroes.size(), 80u);
    Receive(MSG_RESP_FLAME_GRAB_HERO{.heroCount = 2, .heroIds = {7, 8}});
    // A successful grab takes hero 7 off the list of those who can still go. The last entry fills
    // the gap, so the order of the list is not kept.
    Receive(MSG_RESP_FLAME_GRAB{.result = 0, .heroId = 7, .grabsUsed = 2});
    EXPECT_EQ(player.GetFlameState().heroes, std::vector<uint32_t>{8}) << "the last moves into its place";
    Receive(MSG_RESP_FLAME_GRAB{.result = 0, .heroId = 8, .grabsUsed = 3});
    EXPECT_TRUE(player.GetFlameState().heroes.empty());
    EXPECT_EQ(player.GetFlameState().grabsLeft, 7);
}

TEST_F(Competition, TorchCoolDownsEndOnTheTickThatPassesThem) {
    JoinGuild();
    Receive(MSG_RESP_FLAME_DEFEND_HERO{.defencesUsed = 4, .defendCooldown = 0});
    EXPECT_EQ(player.GetFlameState().defencesLeft, 6);
    // The getter hands out a const state; the cast lets the test set a cool-down directly.
    auto& flame = const_cast<FlameState&>(player.GetFlameState());
    // Set inside the deed, so that the game's own ticks while it settles cannot pass the cool-downs first.
    auto asked = game.requestsOf([&] {
        Receive(MSG_RESP_FLAME_INFO{.userId = player.GetUserId(), .openSeconds = 1, .closeSeconds = 30, .torchId = 0});
        flame.defendCooldown = 0.4f;
        // One tick of 1 second passes both the torch's 1 second and the defence's 0.4, and each of
        // the two asks the server once as it ends.
        player.Update(1.0f);
    });
    EXPECT_EQ(Sent(asked, MSG_REQUEST_FLAMEDEFENDHERO::kId), 1);
    EXPECT_EQ(Sent(asked, MSG_REQUEST_FLAMEINFO::kId), 1) << "the torch is ready again";
    // Held at 0 and not at 0.4 - 1 = -0.6. A finished cool-down asks for nothing on the next tick.
    EXPECT_FLOAT_EQ(flame.defendCooldown, 0.0f);
    asked = game.requestsOf([&] { player.Update(1.0f); });
    EXPECT_EQ(Sent(asked, MSG_REQUEST_FLAMEDEFENDHERO::kId), 0) << "once";
    EXPECT_EQ(Sent(asked, MSG_REQUEST_FLAMEINFO::kId), 0);
    // Read here and not taken as 30, because the ticks so far have already run it down.
    const int32_t left = flame.record.closeSeconds;
    ASSERT_GT(left, 0);
    player.Update(1.4f);
    EXPECT_EQ(flame.record.closeSeconds, left - 1) << "by the tick rounded to whole seconds";

    // left - 1 seconds remain, so this tick overshoots the end by 6.
    player.Update(static_cast<float>(left) + 5.0f);
    EXPECT_EQ(flame.record.closeSeconds, 0) << "a long tick stops the war's end at 0";
    player.Update(1.0f);
    EXPECT_EQ(flame.record.closeSeconds, 0);
}

TEST_F(Competition, ADefenceStartsItsBattleOnceAndEndsThePendingRequest) {
    // 9 used leaves one defence, so the requests below are not refused for want of one.
    Receive(MSG_RESP_FLAME_DEFEND_HERO{.defencesUsed = 9});
    auto asked = game.requestsOf([&] {
        player.DoFlameDefend(3, 77, 2);
        player.DoFlameDefend(3, 77, 2);
    });
    ASSERT_EQ(Sent(asked, MSG_REQUEST_FLAMEDEFEND::kId), 1) << "the second waits for the first";
    const auto& sent = asked.front().as<MSG_REQUEST_FLAMEDEFEND>();
    EXPECT_EQ(sent.heroId, 3);
    EXPECT_EQ(sent.runnerId, 77);
    EXPECT_EQ(sent.runId, 2);

    Receive(MSG_RESP_FLAME_DEFEND{.result = 5});
    EXPECT_EQ(Driver::toast(), GetTextInfo(TextId{44005}));
    EXPECT_EQ(Sent(game.requestsOf([&] { player.DoFlameDefend(3, 77, 2); }), MSG_REQUEST_FLAMEDEFEND::kId), 1)
        << "the answer ended the pending request";
    // Answers the request just sent. With 10 used no defence is left, so the next call ends in a
    // toast and no request.
    Receive(MSG_RESP_FLAME_DEFEND{.result = 0, .defencesUsed = 10, .defendCooldown = 60});
    EXPECT_EQ(GameLogic::Instance()->GetState(), E_Game_State::TorchDefence);
    EXPECT_EQ(player.GetFlameState().defencesLeft, 0);
    EXPECT_EQ(Sent(game.requestsOf([&] { player.DoFlameDefend(3, 77, 2); }), MSG_REQUEST_FLAMEDEFEND::kId), 0);
    EXPECT_EQ(Driver::toast(), GetTextInfo(TextId{44005}));
}

TEST_F(Competition, LeagueRewardsFollowPowerAndLevelUpToTheirCaps) {
    player.SetBattlePower(0);
    player.SetLeagueLevel(0);
    // Level 0 counts as 1: (80 x 0.9) x (1 x 0.06 + 0.67) = 52.56, cut to 52. Level 5 gives 74.16
    // and so 74.
    EXPECT_EQ(player.GetLeagueRewardHonor(), 52);
    EXPECT_EQ(player.GetLeagueRewardIntegral(), 19);
    player.SetLeagueLevel(5);
    EXPECT_EQ(player.GetLeagueRewardHonor(), 74) << "(80 x 0.9) x (6 x 0.06 + 0.67)";
    player.SetBattlePower(50000000);
    EXPECT_EQ(player.GetLeagueRewardHonor(), 9000);
    EXPECT_EQ(player.GetLeagueRewardIntegral(), 240);
    // 4,000,000,000 is more than a signed 32-bit number holds; the power has to stay unsigned or
    // be widened on its way to the caps.
    for (const uint32_t power : {1'000'000'000u, 4'000'000'000u}) {
        player.SetBattlePower(power);
        EXPECT_EQ(player.GetLeagueRewardHonor(), 9000) << power;
        EXPECT_EQ(player.GetLeagueRewardIntegral(), 240) << power;
    }
    EXPECT_EQ(player.LeagueCheckSendHero(999999), 0) << "a hero the player does not have";

    Receive(MSG_RESP_LEAGUEPLAYER{.opponentId = -1});
    EXPECT_TRUE(player.GetLeagueHeroes().empty());
}

TEST_F(Competition, ALadderFightCountsAsWonOnlyOnceTheServerConfirmedItsStart) {
    auto endSent = [&](int8_t result) {
        const auto sent = game.requestsOf([&] { player.RacingBattleEnd(result); });
        // Returns the result that went out to the server. -99, which no check expects, stands for
        // no message or more than one.
        return sent.size() == 1 ? sent[0].as<MSG_REQUEST_RACINGBATTLEEND>().result : -99;
    };
    EXPECT_EQ(endSent(1), 0) << "a fight that never began is lost";
    const auto begin = game.requestsOf([&] { player.RacingBattleBegin(); });
    ASSERT_EQ(begin.size(), 1u);
    EXPECT_EQ(begin[0].id(), 1724);
    EXPECT_EQ(begin[0].length(), 32);
    Receive(MSG_RESP_RACINGBEGIN{.result = MSG_RESP_RACINGBEGIN::kNoFight});
    EXPECT_EQ(endSent(1), 0) << "a start refused begins nothing";
    // Cut off before the result field. A start without a result is taken as confirmed; kNoFight
    // has to be stated to refuse it.
    Receive(MSG_RESP_RACINGBEGIN{}, offsetof(MSG_RESP_RACINGBEGIN, result));
    EXPECT_EQ(endSent(1), 1) << "the head alone confirms the start";
    EXPECT_EQ(endSent(1), 0) << "the flag goes with the fight";

    Receive(MSG_RESP_FRIENDRACINGINFO3{.result = 0, .enemy = {.userId = 88}});
    ASSERT_EQ(GameLogic::Instance()->GetState(), E_Game_State::FriendArena);
    EXPECT_EQ(player.GetFriendRacingEnemy().userId, 88);
    // No start was confirmed since the last fight, yet the result goes out as 1, because this is a
    // friend fight.
    EXPECT_EQ(endSent(1), 1) << "a friend fight keeps the caller's result";
    Receive(MSG_RESP_FRIENDRACINGINFO3{.result = 0, .enemy = {.userId = 99}});
    EXPECT_EQ(player.GetFriendRacingEnemy().userId, 88) << "ignored away from the own city";
}

TEST_F(Competition, LadderFiguresAndFriendsOffers) {
    Receive(MSG_RESP_RACINGINFO3{.rank = 12, .attemptsLeft = 4});
    EXPECT_EQ(player.GetRacingRank(), 12);
    EXPECT_EQ(player.GetRacingNum(), 4);
    Receive(MSG_RESP_ADDRACINGNUM{.attemptsLeft = 6});
    Receive(MSG_RESP_RACINRANK{.rank = 9});
    EXPECT_EQ(player.GetRacingNum(), 6);
    EXPECT_EQ(player.GetRacingRank(), 9);
    Receive(MSG_RESP_RACINGBATTLE{.result = 2});
    EXPECT_EQ(Driver::toast(), GetTextInfo(TextId{60319}));
    EXPECT_EQ(Sent(game.requestsOf([&] { Receive(MSG_RESP_RACINGBATTLE{.result = 3}); }), MSG_REQUEST_RACINGINFO::kId),
              1)
        << "the ladder is asked again";

    // The two counts are bounded separately: 2 friends fit, while 40 offers do not and are cut to
    // the 30 that the array holds.
    MSG_RESP_RACINGSNSFRIEND friends{.friendCount = 2, .offerCount = 40, .friendIds = {5, 6}};
    for (int i = 0; i < kRacingFriendsMax; ++i) {
        friends.offeringIds[i] = 1000 + i;
        friends.offers[i] = 1;
    }
    Receive(friends);
    EXPECT_EQ(player.GetRacingState().friends.size(), 2u);
    EXPECT_EQ(player.GetRacingState().offers.size(), 30u) << "a count beyond the array";
    // Offers are kept by friend id, so friend 5 has one entry and it ends as 3.
    Receive(MSG_RESP_BROADCASTRACINGTIME{.friendId = 5, .offered = 2});
    Receive(MSG_RESP_BROADCASTRACINGTIME{.friendId = 5, .offered = 3});
    EXPECT_EQ(player.GetRacingState().offers.at(5), 3) << "the later offer replaces the earlier";
    const auto sent = game.requestsOf([&] { player.DoRequestAcceptRacingNum(5, 3); });
    EXPECT_EQ(Sent(sent, MSG_REQUEST_ACCEPTRACINGNUM::kId), 1);
    // Accepting takes the offer out of the map and adds it to the number accepted.
    EXPECT_FALSE(player.GetRacingState().offers.contains(5));
    EXPECT_EQ(player.GetRacingState().offersAccepted, 1);
}

TEST_F(Competition, TheDefenceLineUpIsKeptByMark) {
    const auto& heroes = StaticDB::Instance()->GetHeroes();
    ASSERT_FALSE(heroes.empty());
    const auto& [baseId, info] = *heroes.begin();
    // Seven heroes are stated and two filled in; the rest are zero and, like base id 60000, add
    // nothing to the line-up.
    Receive(MSG_RESP_RACINGHERO3{.count = 7, .heroes = {{.baseId = 60000, .cell = 1}, {.baseId = baseId, .cell = 4}}});
    // Starts with an entry that does not belong there, to show that the call replaces what the map
    // held. The key it writes is the hero's Mark, not its base id, and the value is the cell.
    std::map<int, int> positions{{-1, -1}};
    player.GetRacingDefHeroPos(positions);
    EXPECT_EQ(positions, (std::map<int, int>{{info.Mark, 4}})) << "an unknown hero is skipped";
}
