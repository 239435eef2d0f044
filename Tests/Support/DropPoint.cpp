/*
 * Scans the cells of the battle map for one whose point in the window can take a tap that lays a
 * soldier. Each search builds a Droppable, which reads the scene, the window's size and the boxes
 * of the shown buttons once, so the battle scene must be up by then and the answer holds for the
 * screen as it stood. DropPoint stops at the first cell that fits; DropPointBeside measures the
 * whole map against the keep and returns the closest fit.
 */
#include "Support/DropPoint.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "App/GameLogic.h"
#include "Data/Records/Building.h"
#include "Engine/Director.h"
#include "Model/DungePlayer.h"
#include "Model/Objects/Building.h"
#include "Scene/Maps/IMap.h"
#include "Scene/Scenes/BattleScene.h"
#include "Scene/Scenes/SceneManager.h"
#include "UI/Battle/BattleFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/D_Control.h"

namespace {

// Whether a tap at a point of the window lays a soldier there: inside the margins, under none of the HUD's buttons
// over the map (the one that ends the battle above all), on a free cell.
class Droppable {
public:
    explicit Droppable(DropMargins margins) : m_margins(margins) {
        // Without a battle HUD no button can be in the way, so the list stays empty and only
        // margins and cells decide.
        if (!g_pBattleFrame) return;
        for (const char* path : {"CanvasCenter.BtnEndBattle", "CanvasNext", "BtnSpeed", "CanvasCenter.BtnFastAttack"}) {
            const D_Control* button = g_pBattleFrame->ui().FindOptional(path);
            if (button && button->IsVisibleEx()) m_buttons.push_back(button->getWorldBoundingBox());
        }
    }

    bool at(int x, int y, engine::Point point) const {
        // The edges are excluded. With the default margins in a window of 1280x720, x must lie
        // between 80 and 1200 and y between 160 and 640, counted from the bottom.
        const bool inside = point.x > m_margins.sides && point.y > m_margins.bottom &&
                            point.x < m_window.width - m_margins.sides && point.y < m_window.height - m_margins.top;
        return inside &&
               std::ranges::none_of(m_buttons, [point](const engine::Rect& box) { return box.contains(point); }) &&
               m_scene->GetCellValue(x, y) == 0;
    }

    IMap* map() const { return m_scene->GetMapLayer(); }

private:
    DropMargins m_margins;
    BattleScene* m_scene = SceneManager::GetInstance()->GetBattleScene();
    engine::Size m_window = engine::Director::instance().getWinSize();
    std::vector<engine::Rect> m_buttons;
};

// How far a point lies that way of the keep, and how far across.
std::pair<float, float> Along(CampSide side, engine::Point off) {
    // The first number is negative for a point on the opposite side. An offset of (30, -100) gives
    // {100, 30} for Below and {-100, 30} for Above.
    switch (side) {
        case CampSide::Left: return {-off.x, off.y};
        case CampSide::Right: return {off.x, off.y};
        case CampSide::Above: return {off.y, off.x};
        case CampSide::Below: return {-off.y, off.x};
    }
    return {};
}

}  // namespace

std::optional<engine::Point> DropPoint(DropMargins margins) {
    const Droppable droppable(margins);
    const AreaInfo& area = droppable.map()->GetAreaInfo(0);
    // The last three rows and columns are left out: with 40 rows the scan takes 20 to 36.
    for (int y = area.cellsY / 2; y < area.cellsY - 3; ++y) {
        for (int x = area.cellsX / 2; x < area.cellsX - 3; ++x) {
            const engine::Point point = droppable.map()->GetScenePoint(x, y);
            if (droppable.at(x, y, point)) return point;
        }
    }
    return std::nullopt;
}

std::optional<engine::Point> DropPointBeside(CampSide side, DropMargins margins) {
    const Droppable droppable(margins);
    IMap* map = droppable.map();
    // The camp of a dungeon, or the city of a raid.
    const Building* keep = GameLogic::Instance()->GetBattlePlayer()->GetCityCenter();
    if (!keep) return std::nullopt;
    // Whole cells: a Lattice1 of 5 gives 2, so the middle is measured at the cell two on from the
    // keep's position both ways.
    const int half = keep->GetBuildInfo()->Lattice1 / 2;
    const engine::Point middle = map->GetScenePoint(keep->GetPosX() + half, keep->GetPosY() + half);
    const AreaInfo& area = map->GetAreaInfo(0);
    std::optional<engine::Point> nearest;
    float nearestDistance = 0;
    for (int y = 0; y < area.cellsY; ++y) {
        for (int x = 0; x < area.cellsX; ++x) {
            const engine::Point point = map->GetScenePoint(x, y);
            const auto [along, across] = Along(side, point - middle);
            // The comparison is strict, so a cell on a diagonal belongs to no side, and the keep's
            // own middle, at 0 and 0, is left out too.
            if (along <= std::abs(across) || !droppable.at(x, y, point)) continue;
            const float distance = along * along + across * across;
            // Squared distances order the cells as well as real ones do, and of equally near cells
            // the first in the scan stays.
            if (!nearest || distance < nearestDistance) {
                nearest = point;
                nearestDistance = distance;
            }
        }
    }
    return nearest;
}
