// The cards of the guides that follow the tutorial, in each window and language: every step's card stands beside what
// it explains and leaves that, and the title and close button of its window, in sight (the walk checks each step);
// no card is shown twice, the hall's included, which is said before the hall is bought and not again once it stands;
// the free first call is priced as free.
#include <gmock/gmock.h>

#include <map>
#include <string>

#include "App/Format.h"
#include "Data/Text.h"
#include "Guide/IGuideFrame.h"
#include "Guide/StepManager.h"
#include "Support/Driver.h"
#include "Support/EveryWindow.h"
#include "Support/Tutorial.h"
#include "UI/Guide/FeatureGuides.h"
#include "UI/Hero/HeroFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/D_Canvas.h"

namespace {

StepManager& Steps() {
    return *StepManager::Instance();
}

class TutorialCards : public testing::TestWithParam<DriverOptions> {};

TEST_P(TutorialCards, StandBesideWhatTheyExplainAndSayWhatIsTrue) {
    DriverOptions options = GetParam();
    options.tutorial = true;
    Driver game(options);
    game.enterCity();
    WalkFirstTimeSteps(game);
    const int32_t guides[] = {GuideSub_Magic, GuideSub_HeroAltar, GuideSub_HeroSite, GuideSub_DungenSub};
    for (const int32_t bit : guides) {
        game.waitUntil([] { return Steps().GetCurGuideFrame() != nullptr; }, 30);
        IGuideFrame* guide = Steps().GetCurGuideFrame();
        ASSERT_EQ(guide->GetGuideBit(), bit);
        std::map<std::string, int> cards;  // the words of each card shown, by how often
        FollowGuide(game, [&](const std::string& step) {
            game.run(0.3);
            if (D_Canvas* box = guide->GetCurrentBox(); box && box->IsVisibleEx())
                ++cards[Controls(box).GetText("ContentCanvs.TxtLabel")];
            if (bit == GuideSub_HeroAltar && IsShown(HeroFrame::m_pThis)) {
                // The banner that the free first call points at is priced as free.
                if (D_Control* banner = HeroFrame::m_pThis->GetRecruitHVTypeListItem(2);
                    banner && banner->IsVisibleEx() && guide->GetPointedTarget() == banner) {
                    const Controls button = Controls(banner).In("Offer.BtnCanvs");
                    EXPECT_TRUE(button.Find("Label2")->isVisible()) << "the free call says so";
                    EXPECT_FALSE(button.Find("Label")->isVisible()) << "no price on a free call";
                }
            }
            game.screenshot(Format("tutorial_cards_%x_%s_%s", bit, step.c_str(), options.shotSuffix().c_str()));
        });
        // Each card once: the hall's card, shown before the hall is bought, is not shown again once it stands.
        for (const auto& [words, times] : cards) EXPECT_EQ(times, 1) << "shown " << times << " times: " << words;
        EXPECT_EQ(Steps().GetGuideBits() & bit, bit);
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, TutorialCards, testing::ValuesIn(EveryWindow()));

}  // namespace
