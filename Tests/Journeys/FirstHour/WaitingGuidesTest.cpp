// A guide that waits for an answer goes on when it comes, also when the guide began while a first-time step was
// waiting: after the feeding guide has fed, the hero screen answers its tabs, back arrow and close by taps, its empty
// list of heroes to feed says so and its figures say what they do; the drill
// yard's guide never points at an upgrade button that has gone. And the awakening window, opened with no hero, opens
// and closes.
#include <gmock/gmock.h>

#include "App/Format.h"
#include "Data/Records/Building.h"
#include "Data/Records/Hero.h"
#include "Data/Text.h"
#include "Engine/Node.h"
#include "Guide/IGuideFrame.h"
#include "Guide/StepManager.h"
#include "Model/Objects/Building.h"
#include "Model/Objects/Hero.h"
#include "Model/Player.h"
#include "Server/Features/City/CityState.h"
#include "Server/Features/Guide.h"
#include "Server/Features/Role.h"
#include "Server/Features/Wallet.h"
#include "Support/CitySteps.h"
#include "Support/Driver.h"
#include "Support/Tutorial.h"
#include "UI/City/GameFrame.h"
#include "UI/City/TrainingFrame.h"
#include "UI/Guide/FeatureGuides.h"
#include "UI/Guide/GuideFrameTraining.h"
#include "UI/Guide/GuideStepFrame.h"
#include "UI/Hero/HeroAwakeFrame.h"
#include "UI/Hero/HeroFrame.h"
#include "UI/Hero/HeroHandleFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/D_Canvas.h"
#include "UIKit/FrameManager.h"

namespace {

constexpr uint16_t kCentre = 1;
constexpr server::GuideBits kPastTheFirstGuides{
    .steps = 7,
    .guides = GuideSub_Magic | GuideSub_HeroAltar | GuideSub_HeroSite | GuideSub_DungenSub | GuideSub_DungenBattleDone |
              GuideSub_RewardTask | GuideSub_TowerEvolution | GuideSub_Racing | GuideSub_Expedition};

int IdOf(const server::Account& account, uint16_t baseId) {
    for (const auto& [id, building] : server::buildingsOf(account))
        if (building.baseId == baseId) return id;
    return 0;
}

// A named city past the first guides (and past `moreGuides` too), its keep at level 3 and one more building beside it.
void PastTheFirstGuides(server::Account& account, uint16_t besideTheKeep, int32_t moreGuides = 0) {
    server::giveName(account, "Tester");
    server::GuideBits bits = kPastTheFirstGuides;
    bits.guides |= moreGuides;
    server::setGuideBits(account, bits);
    server::city::changeBuilding(account, IdOf(account, kCentre))->level = 3;
    PlaceBesideTheKeep(account, {.baseId = besideTheKeep, .level = 1});
}

class WaitingGuides : public testing::TestWithParam<DriverOptions> {};

TEST_P(WaitingGuides, TheHeroScreenAnswersTapsAfterTheGuideHasFed) {
    DriverOptions options = GetParam();
    options.tutorial = true;
    InNewProcess([&] {
        Driver game(options);
        game.enterCity();
        game.withAccount([](server::Account& account) { PastTheFirstGuides(account, kHeroAltar); });
        game.run(1);
    });
    InNewProcess([&] {
        Driver game(options);
        game.enterCity();
        ASSERT_NO_FATAL_FAILURE(TapBuildingButton(game, kHeroAltar, "ButtomCanvas.FunctionBtn"));
        IGuideFrame* guide = GuideFrameHeroDevour::Instance();
        game.waitUntil([&] { return StepManager::Instance()->GetCurGuideFrame() == guide && guide->IsShow(); }, 60);
        if (GetParam().language == "ar") {
            // The walk through the barracks is still under way, as when the player has left it for the altar.
            StepManager::Instance()->SetStep(1);
            ASSERT_TRUE(StepManager::Instance()->IsStepRunning());
        }
        // The cards leave in sight what they speak of: the skill's card its icon, the feeding card the window's frame.
        const auto cardSays = [&](TextId text) {
            D_Canvas* box = guide->GetCurrentBox();
            return box && box->IsVisibleEx() && Controls(box).GetText("ContentCanvs.TxtLabel") == GetTextInfo(text);
        };
        const int taps = FollowGuide(game, [&](const std::string& step) {
            game.run(0.3);
            game.screenshot("feeding_" + step + "_" + GetParam().shotSuffix());
            const engine::Rect card = guide->GetCurrentBox()->getWorldBoundingBox();
            if (cardSays(TextId{37035})) {
                const D_Control* icons =
                    Driver::find(HeroFrame::m_pThis, "HeroInfoCanvs.RightCanvs.BaseInfoCanvs.SkillChangeCanvs");
                EXPECT_FALSE(card.intersects(icons->getWorldBoundingBox())) << "the skill's card covers its icon";
            }
            // Each card lights what its words name: the star the grade, the skill's own icon the skill (not the
            // talent's beside it, nor the whole row).
            const std::pair<TextId, const char*> named[] = {
                {TextId{37034}, "HeroInfoCanvs.LeftCanvs.HeadCanvs.HeroCanvas.StarCanvs"},
                {TextId{37035}, "HeroInfoCanvs.RightCanvs.BaseInfoCanvs.SkillChangeCanvs.SkillInfoCanvs"},
            };
            for (const auto& [text, path] : named) {
                if (cardSays(text)) {
                    EXPECT_EQ(guide->GetPointedTarget(), Driver::find(HeroFrame::m_pThis, path)) << "card " << text;
                }
            }
            if (cardSays(TextId{37038})) {
                const engine::Rect window = HeroFrame::m_pThis->GetFrame()->GetRoot()->getWorldBoundingBox();
                // Wholly inside or wholly beside, to within rounding: a shrunk card's edges are no whole pixels.
                constexpr float kRounding = 0.5f;
                const bool inside =
                    card.minX() >= window.minX() - kRounding && card.maxX() <= window.maxX() + kRounding &&
                    card.minY() >= window.minY() - kRounding && card.maxY() <= window.maxY() + kRounding;
                EXPECT_TRUE(!card.intersects(window) || inside) << "the feeding card lies across the window's frame";
            }
        });
        EXPECT_GT(taps, 3) << "the guide was followed";
        game.run(2);
        game.screenshot(std::string("feeding_done_") + GetParam().shotSuffix());
        ASSERT_TRUE(IsShown(HeroFrame::m_pThis));
        EXPECT_FALSE(guide->IsShow()) << "the guide has ended";

        HeroFrame* heroes = HeroFrame::Instance();
        ASSERT_EQ(heroes->GetCurTab(), E_HeroFrameTab_Devour);
        // The one hero to feed is eaten: the list says so rather than stand blank.
        EXPECT_TRUE(Driver::find(heroes, "HeroDevourCanvs.ChoiceCanvs.ChoiceEmpty")->IsVisibleEx());
        EXPECT_EQ(Driver::text(heroes, "HeroDevourCanvs.ChoiceCanvs.ChoiceEmpty"), GetTextInfo(TextId{166020}));
        // The book form takes over from the feeding page with its tabs and its back arrow where they stood, so that
        // a second tap at the same spot is the tab it was; and it says when no book of the tab is held. A walk
        // through the barracks that waits leaves the windows the player opens alone.
        game.run(0.5);
        if (!IsShown(heroes)) heroes->Show();
        heroes->ChangeTab(E_HeroFrameTab_Devour, false);
        game.run(0.5);
        std::vector<engine::Point> places;
        for (const char* control : {"CanvasTab_1", "CanvasTab_2", "CanvasTab_3", "SkillBackImg", "CanvasTab_2.Label"})
            places.push_back(Driver::centerOf(Driver::find(heroes, control)));
        game.tap(heroes, "CanvasTab_1");
        game.run(0.5);
        HeroHandleFrame* books = HeroHandleFrame::m_pThis;
        ASSERT_TRUE(IsShown(books)) << "the tab of experience books answers the tap";
        const auto standsAsOnTheFeedingPage = [&] {
            int index = 0;
            for (const char* control : {"CanvasTab_1", "CanvasTab_2", "CanvasTab_3", "BackImg", "CanvasTab_2.Label"}) {
                const engine::Point here = Driver::centerOf(Driver::find(books, control));
                EXPECT_NEAR(here.x, places[index].x, 1) << control;
                EXPECT_NEAR(here.y, places[index].y, 1) << control;
                ++index;
            }
        };
        const auto saysNoBooks = [&](TextId text) {
            EXPECT_TRUE(Driver::find(books, "HeroDevourCanvs.ChoiceCanvs.ChoiceEmpty")->IsVisibleEx());
            EXPECT_EQ(Driver::text(books, "HeroDevourCanvs.ChoiceCanvs.ChoiceEmpty"), GetTextInfo(text));
        };
        standsAsOnTheFeedingPage();
        saysNoBooks(TextId{169200});
        game.screenshot(std::string("feeding_exp_books_") + GetParam().shotSuffix());
        game.tapAt(places[1]);
        game.run(0.5);
        ASSERT_TRUE(IsShown(books));
        EXPECT_EQ(books->GetTab(), 1) << "where the skill books' tab stood on the feeding page";
        standsAsOnTheFeedingPage();
        saysNoBooks(TextId{169201});
        game.screenshot(std::string("feeding_skill_books_") + GetParam().shotSuffix());
        game.tapAt(places[2]);
        game.run(0.5);
        ASSERT_TRUE(IsShown(heroes));
        EXPECT_EQ(heroes->GetCurTab(), E_HeroFrameTab_Devour) << "where the feeding tab stood";
        game.tap(heroes, "SkillBackImg");
        game.run(0.5);
        EXPECT_EQ(heroes->GetCurTab(), E_HeroFrameTab_Info) << "the back arrow answers the tap";
        // The minor figures say what they do: the fed hero's chance of a critical blow, as a fight counts it.
        game.tap(heroes, "CanvasTab_2");
        game.run(0.5);
        game.screenshot(std::string("feeding_attributes_") + GetParam().shotSuffix());
        const std::string figures = "HeroInfoCanvs.RightCanvs.HeroInfoAtrCanvs.BottomCanvs.";
        for (const char* figure : {"TenacityValue", "HitValue", "CritValue", "DodgeValue", "RoquetValue"})
            EXPECT_THAT(Driver::text(heroes, figures + figure + "Effect"), testing::HasSubstr("%")) << figure;
        const Hero* fed = heroes->GetCurHero();
        ASSERT_TRUE(fed);
        const int crit = fed->GetHeroInfo()->Crit;
        EXPECT_THAT(Driver::text(heroes, figures + "CritValueEffect"),
                    testing::HasSubstr(Format("%.1f", crit * 100.0 / (crit + 1000)).substr(0, 3)));
        game.tap(heroes, "CanvasTab_1");
        game.run(0.5);
        heroes->ChangeTab(E_HeroFrameTab_Devour, false);
        game.run(0.5);
        game.tap(heroes, "CanvasTab_1");
        game.run(0.5);
        EXPECT_TRUE(IsShown(HeroHandleFrame::m_pThis)) << "the tab of experience books answers the tap";
        game.pressBack();
        game.run(0.5);
        if (!IsShown(HeroFrame::m_pThis)) heroes->Show();
        game.run(0.5);
        game.tap(heroes, "CloseImg");
        game.run(1);
        EXPECT_FALSE(IsShown(HeroFrame::m_pThis)) << "the close button answers the tap";
    });
}

// A walk through the barracks that waits, as when the player has left it for another building, leaves the windows the
// player opens alone: their taps open what they open, and the walk begins once the city is in front again.
TEST_P(WaitingGuides, AWalkThroughTheBarracksThatWaitsLeavesTheOpenWindowsAlone) {
    DriverOptions options = GetParam();
    options.tutorial = true;
    InNewProcess([&] {
        Driver game(options);
        game.enterCity();
        game.withAccount(
            [](server::Account& account) { PastTheFirstGuides(account, kHeroAltar, GuideSub_HeroDevour); });
        game.run(1);
    });
    Driver game(options);
    game.enterCity();
    ASSERT_NO_FATAL_FAILURE(TapBuildingButton(game, kHeroAltar, "ButtomCanvas.FunctionBtn"));
    HeroFrame* heroes = HeroFrame::m_pThis;
    ASSERT_TRUE(IsShown(heroes));
    StepManager::Instance()->SetStep(1);
    ASSERT_TRUE(StepManager::Instance()->IsStepRunning());
    for (const auto& [id, hero] : GetMainPlayer()->GetHeroes()) {
        if (hero->GetHeroInfo() && !hero->GetHeroInfo()->UnFight) {
            heroes->ShowHeroAtrPage(static_cast<int>(id));
            break;
        }
    }
    heroes->ChangeTab(E_HeroFrameTab_Devour, false);
    game.run(0.5);
    const engine::Point feeding = Driver::centerOf(Driver::find(heroes, "CanvasTab_3"));
    // Each window that a tab opens pumps the steps: the walk must not rise over it and close it.
    game.tap(heroes, "CanvasTab_1");
    game.run(0.5);
    EXPECT_TRUE(IsShown(HeroHandleFrame::m_pThis)) << "the tab of experience books answers the tap";
    EXPECT_FALSE(IsShown(GuideFrameBarracks::m_pThis)) << "the walk waits for the city";
    game.tapAt(feeding);
    game.run(0.5);
    ASSERT_TRUE(IsShown(heroes));
    EXPECT_EQ(heroes->GetCurTab(), E_HeroFrameTab_Devour);
    game.tap(heroes, "CloseImg");
    game.run(1);
    EXPECT_TRUE(IsShown(GuideFrameBarracks::m_pThis)) << "back in the city, the walk begins";
    game.screenshot("barracks_walk_after_the_hall_" + GetParam().shotSuffix());
}

// The drill yard's guide points at the upgrade, then at the finish of the upgrade that runs, and ends when the first
// soldier has risen: its hand is always on a control that the player can see, and never on one that has gone.
TEST_P(WaitingGuides, TheDrillYardsGuideFollowsTheUpgradeToItsFinish) {
    DriverOptions options = GetParam();
    options.tutorial = true;
    InNewProcess([&] {
        Driver game(options);
        game.enterCity();
        game.withAccount([](server::Account& account) {
            PastTheFirstGuides(account, kTrainingBase);
            server::setBalance(account, Currency::Money, 5000);
        });
        game.run(1);
    });
    InNewProcess([&] {
        Driver game(options);
        game.enterCity();
        TrainingFrame::Instance()->Show();
        game.run(0.5);
        IGuideFrame* guide = GuideFrameTraining::Instance();
        game.waitUntil([&] { return StepManager::Instance()->GetCurGuideFrame() == guide && guide->IsShow(); }, 30);
        // The walk through the barracks is still under way, as when the player has left it for the yard.
        if (GetParam().language == "ar") StepManager::Instance()->SetStep(1);
        EXPECT_GT(FollowGuide(game,
                              [&](const std::string& step) {
                                  game.screenshot("drill_guide_" + GetParam().shotSuffix() + "_" + step);
                              }),
                  2);
        game.run(1);
        EXPECT_NE(StepManager::Instance()->GetCurGuideFrame(), guide) << "the guide came to its end";
        EXPECT_GE(GetMainPlayer()->GetSoldierLevel(1), 2) << "the first soldier has risen";
    });
}

TEST_P(WaitingGuides, TheAwakeningWindowWithNoHeroOpensAndCloses) {
    Driver game(GetParam());
    game.enterCity();
    HeroAwakeFrame* awake = HeroAwakeFrame::Instance();
    awake->Show(nullptr);
    game.run(0.5);
    EXPECT_FALSE(awake->IsShow()) << "no hero, no window";
    awake->FormBase::Show();
    game.run(0.5);
    awake->Close(false);
    game.run(0.5);
    awake->FormBase::Show();
    game.run(0.5);
    game.pressBack();
    game.run(0.5);
    EXPECT_FALSE(awake->IsShow());
}

// The feeding guide's hand points at a hero of the grid: the recruit page, which hides the grid, puts the guide off
// rather than leave its hand over a hidden hero, and the grid brings it back with the hand on a hero in sight.
TEST_P(WaitingGuides, TheFeedingGuideWaitsWhileTheRecruitPageHidesTheHeroes) {
    DriverOptions options = GetParam();
    options.tutorial = true;
    InNewProcess([&] {
        Driver game(options);
        game.enterCity();
        game.withAccount([](server::Account& account) { PastTheFirstGuides(account, kHeroAltar); });
        game.run(1);
    });
    Driver game(options);
    game.enterCity();
    ASSERT_NO_FATAL_FAILURE(TapBuildingButton(game, kHeroAltar, "ButtomCanvas.FunctionBtn"));
    IGuideFrame* guide = GuideFrameHeroDevour::Instance();
    StepManager& steps = *StepManager::Instance();
    game.waitUntil([&] { return steps.GetCurGuideFrame() == guide && guide->IsShow(); }, 60);
    HeroFrame* heroes = HeroFrame::Instance();
    heroes->ChangeTab(E_HeroFrameTab_Recruit, false);
    game.run(0.5);
    EXPECT_FALSE(guide->IsShow()) << "a hand over the hidden grid";
    EXPECT_NE(steps.GetCurGuideFrame(), guide);
    game.screenshot("feeding_put_off_by_recruit_" + GetParam().shotSuffix());
    // Back, page by page, to the grid.
    for (int back = 0; back < 3 && !Driver::find(heroes, "HeroMainCanvs")->isVisible(); ++back) {
        game.tap(heroes, "BackImg");
        game.run(0.5);
    }
    game.waitUntil([&] { return steps.GetCurGuideFrame() == guide && guide->IsShow(); }, 10);
    const auto* pointed = dynamic_cast<const D_Control*>(guide->GetPointedTarget());
    ASSERT_TRUE(pointed);
    EXPECT_TRUE(pointed->IsVisibleEx());
}

INSTANTIATE_TEST_SUITE_P(Windows, WaitingGuides,
                         testing::Values(DriverOptions{.width = 1280, .height = 720},
                                         DriverOptions{.width = 1024, .height = 768, .language = "ar"}));

}  // namespace
