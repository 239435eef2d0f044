// The territory war on the server: its phases on the clock, the answers that open the map, marches that cost the
// route's stamina and take the node on arrival, the rivals' own marches, the rights of calls and breaks, and the
// preparation's bosses with the buff that a fallen one leaves.
#include <gmock/gmock.h>

#include <algorithm>

#include "Net/Messages/Dungeon.h"
#include "Net/Messages/Guild.h"
#include "Net/Messages/Territory.h"
#include "Server/Features/TerritoryMap.h"
#include "Server/Features/TerritoryWar.h"
#include "Support/AccountTest.h"
#include "Support/Paths.h"

namespace server {
namespace {

using testing::ElementsAre;

constexpr int kContentGuild = 1;  // "Ember Wardens", which takes anyone at once
// The three phases follow each other without a gap: a war prepared from second 0 is fought from
// 300 to 11100, and its result is shown until 11700.
constexpr int64_t kPreparation = 5 * 60, kWar = 3 * 60 * 60, kResult = 10 * 60;  // the server's defaults
constexpr int kMaxStamina = 120;                                                 // "Judian_config.xml"
constexpr int kOwnNodeCost = 2;
// The clock counts whole seconds, so the table's 3000 ms become 3.
constexpr Time kStep = 3;           // "movetime", 3000 ms
constexpr Time kOutpostHold = 100;  // "HP" of a level-1 stronghold, in seconds

// The helpers send requests as the player and read the answers, so the checks see what the game
// would see. map() loads the terrain apart from the server, which lets a test choose nodes and
// work out a route's price for itself.
class ServerTerritoryWar : public AccountTest {
protected:
    void join() {
        ASSERT_EQ(ask<MSG_RESP_JOINCONSORTIA>(MSG_REQUEST_JOINCONSORTIA{.guildId = kContentGuild}).result, 0u);
    }
    MSG_RESP_CONSORTIA_TERRITORY_STATE state() {
        return ask<MSG_RESP_CONSORTIA_TERRITORY_STATE>(MSG_REQUEST_CONSORTIATERRITORYSTATE{.userId = player.userId});
    }
    // Asks for the nodes and joins the pages of the answer into one map by node id. The request
    // replaces what the inbox held, so messages still needed must be read before this call.
    std::map<int, HoldSimInfo> nodes() {
        answersTo(MSG_REQUEST_MAPHOLDINFO{.userId = player.userId});
        std::map<int, HoldSimInfo> held;
        for (const MessageBuffer& message : player.inbox)
            if (message.id() == MSG_RESP_MAP_HOLD_INFO::kId)
                for (const HoldSimInfo& node : message.as<MSG_RESP_MAP_HOLD_INFO>().nodes)
                    if (node.id != 0) held[static_cast<int>(node.id)] = node;
        return held;
    }
    // Orders one team to a node. The answer tells only whether the march was accepted; the team
    // arrives after kStep has passed.
    MSG_RESP_TERRIROTY_MAP_MOVE step(int team, int node) {
        return ask<MSG_RESP_TERRIROTY_MAP_MOVE>(
            MSG_REQUEST_TERRIROTYMAPMOVE{.userId = player.userId, .team = team, .nodeId = node});
    }
    // The stamina has no request of its own here: it comes as a second message when the map is
    // opened.
    int stamina() { return ask<MSG_RESP_JUDIAN_STA>(MSG_REQUEST_TERRIROTYMAP{.userId = player.userId}).stamina; }
    TerritoryMap map() {
        Tables tables{ResourcesDir()};
        return TerritoryMap(tables.get("Judian_map.xml"), tables.get("Judian_config.xml"));
    }
    // A neighbour of `node` of the given level, or 0.
    int neighbourOf(const TerritoryMap& map, int node, int level, int besides = 0) {
        for (const int next : map.neighbours(node))
            if (map.level(next) == level && next != besides) return next;
        return 0;
    }
};

TEST_F(ServerTerritoryWar, PreparesFightsAndShowsTheResultOnTheServersClock) {
    join();
    MSG_RESP_CONSORTIA_TERRITORY_STATE now = state();
    EXPECT_EQ(now.state, MSG_RESP_CONSORTIA_TERRITORY_STATE::kFirstPhase) << "the bosses' preparation";
    // No time has passed since the server started, so the whole preparation is still ahead.
    EXPECT_EQ(now.endTime, server.now() + kPreparation);
    pass(kPreparation);
    now = state();
    EXPECT_EQ(now.state, MSG_RESP_CONSORTIA_TERRITORY_STATE::kSecondPhase);
    EXPECT_EQ(now.endTime, server.now() + kWar);
    pass(kWar);
    now = state();
    EXPECT_EQ(now.state, MSG_RESP_CONSORTIA_TERRITORY_STATE::kNone);
    // The state is kNone, yet the end time still runs: it is the end of the ten minutes in which
    // the result is shown.
    EXPECT_EQ(now.endTime, server.now() + kResult);
}

TEST_F(ServerTerritoryWar, OpensTheMapWithTheGuildsBornPlacesNodesBuffsTeamsAndCalls) {
    join();
    pass(kPreparation);
    // In this phase the field tells that the guild has a place. During the preparation the same
    // field is 0 as long as the boss stands.
    EXPECT_EQ(ask<MSG_RESP_JUDIANBOSSINFO>(MSG_REQUEST_FORTIFIEDBOSSINFO{.userId = player.userId}).killed, 1)
        << "the guild has its place on the map";
    const auto map = ask<MSG_RESP_TERRIROTY_MAP>(MSG_REQUEST_TERRIROTYMAP{.userId = player.userId});
    EXPECT_EQ(map.result, MSG_RESP_TERRIROTY_MAP::kMapFollows);
    EXPECT_EQ(map.userId, player.userId);
    EXPECT_EQ(map.guilds[0].guildId, static_cast<uint32_t>(kContentGuild)) << "the players' guild is placed first";
    EXPECT_EQ(map.guilds[0].name.view(), "Ember Wardens");
    // Index 3 is the last of the four born places, so a guild there means that the others are
    // taken too.
    EXPECT_NE(map.guilds[3].guildId, 0u) << "rivals fill the other born places";
    // This message comes with the map's answer and is awaited, not asked for.
    EXPECT_EQ(player.await<MSG_RESP_JUDIAN_STA>().stamina, kMaxStamina);

    const auto born = ask<MSG_RESP_CONSORTIA_BRONID>(MSG_REQUEST_CONSORTIABRONID{.userId = player.userId});
    EXPECT_EQ(born.guildIds[0], static_cast<uint32_t>(kContentGuild));
    // The guild is born on node 1, which the tests of the marches use as its home.
    EXPECT_EQ(born.bornNodeIds[0], 1u);

    // 63 nodes in two pages, the first marked first and the second last.
    EXPECT_THAT(answersTo(MSG_REQUEST_MAPHOLDINFO{.userId = player.userId}),
                ElementsAre(MSG_RESP_MAP_HOLD_INFO::kId, MSG_RESP_MAP_HOLD_INFO::kId));
    EXPECT_EQ(player.inbox[0].as<MSG_RESP_MAP_HOLD_INFO>().pageKind, 1);
    EXPECT_EQ(player.inbox[1].as<MSG_RESP_MAP_HOLD_INFO>().pageKind, 2);
    const std::map<int, HoldSimInfo> held = nodes();
    EXPECT_EQ(held.size(), 63u);
    EXPECT_EQ(held.at(1).owner, static_cast<uint32_t>(kContentGuild));

    const auto buffs = ask<MSG_RESP_JUDIANBUFF>(MSG_REQUEST_JUDIANBUFF{.userId = player.userId});
    EXPECT_EQ(static_cast<uint32_t>(buffs.secondValues[0]), 1u);
    EXPECT_EQ(static_cast<uint32_t>(buffs.firstValues[2]), 4u) << "level 4's fighters' buff";

    // One request brings one message for each team, five in all. Teams are numbered 0 to 4, so
    // inbox[4] is the last team.
    EXPECT_THAT(answersTo(MSG_REQUEST_JUDIANGETLINEUP{.userId = player.userId}),
                ElementsAre(3309, 3309, 3309, 3309, 3309));
    const JudianLineup first = player.inbox[0].as<MSG_RESP_JUDIAN_GET_LINEUP>().lineup;
    EXPECT_EQ(first.team, 0);
    EXPECT_GT(first.count, 0) << "the strongest heroes make the first team";
    EXPECT_EQ(player.inbox[4].as<MSG_RESP_JUDIAN_GET_LINEUP>().lineup.team, 4);

    EXPECT_EQ(ask<MSG_RESP_GATHER_INFO>(MSG_REQUEST_GATHERINFO{.userId = player.userId}).entries[0].nodeId, 0);
}

TEST_F(ServerTerritoryWar, AMarchCostsTheRoutesStaminaAndTakesTheNodeOnArrival) {
    join();
    pass(kPreparation);
    const TerritoryMap terrain = map();
    const int outpost = neighbourOf(terrain, 1, 1);
    ASSERT_NE(outpost, 0);
    // A level-1 node behind the outpost is preferred, and a level-2 one is taken if there is none.
    // Home, node 1, is left out, as it is a neighbour of the outpost too. The price at the end is
    // worked out from the level, so either choice will do.
    const int beyond =
        neighbourOf(terrain, outpost, 1, 1) ? neighbourOf(terrain, outpost, 1, 1) : neighbourOf(terrain, outpost, 2, 1);
    ASSERT_NE(beyond, 0);

    // Onto a free outpost: its level's "sta".
    MSG_RESP_TERRIROTY_MAP_MOVE moved = step(0, outpost);
    EXPECT_EQ(moved.result, MSG_RESP_TERRIROTY_MAP_MOVE::kMoved);
    EXPECT_EQ(moved.nodeId, outpost);
    // The price is 5 + 5 * level, so a level-1 outpost costs 10 and leaves 110 of the 120.
    const int outpostCost = 10;
    // The stamina is taken when the team sets out, not when it arrives.
    EXPECT_EQ(player.await<MSG_RESP_JUDIAN_STA>().stamina, kMaxStamina - outpostCost);
    EXPECT_EQ(step(0, beyond).result, MSG_RESP_TERRIROTY_MAP_MOVE::kRefused) << "still on its way";
    // The march has been paid for, but the node stays free until the team gets there.
    EXPECT_EQ(nodes().at(outpost).owner, 0u);

    pass(kStep);
    HoldSimInfo taken = nodes().at(outpost);
    EXPECT_EQ(taken.owner, static_cast<uint32_t>(kContentGuild)) << "taken on arrival";
    EXPECT_EQ(taken.state, 1) << "its occupation runs";
    // The occupation is counted from the arrival, not from the order to march.
    EXPECT_EQ(taken.openTime, static_cast<uint32_t>(server.now() + kOutpostHold));
    EXPECT_EQ(step(0, beyond).result, MSG_RESP_TERRIROTY_MAP_MOVE::kRefused)
        << "no further into foreign land before the occupation ends";

    // Back home and out again over the two nodes: the route that the map offers, at its price.
    EXPECT_EQ(step(0, 1).result, MSG_RESP_TERRIROTY_MAP_MOVE::kMoved);
    // These 100 seconds cover both the 3 of the way home and the rest of the occupation, so the
    // team stands on node 1 and the outpost is fully held.
    pass(kOutpostHold);
    ASSERT_EQ(nodes().at(outpost).state, 0);
    const std::map<int, HoldSimInfo> held = nodes();
    // The look-up answers nullptr for a node that the server did not send. The route is worked out
    // with the nodes as they are now, when the outpost is the guild's own and cheaper to cross.
    const TerritoryMap::Route route = terrain.cheapest(
        kContentGuild, server.now(), [&](int id) { return held.contains(id) ? &held.at(id) : nullptr; }, 1, beyond);
    // The route includes its start: home, the outpost and the node beyond. The loop below
    // therefore begins with index 1.
    ASSERT_EQ(route.nodes.size(), 3u);
    // Between the first march and the last reading 3 + 100 + 2 * 3 = 109 seconds pass, fewer than
    // the 120 in which stamina grows. A longer wait after this line could mix regrowth into the
    // difference.
    const int before = stamina();
    for (size_t next = 1; next < route.nodes.size(); ++next) {
        EXPECT_EQ(step(0, route.nodes[next]).result, MSG_RESP_TERRIROTY_MAP_MOVE::kMoved) << next;
        pass(kStep);
    }
    EXPECT_EQ(stamina(), before - route.sp);
    // With a level-1 node beyond, this is 2 + 5 + 5 = 12; with a level-2 node it is 2 + 5 + 10 =
    // 17.
    EXPECT_EQ(route.sp, kOwnNodeCost + 5 + 5 * terrain.level(beyond))
        << "sta_move onto the own node, the level's sta onto the new one";
    EXPECT_EQ(nodes().at(beyond).owner, static_cast<uint32_t>(kContentGuild));
}

TEST_F(ServerTerritoryWar, StaminaGrowsBackOnTheClock) {
    join();
    pass(kPreparation);
    const int outpost = neighbourOf(map(), 1, 1);
    ASSERT_EQ(step(0, outpost).result, MSG_RESP_TERRIROTY_MAP_MOVE::kMoved);
    // The march leaves 110. Every two minutes bring back 5, so the readings below are 115 and 120,
    // which is the full amount again.
    EXPECT_EQ(stamina(), kMaxStamina - 10);
    pass(2 * 60);  // "sta_rec"
    EXPECT_EQ(stamina(), kMaxStamina - 5);
    pass(2 * 60);
    EXPECT_EQ(stamina(), kMaxStamina);
}

// The game prices the next purchase from the day's count in the role, starting at purchase 1: the server charges the
// same, and counts from nothing again each day.
TEST_F(ServerTerritoryWar, StaminaIsBoughtAtThePriceTheGameShowsAndTheDaysCountIsInTheRole) {
    join();
    pass(kPreparation);
    // The request is empty: the server has to find the price from its own count.
    const auto buy = [&] { return ask<MSG_RESP_BUY_JUDIANSTA>(MSG_REQUEST_BUYJUDIANSTA{}).result; };
    const auto bought = [&] {
        return with([&](Account& account) { return int{account.world().roleInfo(account).staminaSupplies}; });
    };
    // Just enough for the first two purchases, 20000 and 30000, so that the second leaves exactly
    // 0. The third is paid in gems and takes 25 of the 100.
    setBalanceOf(Currency::Crystal, 50000);
    setBalanceOf(Currency::Credit, 100);
    EXPECT_EQ(bought(), 0);
    EXPECT_EQ(buy(), MSG_RESP_BUY_JUDIANSTA::kBought);
    EXPECT_EQ(balanceOf(Currency::Crystal), 30000) << "purchase 1 of the price table";
    EXPECT_EQ(bought(), 1);
    EXPECT_EQ(buy(), MSG_RESP_BUY_JUDIANSTA::kBought);
    EXPECT_EQ(balanceOf(Currency::Crystal), 0) << "purchase 2";
    EXPECT_EQ(buy(), MSG_RESP_BUY_JUDIANSTA::kBought);
    EXPECT_EQ(balanceOf(Currency::Credit), 75) << "purchase 3, in gems";
    // Moves to the start of the next day on the server's clock. An hour into the day, 86400 - 3600
    // = 82800 seconds are passed; exactly at midnight it is a whole day, never 0.
    pass(24 * 60 * 60 - server.now() % (24 * 60 * 60));
    EXPECT_EQ(bought(), 0) << "a new day";
}

TEST_F(ServerTerritoryWar, RivalGuildsMarchAndTakeNodesByThemselves) {
    join();
    pass(kPreparation);
    const std::map<int, HoldSimInfo> before = nodes();
    // Emptied so that only messages sent while the rivals march are found below, not the answers
    // to nodes().
    player.inbox.clear();
    pass(30);  // the rivals set out
    pass(kStep);
    // The inbox is searched before nodes() is called again, since that call would replace its
    // contents.
    EXPECT_TRUE(std::ranges::any_of(player.inbox, [](const MessageBuffer& message) {
        return message.id() == MSG_RESP_UPDATE_JUDIAN_STATUS::kId;
    })) << "the players hear of it while they watch";
    const std::map<int, HoldSimInfo> after = nodes();
    int taken = 0;
    for (const auto& [id, node] : after)
        if (node.owner != before.at(id).owner) {
            ++taken;
            EXPECT_NE(node.owner, static_cast<uint32_t>(kContentGuild));
        }
    // The count is exact, so the waiting time above matters: it covers the rivals' first marches
    // and their arrival.
    EXPECT_EQ(taken, 3) << "each of the three rivals took a node";
}

TEST_F(ServerTerritoryWar, RequestsInAnothersNameAndCallsWithoutTheRightAreRefused) {
    join();
    pass(kPreparation);
    // The teams are 0 to 4, so 5 is the first number out of range.
    EXPECT_EQ(step(5, 12).result, MSG_RESP_TERRIROTY_MAP_MOVE::kRefused) << "no sixth team";
    EXPECT_EQ(ask<MSG_RESP_TERRIROTY_MAP_MOVE>(
                  MSG_REQUEST_TERRIROTYMAPMOVE{.userId = player.userId + 1, .team = 0, .nodeId = 12})
                  .result,
              MSG_RESP_TERRIROTY_MAP_MOVE::kRefused);
    // The neighbouring id stands for another player: each request has to carry the id of the one
    // who sends it.
    EXPECT_EQ(ask<MSG_RESP_TERRIROTY_MAP>(MSG_REQUEST_TERRIROTYMAP{.userId = player.userId + 1}).result,
              MSG_RESP_TERRIROTY_MAP::kRefused);
    // A plain member may neither call the guild together nor break an occupation.
    EXPECT_EQ(ask<MSG_RESP_TERRITORY_GATHER>(
                  MSG_REQUEST_TERRITORYGATHER{.userId = player.userId, .nodeId = 12, .text = "Here!"})
                  .result,
              MSG_RESP_TERRITORY_GATHER::kRefused);
    EXPECT_EQ(ask<MSG_RESP_BROKEN_HOLD>(MSG_REQUEST_BROKENHOLD{.userId = player.userId, .nodeId = 12}).result,
              MSG_RESP_BROKEN_HOLD::kRefused);
}

TEST_F(ServerTerritoryWar, AFallenBossLeavesItsBuffAndTheNextStandsUp) {
    join();
    // The clock is not moved in this test, since the bosses stand only during the preparation.
    MSG_RESP_JUDIANBOSSINFO boss = ask<MSG_RESP_JUDIANBOSSINFO>(MSG_REQUEST_FORTIFIEDBOSSINFO{.userId = player.userId});
    EXPECT_EQ(boss.bossId, 1);
    EXPECT_EQ(boss.killed, 0);
    // The full health is taken from the server's answer, so the checks below hold for whatever
    // value the tables give the boss.
    const uint32_t full = boss.bossHp;
    ASSERT_GT(full, 0u);

    // A hit counts only within a fight that has been entered, so this request comes before the
    // attack.
    EXPECT_THAT(answersTo(MSG_REQUEST_ENTERFORTIFIEDBOSS{.userId = player.userId}),
                testing::IsSupersetOf({MSG_RESP_ECTYPEHERO::kId, MSG_RESP_ENTERJUDIANBOSS::kId}));
    auto hit = ask<MSG_CENTERSERVER_ATTACKJUDIANBOSSHP>(
        MSG_REQUEST_ATTACKFORTIFIEDBOSS{.userId = player.userId, .damage = 1000, .bossId = 1});
    EXPECT_EQ(hit.result, MSG_CENTERSERVER_ATTACKJUDIANBOSSHP::kStanding);
    EXPECT_EQ(hit.damage, 1000);
    // The boss's new state follows the hit without being asked for.
    boss = player.await<MSG_RESP_JUDIANBOSSINFO>();
    EXPECT_EQ(boss.bossHp, full - 1000);
    EXPECT_EQ(boss.damage, 1000u);

    // The game's damage is held to what the boss has left.
    answersTo(MSG_REQUEST_ENTERFORTIFIEDBOSS{.userId = player.userId});
    // The damage sent is 1073741824, and the answer has to give back only the health that was left
    // after the first 1000.
    hit = ask<MSG_CENTERSERVER_ATTACKJUDIANBOSSHP>(
        MSG_REQUEST_ATTACKFORTIFIEDBOSS{.userId = player.userId, .damage = 1 << 30, .bossId = 1});
    EXPECT_EQ(hit.result, MSG_CENTERSERVER_ATTACKJUDIANBOSSHP::kFell);
    EXPECT_EQ(hit.damage, static_cast<int>(full - 1000));
    boss = player.await<MSG_RESP_JUDIANBOSSINFO>();
    EXPECT_EQ(boss.bossId, 2) << "the next of the chain";
    // The buff reaches the player through his guild's record, which is sent when the boss falls.
    const auto record = player.await<MSG_RESP_CONSORTIAMYSELF>();
    EXPECT_EQ(record.territoryBuffs[0].id, 1) << "the first terrain's buff";
    EXPECT_GT(record.territoryBuffs[0].value, 0);

    // A hit without a fight under way counts for nothing.
    EXPECT_EQ(ask<MSG_CENTERSERVER_ATTACKJUDIANBOSSHP>(
                  MSG_REQUEST_ATTACKFORTIFIEDBOSS{.userId = player.userId, .damage = 500, .bossId = 2})
                  .damage,
              0);
}

}  // namespace
}  // namespace server
