// Buildings, heroes and their factory, on the shipped tables.
#include "Model/LabelManager.h"
#include "Model/ModelFixture.h"
#include "Model/Objects/GameObjectManager.h"
#include "Model/Objects/Hero.h"
#include "UIKit/D_Label.h"

namespace {

constexpr uint16_t kGoldMine = 4;
constexpr uint16_t kOak = 50;
constexpr uint16_t kFirstHero = 211;
constexpr uint16_t kFodder = 503;

class Records : public ModelTest {
protected:
    // Level 1 and an empty store give each test the same start. The tests never delete the
    // building; objects go back through the factory.
    Building* building(uint16_t baseId) {
        Building* made = factory.CreateBuilding(baseId);
        made->SetLvl(1);
        made->SetStored(0);
        return made;
    }
    Hero* hero(uint16_t baseId, int level) {
        Hero* made = factory.CreateHero(baseId);
        made->SetLvl(level);
        return made;
    }

    // Set after the base constructor has run, so the game is already in the city by then.
    GameObjectManager& factory = *GameObjectManager::Instance();
};

TEST_F(Records, TheFactoryMakesOnlyKnownKindsAndFreesEachOnce) {
    using enum E_GameObjectType;
    for (const E_GameObjectType type : {Building, Soldier, Hero, None}) EXPECT_FALSE(factory.CreateObject(type, 60000));
    // Magic is made even with the id that the other kinds have just refused.
    GameObject* spell = factory.CreateObject(Magic, 60000);
    ASSERT_TRUE(spell);
    EXPECT_EQ(factory.DestoryObject(spell), 1);
    // The same pointer comes back a second time. The factory must answer 0 and not free it again.
    EXPECT_EQ(factory.DestoryObject(spell), 0);
    EXPECT_EQ(factory.DestoryObject(nullptr), 0);
}

TEST_F(Records, AJobSkipsItsFirstTickAndEndsAtZeroFromEitherSide) {
    Building* mine = building(kGoldMine);
    for (const int seconds : {3, -3}) {
        mine->StartJob(seconds);
        // Ticks of 2 seconds take a job of 3 through 3, 1, 0 and 0: the first tick is skipped, and
        // the third stops at zero instead of passing it. A repair, started with -3, goes through
        // the same values below zero.
        for (const float share : {3.0f, 1.0f, 0.0f, 0.0f}) {
            mine->Update(2);
            EXPECT_FLOAT_EQ(mine->GetSpareTime(), share * static_cast<float>(seconds) / 3);
        }
    }
    EXPECT_EQ(mine->GetSpareTotalTime(), 3u) << "a repair's own length";
    // An upgrade reports its full length from the tables, 15, and not the 1 second it was started
    // with. The check before it relies on the loop having ended with the repair.
    mine->StartJob(1);
    EXPECT_EQ(mine->GetSpareTotalTime(), 15u) << "the next level's";
    EXPECT_EQ(building(kOak)->GetSpareTotalTime(), 5u) << "an obstacle's present level's";
}

TEST_F(Records, AMineProducesInStepsOfFiveSecondsUpToItsCapacity) {
    Building* mine = building(kGoldMine);  // 2.5 a step, 1400 at most
    mine->Update(4);
    EXPECT_EQ(mine->GetStored(), 0);
    // 4 + 8 makes 12 seconds, but one step of 2.5 is taken and shown as 2. The 7 seconds left
    // allow another step at the next tick, and the kept fraction makes it 5, not 4.
    mine->Update(8);
    EXPECT_EQ(mine->GetStored(), 2) << "one step a tick";
    mine->Update(0);
    EXPECT_EQ(mine->GetStored(), 5) << "the seconds left over are kept";

    // One step gives 277.5, which is too little to collect; the next gives 280, a fifth of the
    // capacity, and that is enough.
    mine->SetStored(275);
    mine->Update(5);
    EXPECT_FALSE(mine->IsCollectable());
    mine->Update(5);
    EXPECT_TRUE(mine->IsCollectable());

    // A full step would give 1401.5, so the store is cut to its capacity.
    mine->SetStored(1399);
    mine->Update(5);
    EXPECT_EQ(mine->GetStored(), 1400);

    mine->SetStored(0);
    mine->StartJob(-60);
    mine->Update(5);
    EXPECT_EQ(mine->GetStored(), 0) << "nothing during a repair";
}

TEST_F(Records, AHerosFiguresGrowWithItsLevel) {
    const auto figures = [](const Hero* of) {
        return std::array{of->GetAttack(), of->GetDefend(), of->GetMaxHP(), of->GetPower()};
    };
    EXPECT_THAT(figures(hero(kFirstHero, 1)), testing::ElementsAre(110, 500, 1500, 97));
    // Nine levels add 9 x 8 attack, 9 x 5 defence and 9 x 105 hit points.
    EXPECT_THAT(figures(hero(kFirstHero, 10)), testing::ElementsAre(182, 545, 2445, 430));
    EXPECT_EQ(hero(kFodder, 1)->GetPower(), 0) << "a wisp is worth what it gives when fed, and counts for nothing";

    EXPECT_FALSE(hero(kFirstHero, 9)->IsCanPromotion());
    EXPECT_TRUE(hero(kFirstHero, 10)->IsCanPromotion());
    EXPECT_FALSE(hero(kFodder, 1)->IsCanPromotion()) << "the end of its line";

    Hero* unskilled = hero(kFirstHero, 10);
    unskilled->SetSkillLvl(200);
    EXPECT_EQ(unskilled->GetPower(), 0);
}

TEST_F(Records, AHerosSlotsAreCheckedAndItsCloneKeepsThem) {
    Hero* original = hero(kFirstHero, 1);
    // This experience raises the hero above level 1, which the clone's level shows further down.
    original->SetExp(500);
    // The slots run from 0 to 3, so these are the nearest numbers outside on either side.
    for (const int slot : {-1, 4}) {
        original->InlayPosyId(slot, 7);
        original->InlayJewelryBId(slot, 7);
    }
    EXPECT_FALSE(original->HasPosys() || original->HasJewelry());
    original->SetJewelryInfo({5, 9, 0, 9});
    // Removes one stone, not every stone with that id: of the two 9s the first goes and the last
    // stays.
    original->UnInlayJewelryById(9);
    original->SetHeroTeamId(1, 4);
    // A place in a second team must not replace the first team's position, 4.
    original->SetHeroTeamId(2, 1);
    EXPECT_EQ(original->GetHeroTeamPosId(), 4);

    const Hero* copy = original->Clone();
    EXPECT_THAT(copy->GetJewelrys(), testing::ElementsAre(5, 0, 0, 9));
    EXPECT_GT(copy->GetLvl(), 1);
    EXPECT_EQ(copy->GetLvl(), original->GetLvl());
    EXPECT_EQ(copy->GetExp(), 0);
}

TEST_F(Records, ALabelReturnedTwiceIsLentOnceAndComesBackClean) {
    LabelManager& pool = *LabelManager::Instance();
    D_Label* label = pool.Create();
    label->setScale(3);
    pool.Destory(label);
    // If the pool took the label in twice, the two calls of Create below would lend it to two
    // owners at once.
    pool.Destory(label);
    EXPECT_EQ(pool.Create(), label);
    EXPECT_EQ(label->getScaleX(), 1);
    EXPECT_NE(pool.Create(), label);
}

}  // namespace
