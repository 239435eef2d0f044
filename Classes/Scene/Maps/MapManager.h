// The registry of maps, and the maker of map layers.
#pragma once

#include "Engine/Object.h"
#include "Scene/Maps/IMap.h"

enum class MapKind { Editable = 0, Plain = 1 };

class MapManager {
public:
    static MapManager* GetInstance();

    const MapInfo* GetMapInfo(int mapId) const;

    // Null for an unknown or damaged map. Without `loadAll` the ground comes piece by piece, through LoadMap.
    engine::Ref<IMap> GetMap(int mapId, MapKind kind, bool loadAll) const;

private:
    MapManager();

    std::map<int, MapInfo> m_maps;
};
