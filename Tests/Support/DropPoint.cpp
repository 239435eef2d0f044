#include "Support/DropPoint.h"

#include "Engine/Director.h"
#include "Scene/Maps/IMap.h"
#include "Scene/Scenes/BattleScene.h"
#include "Scene/Scenes/SceneManager.h"

std::optional<engine::Point> DropPoint(DropMargins margins) {
    BattleScene* scene = SceneManager::GetInstance()->GetBattleScene();
    IMap* map = scene->GetMapLayer();
    const engine::Size window = engine::Director::instance().getWinSize();
    const AreaInfo& area = map->GetAreaInfo(0);
    for (int y = area.cellsY / 2; y < area.cellsY - 3; ++y) {
        for (int x = area.cellsX / 2; x < area.cellsX - 3; ++x) {
            const engine::Point point = map->GetScenePoint(x, y);
            const bool inside = point.x > margins.sides && point.y > margins.bottom &&
                                point.x < window.width - margins.sides && point.y < window.height - margins.top;
            if (inside && scene->GetCellValue(x, y) == 0) return point;
        }
    }
    return std::nullopt;
}
