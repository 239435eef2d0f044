// The tutorial's skip button, tapped on its first card by a stranger who would rather find the way alone: one tap puts
// the first-time steps off, in a wide window in English and in the design's window in Arabic.
#include <gmock/gmock.h>

#include "App/Format.h"
#include "Guide/PlayerGuide.h"
#include "Guide/StepManager.h"
#include "Support/Driver.h"
#include "UI/Guide/GuideStepFrame.h"

namespace {

class TutorialSkip : public testing::TestWithParam<DriverOptions> {
protected:
    TutorialSkip() : game(WithTutorial(GetParam())) { game.enterCity(); }

    static DriverOptions WithTutorial(DriverOptions options) {
        options.tutorial = true;
        return options;
    }

    void shot(const std::string& milestone) {
        game.run(0.3);
        const DriverOptions& options = GetParam();
        game.screenshot(Format("skip_%s%d_%s", options.language, options.width, milestone));
    }

    Driver game;
};

TEST_P(TutorialSkip, OneTapOnSkipPutsTheFirstStepsOff) {
    StepManager& steps = *StepManager::Instance();
    game.waitUntil([] { return IsShown(GuideFrameDungen::m_pThis); });
    game.run(0.5);
    shot("card");
    const engine::Rect skip = PlayerGuide::Instance()->GetSkipRect();
    ASSERT_GT(skip.size.width, 0) << "the first card offers the skip button";
    game.tapAt(skip.center());
    game.run(2);
    shot("after");
    EXPECT_FALSE(steps.IsStepRunning()) << "no first-time step runs after one skip";
    EXPECT_FALSE(IsShown(GuideFrameDungen::m_pThis));
    EXPECT_FALSE(IsShown(GuideFrameBarracks::m_pThis)) << "the skip jumped to the barracks card instead";
    EXPECT_FALSE(PlayerGuide::Instance()->IsShown());
}

INSTANTIATE_TEST_SUITE_P(Journeys, TutorialSkip,
                         testing::Values(DriverOptions{.width = 1280, .height = 720},
                                         DriverOptions{.width = 1024, .height = 768, .language = "ar"}));

}  // namespace
