/*
 * Picks a wall piece's picture from its neighbours and sends gleams over the pieces that have one.
 * ResetBuildStatus works out the joins; PlayWallStatus adds the post, plays the result and puts
 * the wall in m_specialWalls or takes it out. OnFrame walks that list, which runs from the highest
 * position down, with m_nextToGleam as its index, so the two must change together.
 */
#include <tuple>

#include "Scene/Maps/IMap.h"
#include "Scene/Nodes/NodeManager.h"
#include "Scene/SceneXml.h"
#include "Scene/Scenes/BaseScene.h"

namespace {

// A wall piece draws its joins to the two pieces behind it; those in front draw theirs to it.
enum WallJoin { kAlone = 0, kJoinsBoth = 1, kJoinsUp = 2, kJoinsLeft = 3, kWithPost = 4 };

constexpr int kPitch = 2;

struct WallActions {
    float interval = 0;
    std::map<std::tuple<int, int, int>, int> effects;  // by node id, level and status
};

// Read on the first call and kept for the whole run. If the file does not load, the list stays
// empty, so no wall gleams.
const WallActions& WallActionList() {
    static const auto list = [] {
        using scene_xml::integer;
        WallActions read;
        const XmlDocumentPtr file = scene_xml::load("table", "xml/act/WallAction.xml");
        if (!file) return read;
        read.interval = scene_xml::real(file->RootElement(), "Interval");
        for (const TiXmlElement* entry : XmlChildren(file->RootElement())) {
            read.effects[{integer(entry, "NodeId"), integer(entry, "lv"), integer(entry, "status")}] =
                integer(entry, "act");
        }
        return read;
    }();
    return list;
}

// 0 for a wall that does not gleam.
int GleamOf(INode* wall) {
    const NodeInfo* info = wall->GetNodeInfo();
    if (!info) return 0;
    const auto found = WallActionList().effects.find({info->id, info->level, wall->status});
    return found == WallActionList().effects.end() ? 0 : found->second;
}

// A node made of parts is judged by its first part. Status 4 must exist, so at least five statuses
// are needed.
bool HasPosts(INode* wall) {
    const NodeList* parts = wall->GetNodeList();
    const NodeInfo* info = (parts && !parts->empty() ? parts->front() : wall)->GetNodeInfo();
    return info && info->statuses.size() > kWithPost;
}

// Up, left, down, right.
std::array<Cell, 4> NeighboursOf(const INode* wall) {
    const int x = wall->cellX;
    const int y = wall->cellY;
    return {{{x, y - kPitch}, {x - kPitch, y}, {x, y + kPitch}, {x + kPitch, y}}};
}

}  // namespace

// A mark without a node is stale, and is wiped.
INode* BaseScene::WallAt(Cell cell) {
    if (!m_grid.IsWall(cell)) return nullptr;
    INode* wall = m_map->GetNodeByCell(0, cell.x, cell.y);
    // Takes off just the wall's share, so rings that overlap the cell keep theirs.
    if (!wall) m_grid.Add(cell, -DefenseGrid::kWall);
    return wall;
}

// Posts stand at the ends and the corners.
void BaseScene::PlayWallStatus(INode* wall, int status) {
    const int joins = status % kWithPost;
    const auto [up, left, down, right] = NeighboursOf(wall);
    const int alongY = m_grid.IsWall(up) + m_grid.IsWall(down);
    const int alongX = m_grid.IsWall(left) + m_grid.IsWall(right);
    // A piece with neighbours up and left turns a corner: joins 1 becomes 5. One with neighbours
    // up and down is in a straight run and stays 2. One with a neighbour only below has joins 0
    // and becomes 4.
    const bool post = joins == kAlone || (alongX < 2 && alongY < 2 && alongX + alongY > 0);
    wall->Play(post && HasPosts(wall) ? joins + kWithPost : joins);
    // The gleam is looked up by the wall's status, so this comes after Play.
    IsSpecialWall(wall) ? AddSpecialWall(wall) : RemoveSpecialWall(wall);
}

void BaseScene::ResetBuildStatus(INode* wall) {
    const auto [up, left, down, right] = NeighboursOf(wall);
    // WallAt also wipes stale marks, so it runs before PlayWallStatus counts neighbours on the
    // grid.
    const bool joinsUp = WallAt(up) != nullptr;
    const bool joinsLeft = WallAt(left) != nullptr;
    PlayWallStatus(wall, joinsUp ? (joinsLeft ? kJoinsBoth : kJoinsUp) : (joinsLeft ? kJoinsLeft : kAlone));
}

// The wall itself is not redrawn, only those beside it, whose joins and posts depend on whether it
// stands.
void BaseScene::ResetNextWall(INode* wall) {
    for (const Cell cell : NeighboursOf(wall)) {
        if (INode* neighbour = WallAt(cell)) ResetBuildStatus(neighbour);
    }
}

bool BaseScene::IsSpecialWall(INode* wall) {
    return GleamOf(wall) != 0;
}

void BaseScene::AddSpecialWall(INode* wall) {
    if (std::ranges::any_of(m_specialWalls, [wall](const INode* held) { return held == wall; })) return;
    const auto place = std::ranges::find_if(
        m_specialWalls, [wall](const INode* held) { return held->getPositionY() < wall->getPositionY(); });
    // Keeps the index on the same wall: with 3 next, an insertion at 1 makes it 4.
    if (static_cast<size_t>(place - m_specialWalls.begin()) < m_nextToGleam) ++m_nextToGleam;
    m_specialWalls.emplace(place, wall);
}

void BaseScene::RemoveSpecialWall(INode* wall) {
    const auto place = std::ranges::find_if(m_specialWalls, [wall](const INode* held) { return held == wall; });
    if (place == m_specialWalls.end()) return;
    if (static_cast<size_t>(place - m_specialWalls.begin()) < m_nextToGleam) --m_nextToGleam;
    m_specialWalls.erase(place);
}

// A gleam runs down the walls, one screen row at a time.
void BaseScene::OnFrame(float dt) {
    // The countdown stands still while gleaming is off or there is no wall to gleam.
    if (!m_wallsGleam || m_specialWalls.empty() || (m_untilNextGleam -= dt) > 0) return;
    m_untilNextGleam = WallActionList().interval;
    if (m_nextToGleam >= m_specialWalls.size()) m_nextToGleam = 0;
    const float row = m_specialWalls[m_nextToGleam]->getPositionY();
    // The list is sorted, so this takes the walls level with the first. With heights 90, 90 and
    // 70, one turn lights two walls, the next lights one, and the third starts over.
    while (m_nextToGleam < m_specialWalls.size() && m_specialWalls[m_nextToGleam]->getPositionY() >= row) {
        INode* wall = m_specialWalls[m_nextToGleam++];
        INode* gleam = NodeManager::GetInstance()->GetNode(GleamOf(wall));
        gleam->SetTarget(this);
        gleam->SetPlayStopEvent([](INode* played) {
            played->removeFromParent();
            return true;
        });
        gleam->PlayWithoutMap();
        gleam->Play(0);
        wall->addChild(gleam, 1);
    }
}
