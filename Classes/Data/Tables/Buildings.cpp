// The building table.
#include "App/TextUtil.h"
#include "Data/StaticTables.h"

namespace {

// Returned in place of a price once the list of queue prices is used up, so callers must not take
// it for a real cost.
constexpr int32_t kNoMoreQueues = 9999999;

// The first entry with fewer than two numbers ends the list: "3,1;4;5,2" gives just {3,1}. Numbers
// after the second are ignored.
std::vector<BuildingDepend> ReadPairs(const TableRow& row, const char* attribute) {
    std::vector<BuildingDepend> pairs;
    for (const std::vector<int>& entry : row.tuples(attribute)) {
        if (entry.size() < 2) break;
        pairs.push_back({entry[0], entry[1]});
    }
    return pairs;
}

// "{kind,count,level}{kind,count,level}"
std::vector<NumLimCondition> ParseConditions(std::string_view text) {
    // "{12,2,5}" becomes BuildId 12, Count 2, Level 5. A brace that is never closed, or a group of
    // fewer than three numbers, ends the parse and keeps the conditions read up to there.
    std::vector<NumLimCondition> conditions;
    for (size_t open = text.find('{'); open != text.npos; open = text.find('{', open + 1)) {
        const size_t close = text.find('}', open);
        if (close == text.npos) break;
        // The length leaves out both braces: with open at 0 and close at 7, six characters from
        // position 1 give "12,2,5".
        const std::vector<int> parts = SplitInts(text.substr(open + 1, close - open - 1), ",");
        if (parts.size() < 3) break;
        // Designated initializers have to follow the order in which the struct declares its
        // fields, which is why the third number comes first.
        conditions.push_back({.Level = static_cast<uint16_t>(parts[2]),
                              .BuildId = static_cast<uint16_t>(parts[0]),
                              .Count = static_cast<uint16_t>(parts[1])});
    }
    return conditions;
}

// "copy:conditions;copy:conditions"
void ReadCountConditions(const TableRow& row, T_BuildInfo& building) {
    for (const std::string& group : SplitStdString(row.text("Condition"), ";")) {
        const size_t colon = group.find(':');
        // A group without a colon is skipped and the next one is still read, unlike the pair
        // lists, which stop at a bad entry.
        if (colon == group.npos) continue;
        // The text still starts with the colon, which does no harm because the parser looks for
        // the first brace.
        std::vector<NumLimCondition> conditions = ParseConditions(std::string_view(group).substr(colon));
        // ToInt gets the whole group and is relied on for the number before the colon:
        // "2:{12,1,5}" is stored under copy 2. A copy without conditions gets no entry, and a
        // repeated copy number replaces the earlier list.
        if (!conditions.empty()) building.Condition[ToInt(group)] = std::move(conditions);
    }
}

void ReadUpgrade(const TableRow& row, T_BuildLvlInfo& level) {
    level.Upgrade_Time = row["Upgrade_Time"];
    level.Upgrade_Gold = row["Upgrade_Gold"];
    level.Upgrade_Crystal = row["Upgrade_Crystal"];
    level.Upgrade_Honor = row["Upgrade_Honor"];
    level.Upgrade_Point = row["Upgrade_Point"];
    level.Upgrade_Condition = ReadPairs(row, "Upgrade_Condition");
    level.Building_Evolution = ReadPairs(row, "Building_Evolution");
}

void ReadEconomy(const TableRow& row, T_BuildLvlInfo& level) {
    level.Resource_Type = row["Resource_Type"];
    level.Resource_Productivity = row["Resource_Productivity"];
    level.Resources_Stored = row["Resources_Stored"];
    level.Soldiers_Total_Number = row["Soldiers_Total_Number"];
    level.Hero_Max_Number = row["Hero_Max_Number"];
    level.MaxBuyMagicKind = row["MaxBuyMagicKind"];
    level.Shorten_Time = row["Shorten_Time"];
    level.Resurrection = row["Resurrection"];
    level.Fighting_Power = row["Fighting_Power"];
    // When a kind is listed twice, the later count stands.
    for (const auto& [kind, allowed] : ReadPairs(row, "Number_Of_Buildings")) level.Number_Of_Buildings[kind] = allowed;
}

void ReadCombat(const TableRow& row, T_BuildLvlInfo& level) {
    level.Defense_Hp = row["Defense_Hp"];
    level.Hp_Amplification = row["Hp_Amplification"];
    level.Defense_Type = row["Defense_Type"];
    // The table may hold a decimal here; 12.9 is stored as 12.
    level.Defense_Numerical = row.whole("Defense_Numerical");
    level.Defense_Attack = row["Defense_Attack"];
    level.Defense_Attack_Type = row["Defense_Attack_Type"];
    level.Defense_Attack_Speed = row["Defense_Attack_Speed"];
    level.Defense_Range = row["Defense_Range"];
    level.Defense_Range2 = row["Defense_Range2"];
    // Packs two attributes into one number: War_Type 2 and AOE_Type 3 give 23. The pair can be
    // told apart only while AOE_Type stays within 0 to 9. The LL makes the product 64 bits wide.
    level.AttackKind = row.number("War_Type") * 10LL + row.number("AOE_Type");
    level.AOE_Range = row["AOE_Range"];
    level.AOE_Number = row["AOE_Number"];
    level.Attack_Favorite = row["Attack_Favorite"];
    level.Attack_Target = row["Attack_Target"];
    level.Attack_Percent = row["Attack_Percent"];
    level.HeroAddin = row["HeroAddin"];
    level.SkillID = row["SkillID"];
    level.Trigger_count = row["Trigger_count"];
    ReadRatings(row, level);
}

// Detonate and GameObjectType stand on the building's row, not the level's, and are copied into
// each level so that a level can be used without its building.
T_BuildLvlInfo ReadLevel(const TableRow& row, const TableRow& building) {
    T_BuildLvlInfo level;
    level.Lvl = row["Lvl"];
    level.Detonate = building["Detonate"];
    level.GameObjectType = building["GameObjectType"];
    ReadUpgrade(row, level);
    ReadEconomy(row, level);
    ReadCombat(row, level);
    return level;
}

T_BuildInfo ReadBuilding(const TableRow& row) {
    T_BuildInfo building;
    building.Id = row["Id"];
    building.DependBaseId = row["DependBaseId"];
    building.Choose_Sound = row["Choose_Sound"];
    building.Attack_Sound = row["Attack_Sound"];
    building.Death_Sound = row["Death_Sound"];
    building.Hit_Sound = row["Hit_Sound"];
    building.Size = row["Size"];
    building.Type = row["Type"];
    building.SubType = row["SubType"];
    building.NameId = row["NameId"];
    building.TextId = row["TextId"];
    building.Lattice1 = row["Lattice1"];
    building.Lattice2 = row["Lattice2"];
    building.Lattice3 = row["Lattice3"];
    ReadCountConditions(row, building);
    for (const TableRow& level : row.rows()) building.Levels.push_back(ReadLevel(level, row));
    building.LevelCount = building.Levels.size();
    return building;
}

// Looks for the attribute itself, not its content, so one level with an empty Number_Of_Buildings
// is enough.
bool LimitsCounts(const TableRow& building) {
    return std::ranges::any_of(building.rows(), [](const TableRow& row) { return row.has("Number_Of_Buildings"); });
}

}  // namespace

bool StaticDB::_loadBuildInfo(TiXmlDocument* document) {
    const TableRow root(document);
    for (const char* queue : {"Thread1", "Thread2", "Thread3"})
        if (root.has(queue)) m_tables->queueCredits.push_back(root.number(queue));

    for (const TableRow& row : root.rows()) {
        const auto [stored, isNew] = m_tables->buildings.try_emplace(row.number("Id"), ReadBuilding(row));
        // The address is that of the record inside the map, so it stays good as long as the entry
        // does. If several buildings qualify, the last one in the file is kept; a row with a
        // repeated id is not considered, because its data was not stored.
        if (isNew && LimitsCounts(row)) m_pLimitBuildInfo = &stored->second;
    }
    return true;
}

const std::map<uint16_t, T_BuildInfo>& StaticDB::GetBuildings() {
    _initData(Table::Building);
    return m_tables->buildings;
}

const T_BuildInfo* StaticDB::GetBuildInfo(uint16_t id) {
    return Find(GetBuildings(), id);
}

const T_BuildLvlInfo* StaticDB::GetBuildLvlInfo(uint16_t id, uint8_t level) {
    return LevelOf(GetBuildInfo(id), level);
}

// The pointer is set while the building table loads, so the table is asked for first.
const T_BuildInfo* StaticDB::GetLimitBuildInfo() {
    _initData(Table::Building);
    return m_pLimitBuildInfo;
}

// The count of queues already bought is the index, so 0 gives the price of the first extra one. It
// does not load the building table; before that is loaded the list is empty and the answer is
// kNoMoreQueues.
int32_t StaticDB::GetAddQueueCredit(uint16_t queuesBought) const {
    const int32_t* price = AtIndex(m_tables->queueCredits, queuesBought);
    return price ? *price : kNoMoreQueues;
}
