// The territory war as its answers arrive: the preparation, the map, a marching team, the boss chain and the
// allowances.
#include "App/Format.h"
#include "Data/Records/Hero.h"
#include "Data/Records/Territory.h"
#include "Data/StaticDB.h"
#include "Data/Text.h"
#include "Model/ModelFixture.h"
#include "Model/Player/Territory.h"
#include "Net/Messages/Guild.h"
#include "Net/Messages/Territory.h"

namespace {

using testing::ElementsAre;
using testing::Pair;

// The signed type follows the guild id in the player's own guild message, while node owners are
// unsigned. Comparisons with an owner therefore cast it.
constexpr int32_t kGuild = 31;
constexpr uint32_t kRival = 44;
constexpr uint32_t kBirthNode = 1;

// Each test feeds answers into the player's model through Receive and reads the result back
// through the player's getters. Requests are caught with game.requestsOf, so a test can also show
// that nothing was sent.
class Territory : public ModelTest {
protected:
    // Ownership rules need to know the player's guild, so its record arrives before any test
    // begins. The fixed clock gives open and end times a known base to be set against.
    Territory() {
        Receive(MSG_RESP_CONSORTIAMYSELF{.guildId = kGuild, .name = "Ember", .members = 3, .level = 1});
        player.SetServerTimeLong(100000);
    }

    // Keeps the order of sending, so a comparison with ElementsAre checks the order as well as the
    // kinds of request.
    static std::vector<uint16_t> Ids(const std::vector<MessageBuffer>& sent) {
        std::vector<uint16_t> ids;
        for (const auto& message : sent) ids.push_back(message.id());
        return ids;
    }

    // The four guilds with their birth places, then one page of nodes.
    void Map(std::initializer_list<HoldSimInfo> nodes) {
        // The guilds come first because the node page that follows takes the owner of a birth
        // place from them. The zeros are unused guild slots.
        Receive(MSG_RESP_CONSORTIA_BRONID{.guildIds = {kGuild, kRival, 0, 0}, .bornNodeIds = {kBirthNode, 9, 0, 0}});
        // Kind 1 starts the node list afresh, while kind 2 adds to it. Calling Map twice therefore
        // replaces the earlier nodes.
        MSG_RESP_MAP_HOLD_INFO page{.pageKind = 1};
        // The list may hold at most the 32 nodes of a page. Entries left over keep id 0, which
        // marks the end of the page.
        std::ranges::copy(nodes, page.nodes);
        Receive(page);
    }

    // A team with no heroes, standing at a node or, with node 0, at none. The model keeps lineups
    // by team number, so a second one for the same team replaces the first.
    static MSG_RESP_JUDIAN_GET_LINEUP Lineup(uint8_t team, uint8_t node = 0) {
        MSG_RESP_JUDIAN_GET_LINEUP msg{};
        msg.lineup.team = team;
        msg.lineup.nodeId = node;
        return msg;
    }
};

}  // namespace

TEST_F(Territory, ThePreparationAsksSixThingsAndWaitsForEveryAnswer) {
    const auto sent = game.requestsOf([&] { player.RequestJvdianPrepareMsg(); });
    EXPECT_THAT(Ids(sent), ElementsAre(MSG_REQUEST_TERRIROTYMAP::kId, MSG_REQUEST_CONSORTIABRONID::kId,
                                       MSG_REQUEST_MAPHOLDINFO::kId, MSG_REQUEST_JUDIANBUFF::kId,
                                       MSG_REQUEST_JUDIANGETLINEUP::kId, MSG_REQUEST_GATHERINFO::kId));
    EXPECT_TRUE(player.IsInJvdianWarScene());

    // Result 1 is a refusal. All the other answers then arrive in full, so this one alone keeps
    // the preparation from finishing.
    Receive(MSG_RESP_TERRIROTY_MAP{.result = 1, .userId = 7});
    Map({{.id = kBirthNode}});
    Receive(MSG_RESP_MAP_HOLD_INFO{.pageKind = 2});
    Receive(MSG_RESP_JUDIANBUFF{.firstValues = {20, 30, 40}, .secondValues = {1, 2, 3, 4}});
    Receive(MSG_RESP_GATHER_INFO{});
    // The lineup request is answered by five messages, one for each of teams 0 to 4, and counts as
    // answered once all five are held.
    for (uint8_t team = 0; team < 5; ++team) Receive(Lineup(team));
    EXPECT_FALSE(player.CheckJvdianPrepareMsgFinished()) << "a refused map leaves its answer awaited";

    Receive(MSG_RESP_TERRIROTY_MAP{.userId = 7});
    EXPECT_TRUE(player.CheckJvdianPrepareMsgFinished());
    // Buffs are numbered from 1. The four second values belong to buffs 1 to 4, but the three
    // first values begin at buff 2, so buff 4 takes firstValues[2] = 40 and secondValues[3] = 4.
    ASSERT_NE(player.GetJvdianBuffInfo(1), nullptr);
    EXPECT_EQ(player.GetJvdianBuffInfo(1)->first, 0u) << "the first buff has no first value";
    EXPECT_EQ(player.GetJvdianBuffInfo(4)->first, 40u);
    EXPECT_EQ(player.GetJvdianBuffInfo(4)->second, 4u);
    EXPECT_EQ(player.GetJvdianBuffInfo(5), nullptr);
    EXPECT_EQ(player.GetJvdianBuffInfo(0), nullptr);
}

TEST_F(Territory, FiveLineupsFinishTheirReplyAndAMoreForAKnownTeamKeepsFive) {
    player.RequestJvdianPrepareMsg();
    for (uint8_t team = 0; team < 4; ++team) Receive(Lineup(team));
    // Five messages have now come but only four different teams, so the reply is still awaited.
    // What counts is the teams held, not the messages received.
    Receive(Lineup(3));
    EXPECT_EQ(player.GetJudianLineupMap().size(), 4u);
    EXPECT_FALSE(player.GetTerritory().awaited.at(MSG_RESP_JUDIAN_GET_LINEUP::kId));
    Receive(Lineup(4));
    // A later lineup for a team already held replaces it and leaves the finished reply finished.
    Receive(Lineup(2));
    EXPECT_EQ(player.GetJudianLineupMap().size(), 5u);
    EXPECT_TRUE(player.GetTerritory().awaited.at(MSG_RESP_JUDIAN_GET_LINEUP::kId));
}

TEST_F(Territory, NodePagesAreReadUpToTheirEndAndTheBirthPlaceKeepsItsGuild) {
    Map({{.id = kBirthNode, .owner = 0}, {.id = 2, .owner = kRival}, {.id = 0, .owner = 5}, {.id = 3}});
    // The page gave this node owner 0. Its owner comes from the table of birth places, so a page
    // can't take the node from the guild born there.
    EXPECT_EQ(player.GetHoldSimInfo(kBirthNode)->owner, static_cast<uint32_t>(kGuild));
    EXPECT_NE(player.GetHoldSimInfo(2), nullptr);
    EXPECT_EQ(player.GetHoldSimInfo(3), nullptr) << "the page ends at the first id 0";

    MSG_RESP_MAP_HOLD_INFO full{.pageKind = 2};
    // Ids 100 to 131 fill all 32 places, so no id 0 ends this page and reading must stop at the
    // size of the array.
    for (uint32_t i = 0; i < 32; ++i) full.nodes[i] = {.id = 100 + i};
    Receive(full);
    EXPECT_NE(player.GetHoldSimInfo(kBirthNode), nullptr) << "a last page alone adds to the nodes";
    EXPECT_NE(player.GetHoldSimInfo(131), nullptr) << "a full page needs no end mark";

    MSG_RESP_MAP_HOLD_INFO cut{.pageKind = 1};
    for (uint32_t i = 0; i < 32; ++i) cut.nodes[i] = {.id = 200 + i};
    // Three whole nodes and 7 bytes of a fourth arrive, and the partial one is dropped. The total
    // of 3 also shows that a page of kind 1 cleared the nodes received before it.
    Receive(cut, offsetof(MSG_RESP_MAP_HOLD_INFO, nodes) + 3 * sizeof(HoldSimInfo) + 7);
    EXPECT_EQ(std::distance(player.GetHoldSimInfoBegin(), player.GetHoldSimInfoEnd()), 3)
        << "nodes beyond the received bytes are not read";
}

TEST_F(Territory, AMarchingTeamStepsAlongItsRouteUntilItArrives) {
    Map({{.id = kBirthNode}, {.id = 2, .owner = kGuild}, {.id = 3, .owner = kGuild}});
    player.SetIsInJvdianWarScene(true);
    Receive(Lineup(0));
    // The route lists the nodes in marching order, beginning where the team sets out. Each
    // accepted move answer takes one entry off its front.
    player.AddJvdianTroopMoveWay(0, 3, std::vector<int>{kBirthNode, 2, 3});
    ASSERT_TRUE(player.IsTroopMoveInQueue(0));
    EXPECT_TRUE(player.IsSameDestTroopMoveInQueue(0, 3));
    EXPECT_FALSE(player.IsJvdianTroopArrived(0, 3));
    EXPECT_EQ(player.CheckWaylistStatusChange(0), "") << "nobody else holds a node of the route";

    // The first answer names the starting node itself: three entries become two. The answer for
    // node 2 leaves one, which already counts as arrived although the team still stands at node 2.
    Receive(MSG_RESP_TERRIROTY_MAP_MOVE{.team = 0, .nodeId = kBirthNode});
    EXPECT_EQ(player.GetJudianLineup(0)->nodeId, kBirthNode);
    EXPECT_EQ(player.GetJvdianTeamMove(0)->route.size(), 2u) << "the step from the birth place is on its way";
    Receive(MSG_RESP_TERRIROTY_MAP_MOVE{.team = 0, .nodeId = 2});
    EXPECT_EQ(player.GetJudianLineup(0)->nodeId, 2);
    EXPECT_TRUE(player.IsJvdianTroopArrived(0, 3)) << "a single snapshot is left";

    // The goal changes hands while the team is under way, so the route kept for the team no longer
    // matches the map and the check returns a text. The 1 in that text is team 0 as players count
    // it.
    Receive(MSG_RESP_STRONG_HOLD_INFO{.nodeId = 3, .owner = kRival, .state = 2, .secondGuild = kGuild});
    EXPECT_EQ(player.GetHoldSimInfo(3)->owner, kRival);
    EXPECT_EQ(player.GetHoldSimInfo(3)->state, 2);
    EXPECT_EQ(player.CheckWaylistStatusChange(0), Format(GetTextInfo(TextId{34766}), 1))
        << "the team has left the node its route began at";

    // This takes the last entry, and the empty route leaves the queue. From then on the status
    // check returns the other text, for a team without a route.
    Receive(MSG_RESP_TERRIROTY_MAP_MOVE{.team = 0, .nodeId = 3});
    EXPECT_FALSE(player.IsTroopMoveInQueue(0)) << "no step is left";
    EXPECT_EQ(player.GetJudianLineup(0)->nodeId, 3);
    EXPECT_EQ(player.CheckWaylistStatusChange(0), GetTextInfo(TextId{34718}));

    player.AddJvdianTroopMoveWay(0, 2, std::vector<int>{3, 2});
    // A result other than 0 is a refusal: the route goes, a toast names the team, and the lineup
    // keeps the node it had reached, 3.
    Receive(MSG_RESP_TERRIROTY_MAP_MOVE{.result = 5, .team = 0});
    EXPECT_FALSE(player.IsTroopMoveInQueue(0)) << "a refused move drops the whole route";
    EXPECT_EQ(Driver::toast(), Format(GetTextInfo(TextId{34766}), 1));
    EXPECT_EQ(player.GetJudianLineup(0)->nodeId, 3);
}

TEST_F(Territory, LineUpdatesCountOnlyWhileTheWarMapIsOpen) {
    Map({{.id = kBirthNode}, {.id = 2}});
    Receive(Lineup(1));
    MSG_DB_RESP_UPDATE_JUDIAN_LINE moved{};
    moved.lineup.team = 1;
    moved.lineup.nodeId = 2;
    // The war map has not been opened yet, so the lineup stays at node 0 and the status notice
    // below sends no request.
    Receive(moved);
    EXPECT_EQ(player.GetJudianLineup(1)->nodeId, 0);
    EXPECT_TRUE(game.requestsOf([&] { Receive(MSG_RESP_UPDATE_JUDIAN_STATUS{.nodeId = 2}); }).empty());

    player.SetIsInJvdianWarScene(true);
    Receive(moved);
    EXPECT_EQ(player.GetJudianLineup(1)->nodeId, 2);
    // With the map open, a status notice carries no new state into the model by itself. It makes
    // the client ask for the stronghold and then for the map again.
    EXPECT_THAT(Ids(game.requestsOf([&] { Receive(MSG_RESP_UPDATE_JUDIAN_STATUS{.nodeId = 2}); })),
                ElementsAre(MSG_REQUEST_STRONGHOLDINFO::kId, MSG_REQUEST_TERRIROTYMAP::kId));
}

TEST_F(Territory, PassageFollowsOwnersContestsAndOpenTimes) {
    const int64_t now = player.GetServerTimeLong();
    const auto later = static_cast<uint32_t>(now + 60);
    const auto mine = static_cast<uint32_t>(kGuild);
    // At least one end must be the player's own. Between different owners the open time of the own
    // end decides and the rival's is ignored, while between two own nodes none matters. State 2 is
    // a contest, which lets a team through only if the player's guild is a party to it.
    struct Case {
        HoldSimInfo from, to;
        bool passes;
    } cases[] = {
        {{.owner = mine, .openTime = later}, {.owner = kRival}, false},
        {{.owner = mine}, {.owner = kRival, .openTime = later}, true},
        {{.owner = mine}, {.owner = kRival}, true},
        {{.owner = mine}, {.owner = mine, .openTime = later}, true},
        {{.owner = kRival}, {.owner = mine, .openTime = later}, false},
        {{.owner = kRival}, {.owner = mine}, true},
        {{.owner = kRival, .secondGuild = mine, .state = 2}, {.owner = mine}, true},
        {{.owner = kRival, .state = 2}, {.owner = mine}, false},
        {{.owner = mine}, {.owner = kRival, .state = 2}, false},
        {{.owner = mine}, {.owner = kRival, .secondGuild = mine, .state = 2}, true},
        {{.owner = kRival}, {.owner = kRival}, false},
    };
    for (const auto& [from, to, passes] : cases)
        EXPECT_EQ(player.CheckJvdianPathEable(&from, &to), passes)
            << "from " << from.owner << "/" << int(from.state) << " to " << to.owner << "/" << int(to.state);
    // The clock now stands exactly at the open time, which already counts as open.
    player.SetServerTimeLong(later);
    const HoldSimInfo from{.owner = mine, .openTime = later}, to{.owner = kRival};
    EXPECT_TRUE(player.CheckJvdianPathEable(&from, &to)) << "the open time has come";
    // This overload looks the nodes up by id. No map was received in this test, so neither is
    // found and the way is closed.
    EXPECT_FALSE(player.CheckJvdianPathEable(2, 3)) << "unknown nodes";
}

TEST_F(Territory, TheLastSeasonRebuildsTheMapAndNamesItsReward) {
    MSG_RESP_TERRIROTY_HISTORY_MAP history{.held = 1, .seasonValue = 5, .guildRank = 3};
    history.nodes[0] = {.nodeId = 4, .owner = kRival};
    history.nodes[1] = {.nodeId = 5, .owner = 0};
    // The scores arrive as 50, 80, 80 and -5. The model sorts them downwards and keeps ties in
    // order of arrival, which gives Ember, Third, Rival, Last. Compared as unsigned numbers, -5
    // would come first.
    history.guilds[0] = {.guildId = kRival, .score = 50, .name = "Rival", .rewardGroup = 1, .bornNodeId = 9};
    history.guilds[1] = {.guildId = kGuild, .score = 80, .name = "Ember", .rewardGroup = 2, .bornNodeId = 1};
    history.guilds[2] = {.guildId = 7, .score = 80, .name = "Third"};
    history.guilds[3] = {.guildId = 8, .score = -5, .name = "Last"};
    player.RequestHistoryJvdianPrepareMsg();
    // The history answer itself triggers the request for the reward list, because only this answer
    // tells which reward group the player's guild belongs to.
    const auto sent = game.requestsOf([&] { Receive(history); });
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].as<MSG_REQUEST_FORTIFIEDREWARDLIST>().group, 2) << "the group of the player's guild";
    EXPECT_TRUE(player.CheckHistoryJvdianPrepareMsgFinished());

    ASSERT_NE(player.GetTerrirotyCurrentMap(), nullptr);
    const auto& guilds = player.GetTERRIROTY_MAP().guilds;
    EXPECT_EQ(guilds[0].name.view(), "Ember") << "equal scores keep the earlier guild first";
    EXPECT_EQ(guilds[1].name.view(), "Third");
    EXPECT_EQ(guilds[2].name.view(), "Rival");
    EXPECT_EQ(guilds[3].name.view(), "Last") << "scores compare signed";
    EXPECT_EQ(player.GetBornJvdianConsortiaName(kRival), "Rival");
    EXPECT_EQ(player.GetMyBornJvdianId(), 1);
    EXPECT_EQ(player.GetMyJvdianFlagId(), 1);
    EXPECT_EQ(player.GetMyJvdianFlagImg(), "ui/res/FortifiedWar/flag_green.png");
    // The history sends owners but no states, so the state is derived: 1 for a node with an owner,
    // 0 for one without.
    EXPECT_EQ(player.GetHoldSimInfo(4)->state, 1) << "an owned node of the last season";
    EXPECT_EQ(player.GetHoldSimInfo(5)->state, 0);

    MSG_RESP_TERRIROTY_REWARD_LIST list{.pageKind = 1};
    list.rows[0] = {.minRank = 1, .maxRank = 2, .items = {{1, 1}}, .amount3001 = 9};
    // The guild finished third. The row for ranks 1 to 2 doesn't hold that rank, this one does,
    // and the next would too but comes later. Its amount3001 is 0, so no coin entry joins the five
    // items.
    list.rows[1] = {.minRank = 3, .maxRank = 4, .items = {{11, 1}, {12, 2}, {13, 3}, {14, 4}, {15, 5}}};
    list.rows[2] = {.minRank = 3, .maxRank = 3, .items = {{99, 9}}, .amount3001 = 20};
    Receive(list);
    EXPECT_THAT(player.GetLastFortifiedReward(),
                ElementsAre(Pair(11, 1), Pair(12, 2), Pair(13, 3), Pair(14, 4), Pair(15, 5)))
        << "the first row that holds the rank, with no coins";
    player.SetTerrirotyRewardFlag(1);
    EXPECT_TRUE(player.GetLastFortifiedReward().empty()) << "the reward was taken";

    // A refused answer also clears the history received before, so old results are not shown as
    // current.
    Receive(MSG_RESP_TERRIROTY_HISTORY_MAP{.result = 3});
    EXPECT_EQ(player.GetTerrirotyHistoryMap(), nullptr);
}

TEST_F(Territory, GatheringPointsKeepTheirOrder) {
    // The entry with node -1 is skipped without ending the list, so the one after it still counts
    // and two remain.
    Receive(MSG_RESP_GATHER_INFO{
        .entries = {{.nodeId = 4, .name = "north"}, {.nodeId = -1, .name = "x"}, {.nodeId = 6, .name = "east"}}});
    EXPECT_EQ(player.GetJvdainGatherInfoNum(), 2);
    Receive(MSG_RESP_TERRITORY_GATHER{.nodeId = 6, .previousNodeId = 0, .name = "east gate"});
    EXPECT_EQ(player.GetJvdainGatherInfo(6)->name, "east gate") << "renamed in place";
    // Node 8 takes the place of node 4 but joins at the end, so node 6 becomes the earliest. A
    // rename, as above, keeps its place in the order.
    Receive(MSG_RESP_TERRITORY_GATHER{.nodeId = 8, .previousNodeId = 4, .name = "south"});
    EXPECT_EQ(player.GetEarliestJvdainGatherJvdianId(), 6u);
    EXPECT_EQ(player.GetJvdainGatherInfo(4), nullptr);
    EXPECT_EQ(player.GetJvdainGatherInfoNum(), 2);
    // Had this been carried out, node 6 would have been given up for node 9.
    Receive(MSG_RESP_TERRITORY_GATHER{.result = 1, .nodeId = 9, .previousNodeId = 6});
    EXPECT_EQ(player.GetJvdainGatherInfoNum(), 2) << "a refused gathering changes nothing";
}

TEST_F(Territory, TheBossChainMovesOnAndItsProgressIsAPercent) {
    const auto& settings = StaticDB::Instance()->GetFortifiedSettings();
    const auto* first = StaticDB::Instance()->GetFortifiedBossInfo(settings.FirstBossId);
    const auto* second = StaticDB::Instance()->GetFortifiedBossInfo(settings.FirstBossId + 1);
    ASSERT_TRUE(first && second);
    // Progress is the share of health already taken: with a quarter left it is 100 - 25 = 75.
    Receive(MSG_RESP_JUDIANBOSSINFO{
        .bossHp = static_cast<uint32_t>(first->HP / 4), .damage = 70, .bossId = settings.FirstBossId});
    EXPECT_EQ(player.GetFortifiedBossProgress(), 75);
    EXPECT_EQ(player.GetFortifiedBossDamage(), 70);

    // No health left on entry means this boss is finished. The model steps to the next id by
    // itself and fills in that boss's full health from the static table.
    Receive(MSG_RESP_ENTERJUDIANBOSS{.bossHp = 0});
    EXPECT_EQ(player.GetFortifiedBossID(), settings.FirstBossId + 1) << "a refused entry moves to the next boss";
    EXPECT_EQ(player.GetFortifiedBossHP(), static_cast<uint32_t>(second->HP));

    Receive(MSG_CENTERSERVER_ATTACKJUDIANBOSSHP{.result = 0, .damage = 0});
    EXPECT_EQ(player.GetFortifiedBossDamage(), 70) << "no damage keeps the last";
    // At the last boss there is no next id to step to, so the same kind of message leaves the id
    // alone and sets the health to 0.
    Receive(MSG_RESP_JUDIANBOSSINFO{.bossHp = 5, .bossId = settings.LastBossId});
    Receive(MSG_CENTERSERVER_ATTACKJUDIANBOSSHP{.result = 1, .damage = 300});
    EXPECT_EQ(player.GetFortifiedBossID(), settings.LastBossId) << "the chain ends at its last boss";
    EXPECT_EQ(player.GetFortifiedBossHP(), 0u);
    EXPECT_EQ(player.GetFortifiedBossDamage(), 300);
    EXPECT_EQ(player.GetFortifiedGroupID(), settings.LastBossId);

    // No record exists for this id, so there is no full health to divide by and the progress falls
    // back to 0.
    Receive(MSG_RESP_JUDIANBOSSINFO{.bossId = 200});
    EXPECT_EQ(player.GetFortifiedBossProgress(), 0) << "an unknown boss";
}

TEST_F(Territory, TheActivityTimeRunsDownAndTheBuffTimeAddsTheDaysBetweenPhases) {
    const int64_t now = player.GetServerTimeLong();
    // The answer carries an end time, not a duration. The model keeps the 100 seconds that remain
    // and Update counts them down, so one second leaves 99.
    Receive(MSG_RESP_CONSORTIA_TERRITORY_STATE{.state = 1, .endTime = now + 100});
    EXPECT_EQ(player.GetFortifiedStatus(), 1u);
    player.Update(1.0f);
    EXPECT_EQ(player.GetFortifiedActivityTime(), 99);
    const auto& settings = StaticDB::Instance()->GetFortifiedSettings();
    // The two days expected below follow from these start days in the static table. If the table
    // changes, the test stops here instead of failing on a sum that no longer applies.
    ASSERT_EQ(settings.State1StartDay, 1);
    ASSERT_EQ(settings.State2StartDay, 6);
    EXPECT_EQ(player.GetFortifiedBuffTime(), 99 + 2 * 86400);
    // An end time already past gives 0 and not -5, and in state 2 no days are added to the buff
    // time.
    Receive(MSG_RESP_CONSORTIA_TERRITORY_STATE{.state = 2, .endTime = now - 5});
    EXPECT_EQ(player.GetFortifiedActivityTime(), 0);
    EXPECT_EQ(player.GetFortifiedBuffTime(), 0);
}

TEST_F(Territory, AllowancesNeverGoBelowZero) {
    const int limit = StaticDB::Instance()->GetJvdianResMaxBuyTimes(2);
    ASSERT_GT(limit, 0);
    player.SetManualReliveTimes(0);
    EXPECT_EQ(player.GetLeftManualReliveTimes(), limit);
    player.SetManualReliveTimes(limit);
    EXPECT_EQ(player.GetLeftManualReliveTimes(), 0);
    // One use over the limit would leave -1, but what is left is held at 0.
    player.SetManualReliveTimes(limit + 1);
    EXPECT_EQ(player.GetLeftManualReliveTimes(), 0);

    // The number left is read from the model, so the test doesn't depend on the size of the
    // allowance. Only an accepted purchase, result 0, uses one up.
    player.SetJvdianSpSupplyTimes(0);
    const int supplies = player.GetLeftJvdianSpSupplyTimes();
    Receive(MSG_RESP_BUY_JUDIANSTA{.result = 1});
    EXPECT_EQ(player.GetLeftJvdianSpSupplyTimes(), supplies) << "a refused purchase";
    Receive(MSG_RESP_BUY_JUDIANSTA{.result = 0});
    EXPECT_EQ(player.GetLeftJvdianSpSupplyTimes(), supplies - 1);

    Receive(MSG_RESP_JUDIAN_STA{.stamina = 5, .refreshSeconds = 30});
    EXPECT_EQ(player.GetJvdianSpLeftRefreshTime(), 30);
    // Taking 8 from a stamina of 5 stops at 0.
    player.ModefyJvdianBattleSP(-8);
    EXPECT_EQ(player.GetJvdianBattleSP(), 0);

    player.SetJvdianBrokenTimes(1);
    Map({{.id = 4}});
    Receive(MSG_RESP_BROKEN_HOLD{.nodeId = 4, .openTime = 777});
    // The single use was spent by the answer before. This one can't take the count below zero, but
    // its open time still replaces 777.
    Receive(MSG_RESP_BROKEN_HOLD{.nodeId = 4, .openTime = 888});
    EXPECT_EQ(player.GetJvdianBrokenTimes(), 0);
    EXPECT_EQ(player.GetHoldSimInfo(4)->openTime, 888u);
}

TEST_F(Territory, ARevivedTeamStandsAliveAtItsBirthPlaceAndCostsNothingMore) {
    const auto& heroes = StaticDB::Instance()->GetHeroes();
    ASSERT_FALSE(heroes.empty());
    const uint16_t baseId = heroes.begin()->first;
    MSG_RESP_JUDIAN_GET_LINEUP fallen = Lineup(2, 5);
    fallen.lineup.state = 1;
    fallen.lineup.count = 2;
    fallen.lineup.heroes[0] = {.cell = 1, .heroId = 11, .baseId = baseId, .exp = 5000, .hasFought = 1, .life = 0};
    fallen.lineup.heroes[1] = {.cell = 2, .heroId = 12, .baseId = baseId, .hasFought = 1, .life = 40};
    // This hero has no life left either, but count is 2 and he is the third, so he is never read
    // into the team.
    fallen.lineup.heroes[2] = {.cell = 3, .heroId = 13, .baseId = baseId, .life = 0};
    Receive(fallen);
    EXPECT_TRUE(player.IsJudianLineupHeroDied(11));
    EXPECT_FALSE(player.IsJudianLineupHeroDied(12));
    EXPECT_EQ(player.GetJudianHero(13), nullptr) << "beyond the team's count";
    // Hero 11 has fallen, so bringing the team back has a price. After the revive nobody is dead
    // and the price is 0.
    EXPECT_GT(player.GetRetriveJvdianHeroTeamCost(2), 0);

    const int revives = player.GetManualReliveTimes();
    Receive(MSG_RESP_REVIVE_JUDIAN_LINE_UP{.result = 1, .team = 2});
    EXPECT_TRUE(player.IsJudianLineupHeroDied(11)) << "a refused revive";
    // An accepted revive counts one use, takes the team from node 5 to node 0 and clears its state
    // and the heroes' fought marks. Only the fallen get new life, so hero 12 keeps his 40.
    Receive(MSG_RESP_REVIVE_JUDIAN_LINE_UP{.team = 2});
    EXPECT_EQ(player.GetManualReliveTimes(), revives + 1);
    const auto& team = *player.GetJudianLineup(2);
    EXPECT_EQ(team.nodeId, 0);
    EXPECT_EQ(team.state, 0);
    EXPECT_EQ(team.heroes[0].hasFought, 0);
    EXPECT_FALSE(player.IsJudianLineupHeroDied(11)) << "a revived hero is alive";
    EXPECT_EQ(player.GetRetriveJvdianHeroTeamCost(2), 0);
    EXPECT_EQ(team.heroes[1].life, 40) << "the living keep their life";

    // Team 4 was never received. The use is counted all the same, but no empty team is created for
    // it.
    Receive(MSG_RESP_REVIVE_JUDIAN_LINE_UP{.team = 4});
    EXPECT_EQ(player.GetManualReliveTimes(), revives + 2) << "a team not held still counts the revive";
    EXPECT_EQ(player.GetJudianLineup(4), nullptr);
}

TEST_F(Territory, TheArmiesOfANodeAreReadNoFurtherThanTheirCount) {
    MSG_RESP_TEAM_INFO armies{.nodeId = 6, .value16 = 2, .firstText = "ours", .count = 200};
    Receive(armies);
    ASSERT_NE(player.GetJvdianTeamInfo(6), nullptr);
    // The message claims 200 armies but has room for nine, so the count is cut to the array before
    // it is used.
    EXPECT_EQ(player.GetJvdianTeamInfo(6)->armies.size(), 9u) << "a count beyond the array";
    EXPECT_EQ(player.GetJvdianTeamInfo(6)->firstText, "ours");
    EXPECT_EQ(player.GetJvdianTeamInfo(7), nullptr);
    armies.count = 2;
    // A new answer for the same node replaces its armies, so nine become two instead of eleven.
    Receive(armies);
    EXPECT_EQ(player.GetJvdianTeamInfo(6)->armies.size(), 2u);
    // The arguments are the page first and then the node, which the two checks on the sent message
    // keep from being swapped.
    const auto sent = game.requestsOf([&] { player.RequestJvdianTeamInfo(3, 6); });
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].as<MSG_REQUEST_TEAMINFO>().nodeId, 6);
    EXPECT_EQ(sent[0].as<MSG_REQUEST_TEAMINFO>().page, 3);
}

TEST_F(Territory, TheTerritoryBuildingWaitsForTheGuildToEarnIt) {
    // The guild record from the fixture carries no territory flag, so building begins closed.
    EXPECT_FALSE(player.CanBuildTerritory());
    Receive(MSG_RESP_CONSORTIAMYSELF{.guildId = kGuild, .territoryFlag = 1});
    EXPECT_TRUE(player.CanBuildTerritory());
    // The flag is still set here, so it is the missing guild alone that closes building again.
    Receive(MSG_RESP_CONSORTIAMYSELF{.guildId = kNoGuild, .territoryFlag = 1});
    EXPECT_FALSE(player.CanBuildTerritory()) << "outside a guild";
}
