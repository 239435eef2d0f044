// The two sand-table tables that load with the rest of the game: its buildings and its events.
#include "Data/StaticTables.h"

namespace {

T_STL_BuildLvlInfo ReadLevel(const TableRow& row, uint8_t number) {
    T_STL_BuildLvlInfo level{.Level = number};
    level.UpGold = row["UpGold"];
    level.UpExp = row["UpExp"];
    level.Resource_Productivity = row["Resource_Productivity"];
    level.Resources_Stored = row["Resources_Stored"];
    level.UpTime = row["UpTime"];
    return level;
}

T_STL_BuildInfo ReadBuilding(const TableRow& row) {
    T_STL_BuildInfo building;
    building.Id = row["Id"];
    building.NameId = row["NameId"];
    building.TextId = row["TextId"];
    building.Resource_Type = row["Resource_Type"];
    for (const TableRow& level : row.rows()) building.Levels.push_back(ReadLevel(level, ++building.LevelCount));
    return building;
}

}  // namespace

bool StaticDB::_loadBuildInfoSTL(TiXmlDocument* document) {
    for (const TableRow& row : TableRow(document).rows())
        m_tables->sandTableBuildings[row.number("Id")] = ReadBuilding(row);
    return true;
}

const T_STL_BuildInfo* StaticDB::GetBuildInfoSTL(uint16_t id) {
    _initData(Table::SandTableBuilding);
    return Find(m_tables->sandTableBuildings, id);
}

const T_STL_BuildLvlInfo* StaticDB::GetBuildSTLLvlInfo(uint16_t id, uint8_t level) {
    return LevelOf(GetBuildInfoSTL(id), level);
}

const T_STL_BuildLvlInfo* StaticDB::GetBuildSTLLvlInfoByExp(uint16_t id, uint32_t exp) {
    const T_STL_BuildInfo* building = GetBuildInfoSTL(id);
    if (!building) return nullptr;
    const T_STL_BuildLvlInfo* reached = LastReached(building->Levels, &T_STL_BuildLvlInfo::UpExp, exp);
    return reached ? reached : LevelOf(building, 1);
}

bool StaticDB::_loadEventSTL(TiXmlDocument* document) {
    for (const TableRow& row : TableRow(document).firstRow().rows()) {
        T_STL_Event event{.Id = row["Id"], .Condition_Item = row["Condition_Item"]};
        for (const std::vector<int>& item : row.tuples("Item")) event.Item.push_back(item.front());
        m_tables->sandTableEvents[event.Id] = event;
    }
    return true;
}

const T_STL_Event* StaticDB::GetSTLEvent(uint16_t id) {
    _initData(Table::SandTableEvent);
    return Find(m_tables->sandTableEvents, id);
}
