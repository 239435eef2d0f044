// Blows, skills, heals and deaths, from the simulation's report to what is seen.
#include "App/CmdMgr.h"
#include "App/Format.h"
#include "App/Globals.h"
#include "Battle/Presentation/ActionListController.h"
#include "Battle/Presentation/ActionSoundPlayer.h"
#include "Battle/Presentation/CurrentScene.h"
#include "Battle/Presentation/EffectPlayer.h"
#include "Data/Records/Building.h"
#include "Data/Records/Hero.h"
#include "Data/Records/Soldier.h"
#include "Data/StaticDB.h"
#include "Showground.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr int kArrow = 25020, kGrave = 230, kRubble = 204;
constexpr int kHalfSecondFlash = 1084;
constexpr int kPip = 231, kPipsFireball = 1061, kZahra = 481, kZahrasThunder = 1221;
constexpr int kTreasury = 6;

class FightShow : public Showground {
protected:
    // Opening without arguments replaces no table, so these tests depend on the shipped files;
    // ActionLists passes XML of its own.
    void SetUp() override { open(); }
};

// The blow is queued at once, but its result waits for the arrow. runUntil returns the seconds
// that passed, so the lower bounds measure first the wind-up and then the flight. While the arrow
// is in the air there is no bar (kNone); on landing it shows 1000 - 300 = 700.
TEST_F(FightShow, AShotShowsItsDamageOnlyAfterWindUpAndFlight) {
    INode* archer = soldier(kArcher, -200, 0);
    INode* target = soldier(kFootman, 200, 0, false);
    strike(archer, target, 300);
    EXPECT_EQ(archer->direction, 6);
    EXPECT_GT(runUntil([&] { return !nodesOnMap(kArrow).empty(); }), 0.1);
    EXPECT_EQ(shownHp(target), kNone);
    EXPECT_GT(runUntil([&] { return shownHp(target) == 700; }), 0.4);
    // A normal blow moves the bar without a number; misses, critical hits and damage through
    // HurtNode bring one.
    EXPECT_THAT(numbersOver(target), IsEmpty());

    EXPECT_NEAR(runUntil([&] { return shownHp(target) == kNone; }), 5, 0.1);
    EXPECT_EQ(nodeCount(), 2);
}

TEST_F(FightShow, NumbersTellMissesCriticalHitsAndHurts) {
    INode* target = soldier(kFootman, 40, 0, false);
    strike(soldier(kFootman, 0, 0), target, 0, HitKind::Miss);
    strike(soldier(kFootman, 80, 0), target, 250, HitKind::Critical);
    // With cast 0 HurtNode takes effect within the call, while the strikes need their animation,
    // so -120 heads the list although it was given last. The miss takes nothing: 1000 - 120 - 250
    // = 630.
    player->HurtNode(target, 120, 0, HitKind::Normal);
    runUntil([&] { return shownHp(target) == 630; });
    EXPECT_THAT(numbersOver(target), ElementsAre("-120 hurt.fnt", "MISS font_1.fnt", "-250 crit.fnt"));
    run(1.1f);
    EXPECT_THAT(numbersOver(target), IsEmpty());
}

// The bar cannot hold 980 + 50, so it stays at 980 and the heal is kept back. The hit settles
// both: 980 + 50 - 100 = 930. Listeners get the full totals, 1030 and then 930.
TEST_F(FightShow, AHealThatDoesNotFitWaitsForTheNextHit) {
    std::vector<int> announced;
    NC::AddListener<unsigned, int, int>(NC::Cmd::HeroHpChanged,
                                        [&](unsigned, int, int hp) { announced.push_back(hp); });
    INode* node = hero(kPip, 0, 0);
    player->SetCurHp(node, 980);
    player->ModifyHp(node, 50, 0);
    EXPECT_EQ(shownHp(node), 980);
    player->HurtNode(node, 100, 0, HitKind::Normal);
    EXPECT_THAT(numbersOver(node), ElementsAre("+50 cure.fnt", "-100 hurt.fnt"));
    run(5.5f);
    EXPECT_EQ(shownHp(node), 930);
    EXPECT_THAT(announced, ElementsAre(1030, 930));
}

TEST_F(FightShow, TheFallenLeaveRemainsAndARevivalWaitsForTheDeathToShow) {
    INode* own = soldier(kFootman, 0, 0);
    INode* foe = soldier(kFootman, 100, 0, false);
    INode* store = building(kTreasury, -300, 100);
    for (INode* node : {own, foe, store}) player->HurtNode(node, 1000, 0, HitKind::Normal);
    run(3);
    for (INode* node : {own, foe, store}) EXPECT_FALSE(node->isVisible());
    EXPECT_EQ(nodesOnMap(kGrave).size(), 1u);
    EXPECT_EQ(nodesOnMap(kRubble).size(), 1u);

    player->ReviveNode(own, 0, 400);
    EXPECT_EQ(shownHp(own), 400);
    EXPECT_THAT(nodesOnMap(kGrave), IsEmpty());

    player->ClearDeadNode();
    // This second death is still on its way: the tower's shot will take the last 400. The revival
    // has to wait for it, or the shot would strike the revived soldier. Until then the bar keeps
    // 400.
    strike(building(kWatchtower, 300, 100), own, 400);
    player->ReviveNode(own, 0, 250);
    EXPECT_EQ(shownHp(own), 400);
    EXPECT_GT(runUntil([&] { return shownHp(own) == 250; }), 0);
    EXPECT_TRUE(own->isVisible());
    EXPECT_THAT(nodesOnMap(5001), ElementsAre(own));
}

// In the test before, a hit of 1000 kills a fresh footman. Here 500 goes in through __ModifyHp
// first, and 1200 then stop the bar at 0 without a death: an empty bar alone does not mark a node
// dead.
TEST_F(FightShow, ABarThatEmptiesOutOfOrderKillsNobody) {
    INode* node = soldier(kFootman, 0, 0);
    player->__ModifyHp(node, 500);
    player->HurtNode(node, 1200, 0, HitKind::Normal);
    EXPECT_EQ(shownHp(node), 0);
    EXPECT_FALSE(node->dead);
}

TEST_F(FightShow, ASkillsHitsShowWhenItsEffectLands) {
    for (const auto& [heroId, skill] : {std::pair(kPip, kPipsFireball), std::pair(kZahra, kZahrasThunder)}) {
        INode* caster = hero(heroId, -200, 0);
        INode* first = soldier(kFootman, 100, 0, false);
        INode* second = soldier(kFootman, 150, 40, false);
        // The cast id ties hits to the skill's effect: both wait for it and then show together.
        // Once it has landed the id holds nothing back, so the later 100 shows within the call.
        const int cast = player->LaunchSkill(caster, skill, first, 0);
        player->HurtNode(first, 100, cast, HitKind::Normal);
        player->HurtNode(second, 200, cast, HitKind::Critical);
        EXPECT_GT(runUntil([&] { return shownHp(first) == 900; }), 0.2);
        EXPECT_THAT(numbersOver(second), ElementsAre("-200 crit.fnt"));

        player->HurtNode(first, 100, cast, HitKind::Normal);
        EXPECT_EQ(shownHp(first), 800);
    }
    EXPECT_EQ(player->LaunchSkill(soldier(kFootman, 0, 0), 60000, nullptr, 0), ActionPlayer::kNoCast);
}

TEST_F(FightShow, ATrapGoesOffWithItsBlow) {
    INode* keg = building(30, 0, 0);
    INode* victim = soldier(kFootman, 40, 0);
    // kAttackerDies uses up the giver of the blow. One condition asks for both halves, so the
    // keg's death and the loss of 260 must hold at the same moment.
    strike(keg, victim, 260, HitKind::Normal, ActionPlayer::kAttackerDies);
    EXPECT_GE(runUntil([&] { return keg->dead && shownHp(victim) == 740; }), 0);
}

TEST_F(FightShow, AShotOutlivesItsTargetAndTheFight) {
    INode* archer = soldier(kArcher, -200, 0);
    const engine::Ref<INode> target = soldier(kFootman, 200, 0, false);
    strike(archer, target, 300);
    runUntil([&] { return !nodesOnMap(kArrow).empty(); });
    player->ClearActionList();
    map->RemoveNode(archer);
    map->RemoveNode(target);
    // The arrow has lost its action list and both ends of its flight, and still has to finish and
    // go. The reference count of 1 is the test's own, so nothing else holds the target.
    run(2);
    EXPECT_EQ(nodeCount(), 0);
    EXPECT_EQ(target->getReferenceCount(), 1);
}

TEST_F(FightShow, AWeakDeviceShowsResultsWithoutEffects) {
    g_bLowConfig = true;
    INode* target = soldier(kFootman, 200, 0, false);
    strike(soldier(kArcher, -200, 0), target, 300);
    EXPECT_LT(runUntil([&] { return nodeCount() > 2 || shownHp(target) == 700; }), 0.6);
    EXPECT_EQ(nodeCount(), 2);
}

TEST_F(FightShow, AUnitWithoutASoundRowUsesItsTable) {
    INode* node = soldier(kArcher, 0, 0);
    ActionSoundPlayer* sounds = ActionSoundPlayer::GetInstance();
    EXPECT_EQ(sounds->SoundOf(node, ActionSoundType::BeforeAct), 0);
    EXPECT_EQ(sounds->SoundOf(node, ActionSoundType::AfterAct),
              StaticDB::Instance()->GetSoldierInfo(kArcher)->Attack_Sound);
}

// Whatever the files say, every blow and skill must come to its result and leave nothing behind.
TEST_F(FightShow, EveryShippedBlowAndSkillLands) {
    std::vector<std::pair<INode*, int>> fighters;  // and their skills
    for (const int id : {201, 211, 221, 231, 241, 311, 321, 331, 411, 431, 441, 481, 491, 731, 741, 801, 802, 803}) {
        // Columns are 330 apart and rows 110: place 7 gets x = 1 * 330 - 450 = -120 and y = 2 *
        // 110 - 340 = -120. That leaves room for a target 200 to the right.
        const int place = static_cast<int>(fighters.size());
        fighters.emplace_back(hero(id, place % 3 * 330 - 450, place / 3 * 110 - 340),
                              StaticDB::Instance()->GetHeroInfo(id)->Skill1);
    }
    for (const int id : {1, 2, 11, 12, 13, 14, 15, 16}) fighters.emplace_back(soldier(id, id * 50 - 500, 600), 0);
    for (int x = -600; const int id : {8, 17, 18, 19}) fighters.emplace_back(building(id, x += 400, -600), 0);

    std::vector<INode*> targets;
    for (const auto& [fighter, skill] : fighters) {
        const engine::Point place = fighter->getPosition() - at(0, 0);
        strike(fighter, targets.emplace_back(soldier(kFootman, place.x + 200, place.y, false)), 100);
    }
    run(0.5f);
    shoot("fight_blows");
    run(2);
    for (size_t index = 0; const auto& [fighter, skill] : fighters) {
        INode* target = targets[index++];
        EXPECT_EQ(shownHp(target), 900) << NodeIdOf(fighter);
        player->HurtNode(target, 100, player->LaunchSkill(fighter, skill, target, 0), HitKind::Normal);
        player->AddBuffer(target, skill, 1);
    }
    for (const char* name : {"fight_skills_1", "fight_skills_2"}) {
        run(0.5f);
        shoot(name);
    }
    run(3);
    for (INode* target : targets) EXPECT_EQ(shownHp(target), 800);
    // 18 heroes, 8 soldiers and 4 buildings with a target each make 60 nodes; one more would be an
    // effect left behind.
    EXPECT_EQ(nodeCount(), 2 * std::ssize(fighters));
}

TEST_F(FightShow, EveryKindOfBuildingIsPlunderedAndFallsCleanly) {
    std::vector<INode*> buildings{building(1, -250, 280), building(4, 250, 280), building(5, -300, -50),
                                  building(9, 0, -50),    building(31, 0, -200), building(7, 300, -50)};
    for (INode* node : buildings) {
        player->Attack(soldier(kFootman, 0, 50), node, std::nullopt, 400, false, 20, 0, false, HitKind::Normal);
        player->PlayCollectAction(node, 12);
    }
    run(0.6f);
    shoot("fight_plunder");
    for (INode* node : buildings) player->HurtNode(node, 600, 0, HitKind::Normal);
    run(0.25f);
    shoot("fight_collapse");
    run(3);
    shoot("fight_rubble");
    // Six attackers, six buildings and five heaps: the fallen buildings still count, being hidden
    // and not removed.
    EXPECT_EQ(nodeCount(), 6 + 6 + 5);  // a trap leaves no rubble
}

// The battle stops at the blow that counts the last building gone, while its arrow is still in the air: the building
// falls then, so that the result never shows over a city still standing; one that the battle left standing stays.
TEST_F(FightShow, ABuildingCountedDestroyedFallsAsTheBattleStopsThoughTheShotIsInFlight) {
    INode* felled = building(1, 200, 0);
    INode* standing = building(4, 200, 250);
    strike(soldier(kArcher, -200, 0), felled, 5000);
    strike(soldier(kArcher, -200, 250), standing, 300);
    run(0.1f);
    ASSERT_FALSE(felled->dead) << "the shot has not landed yet";
    player->SettleFallen();
    EXPECT_TRUE(felled->dead);
    EXPECT_FALSE(standing->dead);
    run(2);
    EXPECT_TRUE(felled->dead);
    EXPECT_FALSE(standing->dead);
    EXPECT_EQ(shownHp(standing), 700);
}

// ---- With lists of the test's own

class ActionLists : public Showground {
protected:
    // The archer attacks with these tracks, through the row of an id `below` its own.
    void attackWith(const std::string& tracks, int below = 0, const std::string& areaRows = "") {
        // The NodeAction row sends the archer, whose node id is 5002, to list 1 with the tracks. A
        // row up to ten ids lower still serves it, as the tests with 10 and 11 show.
        open({{"xml/act/list.xml", "<r><l Id='1'>" + tracks + "</l></r>"},
              {"xml/act/NodeAction.xml", Format("<r><n Id='%d' act='1'/></r>", 5002 - below)},
              {"xml/act/Aoe.xml", "<r>" + areaRows + "</r>"},
              {"xml/act/effect.xml", "<r><e a='10000' b='1' c='100' d='0.2' e='1'/></r>"}});
        archer = soldier(kArcher, -200, 0);
        target = soldier(kFootman, 200, 0, false);
    }
    float secondsToResult(HitKind kind = HitKind::Normal) {
        strike(archer, target, 100, kind);
        player->DoNodeAction(archer);
        return runUntil([&] { return shownHp(target) != kNone; }, 3);
    }

    INode* archer = nullptr;
    // Held by reference, because a scene effect may take the target off the map while the test
    // still asks about it.
    engine::Ref<INode> target;
};

TEST_F(ActionLists, OnlyTheFirstTrackWithAnEndMarkerShowsTheResult) {
    // A zero is the end marker, and attributes play in the order written: z='-500' waits half a
    // second before a='0'. The first two tracks have no zero. The fourth reaches its own at once,
    // yet the result keeps to the third, so it comes at 0.5 and shows once.
    attackWith("<t a='-100'/><t/><t z='-500' a='0'/><t a='0'/>");
    EXPECT_NEAR(secondsToResult(HitKind::Critical), 0.5, 0.05);
    EXPECT_THAT(numbersOver(target), ElementsAre("-100 crit.fnt"));
    EXPECT_EQ(shownHp(target), 900);
}

TEST_F(ActionLists, ARepeatedNodePlaysAgainInPlaceAndAnUnknownOneIsPassed) {
    // Two flashes of half a second in turn make the one second; the unknown node adds no time and
    // is noted in missing.
    attackWith(Format("<t a='%d' b='%d' c='424242' d='0'/>", kHalfSecondFlash, kHalfSecondFlash), 10);
    EXPECT_NEAR(secondsToResult(), 1, 0.15);
    EXPECT_THAT(std::exchange(missing, {}), ElementsAre("node 424242"));
}

TEST_F(ActionLists, ARowElevenBelowIsNotUsed) {
    attackWith("<t a='-500' b='0'/>", 11);
    EXPECT_EQ(secondsToResult(), 0);
}

TEST_F(ActionLists, AnAreaAttackIsOneShot) {
    // The Aoe row joins the archer's blows. Both must be queued before the action plays; then one
    // arrow carries them, and 900 and 800 show together.
    attackWith(Format("<t a='%d' b='0'/>", kArrow), 0, "<n Id='5002'/>");
    INode* other = soldier(kFootman, 250, 0, false);
    strike(archer, target, 100);
    strike(archer, other, 200);
    player->DoNodeAction(archer);
    EXPECT_EQ(nodesOnMap(kArrow).size(), 1u);
    EXPECT_EQ(shownHp(other), kNone);
    runUntil([&] { return shownHp(target) == 900; });
    EXPECT_EQ(shownHp(other), 800);
}

TEST_F(ActionLists, ASceneEffectTakesTheTargetThatItsTrackHadBeforeTheResult) {
    // The result comes at once, yet the effect still lifts the target that it started with and
    // later takes it off the map.
    attackWith("<t a='-10000' b='0'/>");
    EXPECT_EQ(secondsToResult(), 0);
    run(0.2f);
    EXPECT_GT(target->getPositionY(), at(0, 50).y);
    EXPECT_GT(runUntil([&] { return !target->getParent(); }), 0);
}

TEST_F(ActionLists, AShotFromTheMiddleOfItsTargetIsNotScattered) {
    attackWith(Format("<t a='%d' b='0'/>", kArrow));
    target = building(kTreasury, 0, 0);
    strike(archer, target, 100);
    int x = 0, y = 0;
    ASSERT_TRUE(archer->GetAttackPoint(&x, &y));
    // GetAttackPoint gives an offset from the archer. Taking it off puts the arrow's start exactly
    // on the building's position, a flight of length zero.
    archer->setPosition(target->getPosition() - engine::Point(x, y));
    player->DoNodeAction(archer);
    const engine::Ref<INode> arrow = nodesOnMap(kArrow).at(0);
    EXPECT_GE(runUntil([&] { return shownHp(target) == 900; }, 0.2f), 0);
    EXPECT_EQ(arrow->getPosition(), target->getPosition());
}

TEST_F(FightShow, AShakeDiesAwayWhereItBegan) {
    INode* node = soldier(kFootman, 0, 0);
    // At factor 1 the shake would never fade, so none is started. At 0.5 the strength goes 20, 10,
    // 5, 2.5, 1.25: five rounds of four moves at 0.03 seconds, 0.6 in all.
    EffectPlayer::GetInstance()->Shake(node, 20, 1);
    EXPECT_EQ(node->getRunningActionCount(), 0);
    EffectPlayer::GetInstance()->Shake(node, 20, 0.5f);
    EXPECT_NEAR(runUntil([&] { return node->getRunningActionCount() == 0; }), 5 * 4 * 0.03, 0.05);
    EXPECT_NEAR(node->getPositionX(), at(0, 0).x, 0.01);
    EXPECT_NEAR(node->getPositionY(), at(0, 0).y, 0.01);
}

}  // namespace
