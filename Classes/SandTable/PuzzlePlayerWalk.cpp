// The hero team's way across the grid: measured and drawn when a field is picked, walked a cell at a time for one
// action point each, and the fields that the points still reach.
#include <algorithm>

#include "App/GameLogic.h"
#include "Battle/Presentation/ActionPlayer.h"
#include "Net/NetCenter/SandTable.h"
#include "SandTable/PuzzlePlayer.h"
#include "SandTable/SandTableField.h"
#include "Scene/Maps/IMap.h"
#include "Scene/Nodes/INode.h"
#include "Scene/Scenes/PuzzleScene.h"
#include "Scene/Scenes/SceneManager.h"
#include "UI/SandTable/STMainFrame.h"

namespace {

// Picks a field, lays the hero's path to it and walks that path step by step. Picking measures the
// route and stores it in m_movePath; MoveTo then walks the stored path, so a field has to be
// picked before the walk. _moveStep sends the hero to the front point, and _onRoleMoveEnd removes
// that point and either starts the next step or settles the arrival. Meanwhile _moveFrame wipes
// the drawn path under the hero. The area receiver works apart from this and marks the fields that
// can be reached.
bool OnTheMap() {
    return GameLogic::Instance()->GetState() == E_Game_State::SandTableMap;
}

PuzzleScene* Scene() {
    return SceneManager::GetInstance()->HasPuzzleScene() ? SceneManager::GetInstance()->GetPuzzleScene() : nullptr;
}

// A path holds no link to its player, so the region is fetched through the existing one and may be
// null.
PuzzleMapRegion* Region() {
    PuzzlePlayer* owner = PuzzlePlayer::Existing();
    return owner ? owner->GetRegion() : nullptr;
}

// The cell is to be used on a true result alone; without a region the answer is false.
bool CellOf(const _Pos& point, int& cell) {
    PuzzleMapRegion* region = Region();
    return region && region->Point2PuzzleCell(point.x, point.y, cell);
}

}  // namespace

// ---- T_MOVE_PATH

void T_MOVE_PATH::Init(int start, const std::list<_Pos>& path) {
    int x = 0;
    int y = 0;
    // Everything is checked before Clear, so a bad start or an empty list leaves the earlier path
    // as it was. The converted x and y are not used; the call just proves that the start lies on
    // the grid.
    if (!OnTheMap() || start == -1 || path.empty() || !Region() || !Region()->PuzzleCell2Point(start, x, y)) return;
    Clear();
    startCell = start;
    points = path;
}

void T_MOVE_PATH::Clear() {
    // -1 stands for no cell seen yet, so the first Update of a new path does not take the hero's
    // cell for one already wiped.
    lastMapX = lastMapY = -1;
    startCell = -1;
    points.clear();
    if (PuzzleScene* scene = Scene()) scene->ClearAllPath();
}

void T_MOVE_PATH::ShowPath() const {
    PuzzleScene* scene = Scene();
    if (!OnTheMap() || startCell == -1 || points.empty() || !Region() || !scene) return;
    scene->SetDrawPathStartCellId(startCell);
    for (const _Pos& point : points) {
        int cell = -1;
        if (CellOf(point, cell)) scene->DrawPath(cell);
    }
}

// Gives the direction from the start cell to the first point, or -1 if there is no path, which
// _showMovePath tests before turning the hero.
int T_MOVE_PATH::GetMoveDir() const {
    PuzzleScene* scene = Scene();
    int cell = -1;
    if (startCell == -1 || !Region() || points.empty() || !scene || !CellOf(points.front(), cell)) return -1;
    const engine::Point from = scene->GetCellPosition(startCell);
    const engine::Point to = scene->GetCellPosition(cell);
    return ActionPlayer::GetDir(from.x, from.y, to.x, to.y);
}

void T_MOVE_PATH::Update(INode* heroNode) {
    PuzzleScene* scene = Scene();
    IMap* map = scene ? scene->GetMapLayer() : nullptr;
    if (!heroNode || !map) return;
    const Cell at = map->GetCellPosition(static_cast<int>(heroNode->getPositionX()),
                                         static_cast<int>(heroNode->getPositionY()));
    // Called each frame of a walk, so the drawing is touched only when the hero enters another map
    // cell.
    if (at.x == lastMapX && at.y == lastMapY) return;
    lastMapX = static_cast<float>(at.x);
    lastMapY = static_cast<float>(at.y);
    scene->ClearPath(at.x, at.y);
}

// ---- The area reveal's receiver

void PuzzleListener::NotifyFindPath(const std::list<_Pos>& points) {
    m_owner->NotifyFindArea(points);
}

void PuzzleListener::OnEnd() {
    m_owner->NotifyFindAreaEnd();
}

void PuzzlePlayer::NotifyFindArea(const std::list<_Pos>& points) {
    if (!m_pRegion) return;
    // Points can arrive in several batches. A batch can only switch fields on, since a field
    // missing from it may still come in a later one.
    m_reachable.insert(m_reachable.end(), points.begin(), points.end());
    for (const auto& [cell, field] : m_mapFields) {
        int x = 0;
        int y = 0;
        if (!m_pRegion->PuzzleCell2Point(cell, x, y)) continue;
        const _Pos point{static_cast<int16_t>(x), static_cast<int16_t>(y)};
        if (std::ranges::find(points, point) != points.end()) field->SetCanReach(true);
    }
}

void PuzzlePlayer::NotifyFindAreaEnd() {
    if (m_pRegion)
        for (const auto& [cell, field] : m_mapFields) {
            int x = 0;
            int y = 0;
            if (!m_pRegion->PuzzleCell2Point(cell, x, y)) continue;
            const _Pos point{static_cast<int16_t>(x), static_cast<int16_t>(y)};
            // With all batches in, every field on the grid gets its final answer, and those in
            // none of them are switched off.
            field->SetCanReach(std::ranges::find(m_reachable, point) != m_reachable.end());
        }
    // Emptied even without a region, so points of this search do not count in the next one.
    m_reachable.clear();
}

// ---- Picking

void PuzzlePlayer::PickUpMapCell(int cellId) {
    if (!m_pRegion || !m_pHero) return;
    int x = 0;
    int y = 0;
    SandTableField* field = m_pRegion->PuzzleCell2Point(cellId, x, y) ? GetField(cellId) : nullptr;
    if (!field) return PickUpGameObject(nullptr);
    // Collecting goes first: a tap that gathers essence does not select the field.
    if (!GainResource(field, true)) PickUpGameObject(field);
}

void PuzzlePlayer::PickUpGameObject(GameObject* object, bool) {
    if (!IsOperateable()) return;
    if (SandTableField* old = GetSelectedField()) old->ClearSelected();
    // A null object, or one that is not a field, gives null here, which is how a selection is
    // cleared.
    auto* field = dynamic_cast<SandTableField*>(object);
    if (field) field->SetSelected();
    // The old path goes even when nothing new is picked, so no route to a deselected field stays
    // drawn.
    m_movePath.Clear();
    m_selected = field;
    if (IsShown(STMainFrame::m_pThis)) STMainFrame::m_pThis->RefreshTipBtn(true);
    if (field) _showMovePath(field);
}

// ---- Measuring and drawing

int PuzzlePlayer::MeasureMovePath(SandTableField* field, std::list<_Pos>& points) {
    if (!m_pRegion || !m_pHero || !GetHeroNode() || !field || m_nState != kRunning) return kMoveNotReady;
    int fromX = 0, fromY = 0, toX = 0, toY = 0;
    if (!m_pRegion->PuzzleCell2Point(m_nHeroCellId, fromX, fromY) ||
        !m_pRegion->PuzzleCell2Point(field->GetBaseID(), toX, toY))
        return kMoveNoPoint;
    // The returns up to here leave the caller's list untouched; it is emptied only once a search
    // really starts.
    if (field->GetBaseID() == m_nHeroCellId) return kMoveHere;
    points.clear();
    // Coordinates are narrowed to one byte, so the grid must stay within 0 to 255 on both axes.
    m_pRegion->StartSearch({static_cast<uint8_t>(fromX), static_cast<uint8_t>(fromY), static_cast<uint8_t>(toX),
                            static_cast<uint8_t>(toY)});
    m_pRegion->GetPathList(points);
    if (points.empty()) return kMoveNoPath;
    // One action point pays for one path point: with 5 points left, a path of 5 is fine and one of
    // 6 is too far. The list stays filled in both cases.
    return std::ssize(points) > m_nSP ? kMoveTooFar : kMoveOk;
}

void PuzzlePlayer::_showMovePath(SandTableField* field) {
    std::list<_Pos> points;
    // The result code is ignored on purpose of the list: a path that is too far is still drawn,
    // and only an empty one is not.
    MeasureMovePath(field, points);
    if (points.empty()) return;
    m_movePath.Clear();
    m_movePath.Init(m_nHeroCellId, points);
    m_movePath.ShowPath();
    const int facing = m_movePath.GetMoveDir();
    if (INode* node = GetHeroNode(); node && facing >= 0)
        ActionPlayer::GetInstance()->PlayAction(node, ActionType::Stand, facing, 0, true);
}

// ---- Walking

void PuzzlePlayer::MoveTo(SandTableField* field) {
    INode* node = GetHeroNode();
    if (!m_pRegion || !m_pHero || !node || !field || m_nState != kRunning) return;
    int x = 0, y = 0;
    // Both conversions serve as checks that the two cells lie on the grid; x and y are not used
    // afterwards.
    if (!m_pRegion->PuzzleCell2Point(m_nHeroCellId, x, y) || !m_pRegion->PuzzleCell2Point(field->GetBaseID(), x, y))
        return;
    node->stop();
    ActionPlayer::GetInstance()->ClearPath(node);
    ActionPlayer::GetInstance()->Stop(node, -1, -1);
    // The walk is marked and its callback scheduled before the first step, because _moveStep may
    // end the walk at once and _endWalk acts only on a marked one.
    m_bMoving = true;
    m_moveScheduled = true;
    schedule(&PuzzlePlayer::_moveFrame);
    // The server hears the target and the steps once; its next map information confirms both.
    const auto steps = static_cast<uint32_t>(m_movePath.Num());
    _moveStep();
    RequestMovePlotPoint(field->GetBaseID(), steps);
}

void PuzzlePlayer::_endWalk() {
    if (!m_bMoving) return;
    m_bMoving = false;
    if (std::exchange(m_moveScheduled, false)) unschedule(&PuzzlePlayer::_moveFrame);
}

void PuzzlePlayer::_moveStep() {
    int cell = -1;
    INode* node = GetHeroNode();
    PuzzleScene* scene = Scene();
    // The action point is spent when a step starts, not when it ends. The front point stays in the
    // path until _onRoleMoveEnd removes it. If any condition fails, the walk ends here.
    if (!m_movePath.IsEmpty() && m_pRegion && m_nSP > 0 && node && scene &&
        m_pRegion->Point2PuzzleCell(m_movePath.Front().x, m_movePath.Front().y, cell)) {
        const engine::Point to = scene->GetCellPosition(cell);
        ActionPlayer::GetInstance()->MoveTo(node, static_cast<int>(to.x), static_cast<int>(to.y));
        SetSp(m_nSP - 1);
        if (IsShown(STMainFrame::m_pThis)) STMainFrame::m_pThis->UpdateSTInfo();
        return;
    }
    _endWalk();
}

void PuzzlePlayer::_moveFrame(float) {
    if (m_nState != kRunning) return _endWalk();
    if (INode* node = GetHeroNode()) m_movePath.Update(node);
}

int PuzzlePlayer::_cellUnderHero() const {
    INode* node = GetHeroNode();
    PuzzleScene* scene = Scene();
    if (!node || !scene) return m_nHeroCellId;
    const int cell = scene->GetCellIdByMapPosition(node->getPositionX(), node->getPositionY());
    // Between cells or off the grid the last known cell is kept.
    return cell < 0 ? m_nHeroCellId : cell;
}

void PuzzlePlayer::_onRoleMoveEnd(INode* heroNode) {
    if (!m_movePath.IsEmpty()) m_movePath.Pop_Front();
    if (m_bMoving && !m_movePath.IsEmpty()) {
        _onPassByCell();
        _moveStep();
        // _moveStep lowers the flag when it cannot go on, and the hero then arrives where he
        // stands. With 3 path points and 2 action points, the third step is refused and he arrives
        // at the second cell.
        if (m_bMoving) return;
    }
    _onArriveCell(heroNode);
}

void PuzzlePlayer::_onPassByCell() {
    _setHeroCellID(_cellUnderHero(), false);
}

void PuzzlePlayer::_onArriveCell(INode* heroNode) {
    // The cell is updated first, since the arrival below looks up the field by it.
    _setHeroCellID(_cellUnderHero(), false);
    ClearMovePath();
    if (heroNode) ActionPlayer::GetInstance()->PlayAction(heroNode, ActionType::Stand, heroNode->direction, 0, true);
    if (SandTableField* field = GetField(m_nHeroCellId)) field->OnArrived();
    Update(0);
}

void PuzzlePlayer::ClearMovePath() {
    m_movePath.Clear();
    // Does nothing if the walk has already ended, so it may follow a step that was refused.
    _endWalk();
}
