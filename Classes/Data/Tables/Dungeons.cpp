// Dungeons, defensive waves and the hero trial.
#include "App/Format.h"
#include "Data/StaticTables.h"

namespace {

constexpr TextId kExpertDungeon{34374};
constexpr TextId kMasterDungeon{34531};
// Counted in bytes, as substr does.
constexpr size_t kMaxLevelNameLength = 5;
constexpr int kFirstHeroBattle = 1;

// Values of KindID in the defensive battle file; groups of another kind are passed over.
enum DefensiveGroup { kDefensiveRewards = 0, kDefensiveLevels = 1 };

// By the target's level minus the attacker's, from -4 and below to 3 and above.
constexpr std::array kPlunderScales = {0.05f, 0.25f, 0.5f, 0.9f, 1.0f, 1.1f, 1.5f, 2.0f};
// Subtracting this turns the lowest listed difference into index 0, so it must change together
// with the first entry of kPlunderScales.
constexpr int kLowestPlunderDifference = -4;

// Difficulty 1 puts the expert text in brackets before the name and 2 the master text; any other
// value gives the bare name.
std::string NameAtDifficulty(TextId name, int difficulty) {
    if (difficulty != 1 && difficulty != 2) return GetTextInfo(name);
    return Format("(%s) %s", GetTextInfo(difficulty == 1 ? kExpertDungeon : kMasterDungeon), GetTextInfo(name));
}

std::map<uint16_t, uint8_t> ReadLimits(const TableRow& row, const char* attribute) {
    std::map<uint16_t, uint8_t> limits;
    // Keeps well-formed pairs with a nonzero id, and a repeated id takes its last value: (12,3),
    // (0,5), (12,4) leaves just 12 with 4.
    for (const std::vector<int>& pair : row.tuples(attribute))
        if (pair.size() == 2 && pair[0] != 0) limits[pair[0]] = pair[1];
    return limits;
}

// The chapter's KindID is copied into the dungeon, so a dungeon found by id alone still leads back
// to its chapter through GetDungenGroup.
T_DungenInfo ReadDungeon(const TableRow& row, uint16_t chapter) {
    T_DungenInfo dungeon{.KindID = chapter};
    dungeon.ID = row["ID"];
    dungeon.Type = row["Type"];
    dungeon.TextID = row["TextID"];
    dungeon.Crystal = row["Crystal"];
    dungeon.Gold = row["Gold"];
    dungeon.Honor = row["Honor"];
    dungeon.HeroChip = row["HeroChip"];
    dungeon.CleanExp = row["CleanExp"];
    dungeon.LimitID = ReadLimits(row, "LimitID");
    dungeon.LimitID1 = ReadLimits(row, "LimitID1");
    return dungeon;
}

}  // namespace

// Each difficulty has two types, the plain and the elite.
std::string T_DungenInfo::GetName() const {
    // Integer division pairs the types: 0 and 1 give difficulty 0, 2 and 3 give 1, 4 and 5 give 2.
    // The cap keeps higher types at 2, where NameAtDifficulty would otherwise drop the prefix.
    return NameAtDifficulty(TextID, std::min(Type / 2, 2));
}

std::string T_DungenGroup::GetName() const {
    // Group already is the difficulty here, so it isn't halved as a dungeon's Type is.
    return NameAtDifficulty(NameID, Group);
}

bool StaticDB::_loadDungenInfo(TiXmlDocument* document) {
    const TableRow root(document);
    m_tables->dungenAttempts = {root["DungenNum"], root["CD"]};
    m_tables->dungenFallbackCost = root["Cash"];
    for (const TableRow& group : root.rows()) {
        T_DungenGroup chapter{group["Group"], group["KindID"], group["NameID"], group.text("Icon")};
        for (const TableRow& row : group.rows()) {
            const T_DungenInfo dungeon = ReadDungeon(row, chapter.KindID);
            m_tables->dungens[dungeon.ID] = dungeon;
            // A dungeon with id 0 stays out of its chapter's list, and so out of the count in
            // GetDungensSum, though it is stored in the table by id.
            if (dungeon.ID != 0) chapter.Dungens.push_back(dungeon);
        }
        // Stored after the inner loop because this copies the chapter with its dungeons; rows
        // added to the local afterwards would be lost. Of two groups with the same KindID, the
        // later replaces the earlier.
        m_tables->dungenGroups[chapter.KindID] = chapter;
    }
    return true;
}

// Like the other getters here that call _initData, this can't be const, since the call may have to
// fill the tables first.
const T_DungenInfo* StaticDB::GetDungenInfo(uint16_t id) {
    _initData(Table::Dungen);
    return Find(m_tables->dungens, id);
}

const std::map<uint16_t, T_DungenGroup>& StaticDB::GetDungenGroups() {
    _initData(Table::Dungen);
    return m_tables->dungenGroups;
}

const T_DungenGroup* StaticDB::GetDungenGroup(uint16_t kindId) {
    return Find(GetDungenGroups(), kindId);
}

const T_AttemptSettings& StaticDB::GetDungenAttempts() {
    _initData(Table::Dungen);
    return m_tables->dungenAttempts;
}

int StaticDB::GetDungenNum() {
    return GetDungenAttempts().MaxAttempts;
}

// Adds up the chapters of one difficulty group. It doesn't call _initData, so it counts what is
// loaded at that moment.
uint16_t StaticDB::GetDungensSum(int group) const {
    uint16_t sum = 0;
    for (const auto& [id, chapter] : m_tables->dungenGroups)
        if (chapter.Group == group) sum += chapter.Dungens.size();
    return sum;
}

bool StaticDB::_loadDungenCostInfo(TiXmlDocument* document) {
    // Rows are appended below, so a repeated read without this would list the costs twice.
    m_tables->dungenCosts.clear();
    for (const TableRow& row : TableRow(document).rows())
        m_tables->dungenCosts.push_back({row["minnum"], row["maxnum"], row["cost"]});
    return true;
}

// Prices the next purchase from the count already made. With rows 1 to 3 at 10 and 4 to unbounded
// at 20, two purchases made asks for the third and costs 10, three made costs 20. An empty table
// gives the fallback cost from the dungeon file, and a number that falls between the rows gives
// the first row's cost.
int StaticDB::getDungenCost(int purchasesMade) const {
    const std::vector<T_DungenCostRecord>& costs = m_tables->dungenCosts;
    if (costs.empty()) return m_tables->dungenFallbackCost;
    // Negative counts are taken as none made, and the 64-bit sum keeps the largest int from
    // overflowing when 1 is added.
    const int64_t purchase = std::max(purchasesMade, 0) + 1LL;
    const T_DungenCostRecord* match = FirstWhere(costs, [&](const T_DungenCostRecord& row) {
        return row.minnum <= purchase && (row.maxnum == row.kUnbounded || purchase <= row.maxnum);
    });
    return match ? match->cost : costs.front().cost;
}

// Levels 30 against 32 differ by 2, which gives index 6 and a scale of 1.5. A target ten levels
// lower gives -6, which the clamp lifts to 0, for 0.05.
float StaticDB::GetPlunderSacle(int ownLevel, int targetLevel) const {
    const int index = targetLevel - ownLevel - kLowestPlunderDifference;
    return kPlunderScales[std::clamp<int>(index, 0, kPlunderScales.size() - 1)];
}

bool StaticDB::_initDefensiveBattleRewardInfo(TiXmlDocument* document) {
    const TableRow root(document);
    m_tables->defensiveAttempts = {root["DungenNum"], root["CD"]};
    m_tables->maxDefensiveBattleId = root["MaxBattleID"];
    for (const TableRow& group : root.rows()) {
        // Read once for the whole group, as the kind stands on the group and not on its rows.
        const int kind = group["KindID"];
        for (const TableRow& row : group.rows()) {
            if (kind == kDefensiveRewards)
                m_tables->defensiveRewards[row.number("ID")] = {row["ID"], row["TextId"], row.text("Image")};
            else if (kind == kDefensiveLevels)
                m_tables->defensiveLevels[row.number("Level")] = {row["Level"], row["BeginID"], row["EndID"],
                                                                  row.text("LevelName").substr(0, kMaxLevelNameLength)};
        }
    }
    return true;
}

// Both ends of a level's id range belong to it, so ranges that overlap would give the first match.
// An id outside them all yields null.
const T_DefensiveBattleInfo* StaticDB::GetDefensiveBattleInfoByBattleID(uint16_t battleId) const {
    return FirstValueWhere(m_tables->defensiveLevels, [&](const T_DefensiveBattleInfo& level) {
        return level.BeginID <= battleId && battleId <= level.EndID;
    });
}

const T_DefensiveBattleInfo* StaticDB::GetDefensiveBattleInfoByLevel(uint16_t level) const {
    return Find(m_tables->defensiveLevels, level);
}

// The caller's vector is emptied first, so nothing in it survives the call.
void StaticDB::GetBattleLevelVec(std::vector<uint16_t>& levels) const {
    levels.clear();
    for (const auto& [level, info] : m_tables->defensiveLevels) levels.push_back(level);
}

const T_DefensiveBattleRewardInfo* StaticDB::GetDefensiveBattleRewardInfo(uint16_t id) const {
    return Find(m_tables->defensiveRewards, id);
}

int StaticDB::GetDefensiveBattleCountRefreshTime() const {
    return m_tables->defensiveAttempts.CD;
}

int StaticDB::GetDefensiveBattleCountMax() const {
    return m_tables->defensiveAttempts.MaxAttempts;
}

int StaticDB::GetDefensiveBattleNum() const {
    return m_tables->maxDefensiveBattleId;
}

bool StaticDB::_initHeroBattleInfo(TiXmlDocument* document) {
    const TableRow root(document);
    m_tables->heroBattleAttempts = {root["DungenNum"], root["CD"]};
    for (const TableRow& level : root.rows()) {
        m_tables->heroBattlePowers[level.number("Id")] = level["NeedPower"];
        // The required power is taken from every level, but the hero ids come from the first
        // battle alone. They are appended, so a second read of the document would list them again.
        if (level.number("Id") != kFirstHeroBattle) continue;
        for (const TableRow& hero : level.rows()) m_tables->heroBattleIds.push_back(hero["Id"]);
    }
    return true;
}

// Pairs with GetHeroBattleInfoEnd to walk the hero ids. Both point into the stored vector, so they
// hold until that vector is next changed.
std::vector<int>::const_iterator StaticDB::GetHeroBattleInfoBegin() const {
    return m_tables->heroBattleIds.begin();
}

std::vector<int>::const_iterator StaticDB::GetHeroBattleInfoEnd() const {
    return m_tables->heroBattleIds.end();
}

// An unlisted level needs 0 power, the same answer as a level that asks for none.
int StaticDB::GetHeroBattleNeedPower(int level) const {
    return ValueOr(m_tables->heroBattlePowers, level, 0);
}

int StaticDB::GetHeroBattleCountRefreshTime() const {
    return m_tables->heroBattleAttempts.CD;
}

int StaticDB::GetHeroBattleCountMax() const {
    return m_tables->heroBattleAttempts.MaxAttempts;
}

std::vector<int> StaticDB::GetHeroBattleLevels() const {
    std::vector<int> levels;
    for (const auto& [level, power] : m_tables->heroBattlePowers) levels.push_back(level);
    return levels;
}
