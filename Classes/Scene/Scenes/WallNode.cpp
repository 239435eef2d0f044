/*
 * Handles a straight run of walls as one node that turns about one of them. Reorder follows the
 * last AddWall and precedes the rest: it sorts the run, takes over the first wall's cell and makes
 * the walls children. From then on cellX, cellY and m_vertical give each wall's cell through
 * cellOfWall, and layOut places the pictures by it.
 */
#include "Scene/Scenes/WallNode.h"

#include <algorithm>

#include "Scene/Maps/AreaBase.h"

namespace {

constexpr int kPitch = 2;
constexpr int kAlone = 0;
constexpr int kJoinsUp = 2;
constexpr int kJoinsLeft = 3;

}  // namespace

void WallNode::Reorder() {
    // In a straight run one coordinate is constant, so the sum sorts by the other. The list must
    // not be empty, as front() follows.
    std::ranges::sort(m_walls, {}, [](const INode* wall) { return wall->cellX + wall->cellY; });
    INode* first = m_walls.front();
    m_type.type = NodeType::Mix;
    m_type.base = FootprintOf(first);
    SetNode(&m_type);
    cellX = first->cellX;
    cellY = first->cellY;
    setVertical(first->cellX == m_walls.back()->cellX);
    for (INode* wall : m_walls) addChild(wall);
    layOut();
}

void WallNode::SetCenterNode(const INode* wall) {
    m_center = (wall->cellX - cellX + wall->cellY - cellY) / kPitch;
}

void WallNode::setVertical(bool vertical) {
    const auto length = static_cast<uint8_t>(kPitch * m_walls.size());
    m_vertical = vertical;
    m_type.base.width = m_type.base.outerWidth = vertical ? kPitch : length;
    m_type.base.height = m_type.base.outerHeight = vertical ? length : kPitch;
}

Cell WallNode::cellOfWall(int index) const {
    return m_vertical ? Cell{cellX, cellY + kPitch * index} : Cell{cellX + kPitch * index, cellY};
}

void WallNode::layOut() {
    for (int index = 0; index < std::ssize(m_walls); ++index) {
        INode* wall = m_walls[index];
        // Divided by this node's scale, because the children are drawn scaled with it.
        wall->setPosition((m_area.VertexOf(cellOfWall(index)) - m_area.VertexOf(cellOfWall(0))) * (1 / getScale()));
        wall->setZOrder(100 + index);
    }
    SetRectValue();
}

void WallNode::ReverseNodeList() {
    std::ranges::reverse(m_walls);
    m_center = static_cast<int>(m_walls.size()) - 1 - m_center;
}

void WallNode::Rotate() {
    const Cell before = cellOfWall(0);
    // Taken before the direction changes, since cellOfWall depends on it. Three walls from (10, 4)
    // to (14, 4), turned about the first: the reversal makes m_center 2, the corner becomes (10,
    // 0), and the centre wall stays on (10, 4).
    const Cell pivot = cellOfWall(m_center);
    setVertical(!m_vertical);
    if (m_vertical) ReverseNodeList();
    const Cell corner =
        m_vertical ? Cell{pivot.x, pivot.y - kPitch * m_center} : Cell{pivot.x - kPitch * m_center, pivot.y};
    areaX = cellX = static_cast<int8_t>(corner.x);
    areaY = cellY = static_cast<int8_t>(corner.y);
    cellKey = m_area.KeyOf(corner);
    setPosition(getPosition() + m_area.VertexOf(corner) - m_area.VertexOf(before));
    for (INode* wall : m_walls) wall->Play(wall == m_walls.front() ? kAlone : m_vertical ? kJoinsUp : kJoinsLeft);
    layOut();
}

void WallNode::onEnter() {
    MixNode::onEnter();
    m_entered = {{cellX, cellY}, cellKey, m_vertical};
}

void WallNode::Revert() {
    areaX = cellX = static_cast<int8_t>(m_entered.cell.x);
    areaY = cellY = static_cast<int8_t>(m_entered.cell.y);
    cellKey = m_entered.cellKey;
    setVertical(m_entered.vertical);
}

void WallNode::ResetWallPostion() {
    for (int index = 0; index < std::ssize(m_walls); ++index) {
        m_walls[index]->cellX = static_cast<int8_t>(cellOfWall(index).x);
        m_walls[index]->cellY = static_cast<int8_t>(cellOfWall(index).y);
    }
}
