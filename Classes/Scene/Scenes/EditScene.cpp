/*
 * Lets the player rearrange a city: taps select, move, place or remove buildings, and arrows round
 * a wall start a line of further walls. ShowArrowsAt fills the pool of walls left to place and
 * shows the arrows. A touch on an arrow begins the drawing, each move lays the line afresh with
 * trial nodes, and lifting the finger has HideTestWall swap them for real placements. Changes to
 * the layout are flagged through SetModified.
 */
#include "Scene/Scenes/EditScene.h"

#include <cmath>

#include "Engine/Director.h"
#include "Model/EditPlayer.h"
#include "Scene/Maps/IMap.h"
#include "Scene/Nodes/NodeManager.h"
#include "Scene/Scenes/WallNode.h"
#include "UI/City/EditFrame.h"

namespace {

constexpr int kArrowNodes[] = {30133, 30134, 30135, 30136};
constexpr float kArrowSpread = 1.4f;
constexpr float kOutlineSeconds = 2;
constexpr int kWallStep = 2;
// First and last cell, both included, on which a drawn wall may stand.
constexpr int kFirstCell = 2;
constexpr int kLastCell = 81;

bool IsWall(const Building* building) {
    return building && building->Is(BuildingKind::Wall);
}

// HideTestWall splits a key back by the same 10000, so levels must stay below it.
int WallKey(int id, int level) {
    return id * 10000 + level;
}

EditFrame* Hud() {
    return g_pEditFrame;
}

}  // namespace

EditScene::EditScene() = default;

// A scene that ends in the middle of a drawing still has trial walls on the map.
EditScene::~EditScene() {
    for (const TestWall& wall : m_testWalls) {
        if (m_map && wall.node) m_map->RemoveNode(wall.node);
    }
}

void EditScene::InitPlayer() {
    m_player = GetEditPlayer();
}

int EditScene::Init() {
    if (m_map) return m_map->GetMapCount();
    SelfScene::Init();
    if (!m_map) return 0;
    // Calls LoadMap until it reports true, so the map is loaded before the touch handlers are set.
    for (int piece = 0; !LoadMap(piece);) {
    }
    // Stops the gleams that OnFrame would otherwise start.
    m_wallsGleam = false;
    m_map->SetTouchDownEvent([this](int x, int y) { OnTouchDown(x, y); });
    m_map->SetTouchMoveEvent([this](int x, int y) { OnTouchMove(x, y); });
    m_map->SetTouchUpEvent([this](int x, int y) { OnTouchUp(x, y); });
    return m_map->GetMapCount();
}

void EditScene::SetModified() {
    GetEditPlayer()->SetBuildingModifyFlag(true);
}

// ---- Touches

void EditScene::MapTouched(int area, int x, int y, INode* node) {
    // Comes before the area check, so a tap outside the city also puts the arrows away.
    HideWallButton();
    if (area != 0 || !m_map) return;
    const Cell cell = m_map->GetCellPosition(x, y);
    EditPlayer* editor = GetEditPlayer();
    SetSelectedStatus(nullptr, false);
    Building* building = BuildingOf(node);
    if (building) {
        if (editor->CheckBuildMove(building)) {
            m_moveValid = true;
            MoveNode(node);
        }
        SetSelectedStatus(node, true);
        if (IsWall(building)) ShowArrowsAt(node);
    }
    // A group whose last building has been placed is dropped first, so the tap below cannot place
    // from an empty one.
    if (editor->GetPlacingBuilding() && editor->GetPlacingBuilding()->Count() == 0) editor->SetPlacingBuilding(nullptr);
    if (!node && editor->GetPlacingBuilding()) {
        editor->AddBuilding(editor->GetPlacingBuilding(), cell.x, cell.y);
        return;
    }
    if (Hud() && Hud()->IsRemoveMode() && building && building->IsMovable()) {
        editor->RemoveBuilding(building);
        return;
    }
    editor->PickUpGameObject(building, false);
}

void EditScene::ShowArrowsAt(INode* wall) {
    const Building* building = BuildingOf(wall);
    if (!building) return;
    // This wall already stands in the city, so nothing is reserved from its group.
    InitTestWallInfo(building->GetBaseID(), building->GetLvl(), 0);
    ShowWallButton(wall->cellX, wall->cellY, building->GetBaseID(), building->GetLvl());
}

// On false the node was not put on the map and the building keeps its position, but the arrows are
// already gone.
bool EditScene::TestAddNode(INode* node, int x, int y) {
    HideWallButton();
    Building* building = BuildingOf(node);
    if (!m_map || !building || !m_map->AddNodeToCell(0, x, y, node, building)) return false;
    AddDefenseInfo(node, building);
    ShowDefenseView(kOutlineSeconds, true);
    if (building->GetPosX() != node->cellX || building->GetPosY() != node->cellY) {
        building->SetPos(node->cellX, node->cellY);
        SetModified();
    }
    m_moveValid = true;
    SetSelectedStatus(node, true);
    SetEllipseBase(node, building);
    // HideTestWall places its walls while m_drawing is still set, so the arrows are not rebuilt
    // for each of them. The 1 holds back the wall just placed, which its group may still count.
    if (IsWall(building) && !m_drawing) {
        InitTestWallInfo(building->GetBaseID(), building->GetLvl(), 1);
        ShowWallButton(node->cellX, node->cellY, building->GetBaseID(), building->GetLvl());
    }
    GetEditPlayer()->PickUpGameObject(building, false);
    return true;
}

void EditScene::OnMoveEnd(INode* node, bool deselect, bool* placed) {
    HideWallButton();
    if (dynamic_cast<WallNode*>(node) && *placed) SetModified();
    Building* building = BuildingOf(node);
    // Compared before the base class ends the move, as the building may hold the new cell
    // afterwards.
    const bool moved = building && (building->GetPosX() != node->cellX || building->GetPosY() != node->cellY);
    SelfScene::OnMoveEnd(node, deselect, placed);
    // The base class gets the pointer, so the answer is read again after it.
    if (!*placed || !building) return;
    if (moved) SetModified();
    if (!deselect && IsWall(building)) ShowArrowsAt(node);
}

void EditScene::RemoveNode(INode* node) {
    if (!m_map || !node) return;
    // A move in progress is ended before the marks come off and the node leaves the map.
    if (node == m_selected) NodeMoveEnd(false);
    RemoveDefenseInfo(node, BuildingOf(node));
    if (node == m_selected) SetSelectedStatus(nullptr, false);
    m_map->RemoveNode(node);
}

void EditScene::NodeMoveEnd(bool withEffects) {
    HideWallButton();
    SelfScene::NodeMoveEnd(withEffects);
}

WallNode* EditScene::GetWallNode() const {
    return dynamic_cast<WallNode*>(m_selected.get());
}

void EditScene::ReleaseWallNode() {
    if (GetWallNode()) NodeMoveEnd(false);
}

void EditScene::OnSelectAllWallEnd() {
    const std::vector<Building*> walls = GetWallArray();
    GetEditPlayer()->PickUpGameObject(walls.empty() ? nullptr : walls.front(), true);
}

// ---- Drawing a line of walls

void EditScene::InitTestWallInfo(int id, int level, int reserved) {
    m_wallPool.clear();
    m_wallLookup.clear();
    if (!Hud()) return;
    for (BuildingNode* group : Hud()->GetBuildingNodesList()) {
        if (group->Count() <= 0 || !IsWall(group->buildings.begin()->second.building)) continue;
        m_wallLookup[WallKey(group->baseId, group->level)] = group;
        if (group->baseId == id && group->level == level) {
            if (group->Count() - reserved > 0) m_wallPool.push_front(group);
        } else {
            m_wallPool.push_back(group);
        }
    }
}

// With no walls left to lay there is nothing to draw, and no arrows appear. The arrows are made
// once; HideWallButton only takes them off the map.
void EditScene::ShowWallButton(int x, int y, int id, int level) {
    if (m_wallPool.empty() || !m_map) return;
    m_map->HideArrowTip();
    m_wallId = id;
    m_wallLevel = level;
    if (m_arrows.empty()) {
        for (const int nodeId : kArrowNodes) {
            INode* arrow = NodeManager::GetInstance()->GetNode(nodeId);
            if (!arrow) return;
            arrow->Play(0);
            m_arrows.emplace_back(arrow);
        }
    }
    m_anchor = {x, y};
    const AreaInfo& area = m_map->GetAreaInfo(0);
    const float width = area.cellWidth;
    const float height = area.cellHeight;
    const engine::Point top = area.VertexOf(m_anchor);
    // Cut to whole units; ShowTestWall picks the line's direction by comparing the finger with
    // this point.
    m_anchorPoint = {std::trunc(top.x), std::trunc(top.y + height)};
    const engine::Point places[] = {{-kArrowSpread * width, kArrowSpread * height},
                                    {kArrowSpread * width, kArrowSpread * height},
                                    {-kArrowSpread * width, -kArrowSpread * height},
                                    {kArrowSpread * width, -kArrowSpread * height}};
    for (size_t index = 0; index < m_arrows.size(); ++index) {
        INode* arrow = m_arrows[index];
        if (!arrow->getParent()) m_map->AddNode(arrow, nullptr, MapLayer::kAboveAll);
        arrow->setPosition(m_anchorPoint + places[index]);
    }
}

void EditScene::HideWallButton() {
    for (INode* arrow : m_arrows) {
        if (m_map && arrow->getParent()) m_map->RemoveNode(arrow);
    }
}

// Which arrow was touched is not kept, since the direction follows the finger. Hiding the arrows
// leaves m_anchor in place for the drawing.
void EditScene::OnTouchDown(int x, int y) {
    if (!m_map || !IsWallButtonShown()) return;
    for (INode* arrow : m_arrows) {
        if (!m_map->NodeTouched(arrow, engine::Point(static_cast<float>(x), static_cast<float>(y)))) continue;
        HideWallButton();
        m_map->SetOffsetStatus(true);
        m_drawing = true;
        return;
    }
}

void EditScene::OnTouchMove(int x, int y) {
    if (m_drawing) ShowTestWall(x, y);
}

void EditScene::OnTouchUp(int, int) {
    if (!m_drawing) return;
    // Cleared before HideTestWall, which may set a new anchor at the end of the line.
    m_anchor = {-1, -1};
    if (m_map) m_map->SetOffsetStatus(false);
    HideWallButton();
    HideTestWall(true);
    // Last, because TestAddNode reads it while the walls are being placed.
    m_drawing = false;
}

void EditScene::ShowTestWall(int x, int y) {
    if (m_anchor.x < 0 || !m_map) return;
    // Takes up the line of the previous move, which frees its cells and its walls for this one.
    HideTestWall(false);
    const engine::Point cell =
        m_map->GetAreaInfo(0).CellCoordinatesOf(engine::Point(static_cast<float>(x), static_cast<float>(y)));
    Cell step;
    float length = 0;
    if (x >= m_anchorPoint.x && y >= m_anchorPoint.y) {
        step = {0, -kWallStep};
        length = static_cast<float>(m_anchor.y) - cell.y;
    } else if (x >= m_anchorPoint.x) {
        step = {kWallStep, 0};
        length = cell.x - static_cast<float>(m_anchor.x);
    } else if (y >= m_anchorPoint.y) {
        step = {-kWallStep, 0};
        length = static_cast<float>(m_anchor.x) - cell.x;
    } else {
        step = {0, kWallStep};
        length = cell.y - static_cast<float>(m_anchor.y);
    }
    // From an anchor at x 20, a finger at 27.5 gives a length of 7.5 and so 3 tries, at 22, 24 and
    // 26. A negative length gives none.
    const int tries = static_cast<int>(length / kWallStep);
    Cell next{m_anchor.x + step.x, m_anchor.y + step.y};
    int used = 0;
    const auto inCity = [](Cell at) {
        return at.x >= kFirstCell && at.x <= kLastCell && at.y >= kFirstCell && at.y <= kLastCell;
    };
    for (BuildingNode* group : m_wallPool) {
        for (auto& [id, entry] : group->buildings) {
            bool placed = false;
            // A taken cell uses up a try but not the wall, which goes on to the next cell. If 22
            // is taken, the line has walls at 24 and 26 only.
            while (!placed && inCity(next) && used < tries) {
                ++used;
                placed = m_map->AddNodeToCell(0, next.x, next.y, entry.node, entry.building);
                if (placed) {
                    AddDefenseInfo(entry.node, entry.building);
                    m_testWalls.push_back({entry.node, group->Key()});
                }
                next = {next.x + step.x, next.y + step.y};
            }
            // The tries are spent or the line has left the city, so no later wall could be placed
            // either.
            if (!placed) return;
        }
    }
}

void EditScene::HideTestWall(bool commit) {
    if (commit && Hud()) Hud()->SetRefreshStatus(false, false);
    struct Noted {
        int key;
        Cell cell;
    };
    std::vector<Noted> noted;
    // The cell is noted before the node leaves the map. All trial walls come off before the first
    // real one is laid, so that they do not stand in its way.
    for (const TestWall& wall : std::exchange(m_testWalls, {})) {
        if (commit) noted.push_back({wall.key, {wall.node->cellX, wall.node->cellY}});
        RemoveDefenseInfo(wall.node, BuildingOf(wall.node));
        if (m_map) m_map->RemoveNode(wall.node);
    }
    if (!commit || !Hud()) return;
    EditPlayer* editor = GetEditPlayer();
    for (const Noted& wall : noted) {
        if (BuildingNode* group = Hud()->GetGroup(wall.key)) editor->AddBuilding(group, wall.cell.x, wall.cell.y);
    }
    if (!noted.empty()) {
        const BuildingNode* last = nullptr;
        for (BuildingNode* group : Hud()->GetBuildingNodesList()) {
            if (group->Key() == noted.back().key) last = group;
        }
        // The group may be gone from the HUD once its last wall is placed; then the key is split
        // instead: 1010003 gives id 101, level 3.
        const int id = last ? last->baseId : noted.back().key / 10000;
        const int level = last ? last->level : noted.back().key % 10000;
        // The pool is counted again after the placements, and before ShowWallButton, which shows
        // arrows only if walls are left. They move to the line's last wall, so drawing can go on
        // from there.
        InitTestWallInfo(id, level, 0);
        ShowWallButton(noted.back().cell.x, noted.back().cell.y, id, level);
        SetModified();
    }
    Hud()->SetRefreshStatus(true, false);
}

// The arrows are shown and hidden together, so the first answers for the rest.
bool EditScene::IsWallButtonShown() const {
    return !m_arrows.empty() && m_arrows.front()->getParent();
}
