/*
 * Lets the player arrange buildings on an editable map whose layout starts a fixed border in from
 * the edge, so callers' cells and map cells differ by that border. Init has to come first, as it
 * fetches the map and binds its touch, move and frame events to the handlers here. A touch selects
 * a building and starts its move, which fades the ground area in; the end of the move records the
 * new place, tells the team frame if one is open, and fades the area out. The fades only set a
 * speed, and the frame handler changes the opacity.
 */
#include "Scene/Scenes/GuardScene.h"

#include <algorithm>

#include "App/AudioManager.h"
#include "Engine/Director.h"
#include "Model/Objects/Building.h"
#include "Model/Objects/GameObjectManager.h"
#include "Scene/Maps/AreaBase.h"
#include "Scene/Maps/IMap.h"
#include "Scene/Maps/MapManager.h"
#include "Scene/Maps/NodeBase.h"
#include "Scene/Nodes/INode.h"
#include "Scene/Nodes/NodeInfo.h"
#include "Scene/Nodes/NodeManager.h"
#include "UI/Battle/TeamDefendFrame.h"

namespace {

constexpr int kLayoutMap = 12;
constexpr float kScreensAcross = 2.5f;
// In cells, on each side. Layout cell (0, 0) is map cell (2, 2); AddBuilding adds the border and
// GetAllBuilding takes it off again, so the two must change together.
constexpr int kBorder = 2;
constexpr int kAreaBaseDepth = -3;
constexpr float kShowSeconds = 2.0f;
constexpr float kHideSeconds = 3.0f;
constexpr int kLastBuildingKind = 999;
constexpr SoundId kFreePlaceSound{172};
constexpr SoundId kTakenPlaceSound{175};

}  // namespace

GuardScene::GuardScene() : m_areaBase(engine::makeRef<NodeBase>("map/MoveBase1.png.pvr.ccz")) {}

GuardScene::~GuardScene() {
    m_collectedNodes.clear();
    m_collectedData.clear();
    SelfScene::ResetAll();
}

int GuardScene::Init() {
    // A second call keeps the map and its handlers and only reports the piece count.
    if (m_map) return m_map->GetMapCount();
    m_map = MapManager::GetInstance()->GetMap(kLayoutMap, MapKind::Editable, true);
    if (!m_map) return 0;
    m_map->SetTouchEvent(std::bind_front(&GuardScene::MapTouched, this));
    m_map->SetMoveNodeBeginEvent(std::bind_front(&GuardScene::OnGuardMoveBegin, this));
    m_map->SetMoveNodeEndEvent(std::bind_front(&GuardScene::OnMoveEnd, this));
    m_map->SetNodeMovingEvent(std::bind_front(&GuardScene::OnGuardNodeMoving, this));
    m_map->SetEnterFrameEvent(std::bind_front(&GuardScene::OnGuardEnterFrame, this));
    // A window 1000 wide and a map 5000 wide give 1000 * 2.5 / 5000 = 0.5. The max keeps a map of
    // width 0 from dividing by zero.
    m_map->SetZoomScale(engine::Director::instance().getWinSize().width * kScreensAcross /
                            static_cast<float>(std::max(1, m_map->GetMapWidth())),
                        0);
    m_map->CameraMoveTo(m_map->GetMapWidth() / 2, m_map->GetMapHeight() / 2, 0);
    m_wallsGleam = false;
    InitDefenseInfo();
    const AreaInfo& ground = m_map->GetAreaInfo(0);
    m_columns = ground.cellsX;
    // The border comes off both sides: 44 cells across leave 40 for the area.
    m_areaBase->SetBaseInfo(ground, ground.cellsX - 2 * kBorder, ground.cellsY - 2 * kBorder, true);
    m_areaBasePosition = m_map->GetMapPositionByCell(0, kBorder, kBorder, false);
    return m_map->GetMapCount();
}

void GuardScene::MapTouched(int, int, int, INode* node) {
    // The old selection is cleared before the new one is made, so a touch on empty ground just
    // deselects and passes a null building to the frame.
    SetSelectedStatus(nullptr, false);
    Building* building = nullptr;
    if (node) {
        m_moveValid = true;
        m_map->MoveNodeBegin(node);
        building = BuildingOf(node);
        SetEllipseBase(node, building);
        SetSelectedStatus(node, true);
    } else {
        SetEllipseBase(nullptr, nullptr);
    }
    if (TeamDefendFrame::m_pThis) TeamDefendFrame::m_pThis->SetSelBuilding(building);
}

void GuardScene::OnGuardMoveBegin(INode* node) {
    SelfScene::OnMoveBegin(node);
    ShowAreaBase(kShowSeconds);
}

void GuardScene::OnGuardNodeMoving(INode*, bool valid) {
    AudioManager::Instance()->PlayEffect(valid ? kFreePlaceSound : kTakenPlaceSound);
    m_positionBeforeHop.reset();
    m_moveValid = valid;
}

void GuardScene::OnMoveEnd(INode* node, bool deselect, bool* placed) {
    Building* building = BuildingOf(node);
    // placed may be null, and then nothing is recorded; the selection and the area are still dealt
    // with below.
    if (placed && *placed) {
        AddDefenseInfo(node, building);
        if (TeamDefendFrame::m_pThis) TeamDefendFrame::m_pThis->NodeOnMoveEnd(building);
    }
    if (deselect) {
        SetSelectedStatus(nullptr, false);
        SetEllipseBase(nullptr, nullptr);
    }
    HideAreaBase(kHideSeconds);
}

void GuardScene::OnGuardEnterFrame(float dt) {
    SelfScene::OnEnterFrame(dt);
    UpdateAreaBase(dt);
}

// The current opacity is left alone, so a fade that starts while another runs carries on from
// where that one had got to.
void GuardScene::_startFade(float seconds, float step) {
    if (!m_map) return;
    m_areaBase->setVisible(true);
    m_map->AddAreaBase(m_areaBase);
    m_areaBase->setPosition(m_areaBasePosition);
    m_areaBase->setZOrder(kAreaBaseDepth);
    m_fadeTime = seconds;
    m_fadeStep = step;
    m_fadeCounter = 0;
}

void GuardScene::ShowAreaBase(float seconds) {
    // The step is opacity per second: 2 seconds give 127.5, and hiding over 3 seconds gives -85.
    // The check also keeps 0 from being divided by.
    if (seconds > 0) _startFade(seconds, 255 / seconds);
}

void GuardScene::HideAreaBase(float seconds) {
    if (seconds > 0) _startFade(seconds, -255 / seconds);
}

void GuardScene::UpdateAreaBase(float dt) {
    // m_fadeTime serves as the running flag: it is not counted down, and the fade ends when the
    // opacity reaches 0 or 255.
    if (m_fadeTime == 0 || dt < 0) return;
    const int value = static_cast<int>(static_cast<float>(m_areaBaseOpacity) + dt * m_fadeStep);
    if (value >= 255) {
        m_areaBaseOpacity = 255;
        m_fadeTime = 0;
    } else if (value <= 0) {
        m_areaBaseOpacity = 0;
        m_fadeTime = 0;
    } else {
        m_areaBaseOpacity = value;
    }
    for (engine::Node* child : m_areaBase->getChildren()) child->setOpacity(static_cast<uint8_t>(m_areaBaseOpacity));
}

bool GuardScene::AddBuilding(Building* building, bool animate, int column, int row) {
    if (!building || !m_map) return false;
    const int nodeId = building->GetBaseID();
    Cell cell{column + kBorder, row + kBorder};
    // A negative column asks for a free place. FindCellPos answers in map cells, so no border is
    // added to its result.
    if (column < 0) cell = FindCellPos(nodeId);
    if (cell.x == -1) return false;
    INode* node = NodeManager::GetInstance()->GetNode(nodeId, building->GetLvl());
    if (!node) return false;
    node->Play(0);
    if (!m_map->AddNodeToCell(0, cell.x, cell.y, node, building)) return false;
    AddDefenseInfo(node, building);
    if (animate) {
        if (nodeId <= kLastBuildingKind) {
            if (auto* look = static_cast<Building*>(GameObjectManager::Instance()->CreateObject(
                    E_GameObjectType::Building, static_cast<uint16_t>(nodeId))))
                SetEllipseBase(node, look);
        }
        PlayUpdateAction(node);
        // NodeMoveEnd clears the selection, so it has to run before the new node is selected.
        NodeMoveEnd();
        SetSelectedStatus(node, true);
    }
    building->node = node;
    return true;
}

void GuardScene::RemoveBuilding(Building* building) {
    // Named in full because the NodeMoveEnd without arguments in this class hides the base one.
    SelfScene::NodeMoveEnd(false);
    SelfScene::RemoveBuilding(building);
}

void GuardScene::NodeMoveEnd() {
    SelfScene::NodeMoveEnd(false);
    // Read before the selection is cleared in the next step, which would lose the node.
    if (INode* selected = GetSelectedNode()) SetEllipseBase(selected, nullptr);
    SetSelectedStatus(nullptr, false);
}

void GuardScene::ForeachNodeForBack(INode* node) {
    // The reference keeps the node alive while RotateMap has it off the map; its data is kept
    // beside it to be put back.
    m_collectedNodes.emplace_back(node);
    m_collectedData.push_back(node->GetData());
}

void GuardScene::RotateMap() {
    if (!m_map) return;
    NodeMoveEnd();
    m_collectedNodes.clear();
    m_collectedData.clear();
    m_map->ForeachNode(std::bind_front(&GuardScene::ForeachNodeForBack, this));
    // Cells and points are read while the nodes still stand on the map, before ResetAll empties
    // it.
    const std::vector<Cell> cells = [&] {
        std::vector<Cell> read;
        for (const auto& node : m_collectedNodes) read.push_back({node->cellX, node->cellY});
        return read;
    }();
    std::vector<engine::Point> positions;
    for (const auto& node : m_collectedNodes) positions.push_back(node->getPosition());
    ResetAll();
    for (size_t i = 0; i < m_collectedNodes.size(); ++i) {
        INode* node = m_collectedNodes[i];
        NodeData* data = m_collectedData[i];
        if (Building* building = data ? BuildingOf(node) : nullptr) {
            node->SetData(data);
            const int width = FootprintOf(node).width;
            // Column and row change places and the row is mirrored. With 44 columns, a building 3
            // wide at (2, 10) goes to (10, 44 - 2 - 3) = (10, 39): its left edge, column 2,
            // becomes its last row, 41. The width is taken off because a cell names the building's
            // corner.
            if (m_map->AddNodeToCell(0, cells[i].y, m_columns - cells[i].x - width, node, data))
                AddDefenseInfo(node, building);
        } else {
            // What has no building is turned by its point on the map and goes back to the layer it
            // came from, with no footprint to allow for.
            const Cell cell = m_map->GetCellPosition(static_cast<int>(positions[i].x), static_cast<int>(positions[i].y),
                                                     nullptr, false);
            node->setPosition(m_map->GetMapPositionByCell(0, cell.y, m_columns - cell.x, false));
            m_map->AddNode(node, data, node->layerKind, 0);
        }
    }
    m_collectedNodes.clear();
    m_collectedData.clear();
}

std::map<Building*, Cell> GuardScene::GetAllBuilding() {
    SelfScene::NodeMoveEnd(false);
    std::map<Building*, Cell> buildings;
    if (!m_map) return buildings;
    m_map->ForeachNode([&](INode* node) {
        // The reverse of AddBuilding: map cell (5, 7) is read out as (3, 5). Nodes without a
        // building are left out.
        if (Building* building = BuildingOf(node)) buildings[building] = {node->cellX - kBorder, node->cellY - kBorder};
    });
    return buildings;
}
