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
#include "Net/Messages/BuildingBases.h"
#include "Server/Features/Heroes.h"
#include "Server/Features/Wallet.h"
#include "Support/Driver.h"
#include "Support/Tutorial.h"
#include "UI/City/GameFrame.h"
#include "UI/Guide/FeatureGuides.h"
#include "UI/Hero/HeroFrame.h"
#include "UI/Shop/ShopFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/D_Canvas.h"
#include "UIKit/D_ListBox.h"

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
    // The shop's row, brought to the workshop's card for the hand, shows that card whole between its arrows.
    bool cardShown = false;
    FollowGuide(game, [&](const std::string& step) {
        const auto* cards = ShopFrame::m_pThis && IsShown(ShopFrame::m_pThis)
                                ? ShopFrame::m_pThis->ui().FindOptional<D_ListBox>("SubCanvas.SubListBox")
                                : nullptr;
        if (!cards || !cards->IsVisibleEx()) return;
        const engine::Rect shown = cards->GetCardsWindow();
        for (int index = 0; index < cards->Count(); ++index) {
            const D_Control* card = Controls(cards->Data(index)).Find("ItemCanvas_1.ItemCreateCanvas");
            if (card->getTag() != kSpellRoom) continue;
            const engine::Rect box = card->getWorldBoundingBox();
            EXPECT_TRUE(box.minX() >= shown.minX() - 1 && box.maxX() <= shown.maxX() + 1)
                << step << ": the card at " << box.minX() << " to " << box.maxX() << ", the row shows " << shown.minX()
                << " to " << shown.maxX();
            cardShown = true;
            game.screenshot("firstrecruit_workshop_card_" + window.shotSuffix());
        }
    });
    EXPECT_TRUE(cardShown);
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
