// The territory war's standings on the server: fights give kills and scores that the person, guild and world rankings
// show by pages, the world's pages bring their guilds' records, and the war's end leaves the last season's map and
// ranks, whose rewards by group and rank range each member claims once.
#include <gmock/gmock.h>

#include "Net/Messages/Battle.h"
#include "Net/Messages/Building.h"
#include "Net/Messages/Guild.h"
#include "Net/Messages/Territory.h"
#include "Server/Features/Guild.h"
#include "Server/Features/TerritoryMap.h"
#include "Server/Features/TerritoryRanking.h"
#include "Server/Features/TerritoryWar.h"
#include "Server/Features/Wallet.h"
#include "Support/AccountTest.h"

namespace server {
namespace {

constexpr int kContentGuild = 1;  // "Ember Wardens", which takes anyone at once
// The tests move from phase to phase by these lengths: passing kPreparation opens the fighting,
// and passing kWar after it ends the war to the second.
constexpr int64_t kPreparation = 5 * 60, kWar = 3 * 60 * 60;  // the server's defaults
constexpr int kOutpostWorth = 10;                              // "score" of a level-1 stronghold

// Each test joins the content's guild while the preparation still runs and then moves the clock
// itself. Requests go through the player's connection, while withWorld() reaches into the world to
// set up what would otherwise take long marches. winAFight() needs a rival's member, so rival() is
// called before it.
class ServerTerritoryRanking : public AccountTest {
protected:
    void join() {
        // A failed ASSERT leaves only join(), not the test that called it, so the lines after the
        // call still run with the failure recorded.
        ASSERT_EQ(ask<MSG_RESP_JOINCONSORTIA>(MSG_REQUEST_JOINCONSORTIA{.guildId = kContentGuild}).result, 0u);
    }
    // Asks for one page, counted from 1. The request has room for only the low 32 bits of the
    // user's id, so the cast cuts the id down and the server has to compare it in the same form.
    MSG_RESP_TERRIROTY_RANKINFO ranking(TERRIROTY_RANK_TYPE kind, int page) {
        return ask<MSG_RESP_TERRIROTY_RANKINFO>(MSG_REQUEST_FORTIFIEDRANKINFO{
            .kind = kind, .page = page, .userIdLow = static_cast<uint32_t>(player.userId)});
    }
    // A rival guild of the war, and one of its members.
    std::pair<int, int64_t> rival() {
        // Stays {0, 0} if no rival guild has a member.
        std::pair<int, int64_t> found;
        EXPECT_TRUE(server.withWorld([&](World& world) {
            // The loop does not stop at a match, so the last rival guild with members is the one
            // returned.
            for (const WarGuild& guild : territoryWar(world).guilds)
                if (guild.guildId != kContentGuild)
                    if (auto view = guildView(world, guild.guildId); view && !view->members.empty())
                        found = {guild.guildId, view->members.front().userId};
        }));
        return found;
    }
    // A fight for a level-1 stronghold that the player's guild wins.
    void winAFight(int kills, int64_t rivalMember, int rivalGuild) {
        // Scores the fight directly, without a march or a battle, so the kills on both sides are
        // exactly the ones given here.
        EXPECT_TRUE(server.withWorld([&](World& world) {
            const TerritoryWar& war = territoryWar(world);
            // Zero stands for "none yet", which keeps the first free level-1 node in the order of
            // the war's nodes.
            int outpost = 0;
            for (const auto& [id, node] : war.nodes)
                if (outpost == 0 && node.owner == 0 && TerritoryMap::of(world).level(id) == 1) outpost = id;
            // The winning guild is named apart from the fighters. With 3 kills the player gets 3 *
            // kTerritoryKillScore plus the stronghold's 10, while the rival's member gets the
            // score of his single kill and nothing for the node.
            scoreTerritoryFight(world, outpost, kContentGuild,
                                {{.player = player.userId, .guildId = kContentGuild, .kills = kills},
                                 {.player = rivalMember, .guildId = rivalGuild, .kills = 1}});
        }));
    }
};

TEST_F(ServerTerritoryRanking, FightsGiveKillsAndScoresThatTheThreeRankingsShowByPages) {
    join();
    pass(kPreparation);
    MSG_RESP_TERRIROTY_RANKINFO people = ranking(TERRIROTY_RANK_TYPE::Person, 1);
    // The player is listed with rank 1 at score 0, before any fight. The rivals' members are not
    // listed yet: one of them raises the total to 2 only after he has fought.
    EXPECT_EQ(people.total, 1) << "the only player of the war's guilds";
    EXPECT_EQ(people.own.rank, 1);
    EXPECT_EQ(people.own.score, 0u);

    const auto [rivalGuild, rivalMember] = rival();
    // Stops here if no rival was found, since the fight below would otherwise be scored for guild
    // 0.
    ASSERT_NE(rivalGuild, 0);
    winAFight(3, rivalMember, rivalGuild);
    people = ranking(TERRIROTY_RANK_TYPE::Person, 1);
    EXPECT_EQ(people.total, 2);
    EXPECT_EQ(people.page, 1u);
    EXPECT_EQ(people.kind, TERRIROTY_RANK_TYPE::Person);
    EXPECT_EQ(people.entries[0].kills, 3u);
    EXPECT_EQ(people.entries[0].score, static_cast<uint32_t>(3 * kTerritoryKillScore + kOutpostWorth));
    EXPECT_EQ(people.entries[1].rank, 2);
    EXPECT_EQ(people.entries[1].kills, 1u);
    EXPECT_EQ(people.entries[1].score, static_cast<uint32_t>(kTerritoryKillScore)) << "the loser scores his kills";
    EXPECT_FALSE(people.entries[1].name.view().empty()) << "a rival's member by his name";
    // The entries have a fixed number of rows, and rank 0 marks the first one unused. Two people
    // were ranked, so the third row is that mark.
    EXPECT_EQ(people.entries[2].rank, 0) << "the page ends";
    EXPECT_EQ(people.own.kills, 3u);

    const MSG_RESP_TERRIROTY_RANKINFO guilds = ranking(TERRIROTY_RANK_TYPE::Guild, 1);
    // The lower bound is the two guilds that fought. The upper bound is the four places of the
    // map, the player's guild and three rivals.
    EXPECT_GE(guilds.total, 2);
    EXPECT_LE(guilds.total, 4) << "the war's guilds only";
    EXPECT_EQ(guilds.entries[0].guildId, kContentGuild);
    EXPECT_EQ(guilds.entries[0].score, static_cast<uint32_t>(3 * kTerritoryKillScore + kOutpostWorth));
    // Its member's one kill is expected to put this guild ahead of the war's other rivals, which
    // have not fought.
    EXPECT_EQ(guilds.entries[1].guildId, rivalGuild);
    EXPECT_EQ(guilds.own.guildId, kContentGuild);
    EXPECT_EQ(guilds.own.rank, 1);

    // The world's page brings its guilds' records first, for their members' view.
    EXPECT_THAT(answersTo(MSG_REQUEST_FORTIFIEDRANKINFO{.kind = TERRIROTY_RANK_TYPE::World, .page = 1,
                                                        .userIdLow = static_cast<uint32_t>(player.userId)}),
                testing::ElementsAre(MSG_RESP_RANKCONSORTIA::kId, MSG_RESP_TERRIROTY_RANKINFO::kId));
    const auto& records = player.inbox[0].as<MSG_RESP_RANKCONSORTIA>();
    const auto& world = player.inbox[1].as<MSG_RESP_TERRIROTY_RANKINFO>();
    EXPECT_EQ(records.listKind, static_cast<uint32_t>(MSG_REQUEST_RANKCONSORTIA::kTerritory));
    EXPECT_EQ(records.entries[0].guildId, kContentGuild);
    // The same guild has rank 1 in the ranking's own rows, so the two messages count from
    // different starts.
    EXPECT_EQ(records.entries[0].rank, 0) << "counted from 0";
    // There is one record for each guild on the page, so the count follows the total until the
    // page is full and then stays at kTerritoryRankPage.
    EXPECT_EQ(records.count, std::min(world.total, kTerritoryRankPage));
    EXPECT_GE(world.total, guilds.total) << "every guild";
    EXPECT_EQ(world.entries[0].guildId, kContentGuild);

    // Pages before the first and beyond the last are empty, and the count stays.
    for (const int page : {0, -1, 2, 1000}) {
        const MSG_RESP_TERRIROTY_RANKINFO outside = ranking(TERRIROTY_RANK_TYPE::Person, page);
        EXPECT_EQ(outside.entries[0].rank, 0) << page;
        EXPECT_EQ(outside.total, 2) << page;
    }
    // A ranking asked in another's name gets nothing.
    EXPECT_EQ(ask<MSG_RESP_TERRIROTY_RANKINFO>(MSG_REQUEST_FORTIFIEDRANKINFO{
                  .kind = TERRIROTY_RANK_TYPE::Person, .page = 1, .userIdLow = static_cast<uint32_t>(player.userId + 1)})
                  .total,
              0);
}

TEST_F(ServerTerritoryRanking, TheWarsEndLeavesItsStandingsAndEachMemberClaimsHisRewardOnce) {
    join();
    using History = MSG_RESP_TERRIROTY_HISTORY_MAP;
    // Both the map of the last season and its reward depend on a finished war, so both are refused
    // during the first preparation.
    EXPECT_EQ(ask<History>(MSG_REQUEST_TERRIROTYHISTORYMAP{.userId = player.userId}).result, History::kRefused)
        << "no war has ended yet";
    EXPECT_EQ(ask<MSG_RESP_TERRIROTY_REWARD>(MSG_REQUEST_FORTIFIEDREWARD{.userId = player.userId}).result,
              MSG_RESP_TERRIROTY_REWARD::kRefused);
    pass(kPreparation);
    const auto [rivalGuild, rivalMember] = rival();
    winAFight(2, rivalMember, rivalGuild);
    // Rivals march during these three hours, yet the score below is expected to be exactly that of
    // the one fight. Nothing else in that time may score for the player's guild.
    pass(kWar);

    const History history = ask<History>(MSG_REQUEST_TERRIROTYHISTORYMAP{.userId = player.userId});
    ASSERT_EQ(history.result, History::kMapFollows);
    EXPECT_NE(history.held, 0);
    EXPECT_EQ(history.guildRank, 1);
    EXPECT_EQ(history.guilds[0].guildId, static_cast<uint32_t>(kContentGuild));
    EXPECT_EQ(history.guilds[0].score, 2 * kTerritoryKillScore + kOutpostWorth);
    EXPECT_EQ(history.guilds[0].rewardGroup, 1) << "no boss fell";
    EXPECT_NE(history.guilds[0].bornNodeId, 0);
    EXPECT_NE(history.nodes[0].nodeId, 0u) << "the born places at least";

    // Every group lists its rank ranges from the first rank on; the model's own look-up is answered as such.
    for (int group = 1; group <= 4; ++group) {
        const auto list = ask<MSG_RESP_TERRIROTY_REWARD_LIST>(
            MSG_REQUEST_FORTIFIEDREWARDLIST{.userId = player.userId, .group = group, .forModel = 0});
        EXPECT_EQ(list.group, static_cast<uint32_t>(group));
        EXPECT_EQ(list.pageKind, 0u);
        EXPECT_EQ(list.rows[0].minRank, 1) << group;
        int next = 1;
        for (const TerritoryRewardRow& row : list.rows) {
            // A minRank of 0 marks the first unused row, so the list may be shorter than its
            // array.
            if (row.minRank == 0) break;
            EXPECT_EQ(row.minRank, next) << group;
            EXPECT_GE(row.maxRank, row.minRank);
            next = row.maxRank + 1;
        }
        // After the last row, next is one past the last rank covered, so a value above 10 means
        // that at least ranks 1 to 10 have a reward.
        EXPECT_GT(next, 10) << group;
    }
    // Group 1 is the group that the war's end gave the guild above, and row 0 starts at rank 1, so
    // this row is what the claim below has to pay.
    const auto own = ask<MSG_RESP_TERRIROTY_REWARD_LIST>(
        MSG_REQUEST_FORTIFIEDREWARDLIST{.userId = player.userId, .group = 1, .forModel = 1});
    EXPECT_EQ(own.pageKind, 1u);
    EXPECT_EQ(ask<MSG_RESP_TERRIROTY_REWARD_LIST>(
                  MSG_REQUEST_FORTIFIEDREWARDLIST{.userId = player.userId, .group = 5, .forModel = 0})
                  .rows[0]
                  .minRank,
              0)
        << "no fifth group";

    const TerritoryRewardRow first = own.rows[0];
    // The balance and the item count are read before the claim, so the checks compare differences
    // and do not depend on what a new account starts with.
    const int gems = balanceOf(Currency::Credit);
    // The qualification is needed: the new variable's name is already in scope in its own
    // initializer and would hide the method.
    const int held = this->held(static_cast<int>(first.items[0].itemId));
    // Other messages may come along with these two, but the reward itself has to be the first, as
    // it is read from the front of the inbox.
    EXPECT_THAT(answersTo(MSG_REQUEST_FORTIFIEDREWARD{.userId = player.userId}),
                testing::IsSupersetOf({MSG_RESP_TERRIROTY_REWARD::kId, MSG_RESP_TERRIROTY_REWARD_UPDATE::kId}));
    const auto& given = player.inbox[0].as<MSG_RESP_TERRIROTY_REWARD>();
    EXPECT_EQ(given.result, MSG_RESP_TERRIROTY_REWARD::kGiven);
    EXPECT_EQ(given.amount3001, first.amount3001);
    EXPECT_EQ(given.items[0].itemId, first.items[0].itemId);
    EXPECT_EQ(balanceOf(Currency::Credit), gems + first.amount3001);
    EXPECT_EQ(this->held(static_cast<int>(first.items[0].itemId)), held + static_cast<int>(first.items[0].count));

    EXPECT_EQ(ask<MSG_RESP_TERRIROTY_REWARD>(MSG_REQUEST_FORTIFIEDREWARD{.userId = player.userId}).result,
              MSG_RESP_TERRIROTY_REWARD::kRefused)
        << "once";
    // The refused claim must leave the gems where the first one put them.
    EXPECT_EQ(balanceOf(Currency::Credit), gems + first.amount3001);
}

// A real fight over a rival's stronghold counts for the rankings.
TEST_F(ServerTerritoryRanking, AFoughtOutStrongholdScoresForTheWinner) {
    join();
    pass(kPreparation);
    int outpost = 0, rivalGuild = 0;
    EXPECT_TRUE(server.withWorld([&](World& world) {
        TerritoryWar& war = territoryWar(world);
        const TerritoryMap terrain = TerritoryMap::of(world);
        const int home = warGuildOf(war, kContentGuild)->bornNode;
        // A neighbour of the guild's born node is one step away, so a single march reaches it. The
        // last match is kept, and 0 remains if there is none.
        for (const int next : terrain.neighbours(home))
            if (terrain.level(next) == 1) outpost = next;
        for (const WarGuild& guild : war.guilds)
            if (guild.guildId != kContentGuild && rivalGuild == 0) rivalGuild = guild.guildId;
        // The node is given to the rival before the team sets out, so that the arrival meets an
        // owner and has to be fought out.
        takeNode(world, war, outpost, rivalGuild);
    }));
    ASSERT_EQ(ask<MSG_RESP_TERRIROTY_MAP_MOVE>(
                  MSG_REQUEST_TERRIROTYMAPMOVE{.userId = player.userId, .team = 0, .nodeId = outpost})
                  .result,
              MSG_RESP_TERRIROTY_MAP_MOVE::kMoved);
    int scored = 0;
    // Two hours at most are waited, less than the three of the war, so the scores are read while
    // the fighting phase still runs. The loop ends with the first minute in which some guild has
    // scored.
    for (int minutes = 0; minutes < 120 && scored == 0; ++minutes) {
        pass(60);
        EXPECT_TRUE(server.withWorld([&](World& world) {
            // The scores of all guilds are added up, so the test holds whichever side wins the
            // fight.
            for (const WarGuild& guild : territoryWar(world).guilds) scored += guild.score;
        }));
    }
    EXPECT_GE(scored, kOutpostWorth) << "the winner scores the stronghold";
    const MSG_RESP_TERRIROTY_RANKINFO guilds = ranking(TERRIROTY_RANK_TYPE::Guild, 1);
    EXPECT_GE(guilds.entries[0].score, static_cast<uint32_t>(kOutpostWorth)) << "the winner first";
}

// The members of the content's guilds, whom the rankings list, live in cities of their own that may be visited.
TEST_F(ServerTerritoryRanking, AContentGuildsMemberIsVisitedInHisCity) {
    int64_t member = 0;
    EXPECT_TRUE(server.withWorld([&](World& world) { member = guildView(world, kContentGuild)->members.front().userId; }));
    ASSERT_NE(member, 0);
    // The second visit has to find the same city again, in the same member's name, as the first
    // did.
    for (int visit = 0; visit < 2; ++visit) {
        EXPECT_THAT(answersTo(MSG_REQUEST_CHOOSEPLAYER{.targetId = member}), testing::Contains(MSG_RESP_BUILDINFO::kId));
        // The city's message is searched by its id because its place among the answers is not
        // fixed.
        const auto found = std::ranges::find(player.inbox, MSG_RESP_BUILDINFO::kId, &MessageBuffer::id);
        ASSERT_NE(found, player.inbox.end());
        EXPECT_EQ(found->as<MSG_RESP_BUILDINFO>().userId, member) << "in his own name";
        EXPECT_GT(found->as<MSG_RESP_BUILDINFO>().count, 0);
    }
}

}  // namespace
}  // namespace server
