// Fragments, the honour lottery, awakening, talents, the shrine, totems and tower bindings.
#include "Data/StaticTables.h"

namespace {

// What a bound hero lends its tower, by skill level.
constexpr std::array kBindingExp = {1, 36, 90, 183, 356, 629, 1060, 2095, 3728};

// Splits an attribute into two numbers. Unless there are exactly two, the fallback is returned
// whole, so half a pair is not used.
std::pair<int, int> ReadPair(const TableRow& row, const char* attribute, std::pair<int, int> fallback = {}) {
    const std::vector<int> parts = row.numbers(attribute);
    return parts.size() == 2 ? std::pair(parts[0], parts[1]) : fallback;
}

T_HeroAwakeInfo ReadAwakening(const TableRow& row) {
    T_HeroAwakeInfo awakening;
    awakening.Id = row["Id"];
    awakening.NextId = row["NextId"];
    awakening.LevelNeed = row["LevelNeed"];
    awakening.HeroChipInstead = row["HeroChipInstead"];
    std::tie(awakening.ItemNeedId, awakening.ItemNeedCount) = ReadPair(row, "ItemNeed");
    // Without a HeroNeed pair the hero id is 0 and the count 1, where the other two needs fall
    // back to 0 and 0.
    std::tie(awakening.HeroNeedId, awakening.HeroNeedCount) = ReadPair(row, "HeroNeed", {0, 1});
    std::tie(awakening.OtherNeedKind, awakening.OtherNeedAmount) = ReadPair(row, "OtherNeed");
    return awakening;
}

T_BuildingBindHeroLevelInfo ReadBindingLevel(const TableRow& row, const T_BuildingBindHeroInfo& binding) {
    T_BuildingBindHeroLevelInfo level;
    level.Type2 = binding.Type2;
    // Counts the levels already in the binding, so the first gets 1. This holds because
    // _loadBuildingBindHeroInfo adds each level right after reading it.
    level.Level = binding.Levels.size() + 1;
    level.Shells_Number = row["Shells_Number"];
    level.Exp = row["Exp"];
    level.AOE_Number = row["AOE_Number"];
    level.Attack_Favorite = row["Attack_Favorite"];
    level.Defense_Hp = row["Defense_Hp"];
    level.Defense_Range = row["Defense_Range"];
    level.Harm_Heroes = row["Harm_Heroes"];
    level.Defense_Attack2 = row["Defense_Attack2"];
    level.AOE_Range = row["AOE_Range"];
    level.Fired_2Shots = row["Fired_2Shots"];
    level.Defense_Attack = row["Defense_Attack"];
    level.Defense_Attack_Speed = row["Defense_Attack_Speed"];
    level.SkillId = row["SkillId"];
    level.TextId = row["TextId"];
    level.NameId = row["NameId"];
    return level;
}

// Builds the test for a type pair. The numbers are captured by value, so the test stays usable
// after this function has returned.
auto IsBinding(int type1, int type2) {
    return [=](const T_BuildingBindHeroInfo& binding) { return binding.Type1 == type1 && binding.Type2 == type2; };
}

template <class Record>
int MaxLevel(const std::map<int, Record>& levels) {
    // The map is sorted, so its last key is the highest level. An empty table gives 0, and so
    // would one with negative keys alone, which keeps the range in AtClampedLevel valid.
    return levels.empty() ? 0 : std::max(0, levels.rbegin()->first);
}

template <class Record>
Record AtClampedLevel(const std::map<int, Record>& levels, int level) {
    // With rows 1 to 10, level 15 reads row 10. Level 0 or below looks for row 0 and, if there is
    // none, gets a default record instead of row 1; a gap between rows does the same.
    return ValueOr(levels, std::clamp(level, 0, MaxLevel(levels)), {});
}

}  // namespace

bool StaticDB::_loadHeroClipExchangeInfo(TiXmlDocument* document) {
    for (const TableRow& group : TableRow(document).rows()) {
        T_HeroClipExChangeInfo exchange{.KindID = group["KindID"]};
        for (const TableRow& row : group.rows()) {
            // Each hero is stored twice: in a map for looking up the price, and in a list that
            // keeps the file order and the recommended mark.
            exchange.HeroChipNum[row.number("ID")] = row["HeroChipNum"];
            exchange.Offers.push_back({row["ID"], row.number("Recommend") != 0});
        }
        m_tables->clipExchanges[exchange.KindID] = exchange;
    }
    return true;
}

const T_HeroClipExChangeInfo* StaticDB::GetHeroClipExChangeInfo(uint8_t kind) const {
    return Find(m_tables->clipExchanges, kind);
}

// Searches the kinds for the hero and returns the first price found. The 0 at the end means that
// no kind offers this hero.
uint32_t StaticDB::GetHeroClipNum(uint16_t heroId) const {
    for (const auto& [kind, exchange] : m_tables->clipExchanges)
        if (const uint32_t* price = Find(exchange.HeroChipNum, heroId)) return *price;
    return 0;
}

bool StaticDB::_loadHeroHonorLoteryInfo(TiXmlDocument* document) {
    for (const TableRow& row : TableRow(document).rows()) m_tables->drawHonors[row.number("Number")] = row["Honor"];
    return true;
}

// Returns -1 for an unlisted number, so that it can be told from a draw that yields 0 honour.
int StaticDB::GetHeroDrawHonor(int number) const {
    return ValueOr(m_tables->drawHonors, static_cast<uint8_t>(number), -1);
}

bool StaticDB::_loadHeroAwakeInfo(TiXmlDocument* document) {
    const TableRow root(document);
    m_tables->awakeSettings = {root["ExpBackItem"], root["ExpBackBase"]};
    for (const TableRow& row : root.rows()) m_tables->awakenings[row.number("Id")] = ReadAwakening(row);
    return true;
}

const T_HeroAwakeInfo* StaticDB::GetHeroAwarkInfo(uint16_t heroId) const {
    return Find(m_tables->awakenings, heroId);
}

// Goes backwards along the awakening chain by looking for the row whose NextId is this hero. If 10
// leads to 20, asking for 20 gives 10; a hero nothing leads to gives -1.
int StaticDB::GetBeforeHeroAwarkID(uint16_t heroId) const {
    const auto* found =
        FirstValueWhere(m_tables->awakenings, [&](const T_HeroAwakeInfo& row) { return row.NextId == heroId; });
    return found ? found->Id : -1;
}

const T_HeroAwakeSettings& StaticDB::GetHeroAwakeSettings() const {
    return m_tables->awakeSettings;
}

bool StaticDB::_loadTalentInfo(TiXmlDocument* document) {
    const TableRow root(document);
    m_tables->talentRefreshCash = root["Cash"];
    for (const TableRow& row : root.rows()) {
        if (row.name() == "List") {
            const T_TalentInfo talent{row["Mark"], row["Id"], row["SkillID"], row["BattlePower"], row["BuleCrystal"]};
            // The highest level of a mark is the number of different talents carrying it. Counting
            // just the ids that were newly added keeps a repeated row from raising it: three ids
            // under one mark give 3 even if one of them appears twice.
            if (m_tables->talents.try_emplace(talent.Id, talent).second) ++m_tables->talentMaxLevels[talent.Mark];
        } else if (row.name() == "LevelUp") {
            const T_TalentUpgradeInfo upgrade{row["Id"], row["NextId"], row["Item"], row["Need"]};
            m_tables->talentUpgrades.try_emplace(upgrade.Id, upgrade);
        }
    }
    return true;
}

const std::map<uint16_t, T_TalentInfo>& StaticDB::GetTalents() {
    _initData(Table::Talent);
    return m_tables->talents;
}

const T_TalentInfo* StaticDB::GetTalentInfo(uint16_t id) {
    return Find(GetTalents(), id);
}

const T_TalentUpgradeInfo* StaticDB::GetTalentUpgradeInfo(uint16_t id) {
    _initData(Table::Talent);
    return Find(m_tables->talentUpgrades, id);
}

// Relies on the count made while loading; a mark without talents gives 0.
uint8_t StaticDB::GetTalentMaxLvl(uint8_t mark) {
    _initData(Table::Talent);
    return ValueOr(m_tables->talentMaxLevels, mark, 0);
}

int StaticDB::GetTalentRefreshCash() {
    _initData(Table::Talent);
    return m_tables->talentRefreshCash;
}

bool StaticDB::_loadShrineLevelInfo(TiXmlDocument* document) {
    m_tables->shrineLevels.clear();
    for (const TableRow& row : TableRow(document).rows())
        m_tables->shrineLevels[row.number("Lv")] = {row["Lv"], row["Fight"], row["Gain"]};
    return true;
}

// Levels outside the table are brought to its nearest end by AtClampedLevel, so callers needn't
// check the range.
int StaticDB::GetShrineFight(int level) const {
    return AtClampedLevel(m_tables->shrineLevels, level).Fight;
}

int StaticDB::GetShrineGain(int level) const {
    return AtClampedLevel(m_tables->shrineLevels, level).Gain;
}

int StaticDB::GetShrineMaxLevel() const {
    return MaxLevel(m_tables->shrineLevels);
}

bool StaticDB::_loadHeroexcitationInfo(TiXmlDocument* document) {
    m_tables->excitations.clear();
    for (const TableRow& row : TableRow(document).rows())
        m_tables->excitations[row.number("Lv")] = {row["Lv"], row["Fight"]};
    return true;
}

int StaticDB::GetHeroExcitationFight(int level) const {
    return AtClampedLevel(m_tables->excitations, level).Fight;
}

// The same limit that GetHeroExcitationFight clamps to, so higher levels bring no more fight.
int StaticDB::GetHeroExcitationMaxLevel() const {
    return MaxLevel(m_tables->excitations);
}

bool StaticDB::_loadHeroTotemSkill(TiXmlDocument* document) {
    // Clears the old marks first; SetBuildingTotem alone would leave ids that the new document no
    // longer lists.
    InitBuildingTotem();
    for (const TableRow& row : TableRow(document).rows()) SetBuildingTotem(row["Id"], row["Mark"]);
    return true;
}

void StaticDB::InitBuildingTotem() {
    m_tables->totems.clear();
}

void StaticDB::SetBuildingTotem(int id, int value) {
    m_tables->totems[id] = value;
}

// An id without a totem gives 0.
uint16_t StaticDB::GetBuildingTotem(int id) const {
    return static_cast<uint16_t>(ValueOr(m_tables->totems, id, 0));
}

// The lower level counts: a skill of level 5 in a building of level 3 works at 3.
uint8_t StaticDB::GetHeroTotemSkillLv(uint8_t buildingLevel, uint8_t skillLevel) const {
    return std::min(buildingLevel, skillLevel);
}

bool StaticDB::_loadBuildingBindHeroInfo(TiXmlDocument* document) {
    for (const TableRow& group : TableRow(document).rows()) {
        T_BuildingBindHeroInfo binding{.Type1 = group["Type1"], .Type2 = group["Type2"]};
        for (const TableRow& row : group.rows()) binding.Levels.push_back(ReadBindingLevel(row, binding));
        // Set once the rows are in, before the binding is moved away.
        // GetBuildingBindHeroLevelInfoNext uses it as the upper limit.
        binding.LevelCount = binding.Levels.size();
        m_tables->bindings.push_back(std::move(binding));
    }
    return true;
}

const T_BuildingBindHeroLevelInfo* StaticDB::GetBuildingBindHeroLevelInfoByLevel(uint8_t type1, uint8_t type2,
                                                                                 uint8_t level) {
    _initData(Table::BuildingBindHero);
    // Searches from the end, so of several bindings with the same two types the last one read is
    // used. The pointer is then formed from the reverse iterator, as LevelOf is given an address.
    const auto last = std::find_if(m_tables->bindings.rbegin(), m_tables->bindings.rend(), IsBinding(type1, type2));
    return last == m_tables->bindings.rend() ? nullptr : LevelOf(&*last, level);
}

const T_BuildingBindHeroLevelInfo* StaticDB::GetBuildingBindHeroLevelInfoNext(uint16_t type1, uint8_t type2,
                                                                              uint8_t level) {
    _initData(Table::BuildingBindHero);
    const T_BuildingBindHeroInfo* binding = FirstWhere(m_tables->bindings, IsBinding(type1, type2));
    // The next level stops at the last one: at level 5 of 5 the answer is level 5 again and not
    // null. Null means there is no binding for the types.
    return binding ? LevelOf(binding, std::min<int>(level + 1, binding->LevelCount)) : nullptr;
}

// Finds the level from the experience gathered, by way of the Exp thresholds, where the two
// getters above start from a known level.
const T_BuildingBindHeroLevelInfo* StaticDB::GetBuildingBindHeroLevelInfo(uint8_t type1, uint8_t type2, uint32_t exp) {
    _initData(Table::BuildingBindHero);
    const T_BuildingBindHeroInfo* binding = FirstWhere(m_tables->bindings, IsBinding(type1, type2));
    return binding ? HighestReached(binding->Levels, &T_BuildingBindHeroLevelInfo::Exp, exp) : nullptr;
}

int StaticDB::GetHeroBindBuildingExp(int skillLevel, int add) const {
    // Skill 3 reads the third entry, 90, and adds the extra on top. Skills below 1 count as 1 and
    // those above 9 as 9; the extra itself isn't limited.
    return kBindingExp[std::clamp<int>(skillLevel, 1, kBindingExp.size()) - 1] + add;
}
