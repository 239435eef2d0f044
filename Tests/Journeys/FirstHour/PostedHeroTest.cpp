// A hero posted at the Hero Post stays on it through a new login: the one that a change of language makes, in the
// same run of the game, as well as the next start; also while the hero lies recovering from a fight.
#include <gmock/gmock.h>

#include "App/Globals.h"
#include "Data/Records/Building.h"
#include "Model/Objects/Building.h"
#include "Model/Objects/Hero.h"
#include "Guide/IGuideFrame.h"
#include "Guide/StepManager.h"
#include "Model/Player.h"
#include "Server/Features/Heroes.h"
#include "Support/ArmySteps.h"
#include "Support/Driver.h"
#include "Support/Tutorial.h"
#include "UI/City/GameFrame.h"
#include "UI/City/SettingFrame.h"
#include "UI/Guide/FeatureGuides.h"
#include "UIKit/Controls.h"
#include "UIKit/D_ListBox.h"

namespace {

// The hero that the client shows on the Hero Post, by both of its records: the post's and the hero's.
int HeroOnThePost() {
    const Building* post = GetMainPlayer()->FindBuilding(BuildingKind::HeroSite);
    if (!post) return -1;
    const int stored = post->GetStored();
    const Hero* hero = stored > 0 ? GetMainPlayer()->GetHeroById(stored) : nullptr;
    return hero && hero->GetSiteBuildingId() == static_cast<int>(post->GetID()) ? stored : 0;
}

void ChangeLanguage(Driver& game, int language) {
    game.tap(GameFrame::Instance(), "CanvasAttack.SettingsCanvas");
    game.waitUntil([] { return IsShown(g_pSettingFrame); });
    game.tap(g_pSettingFrame, "SettingCanvas.MainCanvas.MidCanvs.LangCanvs");
    game.run(0.3);
    auto* list = g_pSettingFrame->ui().Find<D_ListBox>("SettingCanvas.MainCanvas.LanListCanvs.LangListBox");
    ASSERT_EQ(list->Count(), 1);
    game.tap(Controls(list->Data(0)).In("ItemCanvs").Root());
    game.waitUntil([&] { return g_Lang == language && IsShown(GameFrame::m_pThis); }, 60);
    game.run(2);
}

struct Case {
    DriverOptions options;
    bool fell;  // the hero fell in a fight before the new login
};

class PostedHero : public testing::TestWithParam<Case> {};

TEST_P(PostedHero, StaysOnThePostThroughANewLogin) {
    InNewProcess([] {
        Driver game(GetParam().options);
        game.enterCity();
        game.withAccount([](server::Account& account) {
            PostTheFirstHero(account);
            if (!GetParam().fell) return;
            for (const auto& [id, hero] : server::heroesOf(account)) server::heroesFell(account, {id});
        });
    });
    Driver game(GetParam().options);
    game.enterCity();
    game.run(1);
    const int hero = HeroOnThePost();
    ASSERT_GT(hero, 0) << "the next start shows the hero on the post";
    const int first = g_Lang;
    ChangeLanguage(game, first == kLangArabic ? kLangEnglish : kLangArabic);
    EXPECT_EQ(HeroOnThePost(), hero) << "after the new login of a change of language";
    game.screenshot("posted_hero_after_language_" + GetParam().options.shotSuffix() + (GetParam().fell ? "_fell" : ""));
    ChangeLanguage(game, first);
    EXPECT_EQ(HeroOnThePost(), hero) << "and back";
}

// As the stranger had it: the tutorial posts the hero, then the language changes.
TEST(PostedHeroOfTheTutorial, StaysOnThePostWhenTheLanguageChanges) {
    Driver game({.width = 1024, .height = 768, .tutorial = true});
    game.enterCity();
    WalkFirstTimeSteps(game);
    // The spell's, the hall's and the post's guides, followed by taps: the last posts the first hero.
    for (const int32_t bit : {GuideSub_Magic, GuideSub_HeroAltar, GuideSub_HeroSite}) {
        game.waitUntil([] { return StepManager::Instance()->GetCurGuideFrame() != nullptr; }, 30);
        ASSERT_EQ(StepManager::Instance()->GetCurGuideFrame()->GetGuideBit(), bit);
        FollowGuide(game);
    }
    SkipFirstGuides(game);
    game.run(2);
    const int hero = HeroOnThePost();
    ASSERT_GT(hero, 0) << "the tutorial posted the hero";
    ChangeLanguage(game, kLangArabic);
    EXPECT_EQ(HeroOnThePost(), hero) << "after the new login of a change of language";
    game.screenshot("posted_hero_tutorial_ar_1024");
}

INSTANTIATE_TEST_SUITE_P(Windows, PostedHero,
                         testing::Values(Case{{.width = 1280, .height = 720}, false},
                                         Case{{.width = 1024, .height = 768, .language = "ar"}, false},
                                         Case{{.width = 1024, .height = 768, .language = "ar"}, true}));

}  // namespace
