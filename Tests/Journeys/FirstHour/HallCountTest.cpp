// The hall's count of heroes is the number of heroes its grid shows, also while the tutorial keeps the first recruit
// back until its draw.
#include <gmock/gmock.h>

#include "Support/Driver.h"
#include "Support/Tutorial.h"
#include "UI/Hero/HeroFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/D_ListBox.h"

namespace {

constexpr const char* kCells[] = {"HeroCanvs_1", "HeroCanvs_2"};

// The heroes in the grid of the hall, when the grid is on screen.
std::optional<int> HeroesShown() {
    HeroFrame* hall = HeroFrame::m_pThis;
    if (!IsShown(hall) || !hall->ui().Find("HeroMainCanvs")->isVisible()) return std::nullopt;
    auto* grid = hall->ui().FindOptional<D_ListBox>("HeroMainCanvs.HeroListBoxCanvs.HeroListBox");
    if (!grid) return std::nullopt;
    int heroes = 0;
    for (int row = 0; row < grid->Count(); ++row)
        for (const char* cell : kCells)
            if (D_Control* shown = Controls(static_cast<D_Control*>(grid->Data(row))).FindOptional(cell);
                shown && shown->isVisible() && shown->getTag() > 0)
                ++heroes;
    return heroes;
}

class HallCount : public testing::TestWithParam<DriverOptions> {};

}  // namespace

TEST_P(HallCount, CountsTheHeroesTheGridShowsThroughTheHallsGuide) {
    DriverOptions window = GetParam();
    window.tutorial = true;
    Driver game(window);
    game.enterCity();
    WalkToTheHallsGuide(game);
    int looks = 0;
    FollowGuide(game, [&](const std::string& step) {
        const std::optional<int> shown = HeroesShown();
        if (!shown) return;
        ++looks;
        const std::string count = Driver::text(HeroFrame::m_pThis, "CanvasTab_1.Label_1");
        EXPECT_THAT(count, testing::StartsWith(std::to_string(*shown) + "/")) << "at the guide's step " << step;
        if (looks == 1) game.screenshot("firsthour_hall_count_" + GetParam().shotSuffix());
    });
    EXPECT_GT(looks, 0) << "the guide opened the hall";
}

INSTANTIATE_TEST_SUITE_P(Windows, HallCount,
                         testing::Values(DriverOptions{.width = 1024, .height = 768},
                                         DriverOptions{.width = 1024, .height = 768, .language = "ar"}),
                         [](const auto& info) { return info.param.shotSuffix(); });
