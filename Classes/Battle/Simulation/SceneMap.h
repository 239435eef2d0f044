// What the simulation reads from the map files: each battle map's grid, and the arena's bases and line-up cells.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <utility>

class TiXmlDocument;

struct CBaseAreaInfo {
    CBaseAreaInfo() = default;
    CBaseAreaInfo(uint16_t width, uint16_t height, uint16_t countX, uint16_t countY, int16_t x, int16_t y);

    uint16_t areaId = 0;
    uint16_t cellWidth = 0;
    uint16_t cellHeight = 0;
    uint16_t cellsX = 0;
    uint16_t cellsY = 0;
    double halfCellsX = 0;
    double halfCellsY = 0;
    double originX = 0;
    double originY = 0;
    double halfCellWidth = 0;
    double halfCellHeight = 0;
    double eighthCellWidth = 0;
    double eighthCellHeight = 0;
};

struct CBaseArenaBuildInfo {
    uint8_t nodeId = 0;  // the building's static id
    uint8_t level = 0;
    uint8_t x = 0;
    uint8_t y = 0;
};

struct CBaseArenaCellInfo {
    uint16_t nodeId = 0;
    uint8_t x = 0;
    uint8_t y = 0;
    uint8_t w = 0;  // a defender starts anywhere in the w x w cells from (x, y)
};

class SceneMap {
public:
    static SceneMap* Instance();
    static void Release();

    // Takes a map file's records; they replace those of the same keys.
    void ReadMap(int mapId, const TiXmlDocument& file);

    const CBaseAreaInfo* GetAreaInfo(int mapId) const;
    const CBaseArenaBuildInfo* GetArenaBuildInfo(int side) const;
    const CBaseArenaCellInfo* GetArenaCell(int side, int cellId) const;

private:
    SceneMap() { Load(); }

    void Load();

    static std::unique_ptr<SceneMap> m_This;

    std::map<int, CBaseAreaInfo> m_areas;
    std::map<int, CBaseArenaBuildInfo> m_arenaBuildings;
    std::map<std::pair<int, int>, CBaseArenaCellInfo> m_arenaCells;  // by side and cell id
};
