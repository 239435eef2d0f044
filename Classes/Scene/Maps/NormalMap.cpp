/*
 * Loads a map, keeps track of which node holds which cell, and moves and sorts the nodes each
 * frame. Cell coordinates become a position, a depth and a footprint key; the key leads into
 * m_occupancy and the depth into the z order and the choice of shadow batch. SetMap must succeed
 * before nodes are placed, because depths and cells are worked out from the ground's size and the
 * areas. While update walks the nodes, additions to the node layer and removals from it are
 * queued, and applyPendingChanges carries them out at the end of the pass.
 */
#include "Scene/Maps/NormalMap.h"

#include <tinyxml.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "App/Format.h"
#include "App/Random.h"
#include "App/Xml.h"
#include "Engine/Director.h"
#include "Engine/Sprite.h"
#include "Scene/Maps/AreaBase.h"
#include "Scene/Maps/IScrollView.h"
#include "Scene/Maps/ShadowBase.h"
#include "Scene/Nodes/ActionManager.h"
#include "Scene/Nodes/INode.h"
#include "Scene/Nodes/NodeManager.h"
#include "Scene/SceneXml.h"

using scene_xml::integer;

namespace {

// Lower on the ground draws later. A place far off the map, which only bad data names, gets the nearest depth there is
// rather than one that overflows.
// A node far off the map still sorts behind or before all others, with room left for the offsets added to a depth
// (the layer's z base, the flying layer's top depth).
int ClampedDepth(double depth) {
    constexpr double kFarthest = std::numeric_limits<int>::max() / 4;
    // A NaN would pass through std::clamp unchanged, and converting it to int is undefined.
    if (!std::isfinite(depth)) return 0;
    return static_cast<int>(std::clamp(depth, -kFarthest, kFarthest));
}

constexpr int kAreaBaseDepth = -2;
constexpr int kSceneBaseDepth = -1;
constexpr int kLowMargin = 2;              // cells that stay free at the grid's two upper edges; one does at the lower
constexpr float kClearsWallsAbove = 0.6f;  // of a jump's height
constexpr float kJumpDepthMargin = 10;
constexpr Cell kNoCell{-1, -1};

AreaInfo ReadArea(const TiXmlElement* element) {
    const auto field = [element](const char* name) { return static_cast<int16_t>(integer(element, name)); };
    return {field("Id"),        field("MapBaseType"), field("MapBaseType0"), scene_xml::real(element, "MapBaseScale"),
            field("CellWidth"), field("CellHeight"),  field("CellX"),        field("CellY"),
            field("PositionX"), field("PositionY")};
}

// A node without info counts as having a scale of 1 of its own.
engine::Size ShownSize(INode& node) {
    const NodeInfo* info = node.GetNodeInfo();
    const float scale = NodeManager::GetInstance()->nodeScaleBase() * (info ? info->scale : 1);
    return {node.getContentSize().width * scale, node.getContentSize().height * scale};
}

// Goes row by row from the corner's key; the next row lies cellsX keys further on. With 40 cells
// in a row, corner key 410 and a footprint of 3 by 2, the keys are 410 to 412 and 450 to 452.
// Nothing here stops at the grid's edge: a footprint that runs over it reaches keys of the next
// row.
template <class Visit>
void ForEachFootprintKey(const NodeBaseInfo& base, const AreaInfo& area, int cornerKey, Visit visit) {
    for (int row = 0; row < base.outerHeight; ++row) {
        for (int column = 0; column < base.outerWidth; ++column) visit(cornerKey + row * area.cellsX + column);
    }
}

// Takes one frame's share of a remaining distance.
float TakeStep(float& remaining, float step) {
    // Magnitudes are compared, so this works in both directions. With 3 left and a step of 5 it
    // returns 3 and leaves exactly 0, which is what move tests for arrival.
    if (std::abs(step) >= std::abs(remaining)) return std::exchange(remaining, 0);
    remaining -= step;
    return step;
}

int RandomBelow(int bound) {
    return static_cast<int>(RandomIndex(bound));
}

}  // namespace

NormalMap::NormalMap()
    : m_view(engine::make<IScrollView>(engine::Director::instance().getWinSize())),
      m_groundLayer(engine::make<engine::CachedLayer>()),
      m_nodeLayer(engine::make<engine::Node>()),
      m_lowerShadows(engine::makeRef<ShadowBase>()),
      m_upperShadows(engine::makeRef<ShadowBase>()),
      m_screen(m_view->getViewSize()),
      m_viewRect({}, m_screen) {
    addChild(m_view);
    // The ground fills the map, the camera keeps to the map, and nothing lies under it.
    m_groundLayer->setCoversScreen(true);
    m_view->addChild(m_groundLayer);
    m_view->addChild(m_nodeLayer);
    m_groundLayer->addChild(m_lowerShadows);
    m_nodeLayer->addChild(m_upperShadows);
}

NormalMap::~NormalMap() {
    // Cut first, so that the view cannot call back into a map that is being taken apart.
    m_view->setDelegate(nullptr);
    NormalMap::ClearNode(true);
}

// ---- The map file

bool NormalMap::SetMap(const MapInfo& info, bool loadAll) {
    const XmlDocumentPtr file = scene_xml::load("map", info.fileName);
    if (!file) return false;
    const TiXmlElement& root = *file->RootElement();
    // The caller's info comes first and the file's areas are laid over it; an area with the same
    // id replaces the one given.
    m_info = info;
    for (const TiXmlElement* element : XmlChildren(root.FirstChildElement("Areas"))) {
        const AreaInfo area = ReadArea(element);
        m_info.areas[area.id] = area;
    }
    m_ground.Read(root, m_info, m_groundLayer, m_screen.width);
    // The smallest scale below is found by dividing by this size.
    if (m_ground.width <= 0 || m_ground.height <= 0) {
        engine::reportMissing("map", info.fileName);
        return false;
    }
    if (loadAll) LoadMap(GetMapCount());

    // Splits the two shadow batches: nodes with a smaller depth use the lower one, the others the
    // upper. A ground of 1000 by 800 gives 800100.
    m_topDepth = m_ground.width * m_ground.height + kDepthToZ;
    m_upperShadows->setZOrder(m_topDepth);
    const engine::Size size(m_ground.width, m_ground.height);
    m_nodeLayer->setContentSize(size);
    m_view->setContentSize(size);
    // The larger ratio wins, so that the map fills the screen both ways even when zoomed out. A
    // 960 by 640 screen on a 1920 by 1600 map gives 0.5 and 0.4, hence 0.5.
    m_view->SetMinScale(std::max(m_screen.width / size.width, m_screen.height / size.height));
    m_view->SetMaxScale(m_ground.pinchLimit);
    m_view->SetZoomLimit(m_ground.zoomLimit);
    m_view->setDelegate(this);
    ShowArea();
    addCovers(root.FirstChildElement("Images"));
    return true;
}

// The mask in front of the map and the background behind it; neither scrolls.
void NormalMap::addCovers(const TiXmlElement* images) {
    const auto add = [this](const std::string& file, int zOrder) {
        engine::Sprite* cover = engine::Sprite::fromFile(file);
        if (!cover) return cover;
        cover->setAnchorPoint({0, 0});
        // Each axis is stretched by itself to fit the screen exactly, which may change the
        // picture's proportions.
        cover->setScaleX(m_screen.width / cover->getContentSize().width);
        cover->setScaleY(m_screen.height / cover->getContentSize().height);
        addChild(cover, zOrder);
        return cover;
    };
    if (const int mask = integer(images, "MengBanId"); mask > 0) add(Format("map/MengBan%d.png.pvr.ccz", mask), 0);
    if (!scene_xml::has(images, "background")) return;
    if (engine::Sprite* background = add(std::string(XmlAttribute(images, "background")), -1)) {
        // The larger of the two scales restores the proportions and still covers the screen: 1.2
        // and 1.5 become 1.5 for both, and the picture sticks out on one axis.
        background->setScale(std::max(background->getScaleX(), background->getScaleY()));
    }
}

int NormalMap::GetMapId() const {
    return m_info.id;
}

int NormalMap::GetMapWidth() const {
    return m_ground.width;
}

int NormalMap::GetMapHeight() const {
    return m_ground.height;
}

int NormalMap::GetMapCount() const {
    return m_ground.PieceCount();
}

void NormalMap::LoadMap(int count) {
    m_ground.Place(count);
}

void NormalMap::ShowArea() {
    if (!m_areaBases.empty()) return;
    for (const auto& [id, area] : m_info.areas) {
        auto& base = m_areaBases[id] = std::make_unique<AreaBase>();
        base->SetAreaInfo(area);
        base->SetPos(area.positionX, area.positionY);
        m_groundLayer->addStillChild(base->GetNode(), kAreaBaseDepth);
    }
}

void NormalMap::ShowMapNode() {
    // The file is read only while there are no decorations, so a repeated call does not add them
    // twice.
    const XmlDocumentPtr file = m_decorations.empty() ? scene_xml::load("map", m_info.fileName) : nullptr;
    if (!file) return;
    for (const TiXmlElement* entry : XmlChildren(file->RootElement()->FirstChildElement("Nodes"))) {
        INode* node = NodeManager::GetInstance()->GetNode(integer(entry, "NodeId"), integer(entry, "LevelId"));
        // Skipped entries leave no gap in m_decorations, so an index for GetMapNode counts the
        // nodes made, not the entries in the file.
        if (!node) continue;
        // The position has to be set before AddNode, which works out the depth of a sorted node
        // from it.
        node->setPosition(engine::Point(integer(entry, "x"), integer(entry, "y")));
        node->Play(integer(entry, "Status"));
        AddNode(node, nullptr, integer(entry, "LayerId"));
        m_decorations.emplace_back(node);
    }
}

INode* NormalMap::GetMapNode(int index) const {
    return index >= 0 && index < std::ssize(m_decorations) ? m_decorations[index].get() : nullptr;
}

void NormalMap::RemoveMapNode() {
    for (INode* node : std::exchange(m_decorations, {})) {
        RemoveNode(node);
        // RemoveNode deals with the node layer and the still nodes. A node added with kGround is
        // in neither, so it is still on the ground layer and is taken off here.
        if (node->getParent() != m_groundLayer) continue;
        letGo(node);
        node->removeFromParent();
    }
}

// ---- Cells

const AreaInfo& NormalMap::GetAreaInfo(int area) const {
    // Gives an unknown id something to refer to, since the method returns a reference.
    static const AreaInfo kEmpty;
    const auto found = m_info.areas.find(area);
    return found == m_info.areas.end() ? kEmpty : found->second;
}

Cell NormalMap::GetMapCellSize(int area) const {
    return {GetAreaInfo(area).cellsX, GetAreaInfo(area).cellsY};
}

// Looks for the first area whose grid contains the point. With clamp set, and area naming a grid
// that the point misses, the nearest cell of that grid comes back negated: on 40 by 40 cells,
// coordinates 45.3 and 7.6 give -39, -7. The search ends there, and area keeps its value.
Cell NormalMap::GetCellPosition(int x, int y, int* area, bool clamp) const {
    for (const auto& [id, grid] : m_info.areas) {
        // An empty grid would hand std::clamp an upper bound below its lower one.
        if (grid.cellWidth <= 0 || grid.cellHeight <= 0 || grid.cellsX <= 0 || grid.cellsY <= 0) continue;
        const engine::Point at = grid.CellCoordinatesOf({x, y});
        if (at.x > 0 && at.x < grid.cellsX && at.y > 0 && at.y < grid.cellsY) {
            if (area) *area = id;
            return {static_cast<int>(at.x), static_cast<int>(at.y)};
        }
        if (clamp && area && *area == id) {
            return {-std::clamp(static_cast<int>(at.x), 0, grid.cellsX - 1),
                    -std::clamp(static_cast<int>(at.y), 0, grid.cellsY - 1)};
        }
    }
    // The area has to be reset as well, since a clamped cell 1, 1 comes back as -1, -1 and looks
    // just like kNoCell.
    if (area) *area = AreaInfo::kNone;
    return kNoCell;
}

engine::Point NormalMap::GetMapPositionByCell(int area, int x, int y, bool center) const {
    // A negated cell, as GetCellPosition returns for a clamped point, gives the negated position
    // of the real cell, so the sign still tells the caller that the point was outside.
    if (x < 0) return GetMapPositionByCell(area, -x, -y, center) * -1.0f;
    const AreaInfo& grid = GetAreaInfo(area);
    return grid.VertexOf({x, y}) - engine::Point(0, center ? grid.cellHeight / 2.0f : 0);
}

engine::Point NormalMap::GetRandomPositionByCell(int area, int x, int y) const {
    if (x < 0) return GetRandomPositionByCell(area, -x, -y) * -1.0f;
    // One of the sixteen smaller diamonds that make up the cell.
    const AreaInfo& grid = GetAreaInfo(area);
    // The offset leads from the cell's top vertex to the middle of a small diamond. With cells of
    // 64 by 32, along 3 and across 1 give (3 - 1) * 64 / 8 = 16 to the right and (3 + 1 + 1) * 32
    // / 8 = 20 down.
    const int along = RandomBelow(4);
    const int across = RandomBelow(4);
    return grid.VertexOf({x, y}) +
           engine::Point((along - across) * grid.cellWidth / 8.0f, -(along + across + 1) * grid.cellHeight / 8.0f);
}

// Picks a cell of the road that rings the footprint, which is taken as square. The ring is cut
// into four equal strips that meet without overlapping: an outer width of 8 and a road of 1 give
// strips of 7 cells, 28 in all, each equally likely. A node without a road answers with its own
// cell.
Cell NormalMap::GetRandomCellByNode(INode* node) const {
    const NodeBaseInfo& base = FootprintOf(node);
    const int road = base.roadX;
    const int length = base.outerWidth - road;
    if (road <= 0 || length <= 0) return {node->cellX, node->cellY};
    const int along = RandomBelow(length);
    const int across = RandomBelow(road);
    const Cell strips[] = {
        {along, across}, {length + across, along}, {road + along, length + across}, {across, road + along}};
    const Cell offset = strips[RandomIndex(std::size(strips))];
    return {node->areaX + offset.x, node->areaY + offset.y};
}

engine::Point NormalMap::GetRandomPositionByNode(INode* node) const {
    // The call is virtual, so a map that overrides the choice of cell changes this position too.
    const Cell cell = GetRandomCellByNode(node);
    return GetRandomPositionByCell(node->areaId, cell.x, cell.y);
}

bool NormalMap::IsOccupied(int area, int x, int y) const {
    return GetNodeByCell(area, x, y) != nullptr;
}

INode* NormalMap::GetNodeByCell(int key) const {
    const auto found = m_occupancy.find(key);
    return found == m_occupancy.end() ? nullptr : found->second;
}

INode* NormalMap::GetNodeByCell(int area, int x, int y) const {
    return m_info.areas.contains(area) ? GetNodeByCell(GetAreaInfo(area).KeyOf({x, y})) : nullptr;
}

Cell NormalMap::GetNodeCellPostion(INode* node) const {
    if (node->areaId >= 0) return {node->cellX, node->cellY};
    const MoveRecord* move = node->moveRecord.get();
    // A jumping node counts as being at its landing place already, not at the cell it is passing
    // over.
    if (move && move->jumpHeight != 0) return GetCellPosition(move->targetX, move->targetY);
    return GetCellPosition(static_cast<int>(node->getPositionX()), static_cast<int>(node->getPositionY()));
}

// The order of the arguments matters: the position of a is looked up among the cells held by b, so
// b must stand on cells.
bool NormalMap::NodesIsOverlapped(INode* a, INode* b) const {
    const Cell cell = GetCellPosition(static_cast<int>(a->getPositionX()), static_cast<int>(a->getPositionY()));
    return GetNodeByCell(b->areaId, cell.x, cell.y) == b;
}

// ---- Footprints

void NormalMap::SetNodeBaseInfo(INode* node) const {
    // The corner of the outer footprint lies one road width before the node's cell on both axes:
    // cell 10, 12 with a road of 1 gives 9, 11. The key is made from that corner, not from the
    // cell.
    const int road = FootprintOf(node).roadX;
    node->areaX = static_cast<int8_t>(node->cellX - road);
    node->areaY = static_cast<int8_t>(node->cellY - road);
    node->cellKey = GetAreaInfo(node->areaId).KeyOf({node->areaX, node->areaY});
}

bool NormalMap::HoldsFootprint(int area, int left, int top, int width, int height) const {
    const AreaInfo& grid = GetAreaInfo(area);
    // With 40 cells and a width of 4, left may run from 2 to 35; at 35 the footprint ends on cell
    // 38 and cell 39 stays free.
    return left >= kLowMargin && left + width < grid.cellsX && top >= kLowMargin && top + height < grid.cellsY;
}

bool NormalMap::CheckNodeBase(INode* node) const {
    const NodeBaseInfo& base = FootprintOf(node);
    const AreaInfo& grid = GetAreaInfo(node->areaId);
    // The bounds need a test of their own, because keys past a row's end belong to the next row
    // and might be free.
    bool free = HoldsFootprint(node->areaId, node->areaX, node->areaY, base.outerWidth, base.outerHeight);
    ForEachFootprintKey(base, grid, node->cellKey, [&](int key) {
        const INode* holder = GetNodeByCell(key);
        // Cells the node holds itself do not count, so it may move to a place that overlaps its
        // old one.
        if (holder && holder != node) free = false;
    });
    return free;
}

engine::Point NormalMap::GetMapPositionByBase(int area, int x, int y, const NodeBaseInfo& base, int* depth) const {
    const engine::Point top = GetMapPositionByCell(area, x, y, false);
    const float cellHeight = GetAreaInfo(area).cellHeight;
    // The middle of the footprint decides; a node without one lies behind whatever stands on its path.
    const float sortY = base.width != 0 ? top.y - base.width * cellHeight / 2 : top.y + cellHeight * base.roadX - 1;
    // The y axis points up, so rows are counted down from the top edge. On a ground of 1000 by
    // 800, a top vertex at 300, 420 with width 4 and a cell height of 20 sorts at y 380: 420 rows
    // down, depth 420300. The offsets added below shift the node without changing its depth.
    const double rowsBelow = m_ground.height - std::trunc(double{sortY});
    *depth = ClampedDepth(static_cast<double>(m_ground.width) * rowsBelow + std::trunc(double{top.x}));
    return top + engine::Point(base.offsetX, base.offsetY);
}

// With testOnly the node gets its position, base and shadow at the new place but takes no cells.
// Cells it held before are not freed here; ReplaceNode does that first.
bool NormalMap::_AddNodeToCell2(int area, int x, int y, INode* node, bool testOnly) {
    node->setPosition(GetMapPositionByBase(area, x, y, FootprintOf(node), &node->depth));
    node->areaId = static_cast<int8_t>(area);
    node->cellX = static_cast<int8_t>(x);
    node->cellY = static_cast<int8_t>(y);
    SetNodeBaseInfo(node);
    // The cell fields hold eight bits: an x of 200 is stored as -56, no longer matches, and is
    // refused.
    if (node->cellX != x || node->cellY != y || !CheckNodeBase(node)) return false;
    RemoveNodeBase(node);
    AddNodeBase(node);
    if (!testOnly)
        ForEachFootprintKey(FootprintOf(node), GetAreaInfo(area), node->cellKey,
                            [&](int key) { m_occupancy[key] = node; });
    return true;
}

void NormalMap::RemoveNodeCell(INode* node, int area, int cellKey) {
    if (area < 0) return;
    ForEachFootprintKey(FootprintOf(node), GetAreaInfo(area), cellKey, [&](int key) {
        // Another node may have taken over a cell in the meantime; its entry must stay.
        if (GetNodeByCell(key) == node) m_occupancy.erase(key);
    });
}

void NormalMap::AddNodeBase(INode* node) {
    const auto base = m_areaBases.find(node->areaId);
    if (base != m_areaBases.end() && FootprintOf(node).roadX != 0) base->second->AddBase(node);
    ShowNodeShadow(node);
}

void NormalMap::RemoveNodeBase(INode* node) {
    RemoveNodeShadow(node);
    if (const auto base = m_areaBases.find(node->areaId); base != m_areaBases.end()) base->second->RemoveBase(node);
}

// ---- Nodes

int NormalMap::depthAt(engine::Point point) const {
    // One row further down outweighs the whole width, so x decides only within a row. On a ground
    // of 1000 by 800, the point 300, 200 gives 600 * 1000 + 300 = 600300.
    return ClampedDepth((m_ground.height - point.y) * static_cast<float>(m_ground.width) + point.x);
}

// The depth is settled first, because the z order and the choice of shadow batch both depend on
// it. A speed of 0 leaves an existing move record as it is.
void NormalMap::AddNode(INode* node, NodeData* data, int layerKind, float speed) {
    switch (layerKind) {
        case MapLayer::kSorted: node->depth = depthAt(node->getPosition()); break;
        case MapLayer::kFlying: node->depth = m_topDepth; break;
        case MapLayer::kAboveAll: node->depth = 2 * m_topDepth; break;
        case MapLayer::kKeepDepth: break;
        default: node->depth = node->layerKind - kDepthToZ;
    }
    node->layerKind = static_cast<int8_t>(layerKind);
    node->SetData(data);
    if (speed > 0) {
        if (!node->moveRecord) node->moveRecord = std::make_unique<MoveRecord>();
        node->moveRecord->speed = speed;
    }
    if (layerKind == MapLayer::kGround && m_changesAllowed) {
        m_groundLayer->addChild(node, MapLayer::kGround);
    } else if (layerKind == MapLayer::kStill && m_changesAllowed) {
        m_groundLayer->addStillChild(node, kSceneBaseDepth);
        // The list is how RemoveNode and ForeachNode find these nodes, which are not on the node
        // layer.
        m_stillNodes.emplace_back(node);
    } else {
        attach(node, node->depth + kDepthToZ);
    }
    ShowNodeShadow(node);
}

bool NormalMap::AddNodeToCell(int area, int x, int y, INode* node, NodeData* data) {
    if (!_AddNodeToCell(area, x, y, node)) return false;
    node->SetData(data);
    attach(node, node->depth + kDepthToZ);
    return true;
}

void NormalMap::attach(INode* node, int zOrder) {
    node->removed = false;
    // Stored on the node itself as well, since applyPendingChanges reads it back when a queued
    // node is finally added.
    node->setZOrder(zOrder);
    m_changesAllowed ? m_nodeLayer->addChild(node, zOrder) : m_pendingAdditions.push_back(node);
}

bool NormalMap::ReplaceNode(INode* node, int x, int y) {
    if (!node) return false;
    // The old cells must go first: placing the node overwrites cellKey, and the old key would be
    // lost.
    RemoveNodeCell(node, node->areaId, node->cellKey);
    if (!_AddNodeToCell(node->areaId, x, y, node)) return false;
    ReorderNode(node, node->depth + kDepthToZ);
    return true;
}

bool NormalMap::ReplaceNodeByData(NodeData* data, int x, int y) {
    return ReplaceNode(GetNodeByData(data), x, y);
}

// Cuts every tie between the node and the map or its record.
void NormalMap::letGo(INode* node) {
    RemoveNodeBase(node);
    RemoveNodeCell(node, node->areaId, node->cellKey);
    // The record may already point to a newer node, and that link must survive.
    if (NodeData* data = node->GetData(); data && data->node == node) data->node = nullptr;
    node->SetData(nullptr);
}

void NormalMap::RemoveNode(INode* node) {
    // The lists hold references, and erasing the node from one might otherwise destroy it while it
    // is still in use.
    const engine::Ref<INode> keptAlive(node);
    if (node && std::erase(m_stillNodes, keptAlive) > 0) {
        letGo(node);
        return node->removeFromParent();
    }
    // A queued node has no place among the children yet, so it can be dropped at once even while
    // the frame's pass is running.
    const bool wasWaiting = std::erase(m_pendingAdditions, node) > 0;
    if (!node || (node->getParent() != m_nodeLayer && !wasWaiting)) return;
    node->StopFlashing();
    node->stop();
    letGo(node);
    if (m_changesAllowed || wasWaiting) return node->removeFromParent();
    // The flag keeps a second call in the same pass from queueing the node twice, and update skips
    // nodes that carry it.
    if (std::exchange(node->removed, true)) return;
    node->setVisible(false);
    m_pendingRemovals.push_back(node);
}

void NormalMap::RemoveNodeByData(NodeData* data) {
    if (INode* node = GetNodeByData(data)) RemoveNode(node);
}

void NormalMap::ClearNode(bool cleanUp) {
    for (INode* node : std::exchange(m_decorations, {})) {
        if (node->getParent() != m_groundLayer) continue;
        letGo(node);
        node->removeFromParent();
    }
    for (INode* node : std::exchange(m_stillNodes, {})) {
        letGo(node);
        node->removeFromParent();
    }
    // Queued nodes are not children yet, so ForeachNode below would miss them and their records
    // would keep pointing to them.
    for (INode* node : std::exchange(m_pendingAdditions, {})) letGo(node);
    m_pendingRemovals.clear();
    ForeachNode([this](INode* node) { letGo(node); });
    m_nodeLayer->removeAllChildren(cleanUp);
    // Removing all children took the shadow batch off too; the map's own reference kept it alive.
    m_nodeLayer->addChild(m_upperShadows, m_topDepth);
    m_occupancy.clear();
    RemoveAreaBase();
}

INode* NormalMap::GetNodeByData(const NodeData* data) const {
    return data ? data->node : nullptr;
}

void NormalMap::ForeachNode(const std::function<void(INode*)>& visit) const {
    for (const engine::Ref<INode>& node : std::vector(m_stillNodes)) visit(node.get());
    const auto& children = m_nodeLayer->getChildren();
    // Walks over a copy, so visit may add or remove nodes. The cast holds because the shadow batch
    // is the one child that is not an INode.
    for (engine::Node* child : std::vector<engine::Ref<engine::Node>>(children.begin(), children.end())) {
        if (child != m_upperShadows) visit(static_cast<INode*>(child));
    }
}

bool NormalMap::NodeTouched(INode* node, engine::Point point) const {
    if (node->GetNodeInfo() && node->GetNodeInfo()->type == NodeType::Mix) return node->NodeTouched(point);
    const engine::Size size = ShownSize(*node);
    const engine::Point away = point - node->getPosition();
    // The box is centred on the position, and the distance is cut to whole units first: a width of
    // 51 still takes in a point 25.9 away, since 25 is less than 25.5.
    return std::abs(std::trunc(away.x)) < size.width / 2 && std::abs(std::trunc(away.y)) < size.height / 2;
}

void NormalMap::ResetNodeLayer(INode* node, int layerKind) {
    if (layerKind == MapLayer::kSorted) node->depth = depthAt(node->getPosition());
    if (layerKind == MapLayer::kFlying) node->depth = m_topDepth;
    ReorderNode(node, node->depth);
}

void NormalMap::ReorderNode(INode* node, int zOrder) {
    node->setZOrder(zOrder);
}

ShadowBase* NormalMap::shadowsOf(const INode* node) const {
    return node->depth < m_topDepth ? m_lowerShadows : m_upperShadows;
}

void NormalMap::ShowNodeShadow(INode* node) {
    RemoveNodeShadow(node);
    shadowsOf(node)->AddShadow(node, 0, 0);
}

// From both batches, since the node may have taken off or landed since its shadow was made.
void NormalMap::RemoveNodeShadow(INode* node) {
    m_lowerShadows->RemoveShadow(node);
    m_upperShadows->RemoveShadow(node);
}

void NormalMap::ReplaceShadow(INode* node, engine::Point point) {
    shadowsOf(node)->ReplaceShadow(node, point.x, point.y);
}

void NormalMap::AddAreaBase(engine::Node* node) {
    // Without this test, adding the current base again would first take it off the map.
    if (node == m_sceneBase) return;
    RemoveAreaBase();
    m_sceneBase = node;
    node->setPosition(GetAreaInfo(0).positionX, GetAreaInfo(0).positionY);
    m_groundLayer->addStillChild(node, kSceneBaseDepth);
}

void NormalMap::RemoveAreaBase() {
    if (m_sceneBase) std::exchange(m_sceneBase, nullptr)->removeFromParent();
}

engine::Node* NormalMap::GetContentNode() const {
    return m_view->getContainer();
}

// ---- The frame

void NormalMap::update(float dt) {
    // A callback during the frame may drop the last other reference to the map.
    const engine::Ref<NormalMap> keptAlive(this);
    repeatHeldTap(dt);
    if (m_sceneBase) m_sceneBase->update(dt);
    if (m_onFrame) m_onFrame(dt);

    m_changesAllowed = false;
    for (engine::Node* child : m_nodeLayer->getChildren()) {
        if (child != m_upperShadows) m_advancing.emplace_back(static_cast<INode*>(child));
    }
    // The list holds references, so a node stays alive even if an earlier one removes it. Nodes
    // added during the pass get their first turn in the next frame.
    for (INode* node : m_advancing) {
        if (!node->removed && !node->dead && node->getParent() == m_nodeLayer) advance(*node, dt);
    }
    m_advancing.clear();
    applyPendingChanges();
}

void NormalMap::advance(INode& node, float dt) {
    const engine::Size reach = ShownSize(node);
    // The box reaches a full shown size to each side, so a node appears a little before it comes
    // into view: 40 by 60 at 100, 200 spans 60 to 140 and 140 to 260. A node without a width
    // cannot be judged and stays visible unless concealed.
    const engine::Rect box(node.getPositionX() - reach.width, node.getPositionY() - reach.height, 2 * reach.width,
                           2 * reach.height);
    node.setVisible(!node.concealed && (reach.width == 0 || box.intersects(m_viewRect)));
    SAME_NAME::ActionManager::GetInstance()->UpdateNodeFrame(&node, dt);
    // The animation step just before may have removed the node.
    if (!node.moveRecord || node.removed) return;
    if (float& wait = node.moveRecord->wait; wait > 0) {
        // The callback comes once, on the frame that uses up the wait; until then the node does
        // not move.
        if ((wait -= dt) <= 0) node.MoveEndCallback();
    } else if (node.IsMoving()) {
        move(node, dt);
    }
}

void NormalMap::move(INode& node, float dt) {
    MoveRecord& record = *node.moveRecord;
    const engine::Point step(TakeStep(record.remainingX, record.velocityX * dt),
                             TakeStep(record.remainingY, record.velocityY * dt));
    // Last frame's jump height is taken off again to get back to the ground: y 130 at height 30
    // means ground 100.
    const engine::Point ground = node.getPosition() - engine::Point(0, record.height) + step;
    const bool arrived = record.remainingX == 0 && record.remainingY == 0;

    record.height = 0;
    if (record.jumpHeight > 0 && !arrived) {
        record.jumpClock += dt;
        const float progress = std::min(1.0f, record.jumpClock / record.jumpDuration);
        // A parabola that is 0 at both ends and reaches jumpHeight halfway; a jump of 80 stands at
        // 60 after a quarter of its time.
        record.height = 4 * record.jumpHeight * progress * (1 - progress);
    }
    const bool high = record.height > kClearsWallsAbove * record.jumpHeight;
    node.setPosition(ground + engine::Point(0, record.height));
    // In the upper part of a jump, from about 18 to 82 percent of its time, the node sorts as if
    // it stood further down by the jump's height and a margin, so that it is drawn over walls in
    // front of it.
    node.depth = depthAt(ground - engine::Point(0, high ? record.jumpHeight + kJumpDepthMargin : 0));
    if (node.layerKind == MapLayer::kFlying) node.depth += m_topDepth;
    // The shadow stays on the ground below the jump. Its batch is chosen by depth, so the depth
    // has to be updated first.
    ReplaceShadow(&node, ground);
    node.setZOrder(node.depth + kDepthToZ);
    // Comes last, since the callback may start a new move and change the record used above.
    if (arrived) node.MoveEndCallback();
}

void NormalMap::applyPendingChanges() {
    m_changesAllowed = true;
    // Removals go before additions: a node removed and added again in the same pass is in both
    // lists, and the other order would leave it off the map.
    for (INode* node : std::exchange(m_pendingRemovals, {})) node->removeFromParent();
    for (INode* node : std::exchange(m_pendingAdditions, {})) m_nodeLayer->addChild(node, node->getZOrder());
}
