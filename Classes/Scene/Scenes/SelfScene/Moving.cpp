/*
 * Turns a tap on the home map into a selected or picked-up building and carries its move through
 * to the player's records and the defence grid. MapTouched offers the tap to the sites first, then
 * to the building under it, and MoveNode starts a move; OnMoveBegin, OnNodeMoving and OnMoveEnd
 * answer its stages and share m_moveValid. SelectAllWall joins a straight run of walls into one
 * WallNode, m_wallGroup, which moves and turns as a single node until PutDownWallGroup takes it
 * apart.
 */
#include "App/AudioManager.h"
#include "App/Random.h"
#include "Battle/Presentation/GameAIManager.h"
#include "Engine/Actions.h"
#include "Model/PlayerBase.h"
#include "Scene/Maps/AreaBase.h"
#include "Scene/Maps/IMap.h"
#include "Scene/Scenes/DefenseView.h"
#include "Scene/Scenes/SelfScene.h"
#include "Scene/Scenes/WallNode.h"

namespace {

constexpr float kOutlineSeconds = 2;
constexpr int kDustPuff = 1084;
constexpr SoundId kPutDownSound = 7;
constexpr SoundId kFreePlaceSound = 172;
constexpr SoundId kTakenPlaceSound = 175;

// A node's cell is where it stands on the map, a building's the one in its record; MoveWallRecords
// compares the two.
Cell CellOf(const INode* node) {
    return {node->cellX, node->cellY};
}

Cell CellOf(const Building* building) {
    return {building->GetPosX(), building->GetPosY()};
}

}  // namespace

void SelfScene::MapTouched(int area, int x, int y, INode* node) {
    // The order matters: site buttons that are up take the tap before the signpost or a site can.
    // A handled tap leaves building null, so no move starts below.
    const bool handled =
        TouchSiteButtons(node, engine::Point(x, y)) || TouchSignpost(node, engine::Point(x, y)) || TouchSite(HomeArea{area});
    SetSelectedStatus(nullptr, false);
    Building* building = handled ? nullptr : BuildingOf(node);
    if (building) {
        if (m_player->GainresBuilding(building, true)) return;
        if (m_player->CheckBuildMove(building)) {
            MoveNode(node);
        } else {
            SetSelectedStatus(node, true);
        }
        if (building->Is(BuildingKind::Barracks)) GameAIManager::Instance()->barrackTouched(building);
    }
    m_player->PickUpGameObject(building, false);
}

void SelfScene::MoveNode(INode* node) {
    EndPlacing();
    m_map->MoveNodeCancel();
    m_moveValid = true;
    m_map->MoveNodeBegin(node);
    SetSelectedStatus(node, true);
    SetEllipseBase(node, BuildingOf(node));
}

void SelfScene::NodeMoveEnd(bool withEffects) {
    if (!m_map) return;
    EndPlacing();
    // OnMoveEnd reads this flag, so it is lowered only round the cancel and raised again for later
    // moves.
    m_moveEffects = withEffects;
    m_map->MoveNodeCancel();
    m_moveEffects = true;
}

void SelfScene::RefreshSelectedStatus(const Building* building) {
    if (m_selected && building->node == m_selected) MoveNode(building->node);
}

void SelfScene::SetEllipseBase(INode* node, const Building* building) {
    EllipseBase* ellipse = building ? EllipseBase::GetEllipseBase(building) : nullptr;
    m_map->SetAdditionalBase(node, ellipse);
    if (!ellipse) return;
    const float scale = ellipse->getScale();
    // The scale is read before shrinking, so the ring swells back to just that: from 1 it drops to
    // 0.9 and returns to 1.
    ellipse->setScale(0.9f * scale);
    ellipse->runAction(engine::actions::scaleTo(0.06f, scale));
}

// A building is off the defence grid from here until its move ends.
void SelfScene::OnMoveBegin(INode* node) {
    SettleSelected();
    RemoveDefenseInfo(node, BuildingOf(node));
}

void SelfScene::OnNodeMoving(INode*, bool valid) {
    AudioManager::Instance()->PlayEffect(valid ? kFreePlaceSound : kTakenPlaceSound);
    m_map->RemoveAreaBase();
    m_moveValid = valid;
}

void SelfScene::OnMoveEnd(INode* node, bool deselect, bool* placed) {
    // PutDownWallGroup ends the map's move with this flag up; that end must not be handled as a
    // second one.
    if (m_puttingDownWalls) return;
    if (node == m_wallGroup && (*placed || deselect)) {
        const engine::Ref<INode> pivot = std::exchange(m_wallToPickAgain, nullptr);
        // The caller gets placed back as false, because the group's node is off the map after this
        // call. Without deselect the pivot wall is then touched as if tapped, so that it can be
        // picked up alone.
        PutDownWallGroup(std::exchange(*placed, false));
        if (!deselect) MapTouched(0, 0, 0, pivot);
        return;
    }
    if (Building* building = BuildingOf(node); building && *placed) {
        m_player->MoveEndGameObject(building, node->cellX, node->cellY);
        AddDefenseInfo(node, building);
        if (m_moveEffects) {
            ShowDefenseView(kOutlineSeconds, true);
            PlayMoveEndAction(node);
        }
    }
    m_moveValid = *placed;
    if (!deselect) return;
    SetSelectedStatus(nullptr, false);
    SetEllipseBase(nullptr, nullptr);
}

void SelfScene::PlayMoveEndAction(INode* node) {
    const NodeBaseInfo& base = FootprintOf(node);
    const int puffs = base.width != 0 ? base.width : base.outerWidth;
    for (int puff = 0; puff < puffs; ++puff) {
        PlayOnce(kDustPuff, puffs > 2, PointOnFootprint(node, base.width / 2.0f), MapLayer::kKeepDepth, node->depth - 1)
            ->setRotation(static_cast<float>(RandomIndex(360)));
    }
    PlaySelectedAction(node);
    AudioManager::Instance()->PlayEffect(kPutDownSound);
}

// ---- Runs of walls

std::vector<INode*> SelfScene::WallRunThrough(INode* wall, Cell step) const {
    // The wall itself comes first, then the minus side outward, then the plus side: with walls at
    // x 6, 8, 10 and 12, starting from 10 with a step of 2 gives 10, 8, 6, 12. The step must not
    // be zero, or the walk would never leave its cell.
    std::vector<INode*> run{wall};
    for (const int sign : {-1, 1}) {
        for (Cell cell = CellOf(wall);;) {
            cell = {cell.x + sign * step.x, cell.y + sign * step.y};
            INode* next = m_grid.IsWall(cell) ? m_map->GetNodeByCell(0, cell.x, cell.y) : nullptr;
            if (!next) break;
            run.push_back(next);
        }
    }
    return run;
}

void SelfScene::SelectAllWall() {
    const engine::Ref<INode> pivot = m_selected;
    if (const Building* wall = BuildingOf(pivot); !wall || !wall->Is(BuildingKind::Wall) || !m_moveValid) return;
    // The wall's own move ends before the runs are measured. The pivot is held by its own
    // reference, whatever this does to m_selected.
    NodeMoveEnd(false);
    const std::vector<INode*> horizontal = WallRunThrough(pivot, {2, 0});
    const std::vector<INode*> vertical = WallRunThrough(pivot, {0, 2});

    m_wallToPickAgain = pivot;
    m_wallGroup = engine::makeRef<WallNode>(m_map->GetAreaInfo(pivot->areaId));
    // The longer run wins and a tie goes to the vertical one; a lone wall makes a group of one.
    for (INode* node : horizontal.size() > vertical.size() ? horizontal : vertical) m_wallGroup->AddWall(node);
    std::vector<int> statuses;
    for (const INode* node : m_wallGroup->GetWallList()) statuses.push_back(node->status);
    // Both loops go through the same list, so the index gives each node its own status back. The
    // building is likewise read before RemoveNode and set again after it.
    for (size_t index = 0; INode * node : m_wallGroup->GetWallList()) {
        Building* wall = BuildingOf(node);
        RemoveDefenseInfo(node, wall);
        m_map->RemoveNode(node);
        node->SetData(wall);
        node->Play(statuses[index++]);
        node->setVisible(true);
    }
    m_wallGroup->Reorder();
    m_wallGroup->SetCenterNode(pivot);
    m_map->AddNodeToCell(pivot->areaId, m_wallGroup->cellX, m_wallGroup->cellY, m_wallGroup, nullptr);
    MoveNode(m_wallGroup);
    OnSelectAllWallEnd();
}

void SelfScene::OnSelectAllWallEnd() {
    const std::vector<Building*> walls = GetWallArray();
    m_player->PickUpGameObject(walls.empty() ? nullptr : walls.front(), true);
}

std::vector<Building*> SelfScene::GetWallArray() const {
    std::vector<Building*> walls;
    if (!m_wallGroup) return walls;
    for (INode* node : m_wallGroup->GetWallList()) {
        if (Building* wall = BuildingOf(node)) walls.push_back(wall);
    }
    return walls;
}

bool SelfScene::RotateSelected() {
    if (!m_wallGroup || m_selected != m_wallGroup) return false;
    SettleSelected();
    m_wallGroup->Rotate();
    m_moveValid = m_map->ResetMoveNode();
    if (m_moveValid) m_wallGroup->ResetWallPostion();
    return m_moveValid;
}

void SelfScene::PutDownWallGroup(bool placed) {
    // The member is cleared first, while this reference keeps the group alive until its walls are
    // back on the map.
    const engine::Ref<WallNode> group = std::exchange(m_wallGroup, nullptr);
    if (!m_moveValid) group->Revert();
    if (placed || !m_moveValid) group->ResetWallPostion();
    SetSelectedStatus(nullptr, false);
    m_puttingDownWalls = true;
    m_map->MoveNodeEnd(false);
    m_puttingDownWalls = false;
    group->Revert();  // onto the cells that the map has it on
    m_map->RemoveNode(group);

    // Records move before nodes: the loop below puts each wall on the cell its record holds, so a
    // wall that could not move goes back to its old place.
    MoveWallRecords(group->GetWallList());
    for (INode* node : group->GetWallList()) {
        node->removeFromParent();
        node->StopFlashing();
        Building* wall = BuildingOf(node);
        if (wall && m_map->AddNodeToCell(0, wall->GetPosX(), wall->GetPosY(), node, wall)) AddDefenseInfo(node, wall);
    }
    ShowDefenseView(kOutlineSeconds, true);
}

// The server moves one wall at a time, so each waits for its cell to be left. Walls that would only change places
// with each other stay as they are.
void SelfScene::MoveWallRecords(const std::vector<engine::Ref<INode>>& walls) {
    std::vector<INode*> waiting(walls.begin(), walls.end());
    // A node without a building has no record to compare, and a wall already on its recorded cell
    // would block itself in canMove.
    std::erase_if(waiting, [](INode* node) { return !BuildingOf(node) || CellOf(BuildingOf(node)) == CellOf(node); });
    const auto canMove = [&](const INode* node) {
        return std::ranges::none_of(waiting,
                                    [node](INode* other) { return CellOf(BuildingOf(other)) == CellOf(node); });
    };
    // Each pass moves one wall whose target no waiting wall still holds. With records at x 10 and
    // 12 bound for 12 and 14, the second goes first and frees 12. In a swap neither qualifies, so
    // the loop ends.
    for (auto next = std::ranges::find_if(waiting, canMove); next != waiting.end();
         next = std::ranges::find_if(waiting, canMove)) {
        m_player->MoveEndGameObject(BuildingOf(*next), (*next)->cellX, (*next)->cellY);
        waiting.erase(next);
    }
}
