/*
 * Reads the map list once, when the registry is first asked for, and builds a fresh layer from an
 * entry on each successful GetMap.
 */
#include "Scene/Maps/MapManager.h"

#include "App/Xml.h"
#include "Scene/Maps/ModifyableMap.h"
#include "Scene/SceneXml.h"

MapManager* MapManager::GetInstance() {
    // Not destroyed at exit, so other statics can still use it while they are torn down.
    static auto* instance = new MapManager;
    return instance;
}

MapManager::MapManager() {
    const XmlDocumentPtr list = scene_xml::load("map list", "xml/map/MapList.xml");
    // Without the list the registry stays empty, and every lookup gives null.
    if (!list) return;
    for (const TiXmlElement* entry : scene_xml::entries(*list)) {
        const int id = scene_xml::integer(entry, "Id");
        // A repeated id replaces the earlier entry.
        m_maps[id] = {id, GroundType{scene_xml::integer(entry, "Type")}, std::string(XmlAttribute(entry, "Name")),
                      std::string(XmlAttribute(entry, "FileName"))};
    }
}

const MapInfo* MapManager::GetMapInfo(int mapId) const {
    const auto found = m_maps.find(mapId);
    return found == m_maps.end() ? nullptr : &found->second;
}

engine::Ref<IMap> MapManager::GetMap(int mapId, MapKind kind, bool loadAll) const {
    const MapInfo* info = GetMapInfo(mapId);
    if (!info || (kind != MapKind::Editable && kind != MapKind::Plain)) return {};
    IMap* map = kind == MapKind::Editable ? engine::make<ModifyableMap>() : engine::make<NormalMap>();
    return map->SetMap(*info, loadAll) ? map : nullptr;
}
