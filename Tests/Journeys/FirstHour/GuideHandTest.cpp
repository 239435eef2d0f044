// The guides' pointing hand touches with its fingertip what the step asks for, and its picture does not lie over
// something else that a stranger would tap instead: in the practice battle the hand marks open ground and lies over
// open ground, a tap at its fingertip lays a soldier, and the guides that follow point each hand's fingertip at their
// steps' targets (`FollowGuide` checks every step).
#include <gmock/gmock.h>

#include <optional>

#include "App/Format.h"
#include "Guide/StepManager.h"
#include "Scene/Maps/IMap.h"
#include "Scene/Nodes/INode.h"
#include "Scene/Scenes/BattleScene.h"
#include "Scene/Scenes/SceneManager.h"
#include "Support/Driver.h"
#include "Support/Tutorial.h"
#include "UI/Battle/BattleFrame.h"
#include "UI/Battle/InterludeFrame.h"
#include "UI/Guide/FeatureGuides.h"
#include "UI/Guide/GuideStepFrame.h"

namespace {

constexpr float kSlack = 3;  // pixels

class GuideHand : public testing::TestWithParam<DriverOptions> {
protected:
    GuideHand() : game(WithTutorial(GetParam())) { game.enterCity(); }

    static DriverOptions WithTutorial(DriverOptions options) {
        options.tutorial = true;
        return options;
    }

    void shot(const std::string& milestone) {
        game.screenshot(Format("hand_%s_%s", GetParam().shotSuffix(), milestone));
    }

    Driver game;
};

// The cells of the camp's area whose points lie in the box, that refuse a soldier.
int RefusedCellsUnder(const engine::Rect& box) {
    BattleScene* scene = SceneManager::GetInstance()->GetBattleScene();
    IMap* map = scene->GetMapLayer();
    const AreaInfo& area = map->GetAreaInfo(0);
    int refused = 0;
    for (int y = 0; y < area.cellsY; ++y) {
        for (int x = 0; x < area.cellsX; ++x) {
            if (scene->GetCellValue(x, y) != 0 && box.contains(map->GetScenePoint(x, y))) ++refused;
        }
    }
    return refused;
}

TEST_P(GuideHand, ThePracticeHandMarksOpenGroundWithItsFingertipAndLiesOverOpenGround) {
    game.waitUntil([] { return IsShown(GuideFrameDungen::m_pThis); });
    game.tap(GuideFrameDungen::m_pThis, "CanvasContent.StepBtn");
    game.tap(GuideFrameDungen::m_pThis, "CanvasContent.StepBtn");
    game.waitUntil([] { return IsShown(g_pBattleFrame) && !IsShown(g_pInterludeFrame); });
    game.run(1);
    shot("practice");

    BattleScene* scene = SceneManager::GetInstance()->GetBattleScene();
    IMap* map = scene->GetMapLayer();
    const INode* hand = scene->GetPointMarker();
    ASSERT_NE(hand, nullptr) << "the practice battle shows where to tap";
    const std::optional<engine::Point> tip = DrawnFingertip(*hand);
    ASSERT_TRUE(tip) << "the hand is drawn";
    const AreaInfo& area = map->GetAreaInfo(0);
    const engine::Point middle = map->GetScenePoint(area.cellsX / 2, area.cellsY / 2);
    EXPECT_LT(tip->distanceTo(middle), kSlack)
        << "the fingertip at " << tip->x << "," << tip->y << " touches the middle of the camp's ground at " << middle.x
        << "," << middle.y;
    EXPECT_EQ(scene->GetCellValue(area.cellsX / 2, area.cellsY / 2), 0) << "the marked cell takes soldiers";

    // What the hand's picture covers, below and beside its fingertip, is open ground too: no keep, no border.
    const engine::Rect picture = hand->getChildren().front()->getWorldBoundingBox();
    const engine::Rect below(picture.origin, {picture.size.width, tip->y - picture.minY()});
    EXPECT_EQ(RefusedCellsUnder(below), 0) << "the hand lies over the camp or its border";

    game.tapAt(*tip);
    game.run(0.5);
    shot("practice_tapped");
    EXPECT_EQ(g_pBattleFrame->GetStatus(), E_BattleStatus::Fighting) << "a tap at the fingertip lays a soldier";
}

TEST_P(GuideHand, EachGuidesFingertipTouchesItsStepsTarget) {
    WalkToTheHallsGuide(game);
    // The spell guide was followed on the way; the hall's guide points at its buttons and the hall's.
    ASSERT_EQ(StepManager::Instance()->GetCurGuideFrame(), GuideFrameHeroAltar::m_pThis);
    FollowGuide(game, [this](const std::string& step) { shot("hall_" + step); });
}

INSTANTIATE_TEST_SUITE_P(Journeys, GuideHand,
                         testing::Values(DriverOptions{.width = 1280, .height = 720},
                                         DriverOptions{.width = 1024, .height = 768, .language = "ar"}));

}  // namespace
