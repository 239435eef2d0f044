/*
 * Reads the battle maps named in the map list into tables that the simulation looks up by key. The
 * single instance loads everything when it is first asked for, and Release drops it, so pointers
 * from the getters end with it and the next request reads the files again. Grids are kept per map,
 * while arena buildings and cells share one table across all maps.
 */
#include "Battle/Simulation/SceneMap.h"

#include <utility>

#include "Data/Lookup.h"
#include "Scene/SceneXml.h"

namespace {

constexpr int kBattleMapType = 1;

template <class Number>
Number read(const TiXmlElement* element, const char* name) {
    return static_cast<Number>(scene_xml::integer(element, name));
}

// The lists of a map file stand in its root, or in the root's first child.
std::vector<const TiXmlElement*> listed(const TiXmlDocument& file, const char* name) {
    const TiXmlElement* root = file.RootElement();
    if (!root) return {};
    const TiXmlElement* first = root->FirstChildElement();
    // A list in the first child wins over one of the same name in the root.
    const TiXmlElement* list = first ? first->FirstChildElement(name) : nullptr;
    return XmlChildren(list ? list : root->FirstChildElement(name));
}

}  // namespace

// The grid is a diamond centred on (x, y), so the x origin depends on the count along y and the
// other way round. With cells of 80 by 40, 10 by 10 of them around (0, 0), the origin is (-400,
// 200).
CBaseAreaInfo::CBaseAreaInfo(uint16_t width, uint16_t height, uint16_t countX, uint16_t countY, int16_t x, int16_t y)
    : cellWidth(width),
      cellHeight(height),
      cellsX(countX),
      cellsY(countY),
      halfCellsX(countX * 0.5),
      halfCellsY(countY * 0.5),
      originX(x - width * halfCellsY),
      originY(y + height * halfCellsX),
      halfCellWidth(width * 0.5),
      halfCellHeight(height * 0.5),
      eighthCellWidth(width * 0.125),
      eighthCellHeight(height * 0.125) {}

std::unique_ptr<SceneMap> SceneMap::m_This;

SceneMap* SceneMap::Instance() {
    // Load runs inside the constructor, before m_This is set, so nothing called from it may ask
    // for the instance.
    if (!m_This) m_This.reset(new SceneMap);
    return m_This.get();
}

void SceneMap::Release() {
    m_This.reset();
}

void SceneMap::Load() {
    const XmlDocumentPtr list = scene_xml::load("map list", "xml/map/MapList.xml");
    if (!list) return;
    std::map<int, std::string> files;
    // Gathered by id first: of two entries with one id the later wins, and the files are then read
    // in rising order of id.
    for (const TiXmlElement* map : scene_xml::entries(*list))
        if (read<int>(map, "Type") == kBattleMapType) files[read<int>(map, "Id")] = XmlAttribute(map, "FileName");
    for (const auto& [id, name] : files)
        if (const XmlDocumentPtr file = scene_xml::load("map", name)) ReadMap(id, *file);
}

void SceneMap::ReadMap(int mapId, const TiXmlDocument& file) {
    for (const TiXmlElement* area : listed(file, "Areas")) {
        // Only area 0 is kept, which agrees with the areaId of 0 that the constructor leaves.
        if (read<int>(area, "Id") != 0) continue;
        m_areas[mapId] = {read<uint16_t>(area, "CellWidth"), read<uint16_t>(area, "CellHeight"),
                          read<uint16_t>(area, "CellX"),     read<uint16_t>(area, "CellY"),
                          read<int16_t>(area, "PositionX"),  read<int16_t>(area, "PositionY")};
    }
    for (const TiXmlElement* base : listed(file, "building")) {
        // The key has no map id, so a map read later replaces the entries of an earlier one with
        // the same Type.
        m_arenaBuildings[read<int>(base, "Type")] = {read<uint8_t>(base, "NodeId"), read<uint8_t>(base, "level"),
                                                     read<uint8_t>(base, "x"), read<uint8_t>(base, "y")};
    }
    for (const TiXmlElement* cell : listed(file, "base")) {
        m_arenaCells[{read<int>(cell, "Type"), read<int>(cell, "Id")}] = {
            read<uint16_t>(cell, "NodeId"), read<uint8_t>(cell, "x"), read<uint8_t>(cell, "y"),
            read<uint8_t>(cell, "w")};
    }
}

const CBaseAreaInfo* SceneMap::GetAreaInfo(int mapId) const {
    return Find(m_areas, mapId);
}

const CBaseArenaBuildInfo* SceneMap::GetArenaBuildInfo(int side) const {
    return Find(m_arenaBuildings, side);
}

const CBaseArenaCellInfo* SceneMap::GetArenaCell(int side, int cellId) const {
    return Find(m_arenaCells, std::pair(side, cellId));
}
