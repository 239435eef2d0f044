// The hall's guide shows the hero that every account begins with as the player's first recruit. The top bar's battle
// power takes the hero in when the player meets the hero, as the hero screens show the hero's power, not before: the
// figure rises by that power when the hall's guide is over, and it is the server's all the way.
#include <gmock/gmock.h>

#include <ranges>

#include "App/Format.h"
#include "App/TextUtil.h"
#include "Guide/IGuideFrame.h"
#include "Guide/StepManager.h"
#include "Model/Objects/Hero.h"
#include "Model/Player.h"
#include "Server/Features/Heroes.h"
#include "Server/Features/Wallet.h"
#include "Support/Driver.h"
#include "Support/Tutorial.h"
#include "UI/City/GameFrame.h"
#include "UI/Guide/FeatureGuides.h"
#include "UI/Hero/HeroFrame.h"
#include "UIKit/D_Canvas.h"

namespace {

constexpr int kFirstRecruit = 211;
constexpr int kRecruitShown = 21;  // the guide's last step: after the draw, its hand on the hall's close
constexpr int kRecruitCard = 19;   // "Tap Recruit to call a new hero.", its hand on the recruit button
constexpr const char* kPowerLabel = "ForceCanvs.ForceLabel";

int ShownPower() {
    std::string text = Driver::text(GameFrame::Instance(), kPowerLabel);
    std::erase(text, ' ');
    return std::stoi(text);
}

class FirstRecruit : public testing::TestWithParam<DriverOptions> {};

TEST_P(FirstRecruit, RaisesTheTopBarsPowerWhenTheHallsGuideShowsTheHero) {
    DriverOptions window = GetParam();
    window.tutorial = true;
    Driver game(window);
    game.enterCity();
    WalkFirstTimeSteps(game);
    StepManager& steps = *StepManager::Instance();
    game.waitUntil([&] { return steps.GetCurGuideFrame() == GuideFrameMagic::m_pThis; });
    FollowGuide(game);
    game.waitUntil([&] { return steps.GetCurGuideFrame() == GuideFrameHeroAltar::m_pThis; });
    int heroPower = 0;
    game.withAccount([&](server::Account& account) {
        for (const server::Hero& hero : std::views::values(server::heroesOf(account)))
            if (hero.baseId == kFirstRecruit) heroPower = server::heroPower(account, hero);
    });
    ASSERT_GT(heroPower, 0);

    int beforeTheClose = -1;
    FollowGuide(game, [&](const std::string& step) {
        game.screenshot("firstrecruit_" + step + "_" + window.shotSuffix());
        // The card that points at the recruit button keeps clear of the hall's tabs, which tell what the hall shows.
        if (step == "guide_" + std::to_string(kRecruitCard)) {
            const engine::Rect card = steps.GetCurGuideFrame()->GetCurrentBox()->getWorldBoundingBox();
            for (int tab = 1; tab <= 4; ++tab)
                EXPECT_FALSE(card.intersects(
                    Driver::find(HeroFrame::m_pThis, Format("CanvasTab_%d", tab))->getWorldBoundingBox()))
                    << "the card covers the hall's tab " << tab;
        }
        if (step == "guide_" + std::to_string(kRecruitShown)) beforeTheClose = ShownPower();
    });
    ASSERT_GE(beforeTheClose, 0) << "the guide drew the first recruit";
    game.run(1);
    int total = 0;
    game.withAccount([&](server::Account& account) { total = server::balance(account, Currency::BattlePower); });
    EXPECT_EQ(ShownPower(), total) << "the top bar shows the server's figure";
    EXPECT_EQ(total - beforeTheClose, heroPower) << "the first recruit joins the power as the hall shows it";
    game.screenshot("firsthour_first_recruit_power_" + window.shotSuffix());
}

INSTANTIATE_TEST_SUITE_P(Windows, FirstRecruit,
                         testing::Values(DriverOptions{.width = 1280, .height = 720},
                                         DriverOptions{.width = 1024, .height = 768, .language = "ar"}),
                         [](const auto& info) { return info.param.shotSuffix(); });

}  // namespace
