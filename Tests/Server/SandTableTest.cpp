// The sand table of a new player: the opening's order, the walk and its action points, production while away,
// monsters and events on the server's clock, and the chest of an advanced event.
#include <algorithm>
#include <string>

#include "Net/Messages/Battle.h"
#include "Net/Messages/Hero.h"
#include "Net/Messages/SandTable.h"
#include "Support/AccountTest.h"

namespace server {
namespace {

using testing::IsEmpty;

// Cell 0 is the start in the middle, at (4, 4). Cells 1 to 8 run round it as the first ring, from
// (3, 3) through (4, 3) and (5, 5) to (3, 4).
constexpr int kAdjacentResource = 2;  // (4, 3), one step from the start
constexpr int kMonsterBeside = 8;     // (3, 4)
// The result that the game claims at a battle's end. The tests send it for lost and won fights
// alike, since the server decides by the reported losses.
constexpr uint8_t kRazed = 100;
constexpr int32_t kHeroFell = 1;  // the kind of a loss report

// Opens the table for a new player and keeps its three opening messages, so a test starts from
// known monsters, events and action points. The fields hold what was last read: after a fight or a
// spawn a test must await the newer list itself.
class ServerSandTable : public AccountTest {
protected:
    void SetUp() override {
        AccountTest::SetUp();
        open();
    }

    // answersTo gives the ids of the answers in order, and the messages themselves are still there
    // to be awaited afterwards. Calling this again replaces the three fields.
    std::vector<uint16_t> open() {
        const std::vector<uint16_t> ids = answersTo(MSG_REQUEST_SANDTABLEINFO{});
        info = player.await<MSG_RESP_SP_INFO>();
        monsters = player.await<MSG_RESP_SANDTABLEECTYPE>();
        events = player.await<MSG_RESP_SANDTABLEVENT>();
        return ids;
    }
    // The server answers a refused walk too, with the place and points unchanged. The steps are
    // sent as 0 and the cost still comes out right, so the server counts the way itself.
    MSG_RESP_SP_INFO walk(int cell) {
        return ask<MSG_RESP_SP_INFO>(MSG_REQUEST_MOVEPLOTPOINT{.cellId = cell, .steps = 0});
    }
    // Reads the expected value from the server's own tables, so the tests follow the data instead
    // of repeating it. Level 0 reads the row itself, any other the row of that level within it. A
    // missing row or level gives -1.
    int tableNumber(const char* file, int id, const char* attribute, int level = 0) {
        return with([&](Account& account) {
            // Some tables wrap their rows in an outer element. This goes down while there is a
            // single child without an Id, and stops at the rows proper, even if there is just one
            // of them.
            const Row* rows = &account.world().table(file);
            while (rows->rows.size() == 1 && !rows->rows.front().has("Id")) rows = &rows->rows.front();
            const Row* row = rows->find("Id", id);
            if (row && level) row = row->level(level);
            return row ? row->number(attribute) : -1;
        });
    }
    // Levels are found by their Level attribute, not by an Id, which is why tableNumber does not
    // serve here. A level that is not in the table gives -1.
    int tableNumberOfLevel(int level, const char* attribute) {
        return with([&](Account& account) {
            const Row* row = account.world().table("STL_LevelExp.xml").find("Level", level);
            return row ? row->number(attribute) : -1;
        });
    }
    // Gives the first entry that is not consumed, looking no further than the list's count, or
    // null if there is none. Monsters and events share the entry type, so it serves both lists.
    template <class List, class Entries>
    static const MSG_RESP_SANDTABLEVENT_TEMP* activeIn(const List& list, const Entries& entries) {
        for (const MSG_RESP_SANDTABLEVENT_TEMP& entry : Received(list, entries, list.count))
            if (entry.state != MSG_RESP_SANDTABLEVENT_TEMP::kConsumed) return &entry;
        return nullptr;
    }

    MSG_RESP_SP_INFO info{};
    MSG_RESP_SANDTABLEECTYPE monsters{};
    MSG_RESP_SANDTABLEVENT events{};
};

TEST_F(ServerSandTable, OpensWithTheMapInformationFirstAndTheListsAfterIt) {
    // SetUp has opened the table already but dropped the ids, so it is opened again to see their
    // order. The line below leaves out answers outside 2100 to 2199, which would break the
    // comparison.
    std::vector<uint16_t> ids = open();
    std::erase_if(ids, [](uint16_t id) { return id < 2100 || id > 2199; });
    EXPECT_EQ(ids, (std::vector<uint16_t>{2113, 2116, 2117, 2118, 2135}));
    EXPECT_EQ(info.heroCellId, 0);
    EXPECT_EQ(info.sp, tableNumberOfLevel(1, "MaxSP"));
    // The first level opens the first ring: three monsters and one event turn up at once.
    EXPECT_EQ(monsters.count, 3);
    EXPECT_EQ(events.count, 1);
    for (const auto& entry : Received(monsters, monsters.monsters, monsters.count)) EXPECT_LE(entry.cellId, 8);
}

TEST_F(ServerSandTable, AWalkCostsAnActionPointAStepAndOneTooFarIsRefused) {
    struct Case {
        int cell;
        int heroCell;
        int sp;
    };
    const Case cases[] = {
        {5, 5, 58},   // (5, 5) is two steps from the middle
        {1, 1, 54},   // and (3, 3) four more, round the first ring
        {1, 1, 54},   // no step at all
        {80, 1, 54},  // not open yet
    };
    // The cases build on each other, each walk starting where the last one ended: 60 points less 2
    // is 58, less 4 is 54. The last two cost nothing, one because the team is there already and
    // one because it is refused.
    for (const Case& c : cases) {
        const MSG_RESP_SP_INFO after = walk(c.cell);
        EXPECT_EQ(after.heroCellId, c.heroCell) << "to " << c.cell;
        EXPECT_EQ(after.sp, c.sp) << "to " << c.cell;
    }
}

TEST_F(ServerSandTable, ActionPointsComeBackWithTimeUpToTheLevelsLimit) {
    // Two steps bring the points from 60 to 58, which leaves room for one to come back and for the
    // limit to be reached.
    walk(5);
    const int every = with([](Account& account) { return account.world().table("STL_BuySP.xml").number("RestoreSP"); });
    pass(every);
    EXPECT_EQ(ask<MSG_RESP_SP_INFO>(MSG_REQUEST_SANDTABLEINFO{}).sp, 59);
    // Ten more intervals would make 69, but the points stop at the level's 60.
    pass(10 * every);
    EXPECT_EQ(ask<MSG_RESP_SP_INFO>(MSG_REQUEST_SANDTABLEINFO{}).sp, 60);
}

// Points and fields are counted up whenever they are read: the clock writes the table only for what turns up on it.
TEST_F(ServerSandTable, PointsComeBackSecondBySecondWithoutTheTableWrittenEachSecond) {
    walk(5);
    const Time every =
        with([](Account& account) { return account.world().table("STL_BuySP.xml").number("RestoreSP"); });
    const Options options = LocalServerOptions();
    // An upper bound for the writes within one interval: how often the spawn clock and the
    // advanced events' clock each come round in that time, with one to spare.
    const Time turnsUp = every / options.sandTableSpawnSeconds + every / options.sandTableAdvancedEventSeconds + 1;
    const std::string table = std::to_string(player.userId) + "/sandTable";
    Time written = 0;
    // The clock goes second by second, because one long pass could not show a write made each
    // second. If the points were stored as they grow, the count would come near `every` and break
    // the bound.
    for (Time second = 0; second < every; ++second) {
        pass(1);
        server.withWorld([&](World& world) {
            EXPECT_THAT(world.idleWrites(), IsEmpty());
            written += std::ranges::count(world.writes(), table);
        });
    }
    EXPECT_LE(written, turnsUp) << "a monster, an event or an advanced event, and nothing between";
    // The point has come back although hardly anything was written, so it was worked out from the
    // time when asked for.
    EXPECT_EQ(ask<MSG_RESP_SP_INFO>(MSG_REQUEST_SANDTABLEINFO{}).sp, 59);
}

TEST_F(ServerSandTable, AResourceFieldProducesWhileThePlayerIsAwayAndIsCollectedOnce) {
    const int hourly = tableNumber("BuildingSTL.xml", 1, "Resource_Productivity", 1);
    // From zero, the balance after collecting is the field's yield and nothing else.
    setBalanceOf(Currency::BlueEssence, 0);
    pass(3600);
    const auto first =
        ask<MSG_RESP_GAINSANDTABLEBUILDRES>(MSG_REQUEST_GAINSANDTABLEBUILDRES{.cellId = kAdjacentResource});
    EXPECT_EQ(first.cellId, kAdjacentResource);
    EXPECT_EQ(first.stored, 0);
    EXPECT_EQ(balanceOf(Currency::BlueEssence), hourly);
    // No time has passed since the first collection, so the second finds the field empty and the
    // balance stays.
    ask<MSG_RESP_GAINSANDTABLEBUILDRES>(MSG_REQUEST_GAINSANDTABLEBUILDRES{.cellId = kAdjacentResource});
    EXPECT_EQ(balanceOf(Currency::BlueEssence), hourly);
    // A cell that holds no resource field gives nothing.
    EXPECT_EQ(ask<MSG_RESP_GAINSANDTABLEBUILDRES>(MSG_REQUEST_GAINSANDTABLEBUILDRES{.cellId = 4}).stored, 0);
    EXPECT_EQ(balanceOf(Currency::BlueEssence), hourly);
}

TEST_F(ServerSandTable, ABeatenMonsterGoesAndAnotherTurnsUpOnTheClock) {
    const MSG_RESP_SANDTABLEVENT_TEMP* monster = activeIn(monsters, monsters.monsters);
    ASSERT_NE(monster, nullptr);
    // Kept for finding the same monster in the newer list, where it is looked up by its cell.
    const int cell = monster->cellId;
    // The battle request names no cell: the fight is with whatever stands where the team is, so
    // the team has to walk there first.
    walk(cell);
    // The starter hero in the hero team fights it.
    ask<MSG_RESP_SETHEROLINEUP>(
        MSG_REQUEST_SETHEROLINEUP{.team = 1, .count = 1, .entries = {{.heroId = 1, .cell = 4}}});
    const auto fight = ask<MSG_RESP_SAND_TABLE_BATTLE>(MSG_REQUEST_SANDTABLEBATTLE{});
    ASSERT_EQ(fight.result, MSG_RESP_SAND_TABLE_BATTLE::kFight);
    ASSERT_GT(fight.monsterCount, 1);
    // The game's word is not enough: a monster that the game did not report fallen still stands.
    for (int fallen = 0; fallen + 1 < fight.monsterCount; ++fallen)
        player.send(MSG_REQUEST_DEFENDERBATTLELOSING{.kind = kHeroFell, .unitId = fight.monsters[fallen].heroId});
    // The loop above leaves out the last monster: of three it would report two. That one still
    // stands, so the battle is lost although the game sends kRazed.
    EXPECT_EQ(ask<MSG_RESP_SAND_TABLE_BATTLE_RESULT>(MSG_REQUEST_FINISHBATTLE{.result = kRazed}).won, 0);
    const auto again = ask<MSG_RESP_SAND_TABLE_BATTLE>(MSG_REQUEST_SANDTABLEBATTLE{});
    ASSERT_EQ(again.result, MSG_RESP_SAND_TABLE_BATTLE::kFight) << "the monster is still there";
    // The losses are reported afresh, with the ids of this second battle, and now none is left
    // out.
    for (int fallen = 0; fallen < again.monsterCount; ++fallen)
        player.send(MSG_REQUEST_DEFENDERBATTLELOSING{.kind = kHeroFell, .unitId = again.monsters[fallen].heroId});
    // Empties the inbox so that the monster list awaited below is the one sent for this victory.
    player.inbox.clear();
    const auto result = ask<MSG_RESP_SAND_TABLE_BATTLE_RESULT>(MSG_REQUEST_FINISHBATTLE{.result = kRazed});
    EXPECT_EQ(result.won, 1);
    EXPECT_EQ(result.monsterTeamId, monster->id);
    EXPECT_EQ(result.kind, 0);
    const auto after = player.await<MSG_RESP_SANDTABLEECTYPE>();
    const auto entries = Received(after, after.monsters, after.count);
    // A beaten monster is not removed from the list but marked as consumed, so it can still be
    // found by its cell.
    const auto beaten = std::ranges::find(entries, cell, [](const auto& entry) { return int{entry.cellId}; });
    ASSERT_NE(beaten, entries.end());
    EXPECT_EQ(beaten->state, MSG_RESP_SANDTABLEVENT_TEMP::kConsumed);
    // No monster stands there now.
    EXPECT_EQ(ask<MSG_RESP_SAND_TABLE_BATTLE>(MSG_REQUEST_SANDTABLEBATTLE{}).result,
              MSG_RESP_SAND_TABLE_BATTLE::kRefused);

    // A minute is enough for the spawn clock to fill the gap. Consumed entries may still be
    // listed, so only the active ones are counted, and they are three again.
    pass(60);
    const auto respawned = player.await<MSG_RESP_SANDTABLEECTYPE>();
    int active = 0;
    for (const auto& entry : Received(respawned, respawned.monsters, respawned.count))
        active += entry.state != MSG_RESP_SANDTABLEVENT_TEMP::kConsumed;
    EXPECT_EQ(active, 3);
}

// The report of a lost battle offers to pass the monster for gems: it goes as if beaten, once.
TEST_F(ServerSandTable, ALostBattlesMonsterIsPassedForItsGems) {
    const MSG_RESP_SANDTABLEVENT_TEMP* monster = activeIn(monsters, monsters.monsters);
    ASSERT_NE(monster, nullptr);
    walk(monster->cellId);
    ask<MSG_RESP_SETHEROLINEUP>(
        MSG_REQUEST_SETHEROLINEUP{.team = 1, .count = 1, .entries = {{.heroId = 1, .cell = 4}}});
    ASSERT_EQ(ask<MSG_RESP_SAND_TABLE_BATTLE>(MSG_REQUEST_SANDTABLEBATTLE{}).result,
              MSG_RESP_SAND_TABLE_BATTLE::kFight);
    // Finishing with no losses reported makes this a defeat, and the defeat is what brings the
    // offer to pass the monster.
    ASSERT_EQ(ask<MSG_RESP_SAND_TABLE_BATTLE_RESULT>(MSG_REQUEST_FINISHBATTLE{.result = kRazed}).won, 0);
    const int price = tableNumber("STL_Monster.xml", monster->id, "UseGems");
    // One gem short, to show that the whole price is needed. The exact price below is then taken
    // to the last gem.
    setBalanceOf(Currency::Credit, price - 1);
    EXPECT_EQ(ask<MSG_RESP_SANDTABLEBATTLESNATCH>(MSG_REQUEST_SANDTABLEBATTLESNATCH{}).result,
              MSG_RESP_SANDTABLEBATTLESNATCH::kRefused);
    setBalanceOf(Currency::Credit, price);
    // Read just before the pass, so the difference afterwards is what the monster brought.
    const int essence = balanceOf(Currency::BlueEssence);
    const auto passed = ask<MSG_RESP_SANDTABLEBATTLESNATCH>(MSG_REQUEST_SANDTABLEBATTLESNATCH{});
    EXPECT_EQ(passed.result, MSG_RESP_SANDTABLEBATTLESNATCH::kSnatched);
    EXPECT_EQ(balanceOf(Currency::Credit), 0);
    // What it brought is told as a battle result's rewards: the essence earned and the experience.
    ASSERT_EQ(passed.rewardCount, 2);
    EXPECT_EQ(passed.itemId, 0u) << "no item";
    EXPECT_EQ(passed.rewards[0].kind, SandTableReward::kBlueEssence);
    EXPECT_EQ(balanceOf(Currency::BlueEssence), essence + passed.rewards[0].amount);
    EXPECT_EQ(passed.rewards[1].kind, SandTableReward::kExp);
    EXPECT_GT(passed.rewards[1].amount, 0);
    EXPECT_EQ(ask<MSG_RESP_SANDTABLEBATTLESNATCH>(MSG_REQUEST_SANDTABLEBATTLESNATCH{}).result,
              MSG_RESP_SANDTABLEBATTLESNATCH::kRefused)
        << "the monster has gone";
}

TEST_F(ServerSandTable, AnEventOpensOnlyWithItsKey) {
    const MSG_RESP_SANDTABLEVENT_TEMP* event = activeIn(events, events.events);
    ASSERT_NE(event, nullptr);
    walk(event->cellId);
    // Standing on the event is not enough: without the key the answer lists nothing, and the event
    // stays closed for the next try.
    EXPECT_EQ(ask<MSG_RESP_GETCURRENTEVENT>(MSG_REQUEST_GETSANDTABLEEVENT{}).count, 0);
    // Which item opens an event is written in its table row, and the event differs with what
    // turned up, so the key is looked up.
    const int key = tableNumber("STL_Event.xml", event->id, "Condition_Item");
    give(key, 1);
    EXPECT_GT(ask<MSG_RESP_GETCURRENTEVENT>(MSG_REQUEST_GETSANDTABLEEVENT{}).count, 0);
    // Opening uses up the key, and the event is then listed as consumed.
    EXPECT_EQ(held(key), 0);
    EXPECT_EQ(player.await<MSG_RESP_SANDTABLEVENT>().events[0].state, MSG_RESP_SANDTABLEVENT_TEMP::kConsumed);
}

TEST_F(ServerSandTable, AnAdvancedEventBringsAChestWhoseBoxesCostMoreEachTime) {
    pass(120);
    const auto advanced = player.await<MSG_RESP_UPDATEADVANCEDEVENT>();
    // The event is set off from its own cell, so the team walks there before the trigger is sent.
    walk(advanced.eventCellId);
    const std::vector<uint16_t> ids =
        answersTo(MSG_REQUEST_ADVANCEDEVENTTRIGGER{.kind = 0, .cellId = advanced.eventCellId});
    ASSERT_GE(ids.size(), 2u);
    // Only the first two answers are compared, the news of the event and then the chest. Others
    // may follow them.
    EXPECT_EQ(std::vector<uint16_t>(ids.begin(), ids.begin() + 2), (std::vector<uint16_t>{2137, 2138}));
    const auto chest = player.await<MSG_RESP_UPDATECHESTINFO>().chest;
    EXPECT_EQ(chest.state, ChestInfo::kPresent);
    EXPECT_EQ(chest.cellId, advanced.eventCellId);

    // The boxes are opened out of order on purpose. Box 1 costs prices[0] and box 0 then costs
    // prices[1], so the price goes by how many were opened before and not by the box's number. The
    // refused second try at box 1 costs nothing and does not raise the price.
    setBalanceOf(Currency::BlueEssence, 1000);
    EXPECT_EQ(ask<MSG_RESP_CHESTOPEN>(MSG_REQUEST_CHESTOPEN{.box = 1}).result, MSG_RESP_CHESTOPEN::kOpened);
    EXPECT_EQ(balanceOf(Currency::BlueEssence), 1000 - static_cast<int>(chest.prices[0]));
    EXPECT_EQ(ask<MSG_RESP_CHESTOPEN>(MSG_REQUEST_CHESTOPEN{.box = 1}).result, MSG_RESP_CHESTOPEN::kRefused);
    EXPECT_EQ(ask<MSG_RESP_CHESTOPEN>(MSG_REQUEST_CHESTOPEN{.box = 0}).result, MSG_RESP_CHESTOPEN::kOpened);
    EXPECT_EQ(balanceOf(Currency::BlueEssence), 1000 - static_cast<int>(chest.prices[0] + chest.prices[1]));
}

}  // namespace
}  // namespace server

// ---- The special-resource fields, which rival cities hold until the player takes them

namespace server {
namespace {

// Its record is filed under 16, the cell plus one. The tests use the cell for walking and the
// record's id for attacking and collecting.
constexpr int kHeldField = 15;  // the first that a table opens, on its second level
// The test tells a rival city from a player by a holder id above this one.
constexpr int64_t kFirstRival = 9'000'000'000;

// Starts from the second level, where the first of these fields opens. The team has then stopped
// at the last beaten monster and not on the field, so a test must walk there before it can attack.
class ServerHeldFields : public ServerSandTable {
protected:
    void SetUp() override {
        // Must come first: it opens the table and fills `monsters`, from which the loop below
        // picks its opponents.
        ServerSandTable::SetUp();
        ask<MSG_RESP_SETHEROLINEUP>(
            MSG_REQUEST_SETHEROLINEUP{.team = 1, .count = 1, .entries = {{.heroId = 1, .cell = 4}}});
        // Two beaten monsters make the second level.
        for (int beaten = 0; beaten < 2; ++beaten) {
            walk(activeIn(monsters, monsters.monsters)->cellId);
            const auto fight = ask<MSG_RESP_SAND_TABLE_BATTLE>(MSG_REQUEST_SANDTABLEBATTLE{});
            // Every monster of the fight is reported fallen, since one left standing would lose
            // the battle and with it the second level.
            for (const SandTableMonster& monster : Received(fight, fight.monsters, fight.monsterCount))
                player.send(MSG_REQUEST_DEFENDERBATTLELOSING{.kind = kHeroFell, .unitId = monster.heroId});
            ASSERT_EQ(ask<MSG_RESP_SAND_TABLE_BATTLE_RESULT>(MSG_REQUEST_FINISHBATTLE{.result = kRazed}).won, 1);
            // The victory's list replaces the old one, so the next round's activeIn passes over
            // the monster just beaten.
            monsters = player.await<MSG_RESP_SANDTABLEECTYPE>();
        }
    }
    // Asks anew each time, so calling it before and after a battle shows whether the holder has
    // changed.
    MSG_RESP_SANDTABLEPVPFIELD_TEMP heldField() {
        const auto held = ask<MSG_RESP_SANDTABLEPVPFIELD>(MSG_REQUEST_SANDTABLEPVPFIELD{});
        EXPECT_EQ(held.count, 1) << "the second level opens one";
        return held.fields[0];
    }
    // Takes the id of the field's record, not its cell or its holder. The answer is the go-ahead
    // or the reason for refusing. The teams come in a message of their own.
    MSG_RESP_SANDTABLEPLAYER attack(int64_t recordId) {
        return ask<MSG_RESP_SANDTABLEPLAYER>(MSG_REQUEST_SANDTABLEPLAYER{.opponentId = recordId});
    }
};

TEST_F(ServerHeldFields, ARivalsFieldIsFoughtForWhereTheTeamStandsAndChangesHandsOnlyWhenItsTeamFell) {
    const MSG_RESP_SANDTABLEPVPFIELD_TEMP field = heldField();
    EXPECT_EQ(field.cellId, kHeldField);
    EXPECT_EQ(field.userId, kHeldField + 1) << "filed under its cell + 1";
    EXPECT_GT(field.holderId, kFirstRival) << "a rival city holds it";
    EXPECT_GE(field.secondsHeld, 4 * 60 * 60) << "long enough to be attacked";

    // Three different refusals share the result kOwnerAway in this test: the team is elsewhere,
    // the record does not exist, or the field is the player's own.
    EXPECT_EQ(attack(field.userId).result, MSG_RESP_SANDTABLEPLAYER::kOwnerAway) << "the team stands elsewhere";
    EXPECT_EQ(attack(99).result, MSG_RESP_SANDTABLEPLAYER::kOwnerAway) << "no such record";
    walk(kHeldField);
    // Who holds it, the go-ahead, then both teams.
    const std::vector<uint16_t> order = answersTo(MSG_REQUEST_SANDTABLEPLAYER{.opponentId = field.userId});
    EXPECT_EQ(order, (std::vector<uint16_t>{MSG_RESP_SANDTABLEOWNERINFO::kId, MSG_RESP_SANDTABLEPLAYER::kId,
                                            MSG_RESP_SAND_TABLE_PVP::kId}));
    const auto owner = player.await<MSG_RESP_SANDTABLEOWNERINFO>();
    EXPECT_EQ(owner.ownerId, field.holderId);
    EXPECT_FALSE(owner.name.str().empty());
    const auto teams = player.await<MSG_RESP_SAND_TABLE_PVP>();
    EXPECT_EQ(teams.opponentId, field.holderId);
    ASSERT_GT(teams.opponentCount, 0);
    ASSERT_EQ(teams.ownCount, 1);
    EXPECT_NE(teams.opponents[0].heroId, teams.own[0].heroId) << "the two sides' heroes are told apart";

    // The game's word that it won is not enough.
    EXPECT_EQ(ask<MSG_RESP_SAND_TABLE_BATTLE_RESULT>(MSG_REQUEST_FINISHBATTLE{.result = kRazed}).won, 0);
    // The lost battle has left the field with the same rival.
    EXPECT_EQ(heldField().holderId, field.holderId);

    // The comma operator runs the attack first, drops its answer and then awaits the teams that
    // follow it. A new attack is needed because the last battle has been finished, and the losses
    // must name the heroes of this one.
    const auto again = (attack(field.userId), player.await<MSG_RESP_SAND_TABLE_PVP>());
    for (const SandTableHero& hero : Received(again, again.opponents, again.opponentCount))
        player.send(MSG_REQUEST_DEFENDERBATTLELOSING{.kind = kHeroFell, .unitId = hero.heroId});
    EXPECT_EQ(ask<MSG_RESP_SAND_TABLE_BATTLE_RESULT>(MSG_REQUEST_FINISHBATTLE{.result = kRazed}).won, 1);
    // The victory also sends the field's new state unasked, besides the battle result.
    const auto finished = player.await<MSG_RESP_FINISHPVPFIELD>();
    EXPECT_EQ(finished.field.holderId, player.userId);
    EXPECT_EQ(finished.field.cellId, kHeldField);
    EXPECT_EQ(heldField().holderId, player.userId) << "the field is the player's now";
    EXPECT_EQ(ask<MSG_RESP_SANDTABLEOWNERINFO>(MSG_REQUEST_SANDTABLEOWNERINFO{.cellId = kHeldField}).ownerId,
              player.userId);
    EXPECT_EQ(attack(field.userId).result, MSG_RESP_SANDTABLEPLAYER::kOwnerAway) << "nobody attacks their own";
}

TEST_F(ServerHeldFields, ATakenFieldYieldsRedEssenceToItsNewHolderOnly) {
    const MSG_RESP_SANDTABLEPVPFIELD_TEMP field = heldField();
    // The request's holderId is given the record's id, 16 here, and not the id of whoever holds
    // the field.
    const auto collect = [&] {
        return ask<MSG_RESP_COLLECTPVPFIELD>(MSG_REQUEST_COLLECTPVPFIELD{.holderId = field.userId}).result;
    };
    // An hour passes while the rival still holds the field. The player can collect nothing of it
    // now.
    pass(3600);
    EXPECT_EQ(collect(), MSG_RESP_COLLECTPVPFIELD::kNothing) << "a rival's field yields nothing to the player";
    walk(kHeldField);
    const auto teams = (attack(field.userId), player.await<MSG_RESP_SAND_TABLE_PVP>());
    // The rival's whole team is reported fallen, which is what hands over the field.
    for (const SandTableHero& hero : Received(teams, teams.opponents, teams.opponentCount))
        player.send(MSG_REQUEST_DEFENDERBATTLELOSING{.kind = kHeroFell, .unitId = hero.heroId});
    ask<MSG_RESP_SAND_TABLE_BATTLE_RESULT>(MSG_REQUEST_FINISHBATTLE{.result = kRazed});

    // Read after the victory, so that only what the field yields from here on is counted.
    const int red = balanceOf(Currency::RedEssence);
    pass(3600);
    // Exactly one hour's yield at the first level. The hour under the rival is not carried over to
    // the new holder, or more would be stored here.
    EXPECT_EQ(heldField().holderStored, tableNumber("BuildingSTL.xml", 2, "Resource_Productivity", 1));
    EXPECT_EQ(collect(), MSG_RESP_COLLECTPVPFIELD::kCollected);
    EXPECT_EQ(balanceOf(Currency::RedEssence), red + tableNumber("BuildingSTL.xml", 2, "Resource_Productivity", 1));
    // No time has passed since the last collection, so the field is empty again.
    EXPECT_EQ(collect(), MSG_RESP_COLLECTPVPFIELD::kNothing) << "collected once";
}

}  // namespace
}  // namespace server
