/*
 * Reads the territory map file into nodes and paths and answers lookups and route questions on
 * them. The constructor walks the root's children once to fill the maps and then makes the path
 * helper, whose graph stays empty until UpdatePathMapStatus runs. Plain lookups and GetNeighbours
 * read the fixed maps, while FindWayPoint goes through the helper, which weighs the same paths by
 * the live war state.
 */
#include "UI/Guild/JvdianMapDB.h"

#include <tinyxml.h>

#include <algorithm>

#include "App/TextUtil.h"
#include "App/Tinyxml_loader.h"
#include "App/Xml.h"

namespace {

constexpr const char* kMapFile = "zt_data/Judian_map.xml";
constexpr int kBornLevel = 0;

int IntAttribute(const TiXmlElement* element, const char* name) {
    return ToInt(XmlAttribute(element, name));
}

JvdianPoint PointAttributes(const TiXmlElement* element, const char* x, const char* y) {
    return {static_cast<float>(IntAttribute(element, x)), static_cast<float>(IntAttribute(element, y))};
}

}  // namespace

JvdianMapDB* JvdianMapDB::Instance() {
    // The static initializer runs on the first call, so the file is loaded once for the whole run.
    // An unusable document gives a null root and with it an empty map instead of a failure.
    static JvdianMapDB* instance = [] {
        const XmlDocumentPtr document = Tinyxml_loader::LoadTiXmlCodument(kMapFile, true);
        return new JvdianMapDB(Tinyxml_loader::IsUsable(document) ? document->RootElement() : nullptr);
    }();
    return instance;
}

JvdianMapDB::JvdianMapDB(const TiXmlElement* root, const IJvdianWarState& state) {
    for (const TiXmlElement* child : XmlChildren(root)) {
        // Both readers get each child and return at once when the tag is not theirs, so blocks and
        // lines may stand in any order.
        _readBlock(*child);
        _readLine(*child);
    }
    // The helper keeps a pointer to the state, so a state passed in must outlive this map.
    m_pathHelper = std::make_unique<JvdianPathHelper>(state);
}

JvdianMapDB::~JvdianMapDB() = default;

void JvdianMapDB::_readBlock(const TiXmlElement& block) {
    if (block.ValueStr() != "Block") return;
    // The born places are those of the last block; nodes of every block add up.
    m_bornPoints.clear();
    for (const TiXmlElement* entry : XmlChildren(&block)) {
        const int id = IntAttribute(entry, "ID");
        const int level = IntAttribute(entry, "Lv");
        m_nodes[id] = {id, level, PointAttributes(entry, "X", "Y")};
        if (level == kBornLevel) m_bornPoints.push_back(id);
    }
    std::ranges::sort(m_bornPoints);
}

void JvdianMapDB::_readLine(const TiXmlElement& line) {
    if (line.ValueStr() != "Line") return;
    for (const TiXmlElement* entry : XmlChildren(&line)) {
        SJvdianPathInfo path{IntAttribute(entry, "Id0"), IntAttribute(entry, "Id1"), {}};
        for (const TiXmlElement* point : XmlChildren(entry))
            path.wayPoints.push_back(PointAttributes(point, "XX", "YY"));
        // The key is built from path's ends before the assignment moves its contents out. A later
        // entry with the same key replaces the earlier path.
        m_paths[GenJvdianPathKey(path.id0, path.id1)] = std::move(path);
    }
}

const SJvdianNodeInfo* JvdianMapDB::GetJvdianNodeInfo(int nodeId) const {
    const auto node = m_nodes.find(nodeId);
    return node == m_nodes.end() ? nullptr : &node->second;
}

int JvdianMapDB::GetJvdianLevel(int nodeId) const {
    const auto* node = GetJvdianNodeInfo(nodeId);
    return node ? node->level : -1;
}

const SJvdianPathInfo* JvdianMapDB::GetJvdianPathInfo(int key) const {
    const auto path = m_paths.find(key);
    return path == m_paths.end() ? nullptr : &path->second;
}

const SJvdianPathInfo* JvdianMapDB::GetJvdianPathInfo(int firstId, int secondId) const {
    return GetJvdianPathInfo(GenJvdianPathKey(firstId, secondId));
}

void JvdianMapDB::_getPathContainPoint(std::list<SJvdianPathInfo>& paths, int nodeId) const {
    paths.clear();
    for (const auto& [key, path] : m_paths) {
        int smaller = 0, larger = 0;
        ParserJvdianPathKey(key, smaller, larger);
        // Keys run by their smaller end, so no later path can end here.
        if (smaller > nodeId) break;
        if (IsContainJvdianPoint(key, nodeId)) paths.push_back(path);
    }
}

bool JvdianMapDB::GetNeighbours(std::list<int>& neighbours, int nodeId) const {
    neighbours.clear();
    std::list<SJvdianPathInfo> paths;
    _getPathContainPoint(paths, nodeId);
    for (const auto& path : paths) {
        // Adds the end that is not the node itself: for node 3, a path 3 to 7 gives 7. A path with
        // the node at both ends adds nothing.
        if (path.id0 != nodeId)
            neighbours.push_back(path.id0);
        else if (path.id1 != nodeId)
            neighbours.push_back(path.id1);
    }
    return !neighbours.empty();
}

void JvdianMapDB::UpdatePathMapStatus() {
    m_pathHelper->BuildPathMap(m_nodes.begin(), m_nodes.end(), m_paths.begin(), m_paths.end());
}

std::list<int> JvdianMapDB::FindWayPoint(int fromId, int toId, int* sp, bool rebuild) {
    std::list<int> route;
    if (fromId == toId) return route;
    // With rebuild false the search runs on the graph as last built, which saves the work when
    // node states have not changed since.
    if (rebuild) UpdatePathMapStatus();
    m_pathHelper->FindWaypint(fromId, toId, route, sp, true);
    return route;
}

std::list<int> JvdianMapDB::GetCachedWayPoint(int fromId, int toId, int* sp) {
    std::list<int> route;
    if (fromId == toId) return route;
    m_pathHelper->FindWaypint(fromId, toId, route, sp, false);
    return route;
}
