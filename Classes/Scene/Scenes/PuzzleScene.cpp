/*
 * Draws a board of diamond-shaped cells over a map, with picture pieces, building nodes and path
 * markers on them. Init fetches the map and reads the layout, and the ground then arrives a few
 * pieces a frame through OnEnterFrame. With actions enabled, what is to appear is hidden and
 * queued in m_pending, with a wait taken from the shared clock m_actClock; OnEnterFrame shows it
 * and plays its effect when the wait is over. Pieces are found again by their tag in the batch,
 * buildings by their tag together with m_placed, so a node that goes must leave the queue and
 * m_placed as well.
 */
#include "Scene/Scenes/PuzzleScene.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <utility>

#include "App/GameLogic.h"
#include "App/Xml.h"
#include "Battle/Presentation/ActionPlayer.h"
#include "Engine/Clock.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteBatch.h"
#include "Engine/TextureCache.h"
#include "SandTable/GridSearch.h"
#include "SandTable/PuzzlePlayer.h"
#include "SandTable/SandTableField.h"
#include "Scene/Effects/EffectPlayer2.h"
#include "Scene/Maps/IMap.h"
#include "Scene/Maps/MapManager.h"
#include "Scene/Nodes/INode.h"
#include "Scene/Nodes/NodeInfo.h"
#include "Scene/Nodes/NodeManager.h"
#include "Scene/SceneXml.h"

using scene_xml::integer;
using scene_xml::real;

namespace {

constexpr float kStartZoom = 100;
constexpr float kZoomShare = 0.84f;
constexpr int kSide = PuzzleMapRegion::kSide;
constexpr int kStaticKind = 3;  // a node description of this kind plays its effect at once on a change
constexpr double kGroundMilliseconds = 10;  // of a frame, for laying the ground
constexpr double kFrameMilliseconds = 18;   // of work, before the frame is drawn; what is left sends pictures
constexpr int kGroundPiecesDriven = 2;      // a frame, on a driven clock, so that the frames do not hang on the machine

bool IsWaiting(const INode* node) {
    // The holder is an empty child that marks a node whose appearance is still queued; AddBuilding
    // puts it on and OnEnterFrame takes it off.
    return node && node->getChildByTag(PuzzleScene::kEffectHolderTag);
}

}  // namespace

PuzzleScene::PuzzleScene() = default;

PuzzleScene::~PuzzleScene() {
    ResetAll();
}

void PuzzleScene::Init(int mapId) {
    // The ground is laid over the first frames rather than at once: decoding all its pictures held the way in.
    m_map = MapManager::GetInstance()->GetMap(mapId, MapKind::Plain, false);
    if (!m_map) return;
    m_groundPlaced = 0;
    m_groundWaits = true;
    m_map->SetEnterFrameEvent(std::bind_front(&PuzzleScene::OnEnterFrame, this));
    m_map->SetTouchEvent(std::bind_front(&PuzzleScene::MapTouched, this));
    m_map->SetZoomScale(kStartZoom, 0);
    // The zoom is read back from the map rather than taken as 100, so any limit the map sets on it
    // counts before the share is applied.
    m_map->SetZoomScale(m_map->GetZoomScale() * kZoomShare, 0);
    m_map->CameraMoveTo(m_map->GetMapWidth() / 2, m_map->GetMapHeight() / 2, 0);
    _readLayout(mapId);
}

// Called every frame; true once the whole ground is laid or when there is no map. m_groundPlaced
// carries the progress from one frame to the next.
bool PuzzleScene::PlaceGround() {
    if (!m_map) return true;
    const int pieces = m_map->GetMapCount();
    if (m_groundPlaced >= pieces) return true;
    // That frame carries the change of scene and a whole new screen to draw; the ground begins with the next one.
    if (std::exchange(m_groundWaits, false)) return false;
    const auto start = std::chrono::steady_clock::now();
    const auto spent = [&] {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    };
    const bool driven = engine::Clock::isDriven();
    engine::TextureCache& pictures = engine::TextureCache::instance();
    for (int placed = 0; m_groundPlaced < pieces; ++placed) {
        // Off a driven clock at least one piece is laid each time, however slow, so the ground
        // always gets on. With pieces of 6 ms the second starts at 6 and ends at 12, and the loop
        // stops there.
        if (driven ? placed >= kGroundPiecesDriven : placed > 0 && spent() >= kGroundMilliseconds) break;
        m_map->LoadMap(1);
        ++m_groundPlaced;
        // A piece is drawn in this frame, and decoding its picture is most of what it costs: sent to the graphics card
        // now, the newest first, its picture counts against the ground's time.
        if (!driven) pictures.uploadFor(kGroundMilliseconds - spent());
    }
    // Whatever the ground left of the frame goes to waiting pictures: after 12 ms of laying, 6 are
    // left.
    pictures.uploadFor(kFrameMilliseconds - spent());
    return m_groundPlaced >= pieces;
}

void PuzzleScene::_readLayout(int mapId) {
    const MapInfo* info = MapManager::GetInstance()->GetMapInfo(mapId);
    if (!info) return;
    const XmlDocumentPtr file = scene_xml::load("map", info->fileName);
    if (!file || !file->RootElement()) return;
    const TiXmlElement& root = *file->RootElement();
    const AreaInfo& ground = m_map->GetAreaInfo(0);
    // Has to be read before the pieces, whose offsets include m_halfStepY.
    if (const TiXmlElement* cell = root.FirstChildElement("cell")) {
        m_w = integer(cell, "w");
        m_halfW = m_w / 2;
        // A board cell covers w by w ground cells. Ground cells of 60 by 30 with w = 3 give steps
        // of 180 and 90, and half steps of 90 and 45.
        m_stepX = static_cast<float>(ground.cellWidth) * m_w;
        m_stepY = static_cast<float>(ground.cellHeight) * m_w;
        m_halfStepX = m_stepX * 0.5f;
        m_halfStepY = m_stepY * 0.5f;
        m_cx = static_cast<float>(integer(cell, "cx"));
        m_cy = static_cast<float>(integer(cell, "cy"));
        m_mapCentreX = ground.cellsX / 2;
        m_mapCentreY = ground.cellsY / 2;
        const int colour = integer(cell, "DisableColor");
        // One byte for each channel, red highest: 0x804020 becomes 128, 64, 32.
        m_disable[0] = static_cast<uint8_t>(colour >> 16);
        m_disable[1] = static_cast<uint8_t>(colour >> 8);
        m_disable[2] = static_cast<uint8_t>(colour);
    }
    if (const TiXmlElement* pieces = root.FirstChildElement("puzzles")) {
        m_sheet = pieces->Attribute("filename") ? pieces->Attribute("filename") : "";
        m_scale = real(pieces, "Scale", 1);
        // Without the sheet m_batch stays unset, and _AddPuzzle then adds nothing, though the
        // piece table is still filled.
        if (engine::SpriteBatch* batch = engine::SpriteBatch::fromFile(m_sheet)) {
            m_batch = batch;
            m_map->AddAreaBase(batch);
        }
        for (const TiXmlElement* piece : XmlChildren(pieces)) {
            // Keyed by id, so a later entry with the same id replaces the earlier one.
            m_pieces[integer(piece, "id")] = {
                static_cast<int16_t>(integer(piece, "x")),  static_cast<int16_t>(integer(piece, "y")),
                static_cast<int16_t>(integer(piece, "w")),  static_cast<int16_t>(integer(piece, "h")),
                static_cast<int16_t>(integer(piece, "ox")),
                static_cast<int16_t>(integer(piece, "oy") + m_halfStepY)};
        }
    }
    if (const TiXmlElement* action = root.FirstChildElement("Action")) {
        // With any value but 1, pieces and buildings show at once and nothing is queued.
        m_actEnabled = integer(action, "enabled") == 1;
        m_actDelay = real(action, "delay");
        m_act1 = integer(action, "act1");
        m_act2 = integer(action, "act2");
        m_buildingAct = integer(action, "buildingAct");
        m_buildingAct1 = integer(action, "buildingAct1");
    }
}

void PuzzleScene::ResetAll() {
    // The queue goes first, so that no later frame shows a node that has been cleared away.
    ClearPuzzleAction();
    ClearAllPath();
    // An effect may still run on a piece or a node that goes now.
    if (m_batch)
        for (engine::Node* piece : m_batch->getChildren()) EffectPlayer2::GetInstance()->Stop(piece);
    // m_placed holds bare pointers, so the effects are stopped before ClearNode, while the nodes
    // are still there, and the table is emptied afterwards.
    for (const auto& [node, placed] : m_placed) EffectPlayer2::GetInstance()->Stop(const_cast<engine::Node*>(node));
    ActionPlayer::GetInstance()->ClearActionList();
    if (m_map) m_map->ClearNode(true);
    m_placed.clear();
    m_actClock = 0;
}

void PuzzleScene::SetNodePosiont(INode* node, int x, int y, int direction) {
    ActionPlayer::GetInstance()->SetNodePosiont(node, x, y, direction);
}

// ---- Cells

engine::Point PuzzleScene::GetCellPosition(int cellId) const {
    // An id that is not on the board gives the board's centre. Otherwise one step in x moves the
    // point half a step right and half a step down, and one step in y half a step left and half a
    // step down: with half steps of 90 and 45, x + 1 means (+90, -45).
    int x = 0;
    int y = 0;
    if (!PuzzleMapRegion::_puzzle2point(cellId, kSide, x, y)) return {m_cx, m_cy};
    // The rings are diamonds round cell 0, each starting at its top corner.
    return {m_cx + (x - y) * m_halfStepX, m_cy + (kSide - 1 - x - y) * m_halfStepY};
}

int PuzzleScene::GetCellIdByMapPosition(float x, float y, int area) const {
    // The half steps are tested because they are divided by below; they may not be positive if the
    // layout could not be read.
    if (!m_map || m_map->GetAreaInfo(area).id == AreaInfo::kNone || m_halfStepX <= 0 || m_halfStepY <= 0) return -1;
    // In steps along the two edges of the board; the cell is the nearest whole point.
    const float across = (x - m_cx) / m_halfStepX;
    const float down = (y - m_cy) / m_halfStepY;
    // Solves GetCellPosition for x and y. A point 90 right of the centre and 45 below it, with
    // half steps of 90 and 45, has across 1 and down -1, which puts gridX one above the middle and
    // leaves gridY on it.
    const int gridX = static_cast<int>(std::lround((kSide - 1 + across - down) / 2));
    const int gridY = static_cast<int>(std::lround((kSide - 1 - across - down) / 2));
    if (gridX < 0 || gridY < 0 || gridX >= kSide || gridY >= kSide) return -1;
    // _puzzle2point only leads from id to point, so the ids are tried in turn until one lands on
    // the grid point.
    for (int cell = 0; cell < kSide * kSide; ++cell) {
        int x = 0;
        int y = 0;
        if (PuzzleMapRegion::_puzzle2point(cell, kSide, x, y) && x == gridX && y == gridY) return cell;
    }
    return -1;
}

void PuzzleScene::MapTouched(int area, int x, int y, INode*) {
    // A touch beside the board is passed on too, as cell -1.
    GetPuzzlePlayer()->PickUpMapCell(GetCellIdByMapPosition(static_cast<float>(x), static_cast<float>(y), area));
}

// ---- Pieces

std::vector<int> PuzzleScene::PiecesOf(int code) {
    // A code packs piece ids in groups of three digits, the last group first: 102205 gives 205,
    // then 102. The loop stops once 100 or less is left, so 50205 gives only 205 and a code of 100
    // or less gives no pieces.
    std::vector<int> pieces;
    while (code > 100) {
        pieces.push_back(code % 1000);
        code /= 1000;
    }
    return pieces;
}

void PuzzleScene::AddPuzzle(int cellId, int code, bool grey) {
    const engine::Point at = GetCellPosition(cellId);
    const std::vector<int> pieces = PiecesOf(code);
    // Placed from the last found to the first, so that the first lies on top.
    for (auto piece = pieces.rbegin(); piece != pieces.rend(); ++piece)
        _AddPuzzle(cellId, *piece, at, grey, piece + 1 == pieces.rend());
    // The clock moves once per cell, after its pieces are queued, so the whole stack appears
    // together and the next cell follows one delay later.
    if (!pieces.empty() && m_actEnabled) m_actClock += m_actDelay;
}

void PuzzleScene::_AddPuzzle(int cellId, int pieceId, engine::Point at, bool grey, bool first) {
    const auto found = m_pieces.find(pieceId);
    if (found == m_pieces.end() || !m_batch || !m_map) return;
    const PuzzleInfo& piece = found->second;
    engine::Sprite* sprite = engine::Sprite::fromFile(m_sheet, {static_cast<float>(piece.x), static_cast<float>(piece.y),
                                                                static_cast<float>(piece.w), static_cast<float>(piece.h)});
    if (!sprite) return;
    sprite->setScale(m_scale);
    // The batch's own origin stands for the board's centre, so a piece on the centre cell sits at
    // just its own offset.
    sprite->setPosition(at.x - m_cx + piece.ox, at.y - m_cy + piece.oy);
    sprite->setColor(grey ? engine::Color3{m_disable[0], m_disable[1], m_disable[2]} : engine::Color3{255, 255, 255});
    // Grows as y falls, so cells lower on the screen cover those above them. Pieces of one cell
    // share the value, which leaves their order to the order of adding.
    const int z = static_cast<int>((m_map->GetMapHeight() - at.y) * m_map->GetMapWidth() + at.y);
    // The tag holds both cell and colour state: cell 4 is 5 in colour and -5 in grey. The 1 is
    // added because 0 has no sign, and without it cell 0 could not be marked grey.
    m_batch->addChild(sprite, z, grey ? -(cellId + 1) : cellId + 1);
    if (m_actEnabled) AddPuzzleAction(sprite, first ? m_act1 : m_act2, m_actClock);
}

void PuzzleScene::AddPuzzle_Batch(const std::vector<AddPuzzleInfo>& pieces, int, Callback onEnd) {
    for (const AddPuzzleInfo& entry : pieces) AddPuzzle(entry.cellId, entry.code, entry.grey);
    // Nothing is waiting, for instance with actions disabled, so no frame would ever run the
    // callback; it runs here instead.
    if (m_pending.empty()) {
        if (onEnd) onEnd();
        return;
    }
    // The entry queued last carries the callback, and OnEnterFrame runs it once that entry has
    // been shown.
    m_pending.back().onEnd = std::move(onEnd);
}

void PuzzleScene::RemovePuzzle(int cellId) {
    if (!m_batch) return;
    // A copy, since removeChild changes the list being walked.
    const std::vector<engine::Node*> children = m_batch->getChildren();
    for (engine::Node* piece : children) {
        if (std::abs(piece->getTag()) != cellId + 1) continue;
        // The queued appearance goes too, or the queue would still hold the piece and play an
        // effect on it.
        _dropAppearance(piece);
        EffectPlayer2::GetInstance()->Stop(piece);
        m_batch->removeChild(piece);
    }
}

void PuzzleScene::SetPuzzleStatus(int cellId, bool grey) {
    if (!m_batch) return;
    for (engine::Node* piece : m_batch->getChildren()) {
        if (std::abs(piece->getTag()) != cellId + 1) continue;
        const bool isGrey = piece->getTag() < 0;
        // Pieces already in the wanted state are passed over; the sign of the tag is the record of
        // that state.
        if (isGrey == grey) continue;
        piece->setColor(grey ? engine::Color3{m_disable[0], m_disable[1], m_disable[2]} : engine::Color3{255, 255, 255});
        piece->setTag(grey ? -(cellId + 1) : cellId + 1);
    }
}

int PuzzleScene::PieceCount(int cellId, bool grey) const {
    if (!m_batch) return 0;
    return static_cast<int>(std::ranges::count_if(m_batch->getChildren(), [&](const engine::Node* piece) {
        return piece->getTag() == (grey ? -(cellId + 1) : cellId + 1);
    }));
}

// Builds a picture of a cell that stands apart from the board: its pieces are sprites of their
// own, not children of the batch, and no appearance is queued. A holder comes back even when
// neither pieces nor node are found.
engine::Node* PuzzleScene::GetPuzzle(int code, int nodeId, int status, int level) {
    auto* holder = engine::make<engine::Node>();
    for (const int pieceId : PiecesOf(code)) {
        const auto found = m_pieces.find(pieceId);
        if (found == m_pieces.end()) continue;
        const PuzzleInfo& piece = found->second;
        if (engine::Sprite* sprite = engine::Sprite::fromFile(
                m_sheet, {static_cast<float>(piece.x), static_cast<float>(piece.y), static_cast<float>(piece.w),
                          static_cast<float>(piece.h)})) {
            sprite->setScale(m_scale);
            sprite->setPosition(piece.ox, piece.oy);
            holder->addChild(sprite, 0, 0);
        }
    }
    if (INode* node = NodeManager::GetInstance()->GetNode(nodeId, level)) {
        node->Play(status);
        node->PlayWithoutMap();
        holder->addChild(node, 1, 0);
    }
    return holder;
}

// ---- Nodes on cells

INode* PuzzleScene::AddBuilding(int cellId, INode* node, int status, int layer, NodeData* data, int level, bool appear,
                                int action) {
    if (!node || !m_map) return nullptr;
    // -1 means no special action. Another value is played in place of the status, but m_placed
    // still records the status.
    if (action != -1) node->Play(action);
    else node->Play(status);
    engine::Point at = GetCellPosition(cellId);
    if (const NodeInfo* info = node->GetNodeInfo()) at = {at.x + info->base.offsetX, at.y + info->base.offsetY};
    node->setPosition(at);
    m_map->AddNode(node, data, layer);
    // The tag is the cell, and _nodesOfCell searches by it.
    node->setTag(cellId);
    m_placed[node] = {node->GetNodeInfo() ? node->GetNodeInfo()->id : 0, status, layer, level};
    // Either an appearance or a special action puts the node in the queue, as long as actions are
    // enabled; the holder then marks it as waiting.
    if ((appear || action != -1) && m_actEnabled) {
        auto* holder = engine::make<engine::Node>();
        node->addChild(holder, 0, kEffectHolderTag);
        AddPuzzleAction(node, status == 0 ? m_buildingAct : m_buildingAct1, m_actClock);
        m_actClock += m_actDelay;
    }
    return node;
}

INode* PuzzleScene::AddBuilding(int cellId, int nodeId, int status, int layer, NodeData* data, int level, bool appear,
                                int action) {
    INode* node = AddBuilding(cellId, NodeManager::GetInstance()->GetNode(nodeId, level), status, layer, data, level,
                              appear, action);
    // The id asked for replaces the one taken from the node's description, because
    // SetBuildingLevel uses it to fetch the node again.
    if (node) m_placed[node].nodeId = nodeId;
    return node;
}

void PuzzleScene::AddBuilding_Batch(const std::vector<AddBuildingInfo>& nodes, int, Callback onEnd) {
    for (const AddBuildingInfo& entry : nodes)
        AddBuilding(entry.cellId, entry.nodeId, entry.status, entry.layer, entry.data, entry.level, true, entry.action);
    if (m_pending.empty()) {
        if (onEnd) onEnd();
        return;
    }
    m_pending.back().onEnd = std::move(onEnd);
}

std::vector<INode*> PuzzleScene::_nodesOfCell(int cellId) const {
    std::vector<INode*> found;
    if (m_map)
        m_map->ForeachNode([&](INode* node) {
            // The tag alone is not enough, as other nodes on the map, such as the path markers,
            // carry tags of their own; m_placed tells the buildings apart. The list is a copy, so
            // callers may remove nodes while they go through it.
            if (node->getTag() == cellId && m_placed.contains(node)) found.push_back(node);
        });
    return found;
}

INode* PuzzleScene::_nodeOfData(NodeData* data) const {
    return m_map && data ? m_map->GetNodeByData(data) : nullptr;
}

INode* PuzzleScene::GetBuilding(int cellId) const {
    const std::vector<INode*> nodes = _nodesOfCell(cellId);
    return nodes.empty() ? nullptr : nodes.front();
}

void PuzzleScene::SetBuildingStatus(int cellId, int status) {
    // Goes by the node's data, so a node added without data is left as it is.
    for (INode* node : _nodesOfCell(cellId)) SetBuildingStatus(node->GetData(), status);
}

void PuzzleScene::SetBuildingStatus(NodeData* data, int status) {
    INode* node = _nodeOfData(data);
    if (!node) return;
    const NodeInfo* info = node->GetNodeInfo();
    const bool still = info && static_cast<int>(info->type) == kStaticKind;
    if (!still) {
        // Other kinds skip a status they already show; the static kind has no such test and gets
        // its effect on every call.
        if (node->status == status) return;
        node->Play(status);
    }
    if (auto placed = m_placed.find(node); placed != m_placed.end()) placed->second.status = status;
    const int effect = status != 0 ? m_buildingAct1 : m_buildingAct;
    if (IsWaiting(node)) {
        // The node has not appeared yet, so only the effect it will appear with is changed, and it
        // stays hidden until its turn comes.
        for (Appearance& entry : m_pending)
            if (entry.node.get() == node) entry.effectId = effect;
        node->setVisible(false);
    } else if (still && m_actEnabled) {
        EffectPlayer2::GetInstance()->Play(node, effect, 0);
    }
}

void PuzzleScene::SetBuildingLevel(int cellId, int level) {
    for (INode* node : _nodesOfCell(cellId)) SetBuildingLevel(node->GetData(), level);
}

void PuzzleScene::SetBuildingLevel(NodeData* data, int level) {
    INode* node = _nodeOfData(data);
    const auto placed = node ? m_placed.find(node) : m_placed.end();
    if (placed == m_placed.end()) return;
    // Copied, and the cell read, before _removeNode erases the record and takes the node off the
    // map.
    const Placed was = placed->second;
    const int cell = node->getTag();
    _removeNode(node);
    // A level has its own node, so the old one is replaced. The new one shows at once, with no
    // appearance: appear is false and the action is -1.
    AddBuilding(cell, was.nodeId, was.status, was.layer, data, level, false, -1);
}

void PuzzleScene::_removeNode(INode* node) {
    // Queue, effect and record are cleared while the node is still there; the map lets go of it
    // last.
    _dropAppearance(node);
    EffectPlayer2::GetInstance()->Stop(node);
    m_placed.erase(node);
    if (m_map) m_map->RemoveNode(node);
}

void PuzzleScene::RemoveBuilding(int cellId) {
    for (INode* node : _nodesOfCell(cellId)) _removeNode(node);
}

void PuzzleScene::RemoveBuilding(NodeData* data) {
    if (INode* node = _nodeOfData(data)) _removeNode(node);
}

void PuzzleScene::PlayUpdateAction(const SandTableField* field) {
    if (!field || !m_map || GameLogic::Instance()->GetState() != E_Game_State::SandTableMap) return;
    INode* node = NodeManager::GetInstance()->GetNode(kUpgradeNode, 1);
    if (!node) return;
    node->setPosition(GetCellPosition(field->GetBaseID()));
    node->Play(1);
    m_map->AddNode(node, nullptr, MapLayer::kSorted);
    node->SetTarget(this);
    // The node takes itself off the map when it has played. It is not in m_placed, so the searches
    // by cell do not find it.
    node->SetPlayStopEvent([this](INode* played) {
        if (m_map) m_map->RemoveNode(played);
        return true;
    });
}

// ---- Markers

engine::Point PuzzleScene::_mapCellOf(int cellId) const {
    const engine::Point at = GetCellPosition(cellId);
    // Without a map both numbers are -1. The cell is handed back as a point and compared as such
    // in DrawPath.
    const Cell cell = m_map ? m_map->GetCellPosition(static_cast<int>(at.x), static_cast<int>(at.y)) : Cell{-1, -1};
    return {static_cast<float>(cell.x), static_cast<float>(cell.y)};
}

void PuzzleScene::SetDrawPathStartCellId(int cellId) {
    // A key of -1 marks the start of a segment, and ClearPath stops at it.
    m_markerKeys.push_back(-1);
    m_pathStart = cellId;
}

void PuzzleScene::DrawPath(int cellId) {
    if (!m_map || m_pathStart < 0) return;
    const engine::Point from = _mapCellOf(m_pathStart);
    const engine::Point to = _mapCellOf(cellId);
    // Only a straight run is drawn.
    if (from.x != to.x && from.y != to.y) return;
    // One of the two is 0, as the run is straight. From (4, 7) to (7, 7) dx is 1 and the markers
    // go on 5, 6 and 7: the start gets none, the end does.
    const int dx = to.x > from.x ? 1 : to.x < from.x ? -1 : 0;
    const int dy = to.y > from.y ? 1 : to.y < from.y ? -1 : 0;
    int x = static_cast<int>(from.x);
    int y = static_cast<int>(from.y);
    while (x != static_cast<int>(to.x) || y != static_cast<int>(to.y)) {
        x += dx;
        y += dy;
        _DrawPath(x, y);
    }
    // The end of this run opens the next segment, so a path with corners is drawn by one call for
    // each straight part.
    m_markerKeys.push_back(-1);
    m_pathStart = cellId;
}

void PuzzleScene::_DrawPath(int mapCellX, int mapCellY) {
    const AreaInfo& ground = m_map->GetAreaInfo(0);
    // One number per ground cell, row by row: with 60 cells across, (5, 7) is 60 * 7 + 5 = 425
    // above the base.
    const int key = ground.cellsX * mapCellY + mapCellX + kMarkerKeyBase;
    // A path that crosses itself keeps one marker per cell; its key may then stand in m_markerKeys
    // twice.
    if (const auto old = m_markers.find(key); old != m_markers.end()) {
        m_map->RemoveNode(old->second);
        m_markers.erase(old);
    }
    INode* marker = NodeManager::GetInstance()->GetNode(kMarkerNode, 1);
    if (!marker) return;
    marker->Play(0);
    engine::Point at = m_map->GetMapPositionByCell(0, mapCellX, mapCellY, false);
    // An even number of ground cells has no middle one, so the marker is raised by half a cell.
    if (m_w % 2 == 0) at.y += ground.cellHeight / 2.0f;
    marker->setPosition(at);
    m_map->AddNode(marker, nullptr, MapLayer::kSorted);
    marker->setTag(key);
    m_markerKeys.push_back(key);
    m_markers[key] = marker;
}

void PuzzleScene::ClearPath(int mapCellX, int mapCellY) {
    if (!m_map) return;
    const int key = m_map->GetAreaInfo(0).cellsX * mapCellY + mapCellX + kMarkerKeyBase;
    // Searched from the back, so the newest pass over the cell is taken. With keys -1, a, b, c, -1
    // and the cell of b, the entries -1, a and b go, and c, -1 stay.
    const auto hit = std::find(m_markerKeys.rbegin(), m_markerKeys.rend(), key);
    if (hit == m_markerKeys.rend()) return;
    // The marker and every one before it, back to the segment's start.
    auto from = std::next(hit).base();
    auto begin = from;
    while (begin != m_markerKeys.begin() && *std::prev(begin) != -1) --begin;
    // Takes in the -1 that opens the segment; there is none when the walk has reached the front of
    // the list.
    if (begin != m_markerKeys.begin()) --begin;
    for (auto entry = begin; entry != std::next(from); ++entry) {
        if (*entry == -1) continue;
        if (const auto node = m_markers.find(*entry); node != m_markers.end()) {
            m_map->RemoveNode(node->second);
            m_markers.erase(node);
        }
    }
    m_markerKeys.erase(begin, std::next(from));
}

void PuzzleScene::ClearAllPath() {
    if (m_map)
        for (const auto& [key, node] : m_markers) m_map->RemoveNode(node);
    m_markers.clear();
    m_markerKeys.clear();
    // Without a start DrawPath does nothing until SetDrawPathStartCellId is called again.
    m_pathStart = -1;
}

// ---- Appearances

void PuzzleScene::AddPuzzleAction(engine::Node* node, int effectId, float delay, Callback onEnd) {
    // With actions disabled the node stays visible and onEnd is not called; the batch methods
    // cover that case themselves.
    if (!m_actEnabled || !node) return;
    node->setVisible(false);
    m_pending.push_back({node, delay, effectId, std::move(onEnd)});
}

void PuzzleScene::_dropAppearance(const engine::Node* node) {
    // The entry's onEnd goes with it and is not run.
    std::erase_if(m_pending, [node](const Appearance& entry) { return entry.node.get() == node; });
}

void PuzzleScene::ClearPuzzleAction() {
    m_pending.clear();
    m_actClock = 0;
}

void PuzzleScene::OnEnterFrame(float dt) {
    PlaceGround();
    if (m_onFrame) m_onFrame(dt);
    if (!m_actEnabled) return;
    // The clock runs down with the waits, so new entries line up behind those still waiting. Three
    // cells at a delay of 0.1 wait 0, 0.1 and 0.2 and leave the clock at 0.3; after 0.25 seconds a
    // fourth would wait 0.05.
    m_actClock = std::max(0.f, m_actClock - dt);
    for (Appearance& entry : m_pending) entry.seconds -= dt;
    // Callbacks may add appearances or remove nodes, so the due ones are taken out first.
    std::vector<Appearance> due;
    for (auto entry = m_pending.begin(); entry != m_pending.end();) {
        if (entry->seconds > 0) {
            ++entry;
            continue;
        }
        due.push_back(std::move(*entry));
        entry = m_pending.erase(entry);
    }
    for (Appearance& entry : due) {
        entry.node->setVisible(true);
        // Pieces in the batch have no holder. For a building it goes before onEnd runs, so a
        // status set from there no longer counts it as waiting.
        if (entry.node->getParent() != m_batch.get()) entry.node->removeChildByTag(kEffectHolderTag);
        EffectPlayer2::GetInstance()->Play(entry.node, entry.effectId, 0);
        if (entry.onEnd) entry.onEnd();
    }
}
