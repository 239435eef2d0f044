// Team dungeons and team defence.
#include "App/Format.h"
#include "Data/StaticTables.h"

namespace {

// The last decimal digit of a dungeon's ID is the number shown in its name: ID 23 gives 3.
constexpr int kIdsPerGroup = 10;

enum DefendGroupKind { kDefendStages = 1, kDefendBuildings = 2 };
// The first number of a Need tuple in a building level's row; the second is the amount.
enum DefendNeed { kNeedMoney = 1, kNeedCrystal = 2, kNeedHonor = 3 };

// A single character is the files' way to say "nothing".
std::vector<std::vector<int>> ReadNeeds(const TableRow& row) {
    if (row.text("Need").size() <= 1) return {};
    return row.tuples("Need");
}

// Fills the columns that both modes share. Each caller adds its own identifier, since the
// attribute is spelt ID in one table and Id in the other.
void ReadStage(const TableRow& row, T_TeamStage& stage) {
    stage.NameID = row["NameID"];
    stage.BattlePower = row["BattlePower"];
    stage.EffectId = row["EffectId"];
    stage.MapEffecId = row["MapEffecId"];
    stage.ShadeIndex = row["ShadeIndex"];
    stage.MonsterEffectId = row["MonsterEffectId"];
    stage.ShadeIndex2 = row["ShadeIndex2"];
    stage.MonsterEffectId2 = row["MonsterEffectId2"];
    stage.MapID = row["MapID"];
    stage.SmallMapRes = row.text("SmallMapRes");
    stage.BossHeroBaseId = row.numberSet("BossHeroBaseId");
}

T_TeamDungeonInfo ReadTeamDungeon(const TableRow& row, uint16_t kindId) {
    T_TeamDungeonInfo stage;
    ReadStage(row, stage);
    stage.ID = row["ID"];
    // The index is one below the KindID: KindID 3 gives 2.
    stage.GroupIndex = kindId - 1;
    stage.AttackPos = row.numberSet("AttackPos");
    for (std::vector<int> need : ReadNeeds(row)) {
        // The tuple is a copy so that it can be padded with zeros: {1, 50} becomes {1, 50, 0}, and
        // all three places can be read whatever length the file gave. When two tuples begin with
        // the same number, the later one wins.
        need.resize(3);
        if (need[0] == 1) stage.Need1 = need[1];
        if (need[0] == 2) std::tie(stage.Need2First, stage.Need2Second) = std::pair(need[1], need[2]);
    }
    return stage;
}

T_TeamDefendInfo ReadTeamDefend(const TableRow& row) {
    T_TeamDefendInfo stage;
    ReadStage(row, stage);
    stage.Id = row["Id"];
    stage.DefendPos = row.numberSet("DefendPos");
    return stage;
}

T_TeamDefendBuildingLvlUp ReadDefendLevel(const TableRow& row) {
    T_TeamDefendBuildingLvlUp level{.Lv = row["Lv"]};
    for (const std::vector<int>& need : ReadNeeds(row)) {
        // A tuple without an amount is skipped, leaving that cost at its default.
        if (need.size() < 2) continue;
        if (need[0] == kNeedMoney) level.NeedMoney = need[1];
        if (need[0] == kNeedCrystal) level.NeedCrystal = need[1];
        if (need[0] == kNeedHonor) level.NeedHonor = need[1];
    }
    return level;
}

T_TeamDefendBuilding ReadDefendBuilding(const TableRow& row) {
    T_TeamDefendBuilding building{.Id = row["Id"], .LimitNumber = row["LimitNumber"]};
    for (const TableRow& level : row.rows()) building.Levels.push_back(ReadDefendLevel(level));
    // Counted from the rows read, so it has to follow the loop.
    building.LevelCount = building.Levels.size();
    return building;
}

}  // namespace

std::string T_TeamDungeonInfo::GetName() const {
    return Format(GetTextInfo(NameID), ID % kIdsPerGroup);
}

bool StaticDB::_loadTeamDungeonInfo(TiXmlDocument* document) {
    const TableRow root(document);
    m_tables->teamDungeonAttempts = {root["DungeonNum"], root["CD"]};
    for (const TableRow& element : root.rows()) {
        T_TeamDungeonGroup group{.KindID = element["KindID"]};
        for (const TableRow& row : element.rows()) {
            // The stage list owns the records, while the map by ID and the groups hold only
            // pointers to them. It must therefore be a container that keeps its elements in place
            // while it grows.
            const T_TeamDungeonInfo& stage =
                m_tables->teamDungeonStages.emplace_back(ReadTeamDungeon(row, group.KindID));
            m_tables->teamDungeons[stage.ID] = &stage;
            group.Stages.push_back(&stage);
        }
        // Stored only now because the map takes a copy: stages pushed into group after this line
        // would not reach it. A repeated KindID replaces the earlier group.
        m_tables->teamDungeonGroups[group.KindID] = group;
    }
    return true;
}

// The dungeon getters do not call _initData, unlike those for team defence, and answer from
// whatever _loadTeamDungeonInfo has stored so far.
int StaticDB::GetTeamDungeonGroupNum() const {
    return m_tables->teamDungeonGroups.size();
}

const T_TeamDungeonGroup* StaticDB::GetTeamDungeonGroupInfo(int kindId) const {
    return Find(m_tables->teamDungeonGroups, static_cast<uint16_t>(kindId));
}

const T_AttemptSettings& StaticDB::GetTeamDungeonAttempts() const {
    return m_tables->teamDungeonAttempts;
}

const T_TeamDungeonInfo* StaticDB::GetTeamDungeonInfo(int id) const {
    return ValueOr(m_tables->teamDungeons, id, nullptr);
}

const T_AttemptSettings& StaticDB::GetTeamDefendAttempts() const {
    return m_tables->teamDefendAttempts;
}

// One document holds both the stages and the buildings. A group's KindID decides how its rows are
// read, and a group of another kind is passed over.
bool StaticDB::_loadTeamDefendInfo(TiXmlDocument* document) {
    const auto loadStages = [&](const TableRow& element) {
        T_TeamDefendGroup group{.GroupId = element["GroupId"]};
        for (const TableRow& row : element.rows()) {
            const T_TeamDefendInfo& stage = m_tables->teamDefendStages.emplace_back(ReadTeamDefend(row));
            m_tables->teamDefends[stage.Id] = &stage;
            group.Stages.push_back(&stage);
        }
        m_tables->teamDefendGroups[group.GroupId] = group;
    };

    const TableRow root(document);
    m_tables->teamDefendAttempts = {root["Number"], root["CD"]};
    for (const TableRow& group : root.rows()) {
        if (group.number("KindID") == kDefendStages) loadStages(group);
        if (group.number("KindID") != kDefendBuildings) continue;
        for (const TableRow& row : group.rows())
            m_tables->teamDefendBuildings[row.number("Id")] = ReadDefendBuilding(row);
    }
    return true;
}

int StaticDB::GetTeamDefendGroupNum() {
    _initData(Table::TeamDefend);
    return m_tables->teamDefendGroups.size();
}

const T_TeamDefendGroup* StaticDB::GetTeamDefendGroupInfo(int groupId) {
    _initData(Table::TeamDefend);
    return Find(m_tables->teamDefendGroups, static_cast<uint16_t>(groupId));
}

const T_TeamDefendInfo* StaticDB::GetTeamDefendInfo(int id) {
    _initData(Table::TeamDefend);
    return ValueOr(m_tables->teamDefends, static_cast<uint16_t>(id), nullptr);
}

const std::map<uint16_t, T_TeamDefendBuilding>& StaticDB::GetTeamDefendBuildings() {
    _initData(Table::TeamDefend);
    return m_tables->teamDefendBuildings;
}

// Loading happens inside GetTeamDefendBuildings, so this needs no _initData call of its own.
const T_TeamDefendBuildingLvlUp* StaticDB::GetTeamDefendBuildingLvlUp(int buildingId, int level) {
    return LevelOf(Find(GetTeamDefendBuildings(), static_cast<uint16_t>(buildingId)), level);
}
