// The fights for territory strongholds on the server: a march onto another guild's stronghold begins a fight that is
// decided bout by bout on the clock, each bout with its own id and seed, until one of the two guilds holds it; a team
// whose heroes are all down stays out until it is revived, for the gems that the server prices; line-ups are checked.
#include <gmock/gmock.h>

#include <set>

#include "Net/Messages/Guild.h"
#include "Net/Messages/Territory.h"
#include "Server/Features/Shrine.h"
#include "Server/Features/TerritoryFights.h"
#include "Server/Features/TerritoryMap.h"
#include "Server/Features/TerritoryWar.h"
#include "Server/Features/Wallet.h"
#include "Support/AccountTest.h"

namespace server {
namespace {

// The guild that the player joins in SetUp(); the rival and the third guild are found by being
// different from it.
constexpr int kContentGuild = 1;
// In seconds: five minutes until the war can be played, and the time after which a team that steps
// to a neighbouring node has arrived.
constexpr Time kPreparation = 5 * 60, kStep = 3;
// Passing 98 seconds has to carry the clock beyond any one bout without skipping a whole one,
// which the count of bout ids in the first test relies on.
constexpr Time kLongestBout = 8 + 90;
constexpr int kShrineLevel = 5;

// Every fight that ends, as its listeners hear it.
std::vector<TerritoryFightEnded> heard;
// The holder of the node at the moment the listener is called. It is never cleared, so tests read
// only its last entry.
std::vector<int> ownersAtTheEnd;
// Registered once, while the program's globals are set up, and then active for all tests in the
// program. The two vectors stand above it so that they exist before anything can be recorded, and
// each test that reads heard clears it first.
const bool kListening = onTerritoryFightEnded([](World& world, const TerritoryFightEnded& fight) {
    heard.push_back(fight);
    ownersAtTheEnd.push_back(territoryWar(world).nodes.at(fight.nodeId).owner);
});

class ServerTerritoryFights : public AccountTest {
protected:
    // Brings the war to a state where a fight is one step away: the player is in a guild, the
    // preparation is over, and a rival holds a level-1 node beside node 1. If several neighbours
    // have that level, the last one is taken.
    void SetUp() override {
        AccountTest::SetUp();
        ASSERT_EQ(ask<MSG_RESP_JOINCONSORTIA>(MSG_REQUEST_JOINCONSORTIA{.guildId = kContentGuild}).result, 0u);
        pass(kPreparation);
        const auto map = ask<MSG_RESP_TERRIROTY_MAP>(MSG_REQUEST_TERRIROTYMAP{.userId = player.userId});
        rival = static_cast<int>(map.guilds[1].guildId);
        ASSERT_NE(rival, 0);
        // The rival holds the stronghold next to the player's born place.
        server.withWorld([&](World& world) {
            const TerritoryMap terrain = TerritoryMap::of(world);
            for (const int next : terrain.neighbours(1))
                if (terrain.level(next) == 1) outpost = next;
            takeNode(world, territoryWar(world), outpost, rival);
        });
        // Checked out here because a fatal assertion inside the lambda would leave only the
        // lambda, not SetUp().
        ASSERT_NE(outpost, 0);
    }
    // What a spectator of the outpost gets: the current bout while isReport is 0, the final report
    // once it is 1.
    MSG_RESP_TERRITORY_BATTLE_INFO watch() {
        return ask<MSG_RESP_TERRITORY_BATTLE_INFO>(MSG_REQUEST_JUDIANBATTLE{.nodeId = outpost});
    }
    int revivesInTheRole() {
        return with([&](Account& account) { return int{account.world().roleInfo(account).manualRevives}; });
    }
    HoldSimInfo node() {
        return with([&](Account& account) { return holdOf(territoryWar(account.world()).nodes.at(outpost)); });
    }
    // Returned by value, so a line-up taken before a fight can be compared with one taken after
    // it.
    JudianLineup lineup(int team) {
        return with([&](Account& account) { return territoryFighter(account).lineups[team]; });
    }
    // A third guild, neither the player's nor the rival, attacks the rival's stronghold; its id, 0 for none.
    int aThirdGuildAttacks() {
        // The last guild that fits is used. The fight is begun directly, without a march, so no
        // team of the player takes part.
        int other = 0;
        server.withWorld([&](World& world) {
            TerritoryWar& war = territoryWar(world);
            for (const WarGuild& guild : war.guilds)
                if (guild.guildId != kContentGuild && guild.guildId != rival) other = guild.guildId;
            beginTerritoryFight(world, war, {.guildId = other, .target = outpost}, outpost);
        });
        return other;
    }
    MSG_RESP_TERRIROTY_MAP_MOVE step(int team, int nodeId) {
        return ask<MSG_RESP_TERRIROTY_MAP_MOVE>(
            MSG_REQUEST_TERRIROTYMAPMOVE{.userId = player.userId, .team = team, .nodeId = nodeId});
    }

    int rival = 0;
    int outpost = 0;
};

// Either side may win, so the checks at the end follow the recorded winner instead of expecting a
// fixed one.
TEST_F(ServerTerritoryFights, AMarchOntoARivalsStrongholdIsFoughtOutBoutByBoutAndTheWinnerHoldsIt) {
    std::vector<TerritoryFightEnded>& ended = heard;
    ended.clear();
    const JudianLineup team = lineup(0);
    ASSERT_GT(team.count, 0);
    // Set before the march, so that the bout's attackerShrine has a value that differs from the
    // garrison's 0.
    with([&](Account& account) { account.state<Shrine>().level = kShrineLevel; });

    ASSERT_EQ(step(0, outpost).result, MSG_RESP_TERRIROTY_MAP_MOVE::kMoved);
    pass(kStep);
    EXPECT_EQ(node().owner, static_cast<uint32_t>(rival)) << "not taken without a fight";
    // State 2 marks a node that is being fought over; secondGuild then names the attacker while
    // owner is still the defender.
    EXPECT_EQ(node().state, 2);
    EXPECT_EQ(node().secondGuild, static_cast<uint32_t>(kContentGuild));

    MSG_RESP_TERRITORY_BATTLE_INFO bout = watch();
    ASSERT_EQ(bout.isReport, 0);
    EXPECT_EQ(bout.guildNames[0].view(), "Ember Wardens");
    EXPECT_EQ(bout.attackers.heroCount, team.count) << "the marching team attacks";
    EXPECT_EQ(bout.attackers.heroes[0].hasFought, 0) << "as it stood before the bout";
    EXPECT_GT(bout.defenders.heroCount, 0) << "the rival's members defend";
    EXPECT_EQ(bout.hudValues[0], 1u) << "war team 1";
    EXPECT_EQ(bout.hudValues[2], 0u) << "the first born place's flag";
    EXPECT_EQ(bout.attackerShrine, kShrineLevel) << "the team's owner's shrine strengthens its strikes";
    EXPECT_EQ(bout.defenderShrine, 0) << "a rival's garrison has none";
    EXPECT_EQ(watch().battleId, bout.battleId) << "the same bout until the next begins";

    // Starts with the bout already seen, so that the size of the set ends up as the number of
    // bouts.
    std::set<uint64_t> ids{bout.battleId};
    std::set<uint32_t> seeds{bout.randomSeed};
    // At most 59 passes of 98 seconds are made. A fight that is still on after that fails at the
    // isReport assertion instead of looping for ever.
    for (int bouts = 1; bouts < 60 && !watch().isReport; ++bouts) {
        pass(kLongestBout);
            const MSG_RESP_TERRITORY_BATTLE_INFO next = watch();
        if (next.isReport) break;
        EXPECT_TRUE(ids.insert(next.battleId).second) << "each bout has a new id";
        seeds.insert(next.randomSeed);
    }
    const MSG_RESP_TERRITORY_BATTLE_INFO report = watch();
    ASSERT_EQ(report.isReport, 1);
    ASSERT_EQ(ended.size(), 1u);
    // The fight's own count must match the ids seen, so a bout that began and ended between two
    // looks would show up here.
    EXPECT_EQ(ended[0].bouts, static_cast<int>(ids.size()));
    // Seeds may coincide by chance, so only more than half have to differ: with 7 bouts, at least
    // 4 distinct seeds.
    EXPECT_GT(seeds.size(), ids.size() / 2) << "bouts draw seeds of their own";
    EXPECT_THAT(ended[0].winnerGuild, testing::AnyOf(kContentGuild, rival));
    EXPECT_EQ(report.hudValue, static_cast<uint32_t>(ended[0].winnerGuild));
    EXPECT_EQ(node().owner, static_cast<uint32_t>(ended[0].winnerGuild)) << "the winner holds the stronghold";
    EXPECT_NE(node().state, 2);
    EXPECT_EQ(report.hudValues[2], 0u);
    EXPECT_EQ(report.hudValues[3], 1u) << "the rival's born place";

    // Every hero of the player's team fought; the team is down when none stands.
    const JudianLineup after = lineup(0);
    int kills = 0;
    for (const FightKills& row : ended[0].kills)
        if (row.player == player.userId) kills += row.kills;
    EXPECT_EQ(after.heroes[0].hasFought, 1);
    // Only the first count entries belong to the team; the rest of the array must not decide
    // whether it is down.
    const bool down = std::ranges::all_of(std::span(after.heroes).first(after.count),
                                          [](const JudianHero& hero) { return hero.life == 0; });
    // Compares two truth values, so it fails both for a beaten team that is not marked with state
    // 4 and for a standing one that is.
    EXPECT_EQ(after.state == 4, down);
    if (ended[0].winnerGuild == rival) {
        EXPECT_EQ(after.nodeId, 0) << "the losers go home";
    } else {
        EXPECT_GT(kills, 0);
    }
}

TEST_F(ServerTerritoryFights, ADownedTeamStaysOutUntilRevivedForTheServersPriceOrByTheNextDay) {
    // Writes the state that a lost fight leaves behind, every hero fought and at no life and the
    // team in state 4, without having to play one.
    const auto downTeam = [&] {
        with([&](Account& account) {
            JudianLineup& team = territoryFighter(account).lineups[0];
            for (JudianHero& hero : std::span(team.heroes).first(team.count)) hero.hasFought = 1, hero.life = 0;
            team.state = 4;
        });
    };
    const auto revive = [&] {
        return ask<MSG_RESP_REVIVE_JUDIAN_LINE_UP>(
                   MSG_REQUEST_REVIVEJUDIANLINEUP{.userIdLow = static_cast<uint32_t>(player.userId), .team = 0})
            .result;
    };
    EXPECT_EQ(revive(), MSG_RESP_REVIVE_JUDIAN_LINE_UP::kRefused) << "a team standing needs no revival";
    downTeam();
    EXPECT_EQ(step(0, outpost).result, MSG_RESP_TERRIROTY_MAP_MOVE::kRefused) << "a downed team cannot march";

    // Asked only once the team is down, since the price is 0 while nobody needs reviving.
    const int price = with([&](Account& account) { return territoryRevivePrice(account, 0); });
    ASSERT_GT(price, 0);
    // One gem short must be refused; with ten more than the price, exactly 10 must remain, which
    // pins the charge to the price asked beforehand.
    setBalanceOf(Currency::Credit, price - 1);
    EXPECT_EQ(revive(), MSG_RESP_REVIVE_JUDIAN_LINE_UP::kRefused) << "short of gems";
    setBalanceOf(Currency::Credit, price + 10);
    EXPECT_EQ(revive(), MSG_RESP_REVIVE_JUDIAN_LINE_UP::kRevived);
    EXPECT_EQ(player.await<MSG_DB_RESP_UPDATE_JUDIAN_LINE>().lineup.state, 0);
    EXPECT_EQ(balanceOf(Currency::Credit), 10);
    EXPECT_EQ(lineup(0).heroes[0].hasFought, 0);
    EXPECT_EQ(revivesInTheRole(), 1) << "a game started again prices the next revival";
    EXPECT_EQ(step(0, outpost).result, MSG_RESP_TERRIROTY_MAP_MOVE::kMoved);

    // Sent over the player's own link but with a user id that is not the player's.
    EXPECT_EQ(ask<MSG_RESP_REVIVE_JUDIAN_LINE_UP>(MSG_REQUEST_REVIVEJUDIANLINEUP{.userIdLow = 7, .team = 0}).result,
              MSG_RESP_REVIVE_JUDIAN_LINE_UP::kRefused)
        << "in another's name";

    // The second revival of the day costs more; the next day stands the team up for nothing.
    pass(kStep);
    downTeam();
    EXPECT_GT(with([&](Account& account) { return territoryRevivePrice(account, 0); }), price);
    // Moves to the next multiple of 86,400 seconds. If 3,600 seconds of the day are gone, 82,800
    // are passed.
    pass(24 * 60 * 60 - server.now() % (24 * 60 * 60));
    EXPECT_EQ(lineup(0).state, 0);
    EXPECT_EQ(lineup(0).heroes[0].hasFought, 0);
    EXPECT_EQ(with([&](Account& account) { return territoryRevivePrice(account, 0); }), 0) << "nobody is down";
    EXPECT_EQ(revivesInTheRole(), 0);
}

TEST_F(ServerTerritoryFights, ALineupIsSavedFromTheRosterAndRefusedWhenItBreaksTheRules) {
    const JudianLineup first = lineup(0);
    ASSERT_GT(first.count, 0);
    // Sends a line-up of cell and hero id pairs. The experience in it is deliberately false, so
    // that a saved line-up with the right value proves it came from the roster.
    const auto save = [&](int team, std::vector<std::pair<int, int>> heroes) {
        MSG_REQUEST_JUDIANSETLINEUP request{.userId = player.userId};
        request.lineup.team = static_cast<uint8_t>(team);
        for (const auto& [cell, heroId] : heroes) {
            request.lineup.heroes[request.lineup.count].cell = static_cast<uint8_t>(cell);
            request.lineup.heroes[request.lineup.count].heroId = static_cast<uint8_t>(heroId);
            request.lineup.heroes[request.lineup.count].exp = 999'999;  // the server takes the roster's
            ++request.lineup.count;
        }
        return ask<MSG_RESP_JUDIAN_SET_LINEUP>(request);
    };
    const int own = first.heroes[0].heroId;
    EXPECT_EQ(save(1, {}).result, MSG_RESP_JUDIAN_SET_LINEUP::kRefused) << "empty";
    // Teams are counted from 0 in the messages, so the hero of index 0 stands in what the text
    // calls team 1.
    EXPECT_EQ(save(1, {{1, own}}).result, MSG_RESP_JUDIAN_SET_LINEUP::kRefused) << "the hero stands in team 1";
    EXPECT_EQ(save(1, {{1, 250}}).result, MSG_RESP_JUDIAN_SET_LINEUP::kRefused) << "not the player's";
    EXPECT_EQ(save(0, {{10, own}}).result, MSG_RESP_JUDIAN_SET_LINEUP::kRefused) << "off the grid";
    EXPECT_EQ(save(0, {{2, own}, {3, own}}).result, MSG_RESP_JUDIAN_SET_LINEUP::kRefused) << "twice";
    // A team may be saved again with its own hero. The new line-up replaces the old one whole, so
    // the count falls to 1 whatever it was before.
    const MSG_RESP_JUDIAN_SET_LINEUP saved = save(0, {{5, own}});
    ASSERT_EQ(saved.result, MSG_RESP_JUDIAN_SET_LINEUP::kSaved);
    EXPECT_EQ(saved.lineup.count, 1);
    EXPECT_EQ(saved.lineup.heroes[0].cell, 5);
    EXPECT_EQ(saved.lineup.heroes[0].exp, first.heroes[0].exp);
    EXPECT_EQ(lineup(0).count, 1);
    // The spare shares its base with a hero already placed but has its own id, and is accepted, so
    // it is the id that must not stand in two teams.
    const int spare = newHero(first.heroes[0].baseId);
    ASSERT_EQ(save(1, {{1, spare}}).result, MSG_RESP_JUDIAN_SET_LINEUP::kSaved);

    // The same hero in the same team was accepted a moment ago, so the refusal can only come from
    // hasFought.
    with([&](Account& account) { territoryFighter(account).lineups[0].heroes[0].hasFought = 1; });
    EXPECT_EQ(save(0, {{1, own}}).result, MSG_RESP_JUDIAN_SET_LINEUP::kRefused) << "worn in a fight";
}

}  // namespace
}  // namespace server

namespace server {
namespace {

// Two rival guilds fight on the server's clock alone, their members' teams one after another, until one has none.
TEST_F(ServerTerritoryFights, TwoRivalsFightOnTheServersClockToTheEnd) {
    heard.clear();
    const int other = aThirdGuildAttacks();
    ASSERT_NE(other, 0);
    // Moves in steps of ten seconds for at most an hour, 360 passes, and stops as soon as the
    // listener has recorded an end.
    for (int second = 0; second < 60 * 60 && heard.empty(); second += 10) pass(10);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_GT(heard[0].bouts, 1) << "each side has several teams";
    EXPECT_THAT(heard[0].winnerGuild, testing::AnyOf(other, rival));
    // Recorded inside the listener, so this also shows that the node has its new owner before
    // listeners are called.
    EXPECT_EQ(ownersAtTheEnd.back(), heard[0].winnerGuild) << "the winner holds it";
}

}  // namespace
}  // namespace server

namespace server {
namespace {

// A fight still on when the war ends is over: the holder keeps the stronghold and watchers get the report.
TEST_F(ServerTerritoryFights, TheWarsEndEndsItsFightsForTheHolder) {
    ASSERT_NE(aThirdGuildAttacks(), 0);
    ASSERT_EQ(watch().isReport, 0);
    // The clock is set forward in one jump of three hours, so the bouts in between are not played
    // out and the fight has to be closed by the war's end.
    server.setTime(server.now() + 3 * 60 * 60);  // past the war, at once
    const MSG_RESP_TERRITORY_BATTLE_INFO report = watch();
    EXPECT_EQ(report.isReport, 1);
    EXPECT_EQ(report.hudValue, static_cast<uint32_t>(rival));
}

}  // namespace
}  // namespace server
