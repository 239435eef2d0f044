// The arena ladder and best of three.
#include "Data/StaticTables.h"

namespace {

// Values of the Type attribute by which _loadRacingRewardInfo tells the groups apart; a group of
// another Type is skipped.
enum RacingGroup { kRacingRewards = 0, kRacingOpponents = 1 };

// The last rank of the leading rows that already offer every possible opponent.
int ReadCloseRank(const TableRow& group, int rank) {
    for (const TableRow& row : group.rows()) {
        // Ends at the first row where the two numbers differ, so a matching row further down can't
        // count. With ranks 1 to 3 at 5 of 5 and rank 4 at 5 of 8, the result is 3; if the first
        // row already differs, the rank passed in comes back unchanged.
        if (row.number("Number") != row.number("MaxNumber")) break;
        rank = row["Ranking"];
    }
    return rank;
}

T_Best3_Level ReadBest3Level(const TableRow& row) {
    T_Best3_Level level;
    level.Addition = row["Addition"];
    level.Id = row["Id"];
    level.MaxScore = row["MaxScore"];
    level.Icon = row.text("Icon");
    for (const TableRow& reward : row.rows())
        level.Rewards.push_back({reward["HighRank"], reward["LowRank"], reward["Credit"]});
    return level;
}

}  // namespace

bool StaticDB::_loadRacingRewardInfo(TiXmlDocument* document) {
    const TableRow root(document);
    m_tables->racingRefreshCash = root["Refresh"];
    m_tables->racingRewards.clear();  // a refused file is read again
    for (const TableRow& group : root.rows()) {
        if (group.number("Type") == kRacingRewards) {
            for (const TableRow& row : group.rows()) m_tables->racingRewards.push_back({row["Ranking"], row["Reward"]});
        } else if (group.number("Type") == kRacingOpponents) {
            m_tables->closeRacingRank = ReadCloseRank(group, m_tables->closeRacingRank);
            // Zero is kept as "no rank found", and the load then reports failure.
            if (m_tables->closeRacingRank == 0) return false;
        }
    }
    return true;
}

const std::vector<RacingReward>& StaticDB::GetRacingRewards() {
    _initData(Table::RacingReward);
    return m_tables->racingRewards;
}

// A reward row covers the ranks down to its Ranking, so the first row at or beyond the rank wins
// and the rows must stand in ascending order. With rows for 1, 3 and 10, rank 5 takes the row for
// 10, and rank 11 gets 0.
int StaticDB::GetRacingAwardValue(int rank) {
    const auto* row =
        FirstWhere(GetRacingRewards(), [&](const RacingReward& reward) { return reward.Ranking >= rank; });
    return row ? row->Reward : 0;
}

int StaticDB::GetRacingRefreshCash() const {
    return m_tables->racingRefreshCash;
}

int StaticDB::GetCloseRacingRefreshRankId() const {
    return m_tables->closeRacingRank;
}

bool StaticDB::_loadBest3Info(TiXmlDocument* document) {
    const TableRow root(document);
    const TableRow config = root.firstRow("Config");
    m_tables->best3Settings = {config["RefreshNumberMax"], config["BattleNumberMax"],
                               static_cast<uint8_t>(config.number("BattleTime"))};
    // Level rows are picked by name because Config is a child of the same root.
    for (const TableRow& row : root.rows())
        if (row.name() == "Level") m_tables->best3Levels[row.number("Id")] = ReadBest3Level(row);
    return true;
}

const T_Best3_Settings& StaticDB::GetBest3Settings() const {
    return m_tables->best3Settings;
}

const std::map<uint8_t, T_Best3_Level>& StaticDB::GetBest3Levels() const {
    return m_tables->best3Levels;
}

const T_Best3_Level* StaticDB::GetBest3LvlInfo(uint8_t level) const {
    return Find(GetBest3Levels(), level);
}

// Returns the position counted from 0 in id order, not the level's Id. A MaxScore is exclusive and
// 0 means no upper limit: with limits 100, 200 and 0, a score of 100 gives 1 and 900 gives 2.
uint8_t StaticDB::GetBest3Level(uint32_t score) const {
    uint8_t index = 0;
    for (const auto& [id, level] : GetBest3Levels()) {
        if (level.MaxScore == 0 || std::cmp_greater(level.MaxScore, score)) return index;
        ++index;
    }
    return 0;
}

// HighRank is the better, smaller number and LowRank the worse; both belong to the band, and a
// LowRank of 0 leaves it open. With bands 1-1, 2-10 and 11-0, rank 5 takes the second and rank 500
// the third. An unknown level or an uncovered rank pays 0.
int StaticDB::GetBest3CreditReward(uint8_t level, uint32_t rank) const {
    const T_Best3_Level* info = GetBest3LvlInfo(level);
    if (!info) return 0;
    const T_Best3_Reward* reward = FirstWhere(info->Rewards, [&](const T_Best3_Reward& row) {
        return row.HighRank <= rank && (row.LowRank == 0 || rank <= row.LowRank);
    });
    return reward ? reward->Credit : 0;
}

bool StaticDB::_loadBest3BattlePosInfo(TiXmlDocument* document) {
    for (const TableRow& row : TableRow(document).rows())
        m_tables->best3Positions[row.number("Id")] = {row["PosX"], row["PosY"]};
    return true;
}

const T_Positon* StaticDB::GetBest3BattlePos(uint8_t id) const {
    return Find(m_tables->best3Positions, id);
}
