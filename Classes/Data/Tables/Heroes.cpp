// The hero table, its experience lists and the handbook.
#include "App/Format.h"
#include "App/Settings.h"
#include "Data/StaticTables.h"

namespace {

constexpr int kAwakenedIdOffset = 10000;
constexpr int kDefaultSpeed = 1000;
constexpr int kDefaultRageGain = 100;
constexpr int kNoSound = -1;
constexpr int kReviveCash = 10;
constexpr int kRegionalReviveCash = 5;

int NonZeroOr(int value, int fallback) {
    return value != 0 ? value : fallback;
}

std::set<int> ReadPositives(const TableRow& row, const char* attribute) {
    std::set<int> values = row.numberSet(attribute);
    values.erase(values.begin(), values.upper_bound(0));
    return values;
}

void ReadPromotion(const TableRow& row, T_HeroInfo& hero) {
    hero.Star = row["Star"];
    hero.Awake = row["Awake"];
    hero.MaxLvl = row["MaxLvl"];
    hero.Exp = row["Exp"];
    hero.NextID = row["NextID"];
    hero.NeedLvl = row["NeedLvl"];
    hero.NeedGold = row["NeedGold"];
    hero.NeedHonor = row["NeedHonor"];
    hero.DungeonStar = row["DungeonStar"];
    for (const int id : row.numbers("NeedHero")) hero.NeedHero.push_back(id);
}

void ReadPowerFactors(const TableRow& row, T_HeroInfo& hero) {
    hero.SkillLv_Type = row["SkillLv_Type"];
    hero.Lv_Type = row["Lv_Type"];
    hero.Lv_Kind = row["Lv_Kind"];
    hero.Quality_Type = row.decimal("Quality_Type");
    hero.Quality_Kind = row["Quality_Kind"];
    hero.Speed_Type = row["Speed_Type"];
}

void ReadCombat(const TableRow& row, T_HeroInfo& hero) {
    hero.Attack = row["Attack"];
    hero.Attack_Grow = row["Attack_Grow"];
    hero.HP = row["HP"];
    hero.HP_Grow = row["HP_Grow"];
    hero.Damage_Reduce = row["Damage_Reduce"];
    hero.Defanse_Grow = row["Defanse_Grow"];
    hero.MP = row["MP"];
    hero.Range = row["Range"];
    hero.Attack_Favorite = row["Attack_Favorite"];
    hero.Attack_Target = row["Attack_Target"];
    hero.Attack_Type = row["Attack_Type"];
    hero.Defense_Type = row["Defense_Type"];
    hero.Move_Type = row["Move_Type"];
    hero.Skill1 = row["Skill1"];
    hero.Natural = row["Natural"];
    hero.MP_gain = NonZeroOr(row["MP_gain"], kDefaultRageGain);
    hero.Attack_Speed = NonZeroOr(row["Attack_Speed"], kDefaultSpeed);
    hero.Move_Speed = NonZeroOr(row["Move_Speed"], kDefaultSpeed);
    hero.Attack_Sound = row.number("Attack_Sound") > 0 ? row.number("Attack_Sound") : kNoSound;
    hero.powerful = ReadPositives(row, "powerful");
    hero.puniness = ReadPositives(row, "puniness");
    ReadRatings(row, hero);
}

T_HeroInfo ReadHero(const TableRow& row) {
    T_HeroInfo hero;
    hero.Id = row["Id"];
    hero.NameID = row["NameID"];
    hero.Mark = row["Mark"];
    hero.Quality = row["Quality"];
    hero.Career = row["Career"];
    hero.Icon_s = row.text("Icon_s");
    hero.Icon_a = row.text("Icon_a");
    hero.UnFight = row.number("UnFight") > 0;
    ReadPromotion(row, hero);
    ReadPowerFactors(row, hero);
    ReadCombat(row, hero);
    return hero;
}

T_HeromapInfo StartHandbookEntry(const TableRow& row, const T_HeroInfo& hero) {
    return {.FirstId = hero.Id,
            .Quality = hero.Quality,
            .Career = hero.Career,
            .Skill1 = hero.Skill1,
            .NameID = hero.NameID,
            .Hero_History = row["Hero_History"],
            .DiamondGet = row.number("DiamondGet") == 1,
            .EventWas = row.number("EventWas") == 1,
            .FragmentsObtained = row.number("FragmentsObtained") == 1,
            .Rainbow = row.number("Rainbow") == 1,
            .Icon_a = hero.Icon_a};
}

uint32_t Scaled(uint32_t exp, double factor) {
    return static_cast<uint32_t>(std::clamp(exp * factor, 0.0, 1.0 * UINT32_MAX));
}

}  // namespace

bool T_HeromapInfo::Covers(int heroId) const {
    return LastId == 0 ? heroId == FirstId : FirstId <= heroId && heroId <= LastId;
}

bool StaticDB::_loadHeroInfo(TiXmlDocument* document) {
    const TableRow root(document);
    m_tables->heroSettings = {.NeedCash = root["NeedCash"],
                              .NeedHonor = root["NeedHonor"],
                              .TakeHeroCash = root["TakeHeroCash"],
                              .MaxChargeHeroNum = root["MaxChargeHeroNum"],
                              .hero_rainbow = GetGlobalValue("hero_rainbow"),
                              .item_rainbow = GetGlobalValue("item_rainbow")};
    m_tables->heroes.clear();
    m_tables->heroIdsByName.clear();
    m_tables->heromap.clear();

    T_HeromapInfo entry;
    for (const TableRow& row : root.rows()) {
        const T_HeroInfo hero = ReadHero(row);
        m_tables->heroes[hero.Id] = hero;
        m_tables->heroIdsByName[hero.NameID].insert(hero.Id);
        _loadHeromapInfo(row, hero, entry);
    }
    return true;
}

// Adds a row to the entry under construction, which goes into the handbook at the end of its line.
void StaticDB::_loadHeromapInfo(const TableRow& row, const T_HeroInfo& hero, T_HeromapInfo& entry) {
    if (entry.FirstId == 0) {
        entry = StartHandbookEntry(row, hero);
        if (entry.Hero_History == 0 && hero.Id > kAwakenedIdOffset)
            if (const T_HeromapInfo* unawakened = GetHeromapInfoByHeroId(hero.Id - kAwakenedIdOffset))
                entry.Hero_History = unawakened->Hero_History;
    }
    entry.LastId = hero.Id;
    entry.MaxLvl = hero.MaxLvl;
    if (hero.NextID == 0) m_tables->heromap.push_back(std::exchange(entry, {}));
}

bool StaticDB::_loadHeroLevel(TiXmlDocument* document) {
    constexpr int kMaxLevels = 1000;  // far more than a level's byte can hold; bounds a damaged "Num"
    const TableRow root(document);
    m_tables->heroLevelExp.clear();
    for (int i = 0; i < std::min(root.number("Num"), kMaxLevels); ++i)
        if (const TableRow row = root.firstRow(Format("List%d", i)); row.exists())
            m_tables->heroLevelExp.push_back(row["Exp"]);
    return true;
}

bool StaticDB::_loadHeroSkillLevel(TiXmlDocument* document) {
    const TableRow root(document);
    m_tables->skillExpFactors = {1.0, root.decimal("Quality_Blue"), root.decimal("Quality_Purple")};
    m_tables->heroSkillExp.clear();
    for (const TableRow& row : root.rows()) m_tables->heroSkillExp.push_back(row["Exp"]);
    return true;
}

const std::map<uint16_t, T_HeroInfo>& StaticDB::GetHeroes() {
    for (const Table type : {Table::Hero, Table::HeroLevels, Table::HeroSkillLevels}) _initData(type);
    return m_tables->heroes;
}

const T_HeroInfo* StaticDB::GetHeroInfo(uint16_t id) {
    return Find(GetHeroes(), id);
}

const T_HeroSettings& StaticDB::GetHeroSettings() const {
    return m_tables->heroSettings;
}

const std::set<uint16_t>* StaticDB::GetHeroIDsByName(TextId name) const {
    return Find(m_tables->heroIdsByName, name);
}

int StaticDB::GetHeroRevivCash() const {
    return IsHalvexVersion() ? kRegionalReviveCash : kReviveCash;
}

uint32_t StaticDB::GetHeroUpgradeExp(uint16_t heroId, uint8_t level) {
    if (!GetHeroInfo(heroId) || level == 0 || level >= m_tables->heroLevelExp.size()) return 0;
    return m_tables->heroLevelExp[level - 1];
}

uint8_t StaticDB::GetHeroLevel(uint16_t heroId, uint32_t exp) {
    const T_HeroInfo* hero = GetHeroInfo(heroId);
    if (!hero) return 0;
    int level = 1;
    for (const uint32_t threshold : m_tables->heroLevelExp)
        if (threshold != 0 && exp >= threshold) level = std::min(level + 1, hero->MaxLvl);
    return level;
}

uint32_t StaticDB::GetHeroSkillUpgradeExp(uint16_t heroId, uint8_t skillLevel) {
    const T_HeroInfo* hero = GetHeroInfo(heroId);
    const std::vector<uint32_t>& list = m_tables->heroSkillExp;
    if (!hero || list.empty() || skillLevel == 0) return 0;
    const double* factor = AtIndex(m_tables->skillExpFactors, hero->Quality);
    if (skillLevel >= list.size() || list[skillLevel - 1] == 0 || !factor) return list.back();
    return Scaled(list[skillLevel - 1], *factor);
}

uint8_t StaticDB::GetHeroSkillLevel(uint16_t heroId, uint32_t skillExp) {
    const T_HeroInfo* hero = GetHeroInfo(heroId);
    if (!hero) return 0;
    const double* factor = AtIndex(m_tables->skillExpFactors, hero->Quality);
    int level = 1;
    for (const uint32_t entry : m_tables->heroSkillExp) {
        const uint32_t threshold = factor ? Scaled(entry, *factor) : 0;
        if (threshold == 0) break;
        if (skillExp >= threshold) ++level;
    }
    return level;
}

uint32_t StaticDB::GetHeroMaxSkillExp(uint16_t heroId) {
    const T_HeroInfo* hero = GetHeroInfo(heroId);
    const double* factor = hero ? AtIndex(m_tables->skillExpFactors, hero->Quality) : nullptr;
    const uint32_t* exp = AtIndex(m_tables->heroSkillExp, GetHeroMaxSkillLevel() - 2);
    return factor && exp ? Scaled(*exp, *factor) : 0;
}

int StaticDB::GetHeroMaxSkillLevel() const {
    return m_tables->heroSkillExp.size();
}

const std::vector<T_HeromapInfo>& StaticDB::GetHeromap() const {
    return m_tables->heromap;
}

const T_HeromapInfo* StaticDB::GetHeromapInfoByHeroId(int heroId) const {
    return FirstWhere(GetHeromap(), [&](const T_HeromapInfo& entry) { return entry.Covers(heroId); });
}

const T_HeromapInfo* StaticDB::GetHeromapInfoBegin() const {
    return GetHeromap().data();
}

const T_HeromapInfo* StaticDB::GetHeromapInfoEnd() const {
    return GetHeromapInfoBegin() + GetHeromapInfoCount();
}

std::reverse_iterator<const T_HeromapInfo*> StaticDB::GetHeromapInfoRBegin() const {
    return std::reverse_iterator(GetHeromapInfoEnd());
}

std::reverse_iterator<const T_HeromapInfo*> StaticDB::GetHeromapInfoREnd() const {
    return std::reverse_iterator(GetHeromapInfoBegin());
}

int StaticDB::GetHeromapInfoCount() const {
    return GetHeromap().size();
}

void StaticDB::SetHeromapInfo(int heroId, uint8_t diamondGet, uint8_t eventWas, uint8_t fragmentsObtained,
                              uint8_t rainbow) {
    const auto entry = std::find_if(m_tables->heromap.rbegin(), m_tables->heromap.rend(),
                                    [&](const T_HeromapInfo& line) { return line.Covers(heroId); });
    if (entry == m_tables->heromap.rend()) return;
    entry->DiamondGet = diamondGet != 0;
    entry->EventWas = eventWas != 0;
    entry->FragmentsObtained = fragmentsObtained != 0;
    entry->Rainbow = rainbow != 0;
}
