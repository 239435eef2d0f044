// The territory war.
#include "App/Format.h"
#include "Data/StaticTables.h"

namespace {

constexpr int kWholeNumberBuff = 103;  // every other kind holds hundredths of a percent
constexpr int kHundredths = 100;

enum ConfigGroup { kStates, kHoles, kRules };

// Keyed by a price's Cost_type. Numbers absent here, such as 4 and 7, get an empty path from
// GetIcon.
const std::map<int, std::string> kCurrencyIcons = {
    {0, "ui/res/money.png"},
    {1, "ui/res/main/main_honor.png"},
    {2, "ui/res/crystal.png"},
    {3, "ui/res/cash_cangray.png"},
    {5, "ui/res/hero_clip.png"},
    {6, "ui/res/Consortia/consortia_contribute.png"},
    {8, "ui/res/itemshop/exploit.png"},
    {9, "ui/res/blueCrystal.png"},
    {11, "ui/res/best3/best3money.png"},
    {16, "ui/res/redCrystal.png"},
};

// Joins both numbers into one map key: type 2, purchase 15 gives 2015. Keys stay distinct only
// while times is between 0 and 999, as type 2 with 1000 would meet type 3 with 0.
int64_t PriceKey(int type, int times) {
    return type * 1000LL + times;
}

std::string FillBuffText(TextId text, const T_FortBuffInfo& buff, int multiplier) {
    const int value = static_cast<int>(int64_t{buff.BuffNum} * multiplier);
    if (buff.BuffType == kWholeNumberBuff) return Format(GetTextInfo(text), value);
    // Whether a decimal is shown depends on the single buff's number, not on the product: 500
    // times 3 reads 15, 250 times 1 reads 2.5, and 150 times 2 reads 3.0.
    const bool whole = buff.BuffNum % kHundredths == 0;
    return Format(GetTextInfo(text), whole ? Format("%d", value / kHundredths) : Format("%.1f", value * 0.01f));
}

// The current value serves as the fallback, so a row without start_day leaves the setting as it
// was. Rows with other ids change nothing.
void ReadStartDay(const TableRow& row, T_FortifiedSettings& settings) {
    if (row.number("id") == 1) settings.State1StartDay = row.number("start_day", settings.State1StartDay);
    if (row.number("id") == 2) settings.State2StartDay = row.number("start_day", settings.State2StartDay);
}

T_FortifiedConfig ReadRules(const TableRow& row) {
    T_FortifiedConfig rules;
    rules.debuff = row["debuff"];
    rules.debuff_max = row["debuff_max"];
    rules.broken = row["broken"];
    rules.broken_times = row["broken_times"];
    rules.sta_move = row["sta_move"];
    rules.score_time = row["score_time"];
    rules.sta_rec = row["sta_rec"];
    rules.maxsta = row["maxsta"];
    rules.movetime = row["movetime"];
    return rules;
}

// A number that the row leaves out stays what it was in the row before.
void ReadBoss(const TableRow& row, T_FortifiedBoss& boss) {
    const auto update = [&](const char* attribute, auto& field) { field = row.number(attribute, field); };
    update("id", boss.id);
    update("NameID", boss.NameID);
    update("HeroID", boss.HeroID);
    update("HP", boss.HP);
    update("PosX", boss.PosX);
    update("PosY", boss.PosY);
    update("dis1", boss.dis1);
    update("dis2", boss.dis2);
    update("dis3", boss.dis3);
    update("dis_prize", boss.dis_prize);
    // The icon is not carried over; it comes from this row alone.
    boss.ImageIcon = row.text("ImageIcon");
}

T_FortBuffInfo ReadBuff(const TableRow& row) {
    T_FortBuffInfo buff;
    buff.Id = row["Id"];
    buff.BuffType = row["BuffType"];
    buff.BuffNum = row["BuffNum"];
    buff.start_id = row["start_id"];
    buff.bullet_id = row["bullet_id"];
    buff.buff_id = row["buff_id"];
    buff.name = row["name"];
    buff.dis = row["dis"];
    buff.fort_lv = row["fort_lv"];
    buff.LastTime = row["LastTime"];
    return buff;
}

}  // namespace

std::string T_FortBuffInfo::GetName(int multiplier) const {
    return FillBuffText(name, *this, multiplier);
}

std::string T_FortBuffInfo::GetDisc(int multiplier) const {
    return FillBuffText(dis, *this, multiplier);
}

std::string T_ResPriceMeta::GetIcon() const {
    return ValueOr(kCurrencyIcons, Cost_type, "");
}

bool StaticDB::_loadFortifiedConfig(TiXmlDocument* document) {
    for (const TableRow& group : TableRow(document).rows()) {
        // A group without a KindID gets -1; a fallback of 0 would have it read as kStates.
        const int kind = group.number("KindID", -1);
        for (const TableRow& row : group.rows()) {
            if (kind == kStates) ReadStartDay(row, m_tables->fortifiedSettings);
            // A hole is keyed by its id, so a row without one is skipped. The four values follow
            // the order of T_FortifiedHole's members.
            if (kind == kHoles && row.has("id"))
                m_tables->fortifiedHoles[row.number("id")] = {row["HP"], row["sta"], row["score"], row["HP_zl"]};
            if (kind == kRules) m_tables->fortifiedConfig = ReadRules(row);
        }
    }
    return true;
}

const T_FortifiedConfig* StaticDB::GetFortifiedConfig() {
    _initData(Table::FortifiedConfig);
    return &m_tables->fortifiedConfig;
}

// Two loaders fill these settings: the configuration gives the start days, the boss table the
// first and last id. Nothing is loaded here.
const T_FortifiedSettings& StaticDB::GetFortifiedSettings() const {
    return m_tables->fortifiedSettings;
}

const T_FortifiedHole* StaticDB::GetFortifiedHoleInfo(uint8_t id) {
    _initData(Table::FortifiedConfig);
    return Find(m_tables->fortifiedHoles, id);
}

int StaticDB::GetJuDianDeBuff(int fatigue) const {
    const T_FortifiedConfig& rules = m_tables->fortifiedConfig;
    // Both figures are in hundredths and are cut to whole numbers. With debuff 50 and debuff_max
    // 1000, fatigue 15 gives 750 / 100 = 7, and fatigue 30 gives 15, held to 10. The product comes
    // before the division, since 50 / 100 alone would be 0.
    return std::min<int64_t>(rules.debuff_max / kHundredths, int64_t{fatigue} * rules.debuff / kHundredths);
}

bool StaticDB::_loadFortifiedBossInfo(TiXmlDocument* document) {
    T_FortifiedSettings& settings = m_tables->fortifiedSettings;
    m_tables->fortifiedBosses.clear();
    // Lives across the loop so that ReadBoss can reuse the previous row's numbers; declared
    // inside, each gap would fall back to the default.
    T_FortifiedBoss boss;
    for (const TableRow& row : TableRow(document).rows()) {
        ReadBoss(row, boss);
        m_tables->fortifiedBosses[boss.id] = boss;
        // FirstBossId 0 means that none is set yet; without that test no positive id could come in
        // below it. Ids 5, 3 and 9 give a range of 3 to 9.
        if (settings.FirstBossId == 0 || boss.id < settings.FirstBossId) settings.FirstBossId = boss.id;
        settings.LastBossId = std::max(settings.LastBossId, boss.id);
    }
    return true;
}

const T_FortifiedBoss* StaticDB::GetFortifiedBossInfo(uint8_t id) const {
    return Find(m_tables->fortifiedBosses, id);
}

bool StaticDB::_loadFortifiedBuffInfo(TiXmlDocument* document) {
    m_tables->fortBuffs.clear();
    for (const TableRow& row : TableRow(document).rows()) m_tables->fortBuffs[row.number("Id")] = ReadBuff(row);
    return true;
}

// Loads the table before the lookup; GetJudianBuffInfo is const and finds only what is loaded
// already.
const T_FortBuffInfo* StaticDB::GetFortBuffInfo(int id) {
    _initData(Table::FortBuff);
    return GetJudianBuffInfo(id);
}

const T_FortBuffInfo* StaticDB::GetJudianBuffInfo(int id) const {
    return Find(m_tables->fortBuffs, id);
}

const T_FortBuffInfo* StaticDB::GetJudianBuffInfoByType(int buffType) const {
    return FirstValueWhere(m_tables->fortBuffs, [&](const T_FortBuffInfo& buff) { return buff.BuffType == buffType; });
}

bool StaticDB::_loadJvdianResCost(TiXmlDocument* document) {
    m_tables->resPrices.clear();
    m_tables->maxResPurchases.clear();
    for (const TableRow& row : TableRow(document).rows()) {
        const T_ResPriceMeta price{row["id"], row["type"], row["times"], row["Cost_type"], row["Cost_num"]};
        m_tables->resPrices[PriceKey(price.type, price.times)] = price;
        // For a new type, try_emplace puts in this row's count; otherwise it yields the stored
        // one. Rows may thus come in any order: 1, 3, 2 gives 3.
        int& most = m_tables->maxResPurchases.try_emplace(price.type, price.times).first->second;
        most = std::max(most, price.times);
    }
    return true;
}

// A purchase that has no row of its own costs what the last one does.
const T_ResPriceMeta* StaticDB::GetResPriceMeta(int type, int purchaseNumber) {
    // Has to come first: this call loads the price table that both lookups below read.
    const int last = GetJvdianResMaxBuyTimes(type);
    const T_ResPriceMeta* exact = Find(m_tables->resPrices, PriceKey(type, purchaseNumber));
    // With rows for 1 to 5, purchase 8 costs what purchase 5 does.
    return exact ? exact : Find(m_tables->resPrices, PriceKey(type, last));
}

int StaticDB::GetJvdianResMaxBuyTimes(int type) {
    _initData(Table::ResPrice);
    return ValueOr(m_tables->maxResPurchases, type, 0);
}
