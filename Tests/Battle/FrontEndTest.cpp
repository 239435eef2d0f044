// Operation reports, waves, and the arena.
#include <tinyxml.h>

#include "Battle/GameInstanceManager.h"
#include "Battle/SceneArenaInterface.h"
#include "Battle/Simulation/SceneArenaProcessor.h"
#include "Battle/Simulation/SceneArenaRoad.h"
#include "DrillGround.h"
#include "Model/Objects/GameObjectManager.h"
#include "Model/Objects/Hero.h"
#include "Net/Messages/Dungeon.h"
#include "Scene/Nodes/INode.h"

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

// Returns the message with its header claiming only the given number of bytes. The tests pair this
// with counts that are far too high, so a reader that trusted the count would take in the entries
// behind the cut.
template <class Message>
Message CutTo(size_t length, Message msg) {
    msg.head.length = static_cast<uint16_t>(length);
    return msg;
}

// Gives every test a hall at (40, 40), a fixed seed and reporting switched on. What the front end
// sends gathers in reports, and what it announces gathers in told.
class FrontEnd : public DrillGround {
protected:
    FrontEnd() {
        build(kHall, {40, 40});
        frontEnd.SetBattleMode({.seed = 1, .reportMode = 1});
    }

    // The reference kept in nodes holds the figure alive until the test ends, so the plain pointer
    // may be handed on.
    INode* nodeAt(point cell) {
        nodes.emplace_back(engine::make<INode>())->setPosition(centreOf(cell).x, centreOf(cell).y);
        return nodes.back().get();
    }
    static ::Hero* ModelHero(int id, int baseId = kChampion) {
        ::Hero* hero = GameObjectManager::Instance()->CreateHero(baseId);
        hero->SetID(id);
        hero->SetLvl(1);
        return hero;
    }
    // Soldiers and heroes are kept in separate lists, so both are needed for a full count.
    size_t attackers() {
        return battle.GetPolicy().GetHumanList(Camp::Attacker).size() +
               battle.GetPolicy().GetHeroList(Camp::Attacker).size();
    }

    std::vector<engine::Ref<INode>> nodes;
};

TEST_F(FrontEnd, AReportCoversSixtyFramesAndMarksTheBusyOnes) {
    start();
    drop(kDummy, {5, 6});
    // Nine frames on, the hero and the spell fall into frame 9. That is bit 1 of the second byte
    // of busy marks, the 2 behind the 1 for frame 0.
    run(9);
    drop(Hero(kStatue, 7), {1, 2});
    frontEnd.CastMagic(258, {3000, 513}, nullptr);
    run(50);
    EXPECT_THAT(reports, IsEmpty());
    run(1);
    ASSERT_THAT(reports, SizeIs(1));
    // The check sum is cleared so that the remaining bytes can be compared one by one; that it is
    // filled in is checked on the next report.
    reports[0].checkSum = 0;
    // The 32 bytes before the entries end with 60 frames and 3 entries. Each entry takes 8 bytes:
    // id, x, y and the kind with its marks. The mark 0x10 closes a frame, so 0x13 stands alone in
    // frame 0, while in frame 9 only the second entry, 0x15, has it and the hero's 0x04 does not.
    EXPECT_THAT(BytesOf(reports[0]),
                ElementsAreArray<uint8_t>({56, 0, 0xFB, 0x11, 0, 0, 0,    0, 1, 2, 0, 0, 0, 0, 0,    0,
                                           0,  0, 0,    0,    0, 0, 0,    0, 0, 0, 0, 0, 0, 0, 60,   3,  //
                                           4,  0, 5,    0,    6, 0, 0x13, 0, 7, 0, 1, 0, 2, 0, 0x04, 0,
                                           2,  1, 0xB8, 0x0B, 1, 2, 0x15, 0}));
    // A stretch without operations is reported all the same, as the bare 32 bytes. The flush that
    // follows it has no frame to tell of and sends nothing.
    run(60);
    EXPECT_EQ(reports.back().head.length, 32);
    EXPECT_NE(reports.back().checkSum, 0);
    frontEnd.SendRequestOperation(true);
    EXPECT_THAT(reports, SizeIs(2)) << "there was nothing to flush";
}

TEST_F(FrontEnd, TheFiftiethOperationSendsAtOnce) {
    start();
    for (int count = 0; count < 50; ++count) drop(kDummy, {5, 6});
    ASSERT_THAT(reports, SizeIs(1));
    // 32 bytes and 50 entries of 8 bytes make 432.
    EXPECT_EQ(reports[0].head.length, 432);
    run(1);
    frontEnd.SendRequestOperation(true);
    // The full report left before its frame was over. The busy mark must not carry over into the
    // next report, as the entries it stands for are already sent.
    EXPECT_EQ(reports.at(1).busyFrames[0], 0);

    frontEnd.SetBattleMode({.reportMode = 0});
    drop(kDummy, {5, 6});
    run(200);
    EXPECT_THAT(reports, SizeIs(2));
}

TEST_F(FrontEnd, ASpellFollowsItsNodeUntilItIsStopped) {
    skill(1, "Cast_Type=1 MagicLastTime=9000");
    start();
    INode* node = nodeAt({5, 5});
    frontEnd.CastMagicFromPlayer(node, 1);
    // The fraction is cut off, not rounded: the spell ends up at 1000.
    node->setPosition(1000.9, 2000);
    run(12);
    frontEnd.StopMagicFromPlayer(node, 1);
    // By now the spell no longer follows, so this place must not reach it. The 48 frames after it
    // fill up the 60 of the first report.
    node->setPosition(7, 7);
    run(48);
    EXPECT_EQ(battle.GetMagicManager().GetMagicPosition(0), point(1000, 2000));
    // Twelve frames of following leave one entry beside the cast, as the node changed its place
    // only once in that time.
    EXPECT_EQ(reports.at(0).count, 2);
    EXPECT_EQ(reports[0].entries[1].kindAndMarks, 0x1F);
}

TEST_F(FrontEnd, OnlyAllowedHeroesJoin) {
    // The cut leaves hero 3 inside the message and hero 4 outside, whatever the count of 200 says.
    // Of the ids 3, 4 and 0 only one may join.
    frontEnd.SetBattleBaseHero(CutTo(6, MSG_RESP_BATTLEBASEHERO{.count = 200, .heroIds = {3, 4}}));
    start();
    for (const int id : {3, 4, 0}) frontEnd.AddAttackerHero(nodeAt({5, 5}), ModelHero(id));
    EXPECT_EQ(attackers(), 1u);
    // In this state the list does not bind, and hero 4 joins after all.
    state = E_Game_State::TorchDefence;
    frontEnd.AddAttackerHero(nodeAt({5, 5}), ModelHero(4));
    EXPECT_EQ(attackers(), 2u);
}

TEST_F(FrontEnd, TheFinishCountDownIsNotRestarted) {
    start();
    frontEnd.InitFinishFlag(1);
    run(30);
    frontEnd.InitFinishFlag(1);
    // 30 and 29 frames make up one countdown that began with the first call. Had the second call
    // restarted it, the wait from here would be as long as the whole countdown.
    EXPECT_EQ(runUntil([&] { return !told.empty(); }), 29);
    run(200);
    EXPECT_THAT(told, ElementsAre("finish"));
}

TEST_F(FrontEnd, BindingsAreReadOnlyAsFarAsTheyArrived) {
    Table("BuildingBindHero.xml", "<B Type1='0' Type2='0'><L Exp='1'/></B>");
    Region& region = battle.GetRegion();
    const uint16_t first = build(kTower, {10, 10}).unitId;
    const uint16_t second = build(kTower, {20, 10}).unitId;
    // Heroes 1 and 2 have the same base and hero 3 another one, which decides how they are grouped
    // below.
    for (const int id : {1, 2, 3}) frontEnd.PushHeroBindBuild(ModelHero(id, id == 3 ? kStatue : kChampion), first);
    region.Server_RespBuildingBindHero(CutTo(
        39, MSG_RESP_BUILDINGBINDHERO{.count = 999, .towers = {{first, 0, 255, {1, 3, 2}}, {second, 0, 1, {1}}}}));
    const Region::BindLevels& levels = *region.GetBuildingBindHeroLevelInfo(first);
    // Three bound heroes give two levels: the two champions are summed into one with twice the
    // experience of the statue's.
    ASSERT_THAT(levels, SizeIs(2));
    EXPECT_EQ(levels[0].exp, 2 * levels[1].exp);
    region.AddBuildingBindHeroLevel(
        CutTo(17, MSG_RESP_ECTYPE_BUILDING_PLUS{.count = 999, .entries = {{first, {1}}, {second, {1}}}}));
    // The new message replaces what the tower had instead of adding to it, and the reference taken
    // above shows the new content. The second tower lay behind the cut both times.
    EXPECT_THAT(levels, SizeIs(1));
    EXPECT_FALSE(region.GetBuildingBindHeroLevelInfo(second));
}

// ---- Waves

TEST_F(FrontEnd, TheLastSoldierMessageSetsAllAnnouncedWavesLoose) {
    GameInstanceManager& instance = *GameInstanceManager::Instance();
    start(E_Game_State::DefensiveBattle);
    drop(kDummy, {5, 5});
    // Hero 78 and, in the next message, the group of 50 lie behind the cut and must not be
    // counted.
    instance.PushGameHero(
        CutTo(23, MSG_RESP_INSTANCE_HERO{.count = 9, .heroes = {{kChampion, 0, 1, 5, 77}, {kChampion, 0, 1, 5, 78}}}));
    instance.PushGameSoldier(CutTo(
        15,
        MSG_RESP_INSTANCE_SOLDIER{.moreFollow = 1, .count = 9, .groups = {{kSwordsman, 1, 3}, {kSwordsman, 1, 50}}}));
    // A message with moreFollow set only collects; the waves are held until one comes without it.
    EXPECT_THAT(told, IsEmpty());
    instance.PushGameSoldier(
        Stamped(MSG_RESP_INSTANCE_SOLDIER{.wave = 2, .count = 2, .groups = {{kFlyer, 1, 2}, {99, 1, 4}}}));
    // One hero, three swordsmen and two flyers make 6. The four of the unknown type 99 are left
    // out.
    EXPECT_THAT(told, ElementsAre("wave 6"));
    EXPECT_EQ(attackers(), 6u) << "the last wave's survivor is gone";
    EXPECT_EQ(battle.GetPolicy().GetBattleHero(Camp::Attacker, 77)->GetMaxHP(), 1400);
    ASSERT_GT(runUntil([&] { return hasEnded(); }), 0);
    EXPECT_EQ(reports.at(0).entries[1].kindAndMarks, 0x1E);
    EXPECT_EQ(told.back(), "defence");
}

TEST_F(FrontEnd, TrialHeroesOfAGroupArriveTogether) {
    // The header has room for three of the four heroes. The second number is the group: heroes 1
    // and 3 belong to 4, hero 2 to 9.
    const auto wave = CutTo(
        47, MSG_RESP_HERO_INVADE_HERO{
                .count = 500,
                .heroes = {{1, 4, kChampion, 1}, {2, 9, kChampion, 1}, {3, 4, kChampion, 1}, {4, 4, kChampion, 1}}});
    start(E_Game_State::HeroTrial);
    // The same message is pushed first in a state that is no trial, where it must do nothing; only
    // one announcement follows in the end.
    state = E_Game_State::Home;
    GameInstanceManager::Instance()->PushGameHero(wave);
    state = E_Game_State::HeroTrial;
    GameInstanceManager::Instance()->PushGameHero(wave);
    EXPECT_THAT(told, ElementsAre("trial 3"));
    const SoldierList& heroes = battle.GetPolicy().GetHeroList(Camp::Attacker);
    EXPECT_LE(SceneBattlePolicy::getObjectRange(cellOf(*heroes[0]), cellOf(*heroes[2])), 4);
    EXPECT_GT(SceneBattlePolicy::getObjectRange(cellOf(*heroes[0]), cellOf(*heroes[1])), 4);
}

TEST_F(FrontEnd, TeamWavesComeAtTheirStepsAndLeaveTheFrameCountAlone) {
    // The first wave comes at step 6 with two dummies, the second at step 90 with two statues that
    // are numbered from 20 on.
    teamWaves = {{6, {{kDummy, 1, 2}}, {}}, {90, {}, {{20, kStatue, 1, 1, 0, 2}}}};
    start(E_Game_State::TeamDefendBattle);
    run(60);
    // Bit 6 marks the frame of the wave, although no entry belongs to it, and the report still
    // covers 60 frames.
    EXPECT_THAT((std::array{reports.at(0).frames, reports[0].count, reports[0].busyFrames[0]}),
                ElementsAre(60, 0, 0x40));
    for (CBaseSoldier* soldier : battle.GetPolicy().GetHumanList(Camp::Attacker)) slay(*soldier);
    run(60);
    for (const int id : {20, 21}) slay(*battle.GetPolicy().GetBattleHero(Camp::Attacker, id));
    EXPECT_EQ(runUntil([&] { return hasEnded(); }), 15);
    EXPECT_THAT(told, ElementsAre("monster 4", "monster 4", "invader 20", "invader 21", "defence"));
}

// ---- The arena: bases at both ends of row 40, and a road along each of the rows 41, 31 and 51

class Arena : public FrontEnd {
protected:
    Arena() {
        TiXmlDocument map;
        map.Parse(
            "<R><Areas><A Id='0' CellX='84' CellY='84' CellWidth='64' CellHeight='32' PositionX='3400' "
            "PositionY='2550'/></Areas>"
            "<building><b Type='0' NodeId='1' level='1' x='10' y='40'/><b Type='1' NodeId='1' level='1' x='70' "
            "y='40'/></building>"
            "<base><c Type='1' Id='0' x='60' y='41' w='1'/><c Type='1' Id='1' x='60' y='31' w='2'/></base></R>");
        SceneMap::Instance()->ReadMap(6, map);
        std::string roads;
        // The roads share their first and last cell and differ only in the row between, so heroes
        // on different roads do not meet on the way. The points are written as scene positions,
        // not as cells.
        for (const auto& [number, row] : {std::pair(0, 41), {1, 31}, {2, 51}}) {
            roads += "<Road Type='" + std::to_string(number) + "'>";
            for (const point cell :
                 {point(14, 41), {16, row}, {18, row}, {30, row}, {55, row}, {65, row}, {67, row}, {69, 41}})
                roads += "<P PosX='" + std::to_string(centreOf(cell).x) + "' PosY='" +
                         std::to_string(centreOf(cell).y) + "'/>";
            roads += "</Road>";
        }
        Table("ArenaRoad.xml", roads, "Winhonor='12' Losehonor='3'");
        front.SetBattleMode({.seed = 5, .reportMode = 1});
    }

    // Steps the fight until it is decided and returns the frame reached. The limit of 5400 ends
    // the loop for a fight that never gets decided.
    int fight() {
        while (!arena.ResumeBattle() && arena.GetCurrFPS() < 5400) continue;
        return arena.GetCurrFPS();
    }

    SceneArenaProcessor& arena = *SceneArenaProcessor::Instance();
    SceneArenaInterface& front = *SceneArenaInterface::Instance();
};

TEST_F(Arena, HeroesMeetOnTheRoadAndTheSurvivorsTakeTheBase) {
    for (const int id : {1, 2, 3}) front.AddAttackerHero(nodeAt({20, 41}), ModelHero(id), id == 3 ? 21 : 0);
    front.AddDefenderHero(nodeAt({0, 0}), ModelHero(1), 0);
    front.StartBattle();
    // Each hero counts 4000 here, so three stand against one.
    EXPECT_THAT(arenaBarMax, ElementsAre(12000, 4000));
    const CBaseSoldier& defender = *arena.GetPolicy().GetBattleHero(Camp::Defender, 1);
    // The defender starts from the map's base record for its road, not from where its node stands.
    EXPECT_EQ(cellOf(defender), point(60, 41));
    while (defender.HasHP()) arena.Run();
    // Both sides set out at once, from x 20 and x 60, and meet about halfway.
    EXPECT_NEAR(cellOf(defender).x, 41, 2);
    while (arena.GetBuilding(Camp::Defender) && arena.GetCurrFPS() < 5400) arena.Run();
    const int fell = arena.GetCurrFPS();
    // The fight goes on for 30 frames after the base has fallen.
    EXPECT_EQ(fight(), fell + 30);
    EXPECT_THAT(told, ElementsAre("arena 12 1"));
    EXPECT_THAT(arenaBar, ElementsAre(12000, 0));

    const MSG_REQUEST_CLIENT_OPERATION& first = reports.at(0);
    // An arena report covers 120 frames. It holds the three attackers, all in frame 0, and not the
    // defender.
    EXPECT_THAT((std::array{first.frames, first.count, first.busyFrames[0]}), ElementsAre(120, 3, 1));
    EXPECT_THAT((std::array<int, 4>{first.entries[2].id, first.entries[2].x, first.entries[2].y,
                                    first.entries[2].kindAndMarks}),
                ElementsAre(3, 20, 41, 0x15));
    int frames = 0;
    for (const MSG_REQUEST_CLIENT_OPERATION& report : reports) frames += report.frames;
    // The reports together cover every frame, so the last, shorter one was sent at the end.
    EXPECT_EQ(frames, fell + 30);
}

TEST_F(Arena, OnSeparateRoadsItIsARaceWhichTheHigherTitleWins) {
    Table("Rank.xml", "<T Might='0' Num='0'/><T Might='1000' Num='50'/>");
    // A might of 2000 reaches the row at 1000, whose 50 percent raise 4000 to 6000; a might of 10
    // stays in the first row.
    arenaPower = {2000, 10};
    const auto race = [&] {
        // Setting the mode again puts the seed back to 5; without that the second race would not
        // have to take the same number of steps as the first.
        front.SetBattleMode({.seed = 5, .reportMode = 1});
        front.AddAttackerHero(nodeAt({20, 51}), ModelHero(1), 2);
        front.AddDefenderHero(nodeAt({0, 0}), ModelHero(1), 1);
        front.StartBattle();
        const int steps = fight();
        front.EndBattle(false);
        return steps;
    };
    EXPECT_EQ(race(), race());
    EXPECT_THAT(arenaBarMax, ElementsAre(4000, 6000));
    EXPECT_THAT(told, ElementsAre("arena 3 0", "arena 3 0"));
}

TEST_F(Arena, AnEmptyFightLastsUntilItIsCalledOff) {
    front.StartBattle();
    // A side without heroes gets a bar of 1000.
    EXPECT_THAT(arenaBarMax, ElementsAre(1000, 1000));
    EXPECT_EQ(fight(), 5400);
    // 5400 frames at 30 a second are 180 seconds.
    EXPECT_EQ(arena.GetBattleTime(), 180);
    front.EndBattle(true);
    EXPECT_THAT(told, ElementsAre("arena 3 0"));
    EXPECT_TRUE(arena.IsEnd());
}

}  // namespace
