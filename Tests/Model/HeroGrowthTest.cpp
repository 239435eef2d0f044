// The answers that grow a hero: a promotion, refused or not, an awakening, and the rune board's level.
#include "App/Globals.h"
#include "Data/Text.h"
#include "Model/ModelFixture.h"
#include "Model/Objects/Hero.h"
#include "Net/Messages/Hero.h"
#include "UI/Hero/HeroAwakeFrame.h"

namespace {

class HeroGrowthAnswers : public ModelTest {
protected:
    Hero* add(uint8_t heroId, uint16_t baseId) { return player.SetHeroListData({.baseId = baseId, .heroId = heroId}); }
    static void Deliver(std::span<const uint8_t> bytes) { NetMessage::Instance()->Dispatch(MessageBuffer(bytes)); }
};

// The experience held past the old kind's highest level counts once the new kind allows more, as on the server.
TEST_F(HeroGrowthAnswers, APromotionRaisesTheHeroAndARefusalChangesNothing) {
    add(5, 211)->SetExp(6490);  // level 12's worth, held at 211's highest level
    ASSERT_EQ(player.GetHeroById(5)->GetLvl(), 10);
    // Hero 5 stays of kind 211, and consumes nothing.
    const uint8_t refused[] = {36, 0, 0xE5, 0x05, 5, 0, 0, 0, 211, 0, 0, 0, 0, 0, 0, 0,
                               0,  0, 0,    0,    0, 0, 0, 0, 0,   0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    Deliver(refused);
    EXPECT_EQ(player.GetHeroById(5)->GetBaseID(), 211);
    EXPECT_EQ(player.GetHeroById(5)->GetLvl(), 10);
    EXPECT_NE(Driver::toast(), GetTextInfo(34579)) << "no word of a promotion";
    EXPECT_TRUE(player.GetHeroById(2));

    // Hero 5 becomes 212 and consumes hero 2.
    const uint8_t accepted[] = {36, 0, 0xE5, 0x05, 5, 0, 0, 0, 212, 0, 0, 0, 1, 0, 0, 0,
                                2,  0, 0,    0,    0, 0, 0, 0, 0,   0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    Deliver(accepted);
    EXPECT_EQ(player.GetHeroById(5)->GetBaseID(), 212);
    EXPECT_EQ(player.GetHeroById(5)->GetLvl(), 12);
    EXPECT_EQ(player.GetHeroById(5)->GetExp(), 6490);
    EXPECT_EQ(player.GetHeroById(2), nullptr);
    EXPECT_EQ(Driver::toast(), GetTextInfo(34579));
}

TEST_F(HeroGrowthAnswers, AnAwakeningTurnsTheHeroAndEndsTheWaitOfAHiddenScreen) {
    add(9, 449)->SetExp(1'700'000);
    add(10, 442);
    HeroAwakeFrame* screen = HeroAwakeFrame::Instance();
    ASSERT_FALSE(IsShown(screen));
    screen->AwakeHero();
    ASSERT_TRUE(screen->IsPending());

    // Refused: the wait ends, the hero stays.
    const uint8_t refused[] = {20, 0, 0x09, 0x06, 1, 9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    Deliver(refused);
    EXPECT_FALSE(screen->IsPending()) << "a screen closed before the answer may awaken again";
    EXPECT_EQ(player.GetHeroById(9)->GetBaseID(), 449);

    // Accepted, with a count beyond the ten ids there is room for: only those are read.
    const uint8_t accepted[] = {20, 0, 0x09, 0x06, 0, 9, 0, 200, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    Deliver(accepted);
    EXPECT_EQ(player.GetHeroById(9)->GetBaseID(), 10449);
    EXPECT_EQ(player.GetHeroById(9)->GetExp(), 0);
    EXPECT_EQ(player.GetHeroById(10), nullptr);
    EXPECT_TRUE(player.GetHeroById(1));
}

TEST_F(HeroGrowthAnswers, TheRuneBoardTakesTheLevelOfItsAnswer) {
    add(6, 214);
    const uint8_t upgraded[] = {12, 0, 0xFE, 0x05, 6, 0, 0, 0, 3, 0, 0, 0};
    Deliver(upgraded);
    EXPECT_EQ(player.GetHeroById(6)->GetPosyLevel(), 3);
}

}  // namespace
