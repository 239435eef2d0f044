// The practice battle's first tap, as a stranger makes it: next to the enemy's buildings, as the tutorial's card says.
// The card names where soldiers may land, a tap on the border round a building is refused with the border shown, and a
// tap just outside it lays a soldier.
#include <gmock/gmock.h>

#include <optional>

#include "App/Format.h"
#include "Engine/Director.h"
#include "Scene/Maps/IMap.h"
#include "Scene/Scenes/BattleScene.h"
#include "Scene/Scenes/SceneManager.h"
#include "Support/Driver.h"
#include "UI/Battle/BattleFrame.h"
#include "UI/Battle/InterludeFrame.h"
#include "UI/Guide/GuideStepFrame.h"

namespace {

// A refused cell on the camp's border, the nearest to the window's middle, and the free cell just past it.
struct Edge {
    engine::Point refused, free;
};

std::optional<Edge> BorderOfTheCamp() {
    BattleScene* scene = SceneManager::GetInstance()->GetBattleScene();
    IMap* map = scene->GetMapLayer();
    const AreaInfo& area = map->GetAreaInfo(0);
    const engine::Size window = engine::Director::instance().getWinSize();
    const engine::Point middle{window.width / 2, window.height / 2};
    std::optional<Edge> best;
    float bestDistance = 0;
    for (int y = 3; y < area.cellsY - 3; ++y) {
        for (int x = 3; x + 2 < area.cellsX - 3; ++x) {
            if (scene->GetCellValue(x, y) == 0 || scene->GetCellValue(x + 1, y) != 0 || scene->GetCellValue(x + 2, y) != 0)
                continue;
            const engine::Point refused = map->GetScenePoint(x, y);
            const float distance = refused.distanceTo(middle);
            if (!best || distance < bestDistance) {
                best = Edge{refused, map->GetScenePoint(x + 2, y)};
                bestDistance = distance;
            }
        }
    }
    return best;
}

class PracticePlacing : public testing::TestWithParam<DriverOptions> {
protected:
    PracticePlacing() : game(WithTutorial(GetParam())) { game.enterCity(); }

    static DriverOptions WithTutorial(DriverOptions options) {
        options.tutorial = true;
        return options;
    }

    void shot(const std::string& milestone) {
        const DriverOptions& options = GetParam();
        game.screenshot(Format("placing_%s%d_%s", options.language, options.width, milestone));
    }

    Driver game;
};

TEST_P(PracticePlacing, TheCardSaysWhereSoldiersLandAndATapThereLaysOne) {
    game.waitUntil([] { return IsShown(GuideFrameDungen::m_pThis); });
    game.run(0.5);
    const std::string march = Driver::text(GuideFrameDungen::m_pThis, "CanvasContent.CanvasBegin.Label_2");
    if (GetParam().language == std::string("en")) {
        EXPECT_THAT(march, testing::HasSubstr("outside")) << "the card names where soldiers may land";
        EXPECT_THAT(march, testing::Not(testing::HasSubstr("near"))) << "a tap near a building is refused";
    }
    shot("card");
    game.tap(GuideFrameDungen::m_pThis, "CanvasContent.StepBtn");
    game.tap(GuideFrameDungen::m_pThis, "CanvasContent.StepBtn");
    game.waitUntil([] { return IsShown(g_pBattleFrame) && !IsShown(g_pInterludeFrame); });
    game.run(1);

    const std::optional<Edge> edge = BorderOfTheCamp();
    ASSERT_TRUE(edge) << "the camp has a border on the map";
    game.tapAt(edge->refused);
    game.run(0.6);
    shot("refused");
    EXPECT_EQ(Driver::toast(), GetParam().language == "ar" ? "لا يمكنك وضع أي شيء هناك." : "You cannot place anything there.");
    EXPECT_NE(g_pBattleFrame->GetStatus(), E_BattleStatus::Fighting) << "nothing lands on the border";
    game.tapAt(edge->free);
    game.run(0.5);
    shot("laid");
    EXPECT_EQ(g_pBattleFrame->GetStatus(), E_BattleStatus::Fighting) << "a tap just outside the border lands the first";
}

INSTANTIATE_TEST_SUITE_P(Journeys, PracticePlacing,
                         testing::Values(DriverOptions{.width = 1280, .height = 720},
                                         DriverOptions{.width = 1024, .height = 768, .language = "ar"}));

}  // namespace
