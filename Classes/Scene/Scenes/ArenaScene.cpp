/*
 * Builds an arena from its map file, then answers where things stand and steers the camera. `Init`
 * must come first: it fetches the map, hooks up touches and frames, and reads the buildings, the
 * zones and the opening view. Touches are matched to a zone by cell and passed on to the arena's
 * frame, while other callers look zones and buildings up by side. The opening view's zoom and
 * centre are kept, because the later camera moves are measured against them.
 */
#include "Scene/Scenes/ArenaScene.h"

#include <algorithm>

#include "Battle/Presentation/ActionPlayer.h"
#include "Engine/Director.h"
#include "Model/Objects/Building.h"
#include "Model/Objects/GameObjectManager.h"
#include "Scene/Maps/IMap.h"
#include "Scene/Maps/MapManager.h"
#include "Scene/Nodes/DrawnBox.h"
#include "Scene/Nodes/INode.h"
#include "Scene/Nodes/NodeManager.h"
#include "Scene/SceneXml.h"
#include "UI/Battle/ArenaFrame.h"

using scene_xml::integer;

namespace {

constexpr float kFightMargin = 12;  // points between the framed fight and the window's edge or a panel
// At zoom 1, a fit of 0.985 changes nothing, while a fit of 0.97 zooms out.
constexpr float kZoomSlack = 0.98f;  // a zoom within this share of the one that fits stays, so that it does not jitter

}  // namespace

// The scene owns the buildings that it created for its nodes, so it hands each back to the
// manager. The node's data is cleared too, since a node still referenced elsewhere would otherwise
// point at a destroyed building.
ArenaScene::~ArenaScene() {
    for (auto& [side, nodes] : m_buildings) {
        for (auto& node : nodes) {
            if (auto* building = static_cast<Building*>(node->GetData())) {
                GameObjectManager::Instance()->DestoryObject(building);
                node->SetData(nullptr);
            }
        }
    }
    m_buildings.clear();
    m_zones.clear();
}

void ArenaScene::Init(int mapId) {
    m_map = MapManager::GetInstance()->GetMap(mapId, MapKind::Plain, true);
    if (!m_map) return;
    // Both callbacks hold this scene's bare address, so the map must not call them once the scene
    // is gone.
    m_map->SetEnterFrameEvent(std::bind_front(&ArenaScene::OnEnterFrame, this));
    m_map->SetTouchEvent(std::bind_front(&ArenaScene::MapTouched, this));
    _readMapFile(mapId);
}

void ArenaScene::_readMapFile(int mapId) {
    const MapInfo* info = MapManager::GetInstance()->GetMapInfo(mapId);
    if (!info) return;
    const XmlDocumentPtr file = scene_xml::load("map", info->fileName);
    if (!file || !file->RootElement()) return;
    const TiXmlElement& root = *file->RootElement();

    int index = 0;
    for (const TiXmlElement* entry : XmlChildren(root.FirstChildElement("building"))) {
        const int nodeId = integer(entry, "NodeId");
        const int level = integer(entry, "level");
        const int x = integer(entry, "x");
        const int y = integer(entry, "y");
        engine::Ref<INode> node(NodeManager::GetInstance()->GetNode(nodeId, level));
        if (!node) continue;
        node->Play(0);
        auto* building = static_cast<Building*>(
            GameObjectManager::Instance()->CreateObject(E_GameObjectType::Building, static_cast<uint16_t>(nodeId)));
        if (building) {
            building->SetPos(static_cast<uint16_t>(x), static_cast<uint16_t>(y));
            // The id counts the entries whose node could be made; an entry skipped above uses up
            // no number, but one without a building object does.
            building->SetID(index);
            building->SetLvl(static_cast<uint8_t>(level));
        }
        ++index;
        m_map->AddNodeToCell(0, x, y, node, building);
        // Order matters here: the first node of a side is the one that `GetMainBuilding` and
        // `Keeps` take as its keep.
        m_buildings[integer(entry, "Type")].push_back(node);
        // An absent `ShowBase` reads as 0, so the base goes unless the file asks for it.
        if (integer(entry, "ShowBase") == 0) m_map->RemoveNodeBase(node);
    }

    for (const TiXmlElement* entry : XmlChildren(root.FirstChildElement("base"))) {
        const int x = integer(entry, "x");
        const int y = integer(entry, "y");
        const int side = integer(entry, "w");
        // The end is exclusive: a zone at x 4 with a side of 5 covers columns 4 to 8 and has an
        // `x2` of 9.
        const CellTypeInfo zone{static_cast<int16_t>(integer(entry, "Id")),
                                static_cast<int16_t>(x),
                                static_cast<int16_t>(y),
                                static_cast<int16_t>(x + side),
                                static_cast<int16_t>(y + side),
                                static_cast<int16_t>(integer(entry, "Type"))};
        const int odd = side % 2;
        // A side of 5 gives 3 with the odd flag set, a side of 4 gives 2 without it.
        const int middle = side / 2 + odd;
        if (INode* mark = NodeManager::GetInstance()->GetNode(integer(entry, "NodeId"), 1)) {
            mark->Play(0);
            mark->setPosition(m_map->GetMapPositionByCell(0, x + middle, y + middle, odd == 1));
            m_map->AddNode(mark, nullptr, -1, 0);
        }
        // The zone counts even when its mark could not be made, so it can still be touched and
        // looked up.
        m_zones.push_back(zone);
    }

    if (const TiXmlElement* view = root.FirstChildElement("view")) {
        const engine::Size window = engine::Director::instance().getWinSize();
        // At least 1, so that an absent or zero size cannot cause a division by zero.
        const float width = static_cast<float>(std::max(1, integer(view, "w")));
        const float height = static_cast<float>(std::max(1, integer(view, "h")));
        // The larger ratio makes the view cover the whole window, cropping the other direction. A
        // 1000 by 600 window and a 500 by 400 view give 2 and 1.5, so the zoom is 2 and 500 by 300
        // of the view shows.
        const float zoom = std::max(window.width / width, window.height / height);
        m_map->SetZoomScale(zoom, 0);
        m_startZoom = m_map->GetZoomScale();
        // The file gives the view's top left corner and y grows upwards, hence the minus. With
        // that window at zoom 2, a corner at (100, 800) puts the centre at (350, 650).
        m_cameraCentre = {static_cast<float>(integer(view, "x")) + window.width / zoom * 0.5f,
                          static_cast<float>(integer(view, "y")) - window.height / zoom * 0.5f};
        m_map->CameraMoveTo(static_cast<int>(m_cameraCentre.x), static_cast<int>(m_cameraCentre.y), 0);
    }
}

// The lists of buildings and zones stay filled; they are emptied in the destructor.
void ArenaScene::ResetAll() {
    ActionPlayer::GetInstance()->ClearActionList(true);
    if (m_map) m_map->ClearNode(true);
}

void ArenaScene::SetNodePosiont(INode* node, int x, int y, int direction) {
    ActionPlayer::GetInstance()->SetNodePosiont(node, x, y, direction);
}

const CellTypeInfo* ArenaScene::GetCellTypeInfo(int x, int y) const {
    if (!m_map) return nullptr;
    const Cell cell = m_map->GetCellPosition(x, y, nullptr, false);
    const auto column = static_cast<float>(cell.x);
    const auto row = static_cast<float>(cell.y);
    // Half-open ranges keep a cell on the border of two adjoining zones from matching both. Where
    // zones overlap, the earlier one in the file wins. The result points into `m_zones` and is
    // good only while that list is unchanged.
    for (const CellTypeInfo& zone : m_zones)
        if (zone.x <= column && column < zone.x2 && zone.y <= row && row < zone.y2) return &zone;
    return nullptr;
}

const CellTypeInfo* ArenaScene::GetCellTypeInfoByCamp(int side, int zone) const {
    auto found =
        std::ranges::find_if(m_zones, [&](const CellTypeInfo& each) { return each.Type == side && each.Id == zone; });
    return found != m_zones.end() ? &*found : nullptr;
}

engine::Point ArenaScene::GetCellPosition(int side, int zone) const {
    const CellTypeInfo* found = GetCellTypeInfoByCamp(side, zone);
    if (!found || !m_map) return {};
    // Columns 4 to 8 give 4 + 2.5, cut to 6, the middle one; an even width gives the cell just
    // past the middle.
    const auto column = static_cast<int>(found->x + (found->x2 - found->x) * 0.5);
    const auto row = static_cast<int>(found->y + (found->y2 - found->y) * 0.5);
    return m_map->GetScenePoint(column, row);
}

Building* ArenaScene::GetMainBuilding(int side) {
    auto nodes = m_buildings.find(side);
    if (nodes == m_buildings.end() || nodes->second.empty()) return nullptr;
    // The cast holds because `_readMapFile` attaches nothing but a building or null to these
    // nodes.
    return static_cast<Building*>(nodes->second.front()->GetData());
}

void ArenaScene::CameraMoveToRight(float seconds) {
    if (!m_map) return;
    // Mirrors the opening centre across the map's width: on a map 3000 wide, a start at 350 leads
    // to 2650, at the same height.
    m_map->CameraMoveTo(static_cast<int>(static_cast<float>(m_map->GetMapWidth()) - m_cameraCentre.x),
                        static_cast<int>(m_cameraCentre.y), seconds);
}

std::vector<const INode*> ArenaScene::Keeps() const {
    std::vector<const INode*> keeps;
    for (const auto& [side, nodes] : m_buildings)
        if (!nodes.empty()) keeps.push_back(nodes.front().get());
    return keeps;
}

void ArenaScene::FrameFight(const std::vector<engine::Rect>& panels, const std::vector<engine::Rect>& fighters,
                            float seconds) {
    if (!m_map) return;
    const float zoom = m_map->GetZoomScale();
    if (zoom <= 0) return;
    // What to frame, in map points, with room for the heroes' bars and names above their heads.
    engine::Rect field;
    // Converts two opposite corners instead of the size, so that the box's extent comes out in map
    // points as well.
    const auto add = [&](const engine::Rect& drawn) {
        if (drawn.isEmpty()) return;
        engine::Point low = drawn.origin, high(drawn.maxX(), drawn.maxY());
        m_map->ScenePointToMapPoint(low);
        m_map->ScenePointToMapPoint(high);
        field = Union(field, {low, {high.x - low.x, high.y - low.y}});
    };
    for (const INode* keep : Keeps()) add(DrawnBox(keep));
    for (const engine::Rect& fighter : fighters) add(fighter);
    if (field.isEmpty()) return;
    // The room: the window less the bands that the panels take along its top and foot, and a margin.
    const engine::Size window = engine::Director::instance().getWinSize();
    float bottom = kFightMargin, top = window.height - kFightMargin;
    for (const engine::Rect& panel : panels) {
        // A panel centred in the upper half lowers the ceiling, any other raises the floor. In a
        // window 600 high, a panel from 520 up gives a top of 508, and one reaching up to 80 gives
        // a bottom of 92.
        if (panel.center().y > window.height / 2) top = std::min(top, panel.minY() - kFightMargin);
        else bottom = std::max(bottom, panel.maxY() + kFightMargin);
    }
    // The height stays at least 1 when the panels leave no gap, which keeps the zoom below
    // positive.
    const engine::Rect room(kFightMargin, bottom, window.width - 2 * kFightMargin, std::max(1.0f, top - bottom));
    // The tighter direction decides: 976 points of room for a field 1200 wide allow about 0.81,
    // whatever the height would permit beyond that.
    const float fits = std::min({room.size.width / field.size.width, room.size.height / field.size.height, m_startZoom});
    // This only ever zooms out; when the fighters draw together again the zoom stays as it is.
    const bool zoomOut = fits < zoom * kZoomSlack;
    const float shown = zoomOut ? fits : zoom;
    if (zoomOut) m_map->SetZoomScale(shown, 0);
    // The map point at the window's middle that puts the field's middle at the room's.
    const engine::Point middle(window.width / 2, window.height / 2);
    // Dividing by the zoom turns window points into map points. If the room's centre lies 20
    // points above the window's and the zoom is 0.5, the camera aims 40 map points below the
    // field's centre, which lifts the field into the room.
    const engine::Point aim = field.center() - (room.center() - middle) * (1 / shown);
    // After a jump in zoom the camera has to jump as well, or the field would be off centre at the
    // new zoom while the camera glides.
    m_map->CameraMoveTo(static_cast<int>(aim.x), static_cast<int>(aim.y), zoomOut ? 0 : seconds);
}

void ArenaScene::MapTouched(int, int x, int y, INode*) {
    if (const CellTypeInfo* zone = GetCellTypeInfo(x, y); zone && g_pArenaFrame) g_pArenaFrame->SendHero(x, y, zone);
}

void ArenaScene::OnEnterFrame(float dt) {
    if (m_onFrame) m_onFrame(dt);
}
