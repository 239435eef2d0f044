// Achievements, main tasks and bounties.
#include "Data/StaticTables.h"

namespace {

enum PriceList { kQuickFinish, kCleanCD, kItemShop };

constexpr std::array kPriceListLimits = {&T_RewardTaskSettings::MaxQuickFinishNum, &T_RewardTaskSettings::MaxCleanCDNum,
                                         &T_RewardTaskSettings::MaxItemShopNum};

TaskLevelInfo ReadAchievementLevel(const TableRow& row) {
    TaskLevelInfo level;
    if (const std::vector<int> item = row.numbers("ItemID"); item.size() == 2) {
        level.ItemID = item[0];
        level.ItemNum = item[1];
    }
    level.RewardNum = row["RewardNum"];
    level.RewardType = row["RewardType"];
    level.BuildLevel = row["BuildLevel"];
    level.BuildID = row["BuildID"];
    level.Fighting_Power = row["Fighting_Power"];
    level.Num = row["Num"];
    level.SkillID = row["SkillID"];
    level.TextId = row["TextId"];
    level.TextId2 = row["TextId2"];
    return level;
}

ExtendTaskInfo ReadAchievement(const TableRow& row) {
    ExtendTaskInfo task;
    task.OrderID = row["OrderID"];
    task.KindID = row["KindID"];
    task.NameID = row["NameID"];
    task.Hide = row["Hide"];
    task.ImageIcon = row.text("ImageIcon");
    task.ShareID = row.number("ShareID") == 1;
    for (const TableRow& level : row.rows()) task.Levels.push_back(ReadAchievementLevel(level));
    task.LevelCount = task.Levels.size();
    return task;
}

MainTaskInfo ReadMainTask(const TableRow& row, uint16_t place) {
    MainTaskInfo task{.Place = place};
    task.TaskID = row["TaskID"];
    task.BuildID = row["BuildID"];
    task.BuildID2 = row["BuildID2"];
    task.SkillID = row["SkillID"];
    task.SoldierID = row["SoldierID"];
    task.HeroID = row["HeroID"];
    task.Num = row["Num"];
    task.BuildLevel = row["BuildLevel"];
    task.Feat = row["Feat"];
    task.NameID = row["NameID"];
    task.TextId = row["TextId"];
    task.TextId2 = row["TextId2"];
    task.Crystal = row["Crystal"];
    task.Gold = row["Gold"];
    task.Cash = row["Cash"];
    task.HeroChip = row["HeroChip"];
    task.Honor = row["Honor"];
    task.ImageIcon = row.text("ImageIcon");
    return task;
}

T_RewardTaskInfo ReadBounty(const TableRow& row, const TableRow& group) {
    T_RewardTaskInfo task{.NameID = group["NameID"], .MakeId = group["MakeId"], .ImageIcon = group.text("ImageIcon")};
    task.TextId = row["TextId"];
    task.TaskId = row["TaskId"];
    task.Cash = row["Cash"];
    task.HeroID = row["HeroID"];
    task.ItemID = row["ItemID"];
    task.QuestLevel = row["QuestLevel"];
    task.TaskType = row["TaskType"];
    task.Condition_Num = row["Condition_Num"];
    task.UseCash = row["UseCash"];
    task.HeroNum = row["HeroNum"];
    task.ItemNum = row["ItemNum"];
    task.Condition_Rate = row.text("Condition_Rate");
    task.Gold = row.text("Gold");
    task.Honor = row.text("Honor");
    task.HeroChip = row.text("HeroChip");
    task.soilderId = row.text("soilderId");
    task.Crystal = row.text("Crystal");
    return task;
}

T_RewardTaskCompleteInfo ReadCompletion(const TableRow& row, const TableRow& group) {
    T_RewardTaskCompleteInfo reward;
    reward.MakeId = group["MakeId"];
    reward.RewardNum = group["RewardNum"];
    reward.FistReward = group["FistReward"];
    reward.SecondReward = group["SecondReward"];
    reward.ThirdReward = group["ThirdReward"];
    reward.ItemID = static_cast<uint8_t>(row.number("ItemID"));
    reward.QuestNum = static_cast<uint8_t>(row.number("QuestNum"));
    reward.ItemID2 = static_cast<uint8_t>(row.number("ItemID2"));
    reward.TaskId = row["TaskId"];
    reward.QuestNum2 = row["QuestNum2"];
    reward.Honor = row.text("Honor");
    reward.ItemNum = row.text("ItemNum");
    reward.ItemNum2 = row.text("ItemNum2");
    reward.HeroChip = row.text("HeroChip");
    return reward;
}

}  // namespace

bool StaticDB::_loadTaskInfo(TiXmlDocument* document) {
    for (const TableRow& row : TableRow(document).rows()) m_tables->achievements.push_back(ReadAchievement(row));
    return true;
}

const std::vector<ExtendTaskInfo>& StaticDB::GetTasks() {
    _initData(Table::Achievement);
    return m_tables->achievements;
}

const ExtendTaskInfo* StaticDB::GetTaskInfo(uint16_t kind) {
    return FirstWith(GetTasks(), &ExtendTaskInfo::KindID, kind);
}

const TaskLevelInfo* StaticDB::GetTaskLevelInfo(uint16_t kind, uint8_t level) {
    return LevelOf(GetTaskInfo(kind), level);
}

bool StaticDB::_loadMainTaskInfo(TiXmlDocument* document) {
    uint16_t place = 0;
    for (const TableRow& row : TableRow(document).rows())
        m_tables->mainTasks[row.number("TaskID")] = ReadMainTask(row, ++place);
    return true;
}

const MainTaskInfo* StaticDB::GetMainTaskInfo(uint16_t id) {
    _initData(Table::MainTask);
    return Find(m_tables->mainTasks, id);
}

int StaticDB::GetMainTaskCount() {
    _initData(Table::MainTask);
    return m_tables->mainTasks.size();
}

bool StaticDB::_loadExtPowerTaskDetailInfo(TiXmlDocument* document) {
    int16_t& newest = m_tables->bountySettings.Version;
    for (const TableRow& group : TableRow(document).rows()) {
        for (const TableRow& row : group.rows()) {
            m_tables->bounties.try_emplace(row.number("TaskId"), ReadBounty(row, group));
            if (const int version = row["Version"]; version > newest && version <= kMaxDataVersion) newest = version;
        }
    }
    return true;
}

const T_RewardTaskInfo* StaticDB::GetRewardTaskInfo(uint16_t id) const {
    return Find(m_tables->bounties, id);
}

const T_RewardTaskSettings& StaticDB::GetRewardTaskSettings() const {
    return m_tables->bountySettings;
}

bool StaticDB::_loadExtPowerTaskCompleteInfo(TiXmlDocument* document) {
    for (const TableRow& group : TableRow(document).rows())
        for (const TableRow& row : group.rows())
            m_tables->bountyCompletions.try_emplace(row.number("TaskId"), ReadCompletion(row, group));
    return true;
}

bool StaticDB::IsExtPowerCompleteTask(uint16_t id) const {
    return m_tables->bountyCompletions.contains(id);
}

const T_RewardTaskCompleteInfo* StaticDB::GetRewardTaskCompleteInfo(uint16_t id) const {
    return Find(m_tables->bountyCompletions, id);
}

bool StaticDB::_loadExtPowerTaskCostInfo(TiXmlDocument* document) {
    for (const TableRow& group : TableRow(document).rows()) {
        const int list = group["TypeId"];
        if (list < kQuickFinish || list > kItemShop) continue;
        m_tables->bountySettings.*kPriceListLimits[list] = group["MaxNum"];
        for (const TableRow& row : group.rows())
            m_tables->bountyPrices[list].try_emplace(row.number("UseTimes"), row.number("CashCost"));
    }
    return true;
}

int StaticDB::GetRTQuickFinishCost(int useCount) const {
    return ValueOr(m_tables->bountyPrices[kQuickFinish], useCount, 0);
}

int StaticDB::GetRTCleanCDCost(int useCount) const {
    return ValueOr(m_tables->bountyPrices[kCleanCD], useCount, 0);
}

int StaticDB::GetRItemShopCost(int useCount) const {
    return ValueOr(m_tables->bountyPrices[kItemShop], useCount, 0);
}

bool StaticDB::_loadExtPowerTaskOpenInfo(TiXmlDocument* document) {
    uint8_t questLevel = 0;
    for (const TableRow& row : TableRow(document).rows()) {
        questLevel = row.number("QuestNum", questLevel);
        m_tables->bountyOpenPowers[questLevel] = row["MaxPower"];
    }
    return true;
}

int StaticDB::GetRTOpenPower(uint8_t questLevel) const {
    return ValueOr(m_tables->bountyOpenPowers, questLevel, -1);
}
