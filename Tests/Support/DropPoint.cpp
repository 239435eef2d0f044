#include "Support/DropPoint.h"

#include <algorithm>
#include <vector>

#include "Engine/Director.h"
#include "Scene/Maps/IMap.h"
#include "Scene/Scenes/BattleScene.h"
#include "Scene/Scenes/SceneManager.h"
#include "UI/Battle/BattleFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/D_Control.h"

std::optional<engine::Point> DropPoint(DropMargins margins) {
    BattleScene* scene = SceneManager::GetInstance()->GetBattleScene();
    IMap* map = scene->GetMapLayer();
    const engine::Size window = engine::Director::instance().getWinSize();
    const AreaInfo& area = map->GetAreaInfo(0);
    // The HUD's buttons over the map take the taps that land on them: the one that ends the battle above all.
    std::vector<engine::Rect> buttons;
    if (g_pBattleFrame) {
        for (const char* path : {"CanvasCenter.BtnEndBattle", "CanvasNext", "BtnSpeed", "CanvasCenter.BtnFastAttack"}) {
            const D_Control* button = g_pBattleFrame->ui().FindOptional(path);
            if (button && button->IsVisibleEx()) buttons.push_back(button->getWorldBoundingBox());
        }
    }
    const auto underAButton = [&](engine::Point point) {
        return std::ranges::any_of(buttons, [point](const engine::Rect& box) { return box.contains(point); });
    };
    for (int y = area.cellsY / 2; y < area.cellsY - 3; ++y) {
        for (int x = area.cellsX / 2; x < area.cellsX - 3; ++x) {
            const engine::Point point = map->GetScenePoint(x, y);
            const bool inside = point.x > margins.sides && point.y > margins.bottom &&
                                point.x < window.width - margins.sides && point.y < window.height - margins.top;
            if (inside && !underAButton(point) && scene->GetCellValue(x, y) == 0) return point;
        }
    }
    return std::nullopt;
}
