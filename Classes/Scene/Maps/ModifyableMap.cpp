/*
 * Lets a player pick, drag and place buildings on the plain map. One node at a time is in hand,
 * m_picked, wearing a marker and arrows, while m_saved remembers where it stood. A touch on it
 * starts a drag, onTouchMoved shifts it and tests the ground, and endDrag asks the scene and saves
 * the move or leaves it open. m_touched marks such an unsaved move, which the end of the pick then
 * usually reverts. A new node takes the same path after TestAddNodeToCell, with m_testAdd set
 * while it is on trial.
 */
#include "Scene/Maps/ModifyableMap.h"

#include "Scene/Maps/AreaBase.h"
#include "Scene/Maps/IScrollView.h"
#include "Scene/Maps/NodeBase.h"
#include "Scene/Nodes/INode.h"

namespace {

constexpr int kBehindTheNode = -1;

// Rounds towards zero: 7 becomes 6, and -7 becomes -6.
Cell Even(Cell cell) {
    return {cell.x - cell.x % 2, cell.y - cell.y % 2};
}

// What makes an odd coordinate even.
int StepToEven(int coordinate) {
    if (coordinate % 2 == 0) return 0;
    return coordinate > 0 ? -1 : 1;
}

void Report(const IMap::PointHandler& handler, engine::Point point) {
    if (handler) handler(static_cast<int>(point.x), static_cast<int>(point.y));
}

}  // namespace

ModifyableMap::ModifyableMap() : m_marker(engine::makeRef<NodeBase>()) {}

ModifyableMap::~ModifyableMap() {
    // Runs while this class's members still exist; from the base destructor the call would no
    // longer reach this override.
    ModifyableMap::ClearNode(true);
}

// ---- Picking

void ModifyableMap::MoveNodeBegin(INode* node) {
    // Picking the same node again must not overwrite m_saved, or an unsaved move could no longer
    // be reverted.
    if (node == m_picked) return;
    if (m_picked) MoveNodeEnd(m_touched);
    m_touched = false;
    m_valid = true;
    m_picked = node;
    ShowMoveArrowTip();
    m_marker->setVisible(false);
    SetMovingNodeInfo();
    liftPicked();
}

void ModifyableMap::ShowMoveArrowTip() {
    const NodeBaseInfo& base = FootprintOf(m_picked);
    const AreaInfo& area = GetAreaInfo(m_picked->areaId);
    if (m_arrows) m_arrows->removeFromParent();
    m_marker->removeFromParent();
    m_marker->SetBaseInfo(area, base.outerWidth, base.outerHeight, true);
    m_arrows =
        MoveArrowTip::GetMoveArrowTip(base.outerWidth, base.outerHeight, area.cellWidth / 2, area.cellHeight / 2);

    // The marks hang on the node and would take on its scale, so it is divided out: at scale 0.5
    // they and their offset are doubled.
    const float unscale = 1 / m_picked->getScale();
    for (engine::Node* mark : std::initializer_list<engine::Node*>{m_marker, m_arrows}) {
        if (!mark) continue;
        mark->setScale(unscale);
        mark->setPosition(engine::Point(-base.offsetX, base.roadX * area.cellHeight - base.offsetY) * unscale);
        m_picked->CustomAddNode(mark, kBehindTheNode, mark->getTag());
    }
}

void ModifyableMap::HideArrowTip() {
    if (m_arrows) m_arrows->setVisible(false);
}

void ModifyableMap::SetMovingNodeInfo() {
    m_saved = {{m_picked->cellX, m_picked->cellY}, m_picked->cellKey, m_picked->depth, m_picked->getPosition()};
}

bool ModifyableMap::ResetMoveNode() {
    if (!m_picked) return false;
    ShowMoveArrowTip();
    m_valid = CheckNodeBase(m_picked);
    m_marker->SetBaseEnable(m_valid);
    return m_valid;
}

void ModifyableMap::MoveNodeEnd(bool revert) {
    if (!m_picked) return;
    // Keeps the node alive through the handler and dropPick, which lets go of m_picked.
    const engine::Ref<INode> node = m_picked;
    if (revert) RevertMove();
    RefreshNodeBase(node);
    // The handler reads from `revert` what has been done; writing to it changes nothing any more.
    if (m_onMoveEnd) m_onMoveEnd(node, true, &revert);
    dropPick();
}

void ModifyableMap::RevertMove() {
    RemoveNodeBase(m_picked);
    m_picked->setPosition(m_saved.position);
    m_picked->cellX = static_cast<int8_t>(m_saved.cell.x);
    m_picked->cellY = static_cast<int8_t>(m_saved.cell.y);
    SetNodeBaseInfo(m_picked);
    m_picked->depth = m_saved.depth;
    ReorderNode(m_picked, m_saved.depth + kDepthToZ);
}

// Also works with nothing picked, as ClearNode may call it.
void ModifyableMap::dropPick() {
    // Put down, it takes its place among the others again.
    if (m_picked) ReorderNode(m_picked, m_picked->depth + kDepthToZ);
    m_marker->removeFromParent();
    if (m_arrows) std::exchange(m_arrows, nullptr)->removeFromParent();
    m_valid = true;
    m_moved = false;
    SetMoveNodeStatus(false);
    m_picked.reset();
}

bool ModifyableMap::MoveNodeCancel() {
    EndTestAddNode(false);
    // m_touched outlasts a pick, so it counts only together with a picked node.
    const bool unsaved = m_picked && m_touched;
    MoveNodeEnd(unsaved);
    return !unsaved;
}

void ModifyableMap::RefreshNodeBase(INode* node) {
    m_marker->setVisible(false);
    AddNodeBase(node);
}

void ModifyableMap::SetMoveNodeStatus(bool dragging) {
    // Acts on a change alone, so that ending a drag that had not begun does not release a camera
    // which the scene has locked.
    if (std::exchange(m_dragging, dragging) != dragging) SetOffsetStatus(dragging);
}

void ModifyableMap::SetAdditionalBase(INode* node, AdditionalBase* base) {
    if (m_additionalBase) m_additionalBase->removeFromParent();
    m_additionalBase = base;
    if (!base) return;
    // From the top vertex down to the middle of a square footprint: 4 cells of height 30 give 60.
    const float toMiddle = FootprintOf(node).width * GetAreaInfo(node->areaId).cellHeight / 2.0f;
    base->setPosition(GetMapPositionByCell(node->areaId, node->cellX, node->cellY, false) - engine::Point(0, toMiddle));
    m_groundLayer->addChild(base);
}

void ModifyableMap::RemoveNode(INode* node) {
    const engine::Ref<INode> keptAlive(node);
    if (node && node == m_picked) {
        // A node on trial has no earlier place to return to, so it is not reverted.
        MoveNodeEnd(m_touched && !m_testAdd);
        m_testAdd = false;
    }
    NormalMap::RemoveNode(node);
}

void ModifyableMap::ClearNode(bool cleanUp) {
    dropPick();
    m_testAdd = false;
    SetAdditionalBase(nullptr, nullptr);
    NormalMap::ClearNode(cleanUp);
}

Cell ModifyableMap::GetRandomCellByNode(INode* node) const {
    const Cell cell = NormalMap::GetRandomCellByNode(node);
    if (node != m_picked || (!m_dragging && m_valid)) return cell;
    // While the node is dragged or stands on bad ground, the path stays round its saved place.
    // With the node moved from (10, 10) to (14, 10), the cell (12, 9) becomes (8, 9).
    return {cell.x + m_saved.cell.x - node->cellX, cell.y + m_saved.cell.y - node->cellY};
}

void ModifyableMap::onExit() {
    EndTestAddNode(false);
    NormalMap::onExit();
}

// ---- Placing a new node

bool ModifyableMap::TestAddNodeToCell(int area, int x, int y, INode* node, NodeData* data, bool occupyNow) {
    // An earlier trial is given up and an earlier move settled before the members they share are
    // set for the new node.
    EndTestAddNode(false);
    MoveNodeEnd(m_touched);
    m_occupyNow = occupyNow;
    node->SetData(data);

    // When x asks for the screen's middle, y is ignored.
    Cell cell = x == kAtScreenCenter ? cellAtScreenCenter(area) : Cell{x, y};
    const int road = FootprintOf(node).roadX;
    for (int* coordinate : {&cell.x, &cell.y}) {
        // Puts the footprint's outer corner, road included, on an even cell: with a road of 1, x =
        // 8 becomes 7 and the corner 6.
        if ((*coordinate - road) % 2 == 1) --*coordinate;
    }
    const bool free = _AddNodeToCell2(area, cell.x, cell.y, node, !occupyNow);
    attach(node, 0);
    MoveNodeBegin(node);
    // Must follow MoveNodeBegin, which has just set m_valid to true and hidden the marker.
    m_valid = free;
    showValidity();
    m_marker->setVisible(!free);
    // A free place with occupyNow settles the node at once, and it goes on as an ordinary pick;
    // otherwise it stays on trial.
    m_testAdd = !(free && occupyNow);
    return free;
}

Cell ModifyableMap::cellAtScreenCenter(int area) {
    engine::Point center(m_view->getViewSize().width / 2, m_view->getViewSize().height / 2);
    ScenePointToMapPoint(center);
    int found = AreaInfo::kNone;
    const Cell cell = GetCellPosition(static_cast<int>(center.x), static_cast<int>(center.y), &found);
    if (found == area) return cell;

    // Off the ground, the node goes to the ground's middle, which the camera turns to; a camera held still, as a guide
    // or a hold leaves it, would undo the turn and leave the node out of sight: it is held again where the node is.
    const Cell middle{GetMapCellSize(area).x / 2, GetMapCellSize(area).y / 2};
    const engine::Point point = GetMapPositionByCell(area, middle.x, middle.y, true);
    const bool held = IsOffsetLocked();
    if (held) SetOffsetStatus(false);
    CameraMoveTo(static_cast<int>(point.x), static_cast<int>(point.y), 0);
    if (held) SetOffsetStatus(true);
    return middle;
}

INode* ModifyableMap::EndTestAddNode(bool commit) {
    if (!std::exchange(m_testAdd, false) || !m_picked) return nullptr;
    INode* node = m_picked;
    // Removal and dropPick give up their holds on the node; this pair keeps it alive for the
    // caller until the pool is drained.
    node->retain();
    node->autorelease();
    RemoveNodeBase(node);
    node->removeFromParent(!commit);
    dropPick();
    // AddNodeToCell tests the place again, so a commit can still fail; the node is returned either
    // way.
    if (commit && AddNodeToCell(node->areaId, node->cellX, node->cellY, node, node->GetData())) node->Play(0);
    return node;
}

// ---- Dragging

bool ModifyableMap::onTouchBegan(const engine::Touch& touch) {
    // A second finger belongs to the pinch and starts no drag.
    if (m_view->TouchedCount() >= 2) return true;
    m_touchBegin = touch.location;
    if (!m_picked || m_dragging) {
        SetMoveNodeStatus(false);
    } else if (Cell cell; hitsPickedNode(mapPointOf(touch), &cell)) {
        beginDrag(cell);
    } else {
        Report(m_onTouchDown, mapPointOf(touch));
    }
    return true;
}

bool ModifyableMap::hitsPickedNode(engine::Point point, Cell* cell) const {
    int area = AreaInfo::kNone;
    const INode* occupant = GetNodeByPoint(point, cell, &area);
    if (area != m_picked->areaId) return false;
    const NodeBaseInfo& base = FootprintOf(m_picked);
    const Cell inside{cell->x - m_picked->areaX, cell->y - m_picked->areaY};
    // The picture and the outer footprint count as well as the occupied cells, since an unsaved
    // node may be drawn away from the cells it holds. The bounds are inclusive: 4 cells from cell
    // 10 also answer to cell 14.
    return occupant == m_picked || NodeTouched(m_picked, point) ||
           (inside.x >= 0 && inside.x <= base.outerWidth && inside.y >= 0 && inside.y <= base.outerHeight);
}

void ModifyableMap::beginDrag(Cell cell) {
    if (!m_testAdd && !m_touched && m_onMoveBegin) m_onMoveBegin(m_picked);
    // The handler may have ended the pick.
    if (!m_picked) return;
    SetMoveNodeStatus(true);
    // A further drag of an unsaved move keeps the first saved place, so a revert goes all the way
    // back.
    if (!m_touched) SetMovingNodeInfo();
    RemoveNodeBase(m_picked);
    m_marker->setVisible(true);
    m_lastCell = Even(cell);
    // Where in the footprint the finger holds it: a touch on (13, 11) with the corner at (10, 10)
    // gives (2, 0), and dragging to (16, 10) puts the corner at (14, 10).
    m_grabOffset = {m_lastCell.x - m_picked->areaX, m_lastCell.y - m_picked->areaY};
    if (!m_testAdd) m_touched = true;
}

void ModifyableMap::onTouchMoved(const engine::Touch& touch) {
    const engine::Point point = mapPointOf(touch);
    Report(m_onTouchMove, point);
    if (!m_dragging) return;
    int area = AreaInfo::kNone;
    const Cell cell = Even(GetCellPosition(static_cast<int>(point.x), static_cast<int>(point.y), &area));
    // Off the grid the area is -1, so the node waits at its last place. Even cells make it move in
    // steps of two.
    if (area == m_picked->areaId && cell != m_lastCell) dragTo(cell);
}

void ModifyableMap::dragTo(Cell cell) {
    INode* node = m_picked;
    const AreaInfo& area = GetAreaInfo(node->areaId);
    // The exchange hands back the previous cell while storing the new one.
    const engine::Point shift = area.VertexOf(cell) - area.VertexOf(std::exchange(m_lastCell, cell));
    node->setPosition(node->getPosition() + shift);
    if (m_additionalBase) m_additionalBase->setOffset(shift.x, shift.y);

    node->cellX = static_cast<int8_t>(cell.x - m_grabOffset.x + FootprintOf(node).roadX);
    node->cellY = static_cast<int8_t>(cell.y - m_grabOffset.y + FootprintOf(node).roadX);
    SetNodeBaseInfo(node);
    CorrectPostion(node);
    // One unit down outweighs a whole map width sideways: on a map 1000 wide, a shift of (40, -20)
    // adds 20040.
    node->depth += static_cast<int>(-shift.y * static_cast<float>(GetMapWidth()) + shift.x);
    m_moved = true;
    m_valid = CheckNodeBase(node);
    showValidity();
    if (const PlaceHandler& handler = m_testAdd ? m_onTestAdd : m_onMoving) handler(node, m_valid);
}

void ModifyableMap::showValidity() {
    m_marker->SetBaseEnable(m_valid);
    liftPicked();
}

// While it is picked or on offer, a node floats above everything, its arrows and buttons with it, wherever it stands:
// a neighbour's roof, a spire, a tree or the words over them drawn in front of it hid the ground it was to stand on
// and the arrows round it.
void ModifyableMap::liftPicked() {
    if (m_picked) ReorderNode(m_picked, m_topDepth);
}

void ModifyableMap::CorrectPostion(INode* node) const {
    // Reads areaX and areaY, so SetNodeBaseInfo must have run for the present cell; an areaX of 5
    // takes one off cellX.
    const Cell step{StepToEven(node->areaX), StepToEven(node->areaY)};
    node->cellX = static_cast<int8_t>(node->cellX + step.x);
    node->cellY = static_cast<int8_t>(node->cellY + step.y);
    node->depth += step.x - step.y * GetMapWidth();
    SetNodeBaseInfo(node);
}

void ModifyableMap::onTouchEnded(const engine::Touch& touch) {
    // Such a trial outlives the touch and waits for EndTestAddNode.
    if (m_testAdd && !m_occupyNow) return endDrag();
    Report(m_onTouchUp, touch.location);
    // m_moved keeps a drag that came back to its start from passing for a tap.
    if (isTap(touch) && !m_moved && !m_testAdd) {
        MoveNodeEnd(m_touched);
        reportTap(touch);
    } else if (m_dragging) {
        endDrag();
    } else if (isTap(touch) && m_testAdd) {
        MoveNodeEnd(false);
        m_testAdd = false;
    }
}

void ModifyableMap::onTouchCancelled(const engine::Touch&) {
    // Treated like a drop, so the camera does not stay locked.
    endDrag();
}

void ModifyableMap::endDrag() {
    if (!m_dragging) return;
    const engine::Ref<INode> node = m_picked;
    if (m_testAdd && !m_occupyNow) {
        if (m_valid) RefreshNodeBase(node);
        return SetMoveNodeStatus(false);
    }
    const bool saved = SaveMove();
    // The scene may have dropped or changed the pick while SaveMove asked it.
    if (m_picked != node) return;
    if (saved) RefreshNodeBase(node);
    // A refused move stays in hand as unsaved, to be dragged on or reverted.
    m_touched = !saved;
}

bool ModifyableMap::SaveMove() {
    SetMoveNodeStatus(false);
    if (!std::exchange(m_moved, false)) return false;
    const engine::Ref<INode> node = m_picked;
    bool result = m_valid;
    if (m_onMoveEnd) m_onMoveEnd(node, false, &result);
    // The handler can refuse a valid place but cannot force an invalid one.
    if (!result || !m_valid || m_picked != node) return false;

    // The old cells are freed by the saved key, because the node already carries its new cell. If
    // the new place is refused after all, the node is put back on the old ones.
    RemoveNodeCell(node, node->areaId, m_saved.cellKey);
    result = _AddNodeToCell(node->areaId, node->cellX, node->cellY, node);
    if (!result) _AddNodeToCell(node->areaId, m_saved.cell.x, m_saved.cell.y, node);
    liftPicked();
    if (m_occupyNow) m_testAdd = false;
    return result;
}
