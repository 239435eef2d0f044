// Battle entries, their answers and results, the opponent's city and dungeon, and the battle map's drop zones.
#include <algorithm>
#include <ranges>

#include "App/GameLogic.h"
#include "Battle/Simulation/CBaseBuilding.h"
#include "Battle/Simulation/SceneBattlePolicy.h"
#include "Battle/Simulation/SceneBattleProcessor.h"
#include "Data/Records/Building.h"
#include "Data/Records/Guild.h"
#include "Data/Records/Territory.h"
#include "Data/StaticDB.h"
#include "Model/ChoosePlayer.h"
#include "Model/DungePlayer.h"
#include "Model/ModelFixture.h"
#include "Model/Objects/Building.h"
#include "Model/Objects/Hero.h"
#include "Model/Objects/TowerBinding.h"
#include "Model/Player/GuildBuffs.h"
#include "Net/Messages/Battle.h"
#include "Net/Messages/Building.h"
#include "Net/Messages/Dungeon.h"
#include "Net/Messages/Guild.h"
#include "Net/Messages/Role.h"
#include "Net/Messages/SandTable.h"
#include "Net/Messages/TeamDungeon.h"
#include "Net/Messages/Territory.h"
#include "Net/NetMessage.h"
#include "Scene/Maps/IMap.h"
#include "Scene/Scenes/BattleScene.h"
#include "Scene/Scenes/SceneManager.h"
#include "UI/Battle/BattleFrame.h"
#include "UI/Battle/InterludeFrame.h"
#include "UIKit/AlertFrame.h"

namespace {

using BattleEntry = ModelTest;

// Larger than 32 bits can hold, so an id narrowed on its way into a message would no longer
// compare equal.
constexpr int64_t kRival = 9'000'000'001;
constexpr int kDungeonMap = 5;

std::vector<uint16_t> IdsOf(const std::vector<MessageBuffer>& messages) {
    std::vector<uint16_t> ids;
    for (const MessageBuffer& message : messages) ids.push_back(message.id());
    return ids;
}

// The first attack puts a request in flight, and until it is answered the second attack and the
// dungeon entry send nothing. The battle type still reads AttackPlayer at the end, so the dropped
// dungeon entry has not changed it either. An attack on the player's own id is stopped before a
// request is made.
TEST_F(BattleEntry, AnAttackIsSentOnceAndNeverOnTheOwnCity) {
    EXPECT_TRUE(IdsOf(game.requestsOf([&] { player.AttackPlayer(player.GetUserId(), {}); })).empty());
    const auto requests = game.requestsOf([&] {
        player.AttackPlayer(kRival, E_ChoosePlayerEntrance::Mailbox);
        player.AttackPlayer(kRival, E_ChoosePlayerEntrance::Mailbox);
        player.AttackDungen(1);
    });
    EXPECT_THAT(IdsOf(requests), testing::ElementsAre(MSG_REQUEST_BATTLEPLAYER::kId));
    EXPECT_EQ(requests[0].as<MSG_REQUEST_BATTLEPLAYER>().targetId, kRival);
    EXPECT_EQ(player.GetChoosePlayerEntrance(), E_ChoosePlayerEntrance::Mailbox);
    EXPECT_EQ(g_BattleType, E_BattleType::AttackPlayer);
}

TEST_F(BattleEntry, ARefusedAttackEndsTheRequestInFlight) {
    game.requestsOf([&] { player.AttackPlayer(kRival, {}); });
    // Without this check the zero expected below would also hold if no request had ever been
    // started.
    ASSERT_NE(player.GetBattleRequestInFlight(), 0);
    Receive(MSG_RESP_BATTLEPLAYER{.result = MSG_RESP_BATTLEPLAYER::kShielded});
    EXPECT_EQ(player.GetBattleRequestInFlight(), 0);
    EXPECT_EQ(Driver::toast(), GetTextInfo(1510));
}

TEST_F(BattleEntry, TheSearchPriceGrowsWithBattlePowerUpToItsCap) {
    // The rows fit a base of 50 plus 1 for each full 100 of power: 2,550 gives 50 + 25 = 75, and
    // 45,000 gives 50 + 450 = 500. That is the cap, so 900,000 costs the same.
    for (const auto& [power, price] : {std::pair{0u, 50}, {2'550u, 75}, {45'000u, 500}, {900'000u, 500}}) {
        player.SetBattlePower(power);
        EXPECT_EQ(player.GetFindBattleMoney(), price) << power;
    }
}

TEST_F(BattleEntry, TheResultGivesExperienceOnlyToTheHeroesThatItCounts) {
    Hero* first = player.GetHeroById(1);
    Hero* second = player.GetHeroById(2);
    ASSERT_TRUE(first && second);
    // Taken before the result arrives, because the second hero's experience is compared with its
    // own earlier value and not with a fixed number.
    const int secondExp = second->GetExp();
    MSG_RESP_FINISHBATTLE result{.result = 100, .heroCount = 2, .experienceFlag = 1};
    result.heroIds[0] = 1;
    result.heroIds[1] = 2;
    result.heroExperience[0] = 480;
    result.heroExperience[1] = 0;  // none given: the hero keeps what it had
    Receive(result);
    EXPECT_EQ(first->GetExp(), 480);
    EXPECT_EQ(second->GetExp(), secondExp);
    EXPECT_EQ(player.GetFinishBattle()->result, 100);

    // A count beyond the array, or a message cut before the experience, changes no one.
    result.heroCount = 200;
    result.heroExperience[0] = 999;
    // The length ends the message just before the experience array, so the 999 never travels. The
    // handler has to notice both the count of 200 and the missing bytes, and the first hero stays
    // at 480.
    Receive(result, offsetof(MSG_RESP_FINISHBATTLE, heroExperience));
    EXPECT_EQ(first->GetExp(), 480);
}

// The server refuses a finish that finds no battle: the answer to a finish sent again after the battle's own answer,
// which must not undo that battle's result nor raise the end-of-battle alert over its report.
TEST_F(BattleEntry, ARefusedFinishWithNoBattleShownChangesNothing) {
    Receive(MSG_RESP_FINISHBATTLE{.result = 100, .money = 250});
    ASSERT_FALSE(IsShown(g_pBattleFrame));
    // This refusal carries zero for both result and money, so the 100 and 250 read below would
    // turn to zero if the handler stored it like an ordinary result.
    Receive(MSG_RESP_FINISHBATTLE{.refused = MSG_RESP_FINISHBATTLE::kRefused});
    EXPECT_EQ(player.GetFinishBattle()->result, 100);
    EXPECT_EQ(player.GetFinishBattle()->money, 250);
    EXPECT_FALSE(AlertFrame::Instance()->IsShowing(E_AlertType::EndBattle));
}

TEST_F(BattleEntry, TheAttackedCityKeepsLevelsWithinItsTableAndWaitsOnRunningJobs) {
    MSG_RESP_BUILDINFO city{.isLast = 1, .count = 3, .userId = kRival};
    // The record's level index is one below the level shown: -1 reads as level 0, and 90 is
    // brought down to the table's LevelCount. The seconds of a running job decide whether the
    // building counts as idle, so the 10 seconds of building 2 keep it busy.
    city.buildings[0] = {.jobSeconds = 0, .stored = 0, .x = 40, .y = 40, .buildingId = 1, .baseId = 1, .levelIndex = 90};
    city.buildings[1] = {.jobSeconds = 10, .stored = 0, .x = 50, .y = 40, .buildingId = 2, .baseId = 6, .levelIndex = -1};
    city.buildings[2] = {.jobSeconds = 0, .stored = 0, .x = 30, .y = 40, .buildingId = 3, .baseId = 250, .levelIndex = 0};
    Receive(city);
    const Building* centre = GetChoosePlayer()->GetBuilding(1);
    const Building* store = GetChoosePlayer()->GetBuilding(2);
    ASSERT_TRUE(centre && store);
    EXPECT_EQ(centre->GetLvl(), centre->GetBuildInfo()->LevelCount) << "a level beyond the table is its highest";
    EXPECT_TRUE(centre->IsIdle());
    EXPECT_EQ(store->GetLvl(), 0);
    EXPECT_FALSE(store->IsIdle());
    EXPECT_EQ(GetChoosePlayer()->GetBuilding(3), nullptr) << "an unknown kind is skipped";

    // Records beyond the count, or beyond what arrived, are not read.
    MSG_RESP_BUILDINFO more = city;
    more.count = 60;
    // New numbers keep the lookups below from finding buildings that the first message left
    // behind.
    for (int i = 0; i < 3; ++i) more.buildings[i].buildingId = static_cast<uint16_t>(10 + i);
    // The message holds one whole record and 5 bytes of the next, while its count says 60.
    // Building 10 is complete and is kept; building 11 is cut short and must be left out.
    Receive(more, offsetof(MSG_RESP_BUILDINFO, buildings) + sizeof(BuildingEntry) + 5);
    EXPECT_NE(GetChoosePlayer()->GetBuilding(10), nullptr);
    EXPECT_EQ(GetChoosePlayer()->GetBuilding(11), nullptr);
}

TEST_F(BattleEntry, TheAttackersShareOfTheStoragesStopsAtTheLargestSum) {
    MSG_RESP_BUILDINFO city{.isLast = 1, .count = 3, .userId = kRival};
    city.buildings[0] = {.jobSeconds = 0, .stored = 1000, .x = 40, .y = 40, .buildingId = 1, .baseId = 6, .levelIndex = 0};
    city.buildings[1] = {.jobSeconds = 0, .stored = 2'000'000'000, .x = 50, .y = 40, .buildingId = 2, .baseId = 6, .levelIndex = 0};
    city.buildings[2] = {.jobSeconds = 0, .stored = 2'000'000'000, .x = 30, .y = 40, .buildingId = 3, .baseId = 6, .levelIndex = 0};
    Receive(city);
    ChoosePlayer& rival = *GetChoosePlayer();
    // The scale is about 6.55, so a store of 1,000 yields 6,553 with the fraction dropped. A store
    // of 2,000,000,000 would yield some 13 billion, which does not fit in 32 bits, so both its
    // share and the total stop at INT32_MAX.
    rival.SetPlunderSacle(65535 / 10000.0f);  // the largest scale that an answer can carry
    EXPECT_EQ(rival.GetStorageMoney(), INT32_MAX);
    EXPECT_EQ(rival.GetBuildingStorage(1), 6553);
    EXPECT_EQ(rival.GetBuildingStorage(2), INT32_MAX);
    // At one half the three shares come to 500 + 1,000,000,000 + 1,000,000,000, which is below
    // INT32_MAX. The total still reads the maximum because setting the scale adds to the total
    // already shown instead of starting it again.
    rival.SetPlunderSacle(0.5f);
    EXPECT_EQ(rival.GetBuildingStorage(1), 500);
    EXPECT_EQ(rival.GetBuildingStorage(2), 1'000'000'000);
    EXPECT_EQ(rival.GetStorageMoney(), INT32_MAX) << "the shares are added to what the storages showed";
}

TEST_F(BattleEntry, AReloadDropsTheUnitsOfAnAttackThatWasBeingSetUp) {
    // The city must be marked as the attack target before its buildings arrive, as that is what
    // this test relies on to get a battle unit for the building.
    GetChoosePlayer()->SetAttackTarget(true);
    MSG_RESP_BUILDINFO city{.isLast = 1, .count = 1, .userId = kRival};
    city.buildings[0] = {.jobSeconds = 0, .stored = 0, .x = 40, .y = 40, .buildingId = 1, .baseId = 6, .levelIndex = 0};
    Receive(city);
    // A reference to the region's live list, so the later check sees the list after the reload and
    // not a copy from before it.
    const auto& units = SceneBattleProcessor::Instance()->GetRegion().GetBuildingList();
    ASSERT_EQ(units.size(), 1u);
    // Entering the loading state drops the opponent's buildings. A battle unit refers to its
    // building through GetGameObject, so the units have to go with them or they would point at
    // objects that no longer exist.
    GameLogic::Instance()->SetGameState(E_Game_State::Loading);
    EXPECT_EQ(GetChoosePlayer()->GetBuilding(1), nullptr);
    EXPECT_THAT(units, testing::IsEmpty());
}

TEST_F(BattleEntry, AnAttackLeavesTheCityWithNothingPickedUp) {
    // The pick-up comes first, while the player is still at home; the rival's role information
    // then moves the game into the attack, and that change has to let go of the building.
    player.PickUpGameObject(player.GetCityCenter(), false);
    ASSERT_NE(player.GetPickedBuilding(), nullptr);
    GetChoosePlayer()->SetAttackTarget(true);
    Receive(MSG_DBSERVER_ROLEINFO{.userId = kRival});
    EXPECT_EQ(GameLogic::Instance()->GetState(), E_Game_State::AttackPlayer);
    EXPECT_EQ(player.GetPickedBuilding(), nullptr);
}

TEST_F(BattleEntry, ADungeonWithoutItsStageRowStartsNoBattle) {
    game.requestsOf([&] { player.AttackDungen(1); });
    ASSERT_NE(player.GetBattleRequestInFlight(), 0);
    // A battle scene is already in place, so the unknown stage 999 is what keeps the battle from
    // starting. The request must still end, since one left in flight would hold back later
    // attacks.
    SceneManager::GetInstance()->InitBattleScene(kDungeonMap);
    Receive(MSG_RESP_ECTYPEINFO{.dungeonId = 999});
    EXPECT_EQ(player.GetBattleRequestInFlight(), 0);
    EXPECT_EQ(GameLogic::Instance()->GetState(), E_Game_State::Home);

    game.requestsOf([&] { player.AttackDungen(1); });
    // Here the dungeon is one that the tables hold, and it is the refusal alone that stops the
    // battle.
    Receive(MSG_RESP_ECTYPEINFO{.dungeonId = 1, .refused = 3});
    EXPECT_EQ(player.GetBattleRequestInFlight(), 0) << "a refusal ends the request too";
    EXPECT_EQ(GameLogic::Instance()->GetState(), E_Game_State::Home);

    // The same for a team dungeon that the tables do not hold.
    player.SetBattleRequestInFlight(2);
    Receive(MSG_RESP_ROOM_DUNGEON_INFO{.dungeonId = 999, .heroCount = 1});
    EXPECT_EQ(player.GetBattleRequestInFlight(), 0);
    EXPECT_EQ(GameLogic::Instance()->GetState(), E_Game_State::Home);
}

TEST_F(BattleEntry, ADungeonStageStartsTheStateOfItsType) {
    for (const auto& [dungeonId, state] : {std::pair{1, E_Game_State::Dungeon}, {9, E_Game_State::SecondDungeon}}) {
        // Each round prepares its own scene, and the loop ends back at Home, so the second dungeon
        // cannot pass on the state that the first one left. The dungeon's number also becomes the
        // opponent's user id.
        SceneManager::GetInstance()->InitBattleScene(kDungeonMap);
        Receive(MSG_RESP_ECTYPEINFO{.dungeonId = static_cast<uint16_t>(dungeonId)});
        EXPECT_EQ(GameLogic::Instance()->GetState(), state) << dungeonId;
        EXPECT_EQ(GetDungePlayer()->GetUserId(), dungeonId);
        GameLogic::Instance()->SetGameState(E_Game_State::Home);
    }
}

TEST_F(BattleEntry, ATowerBindingEndsAtAMissingBuildingButTheBattleGetsThemAll) {
    SceneManager::GetInstance()->InitBattleScene(kDungeonMap);
    MSG_RESP_ECTYPEBUILDING camp{.isLast = 1, .count = 2};
    camp.buildings[0] = {.stored = 0, .buildingId = 1, .x = 40, .y = 40, .levelIndex = 0, .baseId = 19};
    camp.buildings[1] = {.stored = 0, .buildingId = 3, .x = 50, .y = 40, .levelIndex = 0, .baseId = 19};
    // The buildings have to arrive before the towers' levels, which are matched to them by
    // building number.
    Receive(camp);
    MSG_RESP_ECTYPE_BUILDING_PLUS towers{.count = 3};
    towers.entries[0] = {.buildingId = 1, .levels = {0, 0, 4}};
    towers.entries[1] = {.buildingId = 2, .levels = {0, 0, 5}};  // no such building: the walk ends here
    towers.entries[2] = {.buildingId = 3, .levels = {0, 0, 6}};
    Receive(towers);
    // A level of zero binds nothing, so {0, 0, 4} leaves one entry for building 1. Building 3 does
    // exist, yet it gets no binding, because the walk over the entries stops at the missing
    // building 2 before reaching it.
    ASSERT_NE(GetDungePlayer()->GetBuildingBindHeroLevelInfo(1), nullptr);
    EXPECT_EQ(GetDungePlayer()->GetBuildingBindHeroLevelInfo(1)->size(), 1u);
    EXPECT_EQ(GetDungePlayer()->GetBuildingBindHeroLevelInfo(3), nullptr);
}

// A number that a dungeon's answer repeats stays with its first building, and the battle holds only buildings that
// the player keeps.
template <class Answer>
void ExpectASecondRecordOfANumberRefused(uint16_t number) {
    SceneManager::GetInstance()->InitBattleScene(kDungeonMap);
    Answer camp{.isLast = 1, .count = 2};
    camp.buildings[0] = {.stored = 0, .buildingId = number, .x = 40, .y = 40, .levelIndex = 0, .baseId = 19};
    camp.buildings[1] = {.stored = 0, .buildingId = number, .x = 50, .y = 40, .levelIndex = 0, .baseId = 19};
    NetMessage::Instance()->Dispatch(MessageBuffer(BytesOf(Stamped(camp))));
    const DungePlayer& dungeon = *GetDungePlayer();
    ASSERT_NE(dungeon.GetBuilding(number), nullptr);
    // The two records differ only in x, 40 against 50, so the position tells which of them was
    // kept.
    EXPECT_EQ(dungeon.GetBuilding(number)->GetPosX(), 40);
    const auto kept = std::views::values(dungeon.GetBuildingList());
    int units = 0;
    // Objects are compared by address. A unit for the refused record would refer to a building
    // that is not in the player's list, and the first check catches that; the sum then shows that
    // the kept building has exactly one unit.
    for (const CBaseBuilding* unit : SceneBattleProcessor::Instance()->GetRegion().GetBuildingList()) {
        EXPECT_NE(std::ranges::find(kept, unit->GetGameObject()), kept.end());
        units += unit->GetGameObject() == dungeon.GetBuilding(number);
    }
    EXPECT_EQ(units, 1);
}

TEST_F(BattleEntry, ADungeonsRepeatedBuildingNumberIsRefusedBeforeTheBattleHoldsIt) {
    // The solo and the team dungeon send different answer types and both must refuse the repeat.
    // The second run uses another number, so a building left over from the first cannot satisfy
    // it.
    ExpectASecondRecordOfANumberRefused<MSG_RESP_ECTYPEBUILDING>(1);
    ExpectASecondRecordOfANumberRefused<MSG_RESP_ROOM_DUNGEON_BUILDING>(2);
}

TEST_F(BattleEntry, TheDropZoneEndsTwoCellsFromTheEdgeAndNothingLiesOutsideTheAreas) {
    BattleScene* scene = SceneManager::GetInstance()->InitBattleScene(7);
    IMap* map = scene->GetMapLayer();
    const AreaInfo& area = map->GetAreaInfo(0);
    // Turns a cell into a map position and asks the scene for the value there, so the check covers
    // the way back from position to cell as well. The query takes its coordinates by pointer,
    // hence the two local integers.
    const auto valueAt = [&](int x, int y) {
        engine::Point point = map->GetMapPositionByCell(0, x, y, true);
        int px = static_cast<int>(point.x);
        int py = static_cast<int>(point.y);
        return scene->GetCellValueByPosion(&px, &py, false);
    };
    // Cells count from 0, so x = 1 is the second cell from the near edge, and cellsY - 2 is the
    // second from the far one. Both read 0, while the middle cell has to agree with a direct
    // lookup by cell.
    EXPECT_EQ(valueAt(1, 20), 0);
    EXPECT_EQ(valueAt(20, area.cellsY - 2), 0);
    EXPECT_EQ(valueAt(area.cellsX / 2, area.cellsY / 2), scene->GetCellValue(area.cellsX / 2, area.cellsY / 2));
    int farX = -100000;
    int farY = -100000;
    // A position in no area has a result of its own, so callers can tell it from a cell's value.
    EXPECT_EQ(scene->GetCellValueByPosion(&farX, &farY, false), BattleScene::kOutsideEveryArea);
}

}  // namespace

namespace {

// The holder of a field is named in the battle against them only when the field's screen has learnt who it is.
TEST_F(BattleEntry, AnAttackOnAHeldFieldNamesItsKnownHolder) {
    const ChoosePlayer& opponent = *GetChoosePlayer();
    // Plays one whole attack: the request goes out, the answer clears it, and the opponent becomes
    // the attack target. The answer here carries just the holder's id, so a name has to come from
    // the owner information received earlier.
    const auto attack = [&](int64_t holder) {
        game.requestsOf([&] { player.AttackSandTablePlayer(holder); });
        ASSERT_EQ(player.GetBattleRequestInFlight(), 1);
        Receive(MSG_RESP_SANDTABLEPLAYER{.result = 0, .ownerId = holder});
        EXPECT_EQ(player.GetBattleRequestInFlight(), 0);
        EXPECT_TRUE(opponent.IsAttackTarget());
    };
    Receive(MSG_RESP_SANDTABLEOWNERINFO{.ownerId = kRival, .name = std::string(32, 'n'), .guildName = "Thorn Pact"});
    const std::string before = opponent.GetName();
    // The unknown holder goes first, while the opponent still has its old name. After the attack
    // on the known holder, a name left in place could not be told from one set by mistake.
    attack(kRival + 1);
    EXPECT_EQ(opponent.GetName(), before) << "an unknown holder is not named";
    attack(kRival);
    EXPECT_EQ(opponent.GetName(), std::string(32, 'n')) << "a name may fill its field";
    EXPECT_EQ(opponent.GetConsortia().name.str(), "Thorn Pact");
}

TEST_F(BattleEntry, TheWorldBossAndItsMonstersWaitBesideTheHeroes) {
    MSG_RESP_SAND_TABLE_BOSS fight{.bossMaxHp = 9000,
                                   .bossHp = 7000,
                                   .bossId = 40,
                                   .bossBaseId = 441,
                                   .bossLevel = 30,
                                   .monsterCount = 2,
                                   .allyCount = 0,
                                   .ownCount = 200};  // more than the record holds
    fight.monsters[0] = {.heroId = 41, .baseId = 211, .level = 5};
    fight.monsters[1] = {.heroId = 42, .baseId = 211, .level = 5};
    fight.own[0] = {.heroId = 1, .baseId = 211, .level = 3, .skillLevel = 1};
    // The own count of 200 exceeds the record, and just one of the player's entries is filled. The
    // battle therefore has 1 boss + 2 monsters + 1 own hero = 4, of which the boss and the
    // monsters, 3 in all, are still waiting to enter.
    Receive(fight);
    EXPECT_EQ(GameLogic::Instance()->GetState(), E_Game_State::SandTableBoss);
    const DungePlayer& boss = *GetDungePlayer();
    EXPECT_EQ(boss.GetBossHP(), 7000);
    EXPECT_EQ(boss.GetBossMaxHP(), 9000);
    EXPECT_EQ(boss.GetQueue(DungePlayer::Queue::Boss).size(), 1u);
    EXPECT_EQ(boss.GetQueue(DungePlayer::Queue::Monsters).size(), 2u);
    // The battle's display sends the player's hero in at once; the boss and its monsters wait.
    EXPECT_EQ(boss.GetBattleHeroMap().size(), 4u) << "empty records are no heroes";
    EXPECT_EQ(boss.GetWaitingEnterHeroCount(), 3);
}

// Keeps the order in which the battle's buffs are stored, and ElementsAre checks that order too.
std::vector<int> BuffIds(const Player& player) {
    std::vector<int> ids;
    for (const auto& [id, buff] : player.GetBattleBuffs()) ids.push_back(id);
    return ids;
}

// Bought guild buffs go into battle; each use takes a charge and tells the server, whatever charges are left.
TEST_F(BattleEntry, BoughtBuffsEnterTheBattleAndEachUseTakesACharge) {
    constexpr int kDeepPockets = 11, kShieldDrill = 21, kUnknown = 99;
    player.SetConsortiaBufNum(kDeepPockets, 1);
    player.SetConsortiaBufNum(kShieldDrill, 2);
    player.SetConsortiaBufNum(kUnknown, 3);
    // CheckBattle is the step that gathers the held buffs for the battle, so the counts have to be
    // set before it.
    ASSERT_TRUE(player.CheckBattle());
    EXPECT_THAT(BuffIds(player), testing::ElementsAre(kDeepPockets, kShieldDrill))
        << "a buff without a record stays at home";
    EXPECT_EQ(player.GetBattleBuffs().at(kDeepPockets).info->ResourcesAddition, 4);

    // A use ends the buff for this battle even when charges remain: the drill leaves the battle's
    // list, while the guild's holding goes from 2 to 1.
    const auto used = game.requestsOf([&] { player.UsingBuff(kShieldDrill); });
    ASSERT_EQ(used.size(), 1u);
    const std::span<const uint8_t> sent = used[0].bytes().subspan(8);  // past the head and its sequence number
    EXPECT_EQ(used[0].id(), 2000);
    EXPECT_EQ(std::vector(sent.begin(), sent.end()), Hex("ffffffff 03000000 15000000"));
    EXPECT_FALSE(player.GetBattleBuffs().contains(kShieldDrill));
    EXPECT_EQ(player.GetGuildBuffs().held.at(kShieldDrill).count, 1);

    // The last charge goes with its entry; a buff that is not held is only forgotten by the battle.
    EXPECT_EQ(game.requestsOf([&] { player.UsingBuff(kDeepPockets); }).size(), 1u);
    EXPECT_FALSE(player.GetGuildBuffs().held.contains(kDeepPockets));
    // With its only charge spent, the buff is no longer held, so a further use sends nothing to
    // the server.
    EXPECT_TRUE(game.requestsOf([&] { player.UsingBuff(kDeepPockets); }).empty());
    // The next gathering brings back the drill, which has one charge left. The spent buff is gone
    // and the one without a record is again passed over.
    ASSERT_TRUE(player.CheckBattle());
    EXPECT_THAT(BuffIds(player), testing::ElementsAre(kShieldDrill));
}

// The guild boss answers from the first hero of the dungeon heroes sent before it; without one no battle starts.
TEST_F(BattleEntry, TheGuildBossStartsOnlyWithItsHero) {
    const T_ConsortiaBoss& boss = *StaticDB::Instance()->GetConsortiaBossInfo(1);
    const auto enter = [] {
        // Boss 1 with 250,000 hit points left.
        Feed("1400 ef08 90d00300 @16 01 @20");
    };
    game.requestsOf([&] { player.EnterConsortiaBoss(1); });
    ASSERT_NE(player.GetBattleRequestInFlight(), 0);
    ASSERT_TRUE(InterludeFrame::Instance()->IsShow());
    // An empty hero list leaves the boss's answer without a hero to build from. Both the request
    // and the interlude must still end, or the player would be stuck behind the interlude.
    Receive(MSG_RESP_ECTYPEHERO{.count = 0});
    enter();
    // The interlude does not close at once with the answer, so the game is given a second to
    // finish it before the checks.
    game.run(1);
    EXPECT_EQ(player.GetBattleRequestInFlight(), 0);
    EXPECT_FALSE(InterludeFrame::Instance()->IsShow()) << "the interlude ends";
    EXPECT_EQ(GameLogic::Instance()->GetState(), E_Game_State::Home);

    // A boss that the tables do not hold starts nothing either, even with its hero.
    MSG_RESP_ECTYPEHERO hero{.count = 1};
    // The hero's base id comes from the boss's own table row, so the test follows the table if
    // that row changes.
    hero.heroes[0] = {.siteBuildingId = 7, .baseId = static_cast<uint16_t>(boss.HeroID), .level = 20, .heroId = 1};
    game.requestsOf([&] { player.EnterConsortiaBoss(1); });
    Receive(hero);
    Feed("1400 ef08 90d00300 @16 63 @20");  // boss 99
    game.run(1);
    EXPECT_EQ(player.GetBattleRequestInFlight(), 0);
    EXPECT_FALSE(InterludeFrame::Instance()->IsShow());
    EXPECT_EQ(GameLogic::Instance()->GetState(), E_Game_State::Home);

    game.requestsOf([&] { player.EnterConsortiaBoss(1); });
    // The hero list has to come before the boss's answer, which takes the first hero from it and
    // marks it as the boss. The opponent's user id then holds the boss's number.
    Receive(hero);
    enter();
    game.run(0.5);
    EXPECT_EQ(player.GetBattleRequestInFlight(), 0);
    EXPECT_EQ(GameLogic::Instance()->GetState(), E_Game_State::GuildBoss);
    DungePlayer& opponent = *GetDungePlayer();
    EXPECT_EQ(opponent.GetBossHP(), 250'000);
    ASSERT_TRUE(opponent.GetFirstHero());
    EXPECT_TRUE(opponent.GetFirstHero()->isBoss);
    EXPECT_EQ(opponent.GetFirstHero()->GetTalentID(), 7) << "the talent rides in the site building's field";
    EXPECT_EQ(opponent.GetUserId(), 1);
}

// The territory's boss is entered the same way; its answer is the stronghold's own.
TEST_F(BattleEntry, TheTerritoryBossStartsOnlyWithItsHero) {
    const T_FortifiedBoss& record = *StaticDB::Instance()->GetFortifiedBossInfo(1);
    DungePlayer& opponent = *GetDungePlayer();
    const auto enter = [&] {
        opponent.Server_RespEnterFortifiedBoss(MessageBuffer(Hex("1400 e90c 40420f00 @16 01 @20")).as<MSG_RESP_ENTERJUDIANBOSS>());
    };
    // No entry request is sent here. The request and the interlude are set up by hand and the two
    // handlers are called directly on the opponent, so this test covers how the answers are
    // handled and not how the entry is asked for.
    player.SetBattleRequestInFlight(3);
    InterludeFrame::Instance()->PlayStart(0, nullptr);
    game.run(0.5);
    opponent.Server_RespDungenHero(Stamped(MSG_RESP_ECTYPEHERO{.count = 0}));
    enter();
    game.run(1);
    EXPECT_EQ(player.GetBattleRequestInFlight(), 0);
    EXPECT_FALSE(InterludeFrame::Instance()->IsShow());
    EXPECT_EQ(GameLogic::Instance()->GetState(), E_Game_State::Home);

    MSG_RESP_ECTYPEHERO hero{.count = 1};
    hero.heroes[0] = {.baseId = static_cast<uint16_t>(record.HeroID), .level = 30, .heroId = 1};
    opponent.Server_RespDungenHero(Stamped(hero));
    // The attempt without a hero has closed the interlude, so it is started again for the entry
    // that succeeds.
    InterludeFrame::Instance()->PlayStart(0, nullptr);
    game.run(0.5);
    enter();
    EXPECT_EQ(GameLogic::Instance()->GetState(), E_Game_State::TerritoryBoss);
    EXPECT_EQ(opponent.GetBossHP(), 1'000'000);
    EXPECT_EQ(opponent.GetUserId(), 1);
}

// A team-defence city is put together from the members' parts that the room kept: buildings numbered across the
// members, the levels of their layouts, the heroes on their sites and the levels bound to their towers.
TEST_F(BattleEntry, ATeamDefenceCityIsBuiltFromTheMembersLayouts) {
    // Member 77: a hero post at (40, 40), a building of no kind, and a ballista tower at (50, 40); the post seats hero
    // 5 (line 211, level 10, skill 2); the tower binds level 2 of the first quality; the posts stand at level 2, the
    // towers at 3.
    Feed(
        "e802 a60a @8 4d00000000000000 00 03 28280f 1e1efa 322811 "
        "@318 05 00 d300 0a 02 00 00 00 00 @426 02 00 00 01 05 00 00 "
        "@489 0f02 1103 @744");
    ChoosePlayer& city = *GetChoosePlayer();
    // The room's message supplies the members' parts; this call puts the city together from them,
    // starts the battle state and marks the city as the attack target.
    city.CreateTeamDefendBattle();
    EXPECT_EQ(GameLogic::Instance()->GetState(), E_Game_State::TeamDefendBattle);
    EXPECT_TRUE(city.IsAttackTarget());
    // Numbers follow the layout's order from 1: the post is 1, the unknown building uses up 2, and
    // the tower is 3. Closing the gap would move the tower to 2, away from the number under which
    // its bound levels are looked up below.
    ASSERT_TRUE(city.GetBuilding(1) && city.GetBuilding(3));
    EXPECT_EQ(city.GetBuilding(1)->GetLvl(), 2);
    EXPECT_EQ(city.GetBuilding(2), nullptr) << "the unknown building still took its number";
    EXPECT_EQ(city.GetBuilding(3)->GetLvl(), 3);

    ASSERT_EQ(city.GetTeamDungeHeroes().size(), 1u);
    const Hero& defender = *city.GetTeamDungeHeroes().front();
    EXPECT_EQ(defender.GetID(), 5u);
    EXPECT_EQ(defender.GetLvl(), 10);
    EXPECT_EQ(defender.GetPlayerId(), 77);
    // The lookup by id must return the very object in the list, not a second hero with the same
    // values.
    EXPECT_EQ(city.getTeamDungeHero(5), &defender);
    EXPECT_EQ(SceneBattleProcessor::Instance()->GetPolicy().GetHeroList(Camp::Defender).size(), 1u);

    const auto* bound = city.GetBuildingBindHeroLevelInfo(3);
    ASSERT_TRUE(bound);
    ASSERT_EQ(bound->size(), 1u);
    EXPECT_EQ(bound->front().heroKind, 0);
    EXPECT_EQ(bound->front().buildingKind, 0) << "a ballista binds the first kind";
}

}  // namespace
