// A question that a window asks, such as the offer to pay a hero's promotion with gems when the gold is short, stays
// over the city and answers while buildings finish behind it: the guides of the Guild Hall and of the arena wait until
// it is answered, and then come. A question that the game asks by itself while a guide runs takes the taps until it is
// answered, and the guide then goes on. In each language.
#include <gmock/gmock.h>

#include <ranges>

#include "Data/Records/Building.h"
#include "Guide/IGuideFrame.h"
#include "Guide/StepManager.h"
#include "Journeys/Heroes/HeroSteps.h"
#include "Model/Objects/Building.h"
#include "Model/Objects/Hero.h"
#include "Model/Player.h"
#include "Server/Features/City.h"
#include "Server/Features/Dungeons.h"
#include "Server/Features/Guide.h"
#include "Server/Features/Heroes.h"
#include "Server/Features/Wallet.h"
#include "Support/CitySteps.h"
#include "Support/Driver.h"
#include "Support/Openings.h"
#include "UI/Guide/FeatureGuides.h"
#include "UI/Hero/HeroFrame.h"
#include "UI/Shop/PayAlertFrame.h"
#include "UIKit/AlertFrame.h"
#include "UIKit/FrameManager.h"

namespace {

constexpr int kPromoted = 211;
constexpr int kLevel10Exp = 3890;  // the highest level of its first star
constexpr int kPromotedLine = 212;
constexpr int kShortGold = 500;  // of the 1,500 that the promotion asks
constexpr int kGems = 100;
constexpr int kGuildHallSeconds = 40;
constexpr int kArenaSeconds = 100;
constexpr const char* kTerms = "HeroPromotionCanvs.InfoCanvs.TermCanvs";

// The guides that a city of the first hour has walked, all but the Guild Hall's and the arena's.
constexpr int32_t kWalked = GuideSub_Training | GuideSub_Magic | GuideSub_HeroAltar | GuideSub_HeroSite |
                            GuideSub_DungenSub | GuideSub_DungenBattleDone | GuideSub_MyConsortia |
                            GuideSub_HeroDevour | GuideSub_HeroClip;

// A hero ready for its second star, too little gold for it, and a Guild Hall and an arena that finish one after the
// other a little later.
void Prepare(server::Account& account) {
    PlaceBesideTheKeep(account, {.baseId = kHeroAltar, .level = 1});
    PlaceBesideTheKeep(account, {.baseId = kGuildHouse, .level = 0, .doneAt = account.now() + kGuildHallSeconds});
    PlaceBesideTheKeep(account, {.baseId = kArena, .level = 0, .doneAt = account.now() + kArenaSeconds});
    for (const auto& [id, hero] : std::map(server::heroesOf(account)))
        if (hero.baseId == kPromoted) server::changeHero(account, id)->exp = kLevel10Exp;
    server::finishDungeonBattle(account, 1, 3, {});
    server::finishDungeonBattle(account, 2, 3, {});
    server::setBalance(account, Currency::Money, kShortGold);
    server::setBalance(account, Currency::Honor, 500);
    server::setBalance(account, Currency::Credit, kGems);
    server::setGuideBits(account, {.steps = 7, .guides = kWalked});
}

bool Built(uint16_t baseId) {
    const Building* building = GetMainPlayer()->GetBuildingByBaseId(baseId);
    return building && building->GetLvl() >= 1;
}

IGuideFrame* ShownGuide() {
    for (IGuideFrame* guide : {static_cast<IGuideFrame*>(GuideFrameConsortia::Instance()),
                               static_cast<IGuideFrame*>(GuideFrameRacing::Instance())})
        if (guide->IsShow()) return guide;
    return nullptr;
}

// While the question is up it counts as a window up, and no guide begins under it, whatever asks the guides to begin:
// here the check that every window shown or closed runs.
void ExpectTheQuestionOnTop(const char* when) {
    ASSERT_TRUE(IsShown(PayAlertFrame::m_pThis)) << "the question went " << when;
    StepManager::Instance()->checkStep();
    EXPECT_TRUE(FrameManager::Instance()->IsShowPop()) << when;
    EXPECT_EQ(ShownGuide(), nullptr) << "a guide came under the question " << when;
}

class QuestionAsBuildingsFinish : public testing::TestWithParam<DriverOptions> {};

TEST_P(QuestionAsBuildingsFinish, ThePromotionsOfferAnswersAndTheGuidesComeAfter) {
    DriverOptions window = GetParam();
    window.tutorial = true;
    PrepareNamedCity(window, {.more = Prepare, .settle = 1});
    Driver game(window);
    game.enterCity();
    const Hero* hero = HeroOfLine(kPromoted);
    ASSERT_TRUE(hero);
    const int heroId = static_cast<int>(hero->GetID());
    ASSERT_NO_FATAL_FAILURE(OpenTheHeroPage(game, heroId));
    game.tap(HeroFrame::Instance(), "HeroInfoCanvs.LeftCanvs.UpgradeCanvs");
    game.run(0.3);
    game.tap(HeroFrame::Instance(), std::string(kTerms) + ".UpgradeCanvs");
    game.waitUntil(
        [] { return PayAlertFrame::m_pThis && PayAlertFrame::m_pThis->IsShowing(E_PayAlertType::UpgradeHeroStar); });

    game.waitUntil([] { return Built(kGuildHouse); }, kGuildHallSeconds * 3);
    game.run(3);
    game.screenshot("question_as_the_hall_finishes_" + window.shotSuffix());
    ASSERT_NO_FATAL_FAILURE(ExpectTheQuestionOnTop("as the Guild Hall finished"));
    game.waitUntil([] { return Built(kArena); }, kArenaSeconds * 3);
    game.run(3);
    game.screenshot("question_as_the_arena_finishes_" + window.shotSuffix());
    ASSERT_NO_FATAL_FAILURE(ExpectTheQuestionOnTop("as the arena finished"));

    // Still the question's own: the gems pay the gold that is short, and the hero is promoted.
    const int gems = GetMainPlayer()->GetCredit();
    game.tap(PayAlertFrame::m_pThis, "CanvasMain.SubMitCanvas");
    game.waitUntil([&] { return GetMainPlayer()->GetHeroById(heroId)->GetBaseID() == kPromotedLine; });
    EXPECT_LT(GetMainPlayer()->GetCredit(), gems);
    EXPECT_FALSE(IsShown(PayAlertFrame::m_pThis));

    // Back in the city, each guide comes in its turn and owns the screen.
    if (IsShown(HeroFrame::m_pThis)) game.tap(HeroFrame::m_pThis, "CloseImg");
    game.waitUntil([] { return ShownGuide() != nullptr; }, 30);
    game.run(0.5);
    game.screenshot("question_then_a_guide_" + window.shotSuffix());
    EXPECT_FALSE(IsShown(PayAlertFrame::m_pThis));
}

// A guide at its first card when the game asks a question of itself, as the answer to a recruit that finds the hall
// full does: the question takes the taps, and once it is answered the guide takes them again.
class QuestionOverAGuide : public testing::TestWithParam<DriverOptions> {};

TEST_P(QuestionOverAGuide, TheQuestionAnswersAndTheGuideGoesOn) {
    DriverOptions window = GetParam();
    window.tutorial = true;
    PrepareNamedCity(window, {.beside = {{.baseId = kArena, .level = 1}},
                              .more =
                                  [](server::Account& account) {
                                      server::setGuideBits(account,
                                                           {.steps = 7, .guides = kWalked | GuideSub_Consortia});
                                  },
                              .settle = 1});
    Driver game(window);
    game.enterCity();
    IGuideFrame* guide = GuideFrameRacing::Instance();
    game.waitUntil([&] { return guide->IsShow(); }, 30);
    const int step = guide->GetSubStep();
    AlertFrame::Instance()->Show(E_AlertType::GoToHeroes, std::vector<int>{});
    game.run(0.5);
    game.screenshot("question_over_a_guide_" + window.shotSuffix());
    EXPECT_TRUE(guide->IsStandingAside()) << "the guide keeps the taps that the question waits for";
    game.tap(AlertFrame::m_pThis, "CloseImg");
    game.waitUntil([] { return !IsShown(AlertFrame::m_pThis); });
    EXPECT_EQ(guide->GetSubStep(), step) << "the tap on the question moved the guide on";
    EXPECT_TRUE(guide->IsShow());
    EXPECT_FALSE(guide->IsStandingAside());
}

INSTANTIATE_TEST_SUITE_P(Windows, QuestionOverAGuide,
                         testing::Values(DriverOptions{.width = 1280, .height = 720},
                                         DriverOptions{.width = 1024, .height = 768, .language = "ar"}),
                         [](const auto& info) { return info.param.shotSuffix(); });

INSTANTIATE_TEST_SUITE_P(Windows, QuestionAsBuildingsFinish,
                         testing::Values(DriverOptions{.width = 1280, .height = 720},
                                         DriverOptions{.width = 1024, .height = 768, .language = "ar"}),
                         [](const auto& info) { return info.param.shotSuffix(); });

}  // namespace
