// Guilds, the torch war and the guild market.
#include "Data/StaticTables.h"

namespace {

// Matches KindID in the guild file from 0 to 5, so the order here is part of the file format and a
// new kind belongs at the end.
enum GuildGroup { kLevels, kBuffs, kJobs, kBanners, kBosses, kMagic };

T_ConsortiaLevelInfo ReadLevel(const TableRow& row) {
    T_ConsortiaLevelInfo level;
    level.LeaguerNum = row["LeaguerNum"];
    level.UpgradeMoney = row["UpgradeMoney"];
    level.Level = row["Level"];
    level.NameID = row["NameID"];
    level.TextId = row["TextId"];
    level.ImageIcon = row.text("ImageIcon");
    return level;
}

// GroupID and Level together place a buff in its upgrade chain, which GetBuffInfoNextLvl follows;
// ID names one step of it.
T_BuffInfo ReadBuff(const TableRow& row) {
    T_BuffInfo buff;
    buff.ID = row["ID"];
    buff.Level = row["Level"];
    buff.GroupID = row["GroupID"];
    buff.FrontID = row["FrontID"];
    buff.MagicID = row["MagicID"];
    buff.UpgradeMoney = row["UpgradeMoney"];
    buff.CostMoney = row["CostMoney"];
    buff.Num = row["Num"];
    buff.Buy_PersonalMoney = row["Buy_PersonalMoney"];
    buff.NameID = row["NameID"];
    buff.TextId = row["TextId"];
    buff.ResourcesAddition = row["ResourcesAddition"];
    buff.LowerHurt = row["LowerHurt"];
    buff.ImageIcon = row.text("ImageIcon");
    return buff;
}

T_ConsortiaBoss ReadBoss(const TableRow& row) {
    T_ConsortiaBoss boss;
    boss.ID = row["ID"];
    boss.Level = row["Level"];
    boss.FrontID = row["FrontID"];
    boss.RewardType = row["RewardType"];
    boss.RewardType2 = row["RewardType2"];
    boss.Pay = row["Pay"];
    boss.CostMoney = row["CostMoney"];
    boss.Time = row["Time"];
    boss.HeroID = row["HeroID"];
    boss.Honor = row["Honor"];
    boss.PosX = row["PosX"];
    boss.PosY = row["PosY"];
    boss.HP = row["HP"];
    boss.NameID = row["NameID"];
    // A list rather than one number, so a boss can carry any count of rank rewards.
    boss.RankHonor = row.numbers("RankHonor");
    return boss;
}

// The slot counts and the reward read here are also turned into unlock levels by _loadCaravanInfo.
T_CaravanLevelInfo ReadCaravanLevel(const TableRow& row) {
    T_CaravanLevelInfo level;
    level.caravan_level = row["caravan_level"];
    level.caravan_exp = row["caravan_exp"];
    level.common_slot = row["common_slot"];
    level.rare_slot = row["rare_slot"];
    level.caravan_reward = row["caravan_reward"];
    level.refresh_times = row["refresh_times"];
    return level;
}

}  // namespace

bool StaticDB::_loadConsortiaInfo(TiXmlDocument* document) {
    const TableRow root(document);
    Tables& tables = *m_tables;
    tables.guildSettings.CreateMoney = root["CreateMoney"];
    tables.guildSettings.InviteMoney = root["InviteMoney"];
    for (const TableRow& group : root.rows()) {
        for (const TableRow& row : group.rows()) {
            // The kind belongs to the group, so all its rows go the same way; rows of an unlisted
            // kind are dropped. The lists are appended to in file order, which GetConsortiaLvlInfo
            // relies on.
            switch (group.number("KindID")) {
                case kLevels: tables.guildLevels.push_back(ReadLevel(row)); break;
                case kBuffs: tables.guildBuffs.push_back(ReadBuff(row)); break;
                case kJobs:
                    // Rows without a donation threshold are left out, so GetConsortiaJob has no
                    // such job to choose from.
                    if (row.has("DonateMoney"))
                        tables.guildJobs.push_back({row["ID"], row["DonateMoney"], row["NameID"]});
                    break;
                case kBanners: tables.guildBanners.push_back({row["ID"], row["Cash"], row.text("ImageIcon")}); break;
                case kBosses: tables.guildBosses.push_back(ReadBoss(row)); break;
                case kMagic:
                    // Rows without the attribute add nothing, which keeps placeholder entries out
                    // of the id list.
                    if (row.has("MagicID")) tables.guildSettings.MagicIds.push_back(row["MagicID"]);
                    break;
            }
        }
    }
    return true;
}

// Writes one field of the guild settings from a document of its own. The main guild loader sets
// other fields, so neither load undoes the other, whichever comes first.
bool StaticDB::_loadConsortiaBattle(TiXmlDocument* document) {
    m_tables->guildSettings.BattleNumberMax = TableRow(document).firstRow("Config")["BattleNumberMax"];
    return true;
}

// Reads the settings as they stand, without calling _initData; before the guild files are loaded
// they hold no file values.
const T_ConsortiaSettings& StaticDB::GetConsortiaSettings() const {
    return m_tables->guildSettings;
}

// Level 1 is the first row read. The place in the list counts, not the Level attribute, so the
// file must list guild levels in order from 1.
const T_ConsortiaLevelInfo* StaticDB::GetConsortiaLvlInfo(uint8_t level) {
    _initData(Table::Consortia);
    return AtIndex(m_tables->guildLevels, level - 1);
}

const std::vector<T_CorpsBannerInfo>& StaticDB::GetCorpsBanners() {
    _initData(Table::Consortia);
    return m_tables->guildBanners;
}

const T_CorpsBannerInfo* StaticDB::GetCorpsBannerInfo(int id) {
    return FirstWith(GetCorpsBanners(), &T_CorpsBannerInfo::ID, id);
}

const std::vector<T_BuffInfo>& StaticDB::GetBuffs() {
    _initData(Table::Consortia);
    return m_tables->guildBuffs;
}

const T_BuffInfo* StaticDB::GetBuffInfo(int id) {
    return FirstWith(GetBuffs(), &T_BuffInfo::ID, id);
}

// The next step is the buff of the same group one level up: from group 2, level 3 it looks for
// group 2, level 4. Null means either an unknown id or a buff already at the top of its chain.
const T_BuffInfo* StaticDB::GetBuffInfoNextLvl(int id) {
    const T_BuffInfo* buff = GetBuffInfo(id);
    if (!buff) return nullptr;
    return FirstWhere(GetBuffs(), [&](const T_BuffInfo& next) {
        return next.GroupID == buff->GroupID && next.Level == buff->Level + 1;
    });
}

// Chooses the job by comparing the money donated with the DonateMoney thresholds.
const T_ConsortiaJob* StaticDB::GetConsortiaJob(int donated) {
    _initData(Table::Consortia);
    return HighestReached(m_tables->guildJobs, &T_ConsortiaJob::DonateMoney, donated);
}

const std::vector<T_ConsortiaBoss>& StaticDB::GetConsortiaBosses() {
    _initData(Table::Consortia);
    return m_tables->guildBosses;
}

const T_ConsortiaBoss* StaticDB::GetConsortiaBossInfo(uint8_t id) {
    return FirstWith(GetConsortiaBosses(), &T_ConsortiaBoss::ID, id);
}

bool StaticDB::_loadConsortiaFlameReward(TiXmlDocument* document) {
    for (const TableRow& row : TableRow(document).rows()) {
        // Other elements may stand beside the rewards in this file and would otherwise be stored
        // as rewards.
        if (row.name() != "reward") continue;
        m_tables->flameRewards[row.number("id")] = {row["percent"], row.decimal("honorTimes"), row.decimal("chipTimes"),
                                                    row.decimal("creditTimes")};
    }
    return true;
}

// Takes the first reward whose percent the score reaches, so higher percents must come first. With
// 80, 50 and 20 under ids 1, 2 and 3, a score of 60 gives id 2. The result 0 means no reward, for
// a score of 0 or one below every percent.
uint8_t StaticDB::GetFlameRewardIndex(uint16_t score) const {
    if (score == 0) return 0;
    for (const auto& [id, reward] : m_tables->flameRewards)
        if (reward.percent <= score) return id;
    return 0;
}

const FlameReward* StaticDB::GetFlameReward(uint8_t id) const {
    return Find(m_tables->flameRewards, id);
}

bool StaticDB::_loadCaravanInfo(TiXmlDocument* document) {
    m_tables->caravanLevels.clear();
    // Must be emptied for a new read, since try_emplace below keeps what is there and old unlock
    // levels would survive.
    m_tables->caravanUnlocks = {};
    for (const TableRow& row : TableRow(document).rows()) {
        const T_CaravanLevelInfo level = ReadCaravanLevel(row);
        m_tables->caravanLevels[level.caravan_level] = level;
        // The order sets the slotKind numbers that the two unlock getters take: 0 for common
        // slots, 1 for rare slots and 2 for the caravan reward.
        const std::array slots = {level.common_slot, level.rare_slot, level.caravan_reward};
        // Records for each count the first row that offers it; later rows with the same count
        // change nothing. Common slots of 2, 2 and 3 at levels 1, 2 and 3 give 2 at level 1 and 3
        // at level 3. Rows must come in ascending level for this to be the lowest level.
        for (size_t kind = 0; kind < slots.size(); ++kind)
            m_tables->caravanUnlocks[kind].try_emplace(slots[kind], level.caravan_level);
    }
    return true;
}

const T_CaravanLevelInfo* StaticDB::GetCaravanLevelInfo(int level) const {
    return Find(m_tables->caravanLevels, level);
}

// The count must match a recorded one exactly. An unknown kind or a count no level offers gives 0.
int StaticDB::GetSlotUnlockLevel(int slotKind, int slotCount) const {
    const auto* unlocks = AtIndex(m_tables->caravanUnlocks, slotKind);
    return unlocks ? ValueOr(*unlocks, slotCount, 0) : 0;
}

// Finds the lowest unlock level strictly above the given one. With unlocks at levels 1, 3 and 6,
// level 3 gives 6 and level 6 gives 0, meaning nothing more to unlock.
int StaticDB::GetSlotUnlockNextCaravanLevel(int slotKind, int level) const {
    const auto* unlocks = AtIndex(m_tables->caravanUnlocks, slotKind);
    if (!unlocks) return 0;
    int next = 0;
    // The map is sorted by count and not by level, so the whole of it is searched; next stays 0
    // until a first candidate is found.
    for (const auto& [count, unlockLevel] : *unlocks)
        if (unlockLevel > level && (next == 0 || unlockLevel < next)) next = unlockLevel;
    return next;
}

bool StaticDB::_loadCaravanRefreshCostInfo(TiXmlDocument* document) {
    m_tables->caravanRefreshCosts.clear();
    for (const TableRow& row : TableRow(document).rows())
        m_tables->caravanRefreshCosts[row.number("refresh_time")] = {row["refresh_time"], row["cost"]};
    return true;
}

// Costs are found by the exact refresh number, with no fallback to the last row, so a caller must
// handle null beyond the list.
const T_CaravanRefreshCost* StaticDB::GetCaravanRefreshCost(int refreshNumber) const {
    return Find(m_tables->caravanRefreshCosts, refreshNumber);
}
