/*
 * Keeps a room of sixteen positions on one map and, for each position, the list of nodes that
 * stand there. Buildings enter through _AddBuilding, which shifts them past the border, and other
 * nodes through AddNode; both record the node in m_areaNodes, from which removal, turning and the
 * room-wide layout work. A wall's picture depends on its neighbours, so ResetWallStatus runs after
 * a wall is placed and before a whole position is taken away. Init has to find a map first, since
 * placing and removing do nothing without one.
 */
#include "Scene/Scenes/TeamScene.h"

#include <algorithm>

#include "Data/Records/Building.h"
#include "Engine/Director.h"
#include "Model/Objects/Building.h"
#include "Scene/Maps/AreaBase.h"
#include "Scene/Maps/IMap.h"
#include "Scene/Maps/MapManager.h"
#include "Scene/Maps/NodeBase.h"
#include "Scene/Nodes/INode.h"
#include "Scene/Nodes/NodeInfo.h"
#include "Scene/Nodes/NodeManager.h"
#include "UI/Battle/TeamDefendFrame.h"

namespace {

// Positions are numbered row by row: area 6 is column 6 % 4 = 2 and row 6 / 4 = 1.
constexpr int kColumns = 4;
constexpr int kBorder = 2;
constexpr int kMarkNode = 20344;
constexpr uint8_t kWallType = 1;
constexpr uint8_t kWallSubType = 4;
// Wall joins.
constexpr int kAlone = 0;
constexpr int kJoinsBoth = 1;
constexpr int kJoinsUp = 2;
constexpr int kJoinsLeft = 3;

}  // namespace

TeamScene::TeamScene() : m_frame(engine::makeRef<NodeBase>()) {}

TeamScene::~TeamScene() {
    m_areaNodes.clear();
    m_marks.clear();
}

void TeamScene::Init(int mapId) {
    m_map = MapManager::GetInstance()->GetMap(mapId, MapKind::Plain, true);
    if (!m_map) return;
    m_map->SetTouchEvent(std::bind_front(&TeamScene::MapTouched, this));
    const engine::Size window = engine::Director::instance().getWinSize();
    // Fits the map's width to the window, whatever its height. The floor of 1 prevents a division
    // by zero for a map without width.
    m_map->SetZoomScale(window.width / static_cast<float>(std::max(1, m_map->GetMapWidth())), 0);
    m_map->CameraMoveTo(m_map->GetMapWidth() / 2, m_map->GetMapHeight() / 2, 0);
    const Cell size = _size(0);
    // One frame serves the whole room, sized after position 0. It covers the inner cells only, so
    // a position 44 cells across gives a frame of 40.
    m_frame->SetBaseInfo(m_map->GetAreaInfo(0), size.x - 2 * kBorder, size.y - 2 * kBorder, true);
    m_frame->setVisible(false);
    m_map->AddAreaBase(m_frame);
}

Cell TeamScene::_size(int area) const {
    const AreaInfo& info = m_map->GetAreaInfo(area);
    return {info.cellsX, info.cellsY};
}

void TeamScene::ResetAll() {
    m_areaNodes.clear();
    BaseScene::ResetAll();
}

void TeamScene::MapTouched(int area, int, int, INode*) {
    if (!TeamDefendFrame::m_pThis || !TeamDefendFrame::m_pThis->CheckSetPos(area)) return;
    m_frame->setPosition(m_map->GetMapPositionByCell(area, kBorder, kBorder, false));
    m_frame->setVisible(true);
    TeamDefendFrame::m_pThis->SelectRoomPos(area);
}

bool TeamScene::AddBuilding(int area, Building* building) {
    return _AddBuilding(area, building, true);
}

bool TeamScene::_AddBuilding(int area, Building* building, bool keep) {
    if (!building || !m_map) return false;
    INode* node = MakeBuildingNode(building);
    if (!node) return false;
    node->Play(0);
    // Layout cells start inside the border: a building at (0, 0) goes to cell (2, 2).
    const bool placed =
        m_map->AddNodeToCell(area, building->GetPosX() + kBorder, building->GetPosY() + kBorder, node, building);
    // A building that was not placed is neither listed nor bound to its node. Walls are joined
    // only now, since ResetWallStatus starts from the position and cell at which the node stands.
    if (placed && keep) {
        ResetWallStatus(node, true);
        building->node = node;
        m_areaNodes[area].emplace_back(node);
    }
    return placed;
}

void TeamScene::AddNode(int area, INode* node, NodeData* data, int layerKind, float speed) {
    if (!node || !m_map) return;
    if (data) data->node = node;
    m_areaNodes[area].emplace_back(node);
    m_map->AddNode(node, data, layerKind, speed);
}

void TeamScene::RemoveBuilding(int area, Building* building) {
    if (!building || !building->node || !m_map) return;
    INode* node = building->node;
    if (auto list = m_areaNodes.find(area); list != m_areaNodes.end())
        if (auto entry = std::ranges::find(list->second, node, [](const auto& ref) { return ref.get(); });
            entry != list->second.end())
            list->second.erase(entry);
    m_map->RemoveNode(node);
    building->node = nullptr;
}

void TeamScene::RemoveNode(int area, INode* node) {
    auto list = m_areaNodes.find(area);
    if (list == m_areaNodes.end() || !m_map) return;
    auto entry = std::ranges::find(list->second, node, [](const auto& ref) { return ref.get(); });
    if (entry == list->second.end()) return;
    // Holds a reference of its own, so the node outlives its list entry until the map has let go
    // of it.
    engine::Ref<INode> kept = *entry;
    list->second.erase(entry);
    m_map->RemoveNode(kept);
}

void TeamScene::RemoveArea(int area) {
    _RemoveArea(area, true);
}

// With drop false the nodes leave the map but stay in m_areaNodes, so RotateArea can put the same
// ones back.
void TeamScene::_RemoveArea(int area, bool drop) {
    auto list = m_areaNodes.find(area);
    if (list == m_areaNodes.end() || !m_map) return;
    for (const auto& node : list->second) {
        // Comes before the removal, while the neighbours across the border can still be found from
        // the node's cell.
        ResetWallStatus(node, false);
        // Record and status are read before the removal and put back after it, because RotateArea
        // needs the record to add the node again.
        NodeData* data = node->GetData();
        const int status = node->status;
        m_map->RemoveNode(node);
        if (!drop) {
            node->Play(status);
            node->SetData(data);
        }
    }
    if (drop) m_areaNodes.erase(list);
}

void TeamScene::RotateArea(int area, int quarterTurns) {
    _RemoveArea(area, false);
    auto list = m_areaNodes.find(area);
    if (list == m_areaNodes.end()) return;
    const int columns = _size(0).x;
    for (const auto& node : list->second) {
        NodeData* data = node->GetData();
        if (BuildingOf(node)) {
            const int width = FootprintOf(node).width;
            int x = node->cellX;
            int y = node->cellY;
            // One turn makes the old y the new x, and the new y counts from the far edge, less the
            // building's width because a cell names its corner. With 44 columns and width 2, (2,
            // 10) goes to (10, 40), (40, 32), (32, 2) and back to (2, 10).
            for (int turn = 0; turn < quarterTurns; ++turn) x = std::exchange(y, columns - x - width);
            m_map->AddNodeToCell(area, x, y, node, data);
            ResetWallStatus(node, true);
        } else {
            const engine::Point at = node->getPosition();
            Cell cell = m_map->GetCellPosition(static_cast<int>(at.x), static_cast<int>(at.y), nullptr, false);
            // Turned as a point, so no width is subtracted: with 44 columns, (5, 8) goes to (8,
            // 39). Both values are worked out from the old cell before the assignment.
            for (int turn = 0; turn < quarterTurns; ++turn) cell = {cell.y, columns - cell.x};
            node->setPosition(m_map->GetMapPositionByCell(area, cell.x, cell.y, true));
            m_map->AddNode(node, data, node->layerKind, 0);
        }
    }
}

void TeamScene::SetSelectedArea(int area) {
    if (!m_map) return;
    const AreaInfo& info = m_map->GetAreaInfo(area);
    if (info.cellsX == 0) {
        m_frame->setVisible(false);
        return;
    }
    m_frame->setPosition(m_map->GetMapPositionByCell(area, kBorder, kBorder, false));
    m_frame->setVisible(true);
}

void TeamScene::SetAreaEnabled(int area, bool enabled) {
    if (!m_map) return;
    auto mark = m_marks.find(area);
    if (enabled) {
        // Enabling twice keeps the one mark, so a single disabling is enough to remove it.
        if (mark != m_marks.end()) return;
        INode* node = NodeManager::GetInstance()->GetNode(kMarkNode, 1);
        if (!node) return;
        node->Play(0);
        const AreaInfo& info = m_map->GetAreaInfo(area);
        node->setPosition(engine::Point(info.positionX, info.positionY));
        m_map->AddNode(node, nullptr, MapLayer::kGround, 0);
        m_marks.emplace(area, node);
    } else if (mark != m_marks.end()) {
        m_map->RemoveNode(mark->second);
        m_marks.erase(mark);
    }
}

std::map<Building*, Cell> TeamScene::GetAllBuildin() const {
    std::map<Building*, Cell> buildings;
    if (!m_map) return buildings;
    const Cell size = _size(0);
    for (const auto& [area, nodes] : m_areaNodes) {
        for (const auto& node : nodes) {
            // Neighbours lie the size less 4 cells apart. With 44 cells a side, cell (2, 3) of
            // position 6 becomes (2 * 40 + 2, 1 * 40 + 3) = (82, 43).
            if (const Building* building = BuildingOf(node.get()))
                buildings[const_cast<Building*>(building)] = {(area % kColumns) * (size.x - 2 * kBorder) + node->cellX,
                                                              (area / kColumns) * (size.y - 2 * kBorder) + node->cellY};
        }
    }
    return buildings;
}

const std::list<engine::Ref<INode>>* TeamScene::GetAreaNodes(int area) const {
    auto list = m_areaNodes.find(area);
    return list != m_areaNodes.end() ? &list->second : nullptr;
}

bool TeamScene::_IsWall(const INode* node) {
    const Building* building = BuildingOf(const_cast<INode*>(node));
    const T_BuildInfo* info = building ? building->GetBuildInfo() : nullptr;
    return info && info->Type == kWallType && info->SubType == kWallSubType;
}

INode* TeamScene::IsWall(int area, int x, int y) const {
    if (!m_map || area < 0 || area >= kPositions) return nullptr;
    const Cell size = _size(area);
    int at = area;
    // A cell in the border is looked up in the neighbour, with its coordinate translated. With 44
    // cells across, x = 0 becomes 40 in the left neighbour and x = 42 becomes 2 in the right one;
    // at the room's edge the answer is null. One call crosses one axis only, which is enough for
    // ResetWallStatus, as it steps along one axis at a time.
    if (x <= 1) {
        if (area % kColumns == 0) return nullptr;
        at = area - 1;
        x = _size(at).x - 2 * kBorder - x;
    } else if (x >= size.x - 2) {
        if (area % kColumns == kColumns - 1) return nullptr;
        at = area + 1;
        x = x - size.x + 2 * kBorder;
    } else if (y <= 1) {
        if (area < kColumns) return nullptr;
        at = area - kColumns;
        y = _size(at).y - 2 * kBorder - y;
    } else if (y >= size.y - 2) {
        if (area >= kPositions - kColumns) return nullptr;
        at = area + kColumns;
        y = y - size.y + 2 * kBorder;
    }
    INode* node = m_map->GetNodeByCell(at, x, y);
    return _IsWall(node) ? node : nullptr;
}

// A wall's picture shows only its joins to the left and upwards, so a change here also alters the
// wall to the right and the one below. Neighbouring walls are two cells apart, hence the steps of
// 2.
void TeamScene::ResetWallStatus(INode* node, bool added) {
    if (!_IsWall(node)) return;
    const int area = node->areaId;
    const int x = node->cellX;
    const int y = node->cellY;
    INode* right = IsWall(area, x + 2, y);
    INode* lower = IsWall(area, x, y + 2);
    if (added) {
        const bool left = IsWall(area, x - 2, y) != nullptr;
        const bool up = IsWall(area, x, y - 2) != nullptr;
        node->Play(left && up ? kJoinsBoth : up ? kJoinsUp : left ? kJoinsLeft : kAlone);
        // The right neighbour gains a left join: kAlone becomes kJoinsLeft, and kJoinsUp becomes
        // kJoinsBoth. The lower one gains its upward join in the same way.
        if (right) right->Play(right->status == kAlone ? kJoinsLeft : kJoinsBoth);
        if (lower) lower->Play(lower->status == kAlone ? kJoinsUp : kJoinsBoth);
        return;
    }
    // Neighbours in the same position leave with it.
    if (right && right->areaId != area) right->Play(right->status == kJoinsBoth ? kJoinsUp : kAlone);
    // Without the wall above, a lower neighbour that had both joins keeps the left one; otherwise
    // it stands alone.
    if (lower && lower->areaId != area) lower->Play(lower->status == kJoinsBoth ? kJoinsLeft : kAlone);
}
