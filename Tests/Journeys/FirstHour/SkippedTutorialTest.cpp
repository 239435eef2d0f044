// A stranger who skips the tutorial is still led on: each skip ends the running step and the next one opens, and
// once the last is skipped the guides begin as after a tutorial played through; when those are skipped too, Ember
// Keep asks to be upgraded until it stands where the first guides would have raised it.
#include <gmock/gmock.h>

#include <string>

#include "App/Format.h"
#include "Data/Records/Building.h"
#include "Data/StaticDB.h"
#include "Data/Text.h"
#include "Guide/IGuideFrame.h"
#include "Guide/PlayerGuide.h"
#include "Guide/StepManager.h"
#include "Model/Objects/Building.h"
#include "Model/Player.h"
#include "Scene/Maps/IMap.h"
#include "Scene/Nodes/INode.h"
#include "Scene/Scenes/SelfScene.h"
#include "Server/Features/Wallet.h"
#include "Support/CitySteps.h"
#include "Support/Driver.h"
#include "Support/EveryWindow.h"
#include "Support/InSight.h"
#include "Support/Tutorial.h"
#include "UI/City/GameFrame.h"
#include "UI/Flow/ExitFrame.h"
#include "UI/Guide/FeatureGuides.h"
#include "UI/Guide/GuideStepFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/D_Canvas.h"
#include "UIKit/D_Control.h"

namespace {

constexpr int kTip = 10004;  // the tag of a building's speech bubble
constexpr TextId kUpgrade{165000};
constexpr TextId kRaiseTheKeep{37062};
constexpr double kLongestJob = 900;

StepManager& Steps() {
    return *StepManager::Instance();
}

Building* Keep() {
    return GetMainPlayer()->FindBuilding(BuildingKind::CityCenter);
}

// The words of the keep's bubble while it shows, else nothing.
std::string KeepSays() {
    const engine::Node* tip = Keep()->node ? Keep()->node->getChildByTag(kTip) : nullptr;
    if (!tip || !tip->isVisible() || tip->getScale() == 0) return "";
    return Controls(const_cast<D_Canvas*>(static_cast<const D_Canvas*>(tip))).GetText("Text");
}

class SkippedTutorial : public testing::TestWithParam<DriverOptions> {
protected:
    void shot(Driver& game, const std::string& milestone) {
        game.run(0.5);
        game.screenshot(Format("firsthour_skipped_%s_%s", GetParam().shotSuffix().c_str(), milestone.c_str()));
    }

    void upgradeTheKeep(Driver& game) {
        Building* keep = Keep();
        const int level = keep->GetLvl();
        DragIntoView(game, [keep] { return keep->node->convertToWorldSpace({0, 0}); });
        game.tapAt(keep->node->convertToWorldSpace({0, 0}));
        game.run(0.5);
        ASSERT_EQ(GetMainPlayer()->GetPickedBuilding(), keep);
        StartTheUpgrade(game, *keep);
        EXPECT_EQ(KeepSays(), "") << "a keep at work asks for nothing";
        game.waitUntil([keep, level] { return keep->GetLvl() == level + 1 && keep->IsIdle(); }, kLongestJob);
        game.tapAt(keep->node->convertToWorldSpace({0, 0}) + engine::Point(0, -300));  // lets the keep go
        game.run(1);
    }
};

TEST_P(SkippedTutorial, LeadsOnToTheGuidesAndThenToTheKeep) {
    DriverOptions options = GetParam();
    options.tutorial = true;
    Driver game(options);
    game.enterCity();

    // Each skip ends the running step: the practice battle's card gives way to the barracks' card.
    game.waitUntil([] { return IsShown(GuideFrameDungen::m_pThis); });
    game.run(0.5);
    ASSERT_NE(OverlaySkip(), nullptr);
    game.tap(OverlaySkip());
    game.waitUntil([] { return IsShown(GuideFrameBarracks::m_pThis); });
    EXPECT_EQ(Driver::text(GuideFrameBarracks::m_pThis, "GuideFrameBase.CanvasMain.NumLabel"), "3/5");
    shot(game, "barracks_card");
    ASSERT_NE(OverlaySkip(), nullptr);
    game.tap(OverlaySkip());

    // The last step skipped, the first guide begins as after a tutorial played through, and the keep waits on it.
    game.waitUntil([] { return Steps().GetCurGuideFrame() == GuideFrameMagic::m_pThis; });
    game.run(0.5);
    EXPECT_FALSE(Steps().IsStepRunning());
    EXPECT_EQ(Steps().GetStepBits() & 3, 3);
    EXPECT_EQ(Controls(GuideFrameMagic::m_pThis->GetCurrentBox()).GetText("ContentCanvs.TxtLabel"),
              GetTextInfo(kRaiseTheKeep));
    EXPECT_EQ(KeepSays(), "") << "no bubble talks over a guide";
    shot(game, "first_guide");

    // The guides skipped too, the keep asks to be upgraded, in sight of the player.
    game.tap(GuideFrameMagic::m_pThis, "CanvasSkip");
    game.run(1);
    ASSERT_EQ(Steps().GetCurGuideFrame(), nullptr);
    EXPECT_EQ(KeepSays(), GetTextInfo(kUpgrade));
    EXPECT_THAT(WhatHides(Keep()->node->getChildByTag(kTip), GameFrame::Instance()), testing::IsEmpty());
    shot(game, "keep_asks");

    // It asks again at level 2, and no more once it stands at level 3.
    game.withAccount([](server::Account& account) { server::setBalance(account, Currency::Money, 9000); });
    upgradeTheKeep(game);
    EXPECT_EQ(Keep()->GetLvl(), 2);
    EXPECT_EQ(KeepSays(), GetTextInfo(kUpgrade));
    game.withAccount([](server::Account& account) { server::setBalance(account, Currency::Money, 9000); });
    upgradeTheKeep(game);
    EXPECT_EQ(Keep()->GetLvl(), 3);
    EXPECT_EQ(KeepSays(), "");
    shot(game, "keep_at_3");
}

// The back key puts the tutorial off rather than skip it: the running guide steps aside for the question to quit,
// nothing of it is stored as done, and once the question is put away the same guide begins again at its first card.
// Skip, beside it, skips: on the first guides it ends the four of them and the first dungeon's walk together.
TEST_P(SkippedTutorial, TheBackKeyPutsTheGuideOffAndSkipEndsIt) {
    DriverOptions options = GetParam();
    options.tutorial = true;
    Driver game(options);
    game.enterCity();
    for (const auto shown :
         {+[] { return IsShown(GuideFrameDungen::m_pThis); }, +[] { return IsShown(GuideFrameBarracks::m_pThis); }}) {
        game.waitUntil(shown);
        game.run(0.5);
        ASSERT_NE(OverlaySkip(), nullptr);
        game.tap(OverlaySkip());
    }
    const auto firstCard = [] {
        return Steps().GetCurGuideFrame() == GuideFrameMagic::m_pThis && GuideFrameMagic::m_pThis->IsShow() &&
               GuideFrameMagic::m_pThis->GetCurrentBox() &&
               Controls(GuideFrameMagic::m_pThis->GetCurrentBox()).GetText("ContentCanvs.TxtLabel") ==
                   GetTextInfo(kRaiseTheKeep);
    };
    game.waitUntil(firstCard);
    game.run(0.5);
    const int32_t before = Steps().GetGuideBits();

    game.pressBack();
    EXPECT_TRUE(IsShown(ExitFrame::m_pThis)) << "the back key asks whether to quit";
    EXPECT_EQ(Steps().GetCurGuideFrame(), nullptr) << "the guide steps aside for the question";
    EXPECT_FALSE(GuideFrameMagic::m_pThis->IsShow());
    EXPECT_EQ(Steps().GetGuideBits(), before) << "nothing of the tutorial is stored as done";
    shot(game, "put_off");
    game.tap(ExitFrame::m_pThis, "CancelCanvs");
    game.run(1);
    EXPECT_FALSE(IsShown(ExitFrame::m_pThis));
    EXPECT_TRUE(firstCard()) << "the same guide begins again at its first card";
    EXPECT_EQ(Steps().GetGuideBits(), before);
    shot(game, "taken_up_again");

    game.tap(GuideFrameMagic::m_pThis, "CanvasSkip");
    game.run(1);
    EXPECT_EQ(Steps().GetCurGuideFrame(), nullptr);
    const int32_t firstGuides =
        GuideSub_Magic | GuideSub_HeroAltar | GuideSub_HeroSite | GuideSub_DungenSub | GuideSub_DungenBattleDone;
    EXPECT_EQ(Steps().GetGuideBits() & firstGuides, firstGuides) << "Skip ends the first guides together";
}

INSTANTIATE_TEST_SUITE_P(Windows, SkippedTutorial, testing::ValuesIn(EveryWindow()));

}  // namespace
