// Top-up, sign-in and online rewards, VIP levels and titles.
#include "Data/StaticTables.h"

namespace {

T_OnlineAwardInfo ReadOnlineAward(const TableRow& row, int index) {
    T_OnlineAwardInfo award{.Index = index};
    award.Time = row["Time"];
    award.TextID = row["TextID"];
    award.HeroID = row["HeroID"];
    award.Crystal = row["Crystal"];
    award.Gold = row["Gold"];
    award.Cash = row["Cash"];
    award.HeroChip = row["HeroChip"];
    award.Honor = row["Honor"];
    return award;
}

T_NobilityInfo ReadNobility(const TableRow& row, uint8_t index) {
    T_NobilityInfo title{.Index = index};
    title.Might = row["Might"];
    title.RankId = row["RankId"];
    title.Cash = row["Cash"];
    title.Honor = row["Honor"];
    title.Shard = row["Shard"];
    title.Num = row["Num"];
    title.Might_Rank = row["Might_Rank"];
    title.LeagueHeroHP = row["LeagueHeroHP"];
    title.LeagueHeroAttack = row["LeagueHeroAttack"];
    title.LeagueHeroNum = row["LeagueHeroNum"];
    title.Icon = row.text("Icon");
    return title;
}

}  // namespace

void StaticDB::_loadMonthCardInfo() {
    m_lasting->monthCard = {.Amount = 200, .TextId = 702, .Icon = "icon/CashReward/10.png"};
}

const T_MonthCardInfo* StaticDB::GetMonthCardInfo() const {
    return &m_lasting->monthCard;
}

bool StaticDB::_loadCashRewardInfo(TiXmlDocument* document) {
    for (const TableRow& row : TableRow(document).rows())
        m_tables->cashRewards.push_back(
            {row["ID"], row["Cash"], row["Gem"], row["ItemId"], row["NameID"], row.text("ImageIcon")});
    return true;
}

const std::vector<T_CashRewardInfo>& StaticDB::GetCashRewards() {
    _initData(Table::CashReward);
    return m_tables->cashRewards;
}

const T_CashRewardInfo* StaticDB::GetCashRewardInfo(uint8_t id) {
    return FirstWith(GetCashRewards(), &T_CashRewardInfo::ID, id);
}

bool StaticDB::_loadDailyInfo(TiXmlDocument* document) {
    for (const TableRow& row : TableRow(document).rows()) {
        const T_DailyRewardInfo reward{row["ID"],   row["Comment"], row["Quality"], row["Honor"],
                                       row["Cash"], row["ItemID"],  row["ItemNum"]};
        m_tables->dailyRewards.push_back(reward);
        if (reward.Comment != 0) m_tables->noticeRewards.push_back(reward);
    }
    return true;
}

const T_DailyRewardInfo* StaticDB::GetDailyRewardInfo(uint8_t day) {
    _initData(Table::Daily);
    return AtIndex(m_tables->dailyRewards, day - 1);
}

const T_DailyRewardInfo* StaticDB::GetNextDailyRewardInfo(uint8_t day) {
    _initData(Table::Daily);
    return m_tables->dailyRewards.empty() ? nullptr : &m_tables->dailyRewards[day % m_tables->dailyRewards.size()];
}

const T_DailyRewardInfo* StaticDB::GetNoticeRewardInfo(int index) const {
    return AtIndex(m_tables->noticeRewards, index);
}

int StaticDB::GetDailyRewardCount() const {
    return m_tables->dailyRewards.size();
}

bool StaticDB::_loadOnlineAwardInfo(TiXmlDocument* document) {
    std::vector<T_OnlineAwardInfo>& awards = m_tables->onlineAwards;
    for (const TableRow& row : TableRow(document).rows()) awards.push_back(ReadOnlineAward(row, awards.size()));
    return true;
}

const T_OnlineAwardInfo* StaticDB::GetOnlineAwardInfo(int index) {
    _initData(Table::OnlineAward);
    return AtIndex(m_tables->onlineAwards, index);
}

bool StaticDB::_initVipLevelInfo(TiXmlDocument* document) {
    m_tables->vipLevels.clear();
    for (const TableRow& row : TableRow(document).rows()) m_tables->vipLevels.push_back({row["id"], row["gems"]});
    return true;
}

const T_VipLevelInfo* StaticDB::GetVipLevelInfo(int level) {
    _initData(Table::VipLevel);
    return FirstWith(m_tables->vipLevels, &T_VipLevelInfo::id, level);
}

int StaticDB::GetMaxVipLevel() {
    _initData(Table::VipLevel);
    return m_tables->vipLevels.empty() ? -1 : m_tables->vipLevels.back().id;
}

int StaticDB::GetVipLevelByRMB(int paid) {
    const int highest = GetMaxVipLevel();
    const T_VipLevelInfo* reached = LastReached(m_tables->vipLevels, &T_VipLevelInfo::gems, paid);
    return paid > 0 && reached ? std::min(reached->id, highest) : 0;
}

bool StaticDB::_initVipInfo(TiXmlDocument* document) {
    m_tables->vips.clear();
    for (const TableRow& row : TableRow(document).rows()) {
        T_VipInfo& vip = m_tables->vips[row.number("id")];
        vip.id = row["id"];
        vip.Privileges.push_back({row["type"], row["param1"], row["param2"], row["param3"], row["wordid"]});
    }
    return true;
}

const T_VipInfo* StaticDB::GetVipInfo(int level) {
    _initData(Table::Vip);
    return Find(m_tables->vips, level);
}

bool StaticDB::_initNobilityInfo(TiXmlDocument* document) {
    std::vector<T_NobilityInfo>& titles = m_tables->nobilities;
    for (const TableRow& row : TableRow(document).rows()) titles.push_back(ReadNobility(row, titles.size()));
    return true;
}

const std::vector<T_NobilityInfo>& StaticDB::GetNobilities() {
    _initData(Table::Nobility);
    return m_tables->nobilities;
}

const T_NobilityInfo* StaticDB::GetNobilityInfo(int index) {
    return AtIndex(GetNobilities(), index);
}

const T_NobilityInfo* StaticDB::GetNobilityInfoByBattlePower(int battlePower) {
    const T_NobilityInfo* reached = LastReached(GetNobilities(), &T_NobilityInfo::Might, battlePower);
    return reached ? reached : GetNobilityInfo(0);
}
