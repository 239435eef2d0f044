// A guild battle season as its answers arrive and its count-down runs.
#include "Data/Records/Guild.h"
#include "Data/StaticDB.h"
#include "Model/ChoosePlayer.h"
#include "Model/ModelFixture.h"
#include "Model/Player/GuildBattle.h"
#include "Net/Messages/Guild.h"
#include "Net/Messages/GuildBattle.h"

namespace {

using GuildBattle = ModelTest;

int Sent(const std::vector<MessageBuffer>& requests, uint16_t id) {
    return static_cast<int>(std::ranges::count_if(requests, [&](const MessageBuffer& sent) { return sent.id() == id; }));
}

// The limit comes from the game's data, and the tests derive their win counts from it, so they
// hold for whatever number is set there.
int MaxWins() {
    return StaticDB::Instance()->GetConsortiaSettings().BattleNumberMax;
}

}  // namespace

TEST_F(GuildBattle, ASeasonChangeDropsTheRecordAtZeroAndTheTimesAtTheFloor) {
    const int64_t me = player.GetUserId();
    const auto asked = game.requestsOf([&] {
        // Two calls with no answer received between them: the second must be held back by the
        // request still open.
        player.MyRequestConsortiaBattleTime();
        player.MyRequestConsortiaBattleTime();
    });
    EXPECT_EQ(Sent(asked, MSG_REQUEST_CONSORTIABATTLETIME::kId), 1) << "one request at a time";
    // The floor is the negative count-down at which the season's times are dropped. It may lie
    // anywhere above -11 and up to -6, so the test reads it instead of expecting one number.
    const float floor = player.GetConsortiaBattle().floor;
    EXPECT_GT(floor, -11.0f);
    EXPECT_LE(floor, -6.0f);

    Receive(MSG_RESP_CONSORTIA_BATTLE_TIME{.userId = me, .secondsLeft = 2, .started = 1});
    Receive(MSG_RESP_CONSORTIA_BATTLE_INFO{.userId = me, .score = 40, .wins = 1});
    EXPECT_TRUE(player.IsConsortiaBattleValid());

    // 2 - 1.5 leaves 0.5 seconds, so the record still counts.
    player.Update(1.5f);
    EXPECT_TRUE(player.IsHaveCBQualification());
    // 0.5 - 1 gives -0.5. Passing 0 drops the record alone; the season's times stay, and the cool
    // time runs until the floor.
    player.Update(1.0f);
    EXPECT_FLOAT_EQ(player.GetConsortiaBattle().countdown, -0.5f);
    EXPECT_FALSE(player.IsHaveCBQualification()) << "the record goes when the count-down passes 0";
    EXPECT_TRUE(player.IsConsortiaBattleInit());
    EXPECT_TRUE(player.IsCBClientCoolTime());

    // Twelve more seconds from -0.5 would lead to -12.5, below the lowest floor possible, so the
    // floor is reached whichever value it has.
    for (int tick = 0; tick < 12; ++tick) player.Update(1.0f);
    EXPECT_FALSE(player.IsConsortiaBattleInit()) << "the times go at the floor";
    EXPECT_FLOAT_EQ(player.GetConsortiaBattle().countdown, floor) << "and the count-down stays there";
}

TEST_F(GuildBattle, ThereIsAFightToGoToWhileTheSeasonRunsAndBattlesAreLeft) {
    const int64_t me = player.GetUserId();
    EXPECT_FALSE(player.HasConsortiaBattleToFight());
    Receive(MSG_RESP_CONSORTIA_BATTLE_TIME{.userId = me, .secondsLeft = 100, .started = 0});
    EXPECT_FALSE(player.HasConsortiaBattleToFight()) << "not started";
    Receive(MSG_RESP_CONSORTIA_BATTLE_TIME{.userId = me, .secondsLeft = 100, .started = 1});
    EXPECT_EQ(player.GetGuildWarLeftBattleNumber(), 0) << "no record yet";
    // One win short of the limit leaves exactly one battle.
    Receive(MSG_RESP_CONSORTIA_BATTLE_INFO{.userId = me, .wins = static_cast<uint8_t>(MaxWins() - 1)});
    EXPECT_TRUE(player.HasConsortiaBattleToFight());
    EXPECT_EQ(player.GetGuildWarLeftBattleNumber(), 1);
    Receive(MSG_RESP_CONSORTIA_BATTLE_INFO{.userId = me, .wins = static_cast<uint8_t>(MaxWins())});
    EXPECT_FALSE(player.HasConsortiaBattleToFight()) << "no battle left";
    EXPECT_EQ(player.GetGuildWarLeftBattleNumber(), 0);
    // This record has no wins, so by the count alone every battle would be left; the disqualified
    // mark overrides that and gives 0.
    Receive(MSG_RESP_CONSORTIA_BATTLE_INFO{.userId = me, .disqualified = 1});
    EXPECT_EQ(player.GetGuildWarLeftBattleNumber(), 0) << "not qualified";
}

TEST_F(GuildBattle, ARewardIsClaimedWhenEitherWordOfItsMarkIsSet) {
    const int64_t me = player.GetUserId();
    // Only the second word is set, so a check of the first word alone would miss the reward.
    Receive(MSG_RESP_CONSORTIA_BATTLE_TIME{.userId = me, .rewardMark = {0, 5}, .secondsLeft = 100});
    EXPECT_TRUE(player.IsConsortiaBattleHasReward());
    EXPECT_EQ(Sent(game.requestsOf([&] { player.MyRequestConsortiaBattleReward(); }),
                   MSG_REQUEST_CONSORTIABATTLEREWARD::kId),
              1);
    // Once claimed, the reward is no longer on offer, and this is what keeps the second call from
    // sending a request.
    EXPECT_FALSE(player.IsConsortiaBattleHasReward());
    EXPECT_EQ(Sent(game.requestsOf([&] { player.MyRequestConsortiaBattleReward(); }),
                   MSG_REQUEST_CONSORTIABATTLEREWARD::kId),
              0);
}

TEST_F(GuildBattle, WinsAreCappedAndTheBeatenListHoldsTen) {
    const int64_t me = player.GetUserId();
    // With a limit above 1, the record below starts with at least one win and has room for just
    // one more.
    ASSERT_GT(MaxWins(), 1);
    Receive(MSG_RESP_CONSORTIA_BATTLE_INFO{.userId = me, .score = 10,
                                           .wins = static_cast<uint8_t>(MaxWins() - 1), .beatenCount = 200});
    EXPECT_EQ(player.GetConsortiaBattle().info.beatenCount, kBeatenOpponentsMax) << "a count beyond the list";
    // The opponent of a battle result is whoever ChoosePlayer holds at that time; the result
    // message here names none. This id is the one expected in the beaten list further down.
    GetChoosePlayer()->SetUserId(4242);
    Receive(MSG_RESP_CONSORTIA_BATTLE_RESULT{.won = 1, .scored = 1, .scoreGained = 30});
    // The first result adds 30 to the score of 10 and brings the wins to the limit. The second is
    // also a win, but it is not scored and the wins are full, so score and wins stay at 40 and the
    // limit.
    Receive(MSG_RESP_CONSORTIA_BATTLE_RESULT{.won = 1, .scored = 0, .scoreGained = 30});
    const auto& info = player.GetConsortiaBattle().info;
    EXPECT_EQ(info.wins, MaxWins());
    EXPECT_EQ(info.score, 40u);
    EXPECT_EQ(info.beatenCount, kBeatenOpponentsMax);

    // Nine beaten opponents leave one free place: the next win goes to index 9 and makes the count
    // 10.
    Receive(MSG_RESP_CONSORTIA_BATTLE_INFO{.userId = me, .wins = 0, .beatenCount = 9});
    Receive(MSG_RESP_CONSORTIA_BATTLE_RESULT{.won = 1});
    EXPECT_EQ(player.GetConsortiaBattle().info.beaten[9], 4242);
    EXPECT_EQ(player.GetConsortiaBattle().info.beatenCount, 10);

    // The wins stand at 1 here, so this answer lifts them straight to the limit.
    Receive(MSG_RESP_CONSORTIA_BATTLE{.kind = 6});
    EXPECT_EQ(player.GetConsortiaBattle().info.wins, MaxWins()) << "the server says the wins are full";
    EXPECT_EQ(Driver::toast(), GetTextInfo(143000));
}

TEST_F(GuildBattle, TheOwnLastSeasonPageIsTheOneThatListsThePlayer) {
    const int64_t me = player.GetUserId();
    Receive(MSG_RESP_CONSORTIAMYSELF{.guildId = 31});
    // Twelve members at ten a page put two on page 1, so only indexes 0 and 1 of that page are
    // members.
    MSG_RESP_CONSORTIA_BATTLE_RANK_INACTIVE first{.guildId = 31, .code = 0, .page = 0, .memberCount = 12};
    MSG_RESP_CONSORTIA_BATTLE_RANK_INACTIVE second = first;
    second.page = 1;
    second.members[5].userId = me;  // beyond the two members of the last page
    Receive(first);
    Receive(second);
    // When no page lists the player, the guild's first page stands in as the own one.
    EXPECT_EQ(player.GetSelfLastSeasonRankInfo(), player.GetLastSeasonRankInfo(31, 0));

    second.members[1].userId = me;
    // The same page sent again replaces the one kept, now with the player at a valid index, so
    // page 1 becomes the own page.
    Receive(second);
    const auto* own = player.GetSelfLastSeasonRankInfo();
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->page, 1);
    EXPECT_EQ(own->members[1].userId, me);

    // Code 1 instead of 0 means that there is no ranking: the pages kept so far no longer count,
    // and the lookup gives null.
    Receive(MSG_RESP_CONSORTIA_BATTLE_RANK_INACTIVE{.guildId = 31, .code = 1});
    EXPECT_EQ(player.GetSelfLastSeasonRankInfo(), nullptr);
    EXPECT_TRUE(player.IsLastSeasonNoRanking());
}
