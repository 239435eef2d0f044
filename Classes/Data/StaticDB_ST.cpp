/*
 * Loads and serves the tables of the sand-table mode: plots, levels, monster teams, purchase
 * prices and bosses. Init() replaces all earlier data and binds each XML file to a loader;
 * InitData(), InitNext() or _initData() then run the loaders, which fill the shared Tables struct.
 * GetSandTableLvl() and GetSTPowerLimit() load the level table themselves, while the other getters
 * expect theirs to be loaded already. Pointers handed out refer into Tables and end with the next
 * Init() or Release().
 */
#include "Data/StaticDB_ST.h"

#include "App/Random.h"
#include "Data/Lookup.h"
#include "Data/Records/SandTable.h"
#include "Data/TableRegistry.h"
#include "Data/TableRow.h"

namespace {

using Table = E_ST_StaticDB_Type;

constexpr int kFirstThreadId = 100;  // above the numbers of StaticDB's tables
constexpr int kDefaultPowerLimit = 5000;
constexpr int kTeamCells = 9;
constexpr int kDefaultHead = 209;
constexpr int kBossEvents = 3;
constexpr int kNoMorePurchases = 99999999;
constexpr T_STL_MONSTER kDefaultPrices{.UseGems = 10, .UseSP = 1};

// A default-made team is also the fallback for an unknown team id: nine blank cells, UseGems 10
// and UseSP 1.
struct MonsterTeam {
    std::vector<ST_MONSTER> cells = std::vector<ST_MONSTER>(kTeamCells);
    std::vector<int> heads{kDefaultHead};  // the members of the highest level
    T_STL_MONSTER prices = kDefaultPrices;
};

// "position,hero,level;..."
MonsterTeam ReadTeam(const TableRow& row) {
    MonsterTeam team{.prices = {row["Id"], row["UseGems"], row["UseSP"]}};
    int highestLevel = 0;
    for (const std::vector<int>& entry : row.tuples("Monster")) {
        if (entry.size() < 3) continue;
        const ST_MONSTER monster{.HeroId = entry[1], .Level = entry[2]};
        // The last digit of the position picks the cell: 13 gives cell 2, and 9 gives cell 8, the
        // last. A position ending in 0 would give -1 and is raised to cell 0.
        team.cells[std::max(entry[0] % 10 - 1, 0)] = monster;
        // Levels 5, 8, 8, 3 leave the two heroes of level 8: a higher level empties the list, an
        // equal one joins it. highestLevel must be raised last, or the first test could never
        // succeed.
        if (monster.Level > highestLevel) team.heads.clear();
        if (monster.Level >= highestLevel) team.heads.push_back(monster.HeroId);
        highestLevel = std::max(highestLevel, monster.Level);
    }
    return team;
}

T_ST_Boss ReadBoss(const TableRow& row) {
    const TableRow details = row.firstRow();
    T_ST_Boss boss{.ID = row["ID"]};
    // The second number is the one used; with fewer than two, MonsterId keeps its default.
    if (const std::vector<int> monster = details.numbers("MonsterId", ";"); monster.size() > 1)
        boss.MonsterId = monster[1];
    for (const std::vector<int>& item : details.tuples("SelfRewardItemId")) boss.RewardItems.insert(item.front());
    for (const std::vector<int>& currency : details.tuples("SelfRewardcurrency"))
        boss.RewardCurrencies.insert(currency.front());
    for (const std::vector<int>& text : details.tuples("BOSS_text")) boss.Texts.push_back(text.front());
    return boss;
}

}  // namespace

// The registry lives beside the data it loads, so replacing this struct resets both together.
struct StaticDB_ST::Tables {
    TableRegistry registry{kFirstThreadId};
    std::map<uint16_t, T_STL_PLOT> plots;
    std::map<uint8_t, T_STL_LevelExp> levels;
    int powerLimit = kDefaultPowerLimit;
    std::map<int, MonsterTeam> teams;
    std::vector<int> staminaPrices;
    int restoreSP = 0;
    std::vector<T_ST_Boss> bosses;
    uint16_t bossVersion = 0;
};

StaticDB_ST* StaticDB_ST::m_pThis = nullptr;

StaticDB_ST::StaticDB_ST() : m_tables(std::make_unique<Tables>()) {}

StaticDB_ST::~StaticDB_ST() = default;

StaticDB_ST* StaticDB_ST::Instance() {
    // Only creates the object. Init() must still run before any table can be loaded.
    if (!m_pThis) m_pThis = new StaticDB_ST;
    return m_pThis;
}

void StaticDB_ST::Release() {
    // Clears the pointer as well as deleting, so a second call deletes null, which does nothing,
    // and a later Instance() starts afresh.
    delete std::exchange(m_pThis, nullptr);
}

void StaticDB_ST::Init() {
    m_tables = std::make_unique<Tables>();
    const auto add = [this](Table type, const char* file, auto loader) {
        m_tables->registry.add(static_cast<int>(type), file, std::bind_front(loader, this));
    };
    add(Table::Plot, "zt_data/STL_Plot.xml", &StaticDB_ST::_loadSTLPlotInfo);
    add(Table::Level, "zt_data/STL_LevelExp.xml", &StaticDB_ST::_loadSTLLevelExp);
    add(Table::Monster, "zt_data/STL_Monster.xml", &StaticDB_ST::_loadSTLMonsterInfo);
    add(Table::BuySP, "zt_data/STL_BuySP.xml", &StaticDB_ST::_loadSTLBuySP);
    add(Table::RandomEvent, "zt_data/STL_RandomEvent.xml", &StaticDB_ST::_loadRandomEvent);
}

bool StaticDB_ST::_initData(Table type, bool threaded) {
    return m_tables->registry.load(static_cast<int>(type), threaded);
}

// Goes through all remaining tables in one call. On failure step stays at that table, so the next
// call tries it again.
bool StaticDB_ST::InitData(int& step) {
    for (; step <= static_cast<int>(Table::Last); ++step)
        if (!_initData(static_cast<Table>(step))) return false;
    return true;
}

// Handles at most one table per call, and returns true in the same call that loads the last one.
bool StaticDB_ST::InitNext(int& step) {
    if (step > static_cast<int>(Table::Last)) return true;
    if (_initData(static_cast<Table>(step))) ++step;
    return step > static_cast<int>(Table::Last);
}

bool StaticDB_ST::_loadSTLPlotInfo(TiXmlDocument* document) {
    for (const TableRow& row : TableRow(document).rows()) {
        const T_STL_PLOT plot{row["Type"], row["NeedLv"], row["Id"], row["ImgId"], row["ImgId2"], row["ImgId3"]};
        // try_emplace keeps the first plot when an id occurs twice.
        m_tables->plots.try_emplace(plot.Id, plot);
    }
    return true;
}

const T_STL_PLOT* StaticDB_ST::GetSTLPlotInfo(int id) const {
    return Find(m_tables->plots, static_cast<uint16_t>(id));
}

// The lower bound is left out and the upper included: going from level 3 to 5 yields plots that
// need 4 or 5.
void StaticDB_ST::GetAdditionPlots(std::map<uint16_t, const T_STL_PLOT*>& plots, uint16_t fromLevel,
                                   uint16_t toLevel) const {
    plots.clear();
    for (const auto& [id, plot] : m_tables->plots)
        if (fromLevel < plot.NeedLv && plot.NeedLv <= toLevel) plots[id] = &plot;
}

void StaticDB_ST::GetPlotsUpTo(std::map<uint16_t, const T_STL_PLOT*>& plots, uint16_t level) const {
    plots.clear();
    for (const auto& [id, plot] : m_tables->plots)
        if (plot.NeedLv <= level) plots[id] = &plot;
}

bool StaticDB_ST::_loadSTLLevelExp(TiXmlDocument* document) {
    const TableRow root(document);
    m_tables->powerLimit = root.number("NeedFight", m_tables->powerLimit);
    for (const TableRow& row : root.rows()) {
        const uint8_t level = row.number("Level", 1);
        m_tables->levels.try_emplace(
            level, T_STL_LevelExp{level, row["MonsterNum"], row["EventNum"], row["BuySP"], row["MaxSP"], row["Exp"]});
    }
    return true;
}

const T_STL_LevelExp* StaticDB_ST::GetSTLvlInfo(uint8_t level) const {
    return Find(m_tables->levels, level);
}

int StaticDB_ST::GetSTLExpByLvl(uint8_t level) const {
    return ValueOr(m_tables->levels, level, {}).Exp;
}

uint8_t StaticDB_ST::GetBuySp(uint8_t level) const {
    return ValueOr(m_tables->levels, level, {}).BuySP;
}

// The map is ordered, so its last key is the highest level. The result is at least 1, even without
// rows.
uint8_t StaticDB_ST::GetMaxLevel() const {
    return m_tables->levels.empty() ? 1 : std::max<uint8_t>(m_tables->levels.rbegin()->first, 1);
}

// Needs Exp to rise with the level. With 0, 100 and 250 for levels 1 to 3, 100 gives 2, 180 stops
// at level 3 and gives 2, and 300 gives 3.
uint8_t StaticDB_ST::GetSandTableLvl(uint32_t exp) {
    _initData(Table::Level);
    for (const auto& [level, info] : m_tables->levels) {
        if (std::cmp_equal(info.Exp, exp)) return level;
        if (std::cmp_greater(info.Exp, exp)) return level - 1;
    }
    return GetMaxLevel();
}

int StaticDB_ST::GetSTPowerLimit() {
    _initData(Table::Level);
    return m_tables->powerLimit;
}

bool StaticDB_ST::_loadSTLMonsterInfo(TiXmlDocument* document) {
    // Assignment lets the last row win when an id repeats, unlike the plots and levels.
    for (const TableRow& row : TableRow(document).rows()) m_tables->teams[row.number("Id")] = ReadTeam(row);
    return true;
}

void StaticDB_ST::GetSTMonsterTeam(int teamId, std::vector<ST_MONSTER>& team) const {
    team = ValueOr(m_tables->teams, teamId, {}).cells;
}

// Shuffles the stored heads and returns the first, which is why it is not const. The list is never
// empty, since ReadTeam() clears it only right before adding a hero.
int StaticDB_ST::GetSTMonsterTeamHead(int teamId) {
    MonsterTeam* team = Find(m_tables->teams, teamId);
    if (!team) return 0;
    std::vector<int>& heads = team->heads;
    for (size_t i = 1; i < heads.size(); ++i) std::swap(heads[i], heads[RandomIndex(i + 1)]);
    return heads.front();
}

int StaticDB_ST::GetGodKillSTMosterCost(int teamId) const {
    return ValueOr(m_tables->teams, teamId, {}).prices.UseGems;
}

int StaticDB_ST::GetKillSTMosterSPCost(int teamId) const {
    return ValueOr(m_tables->teams, teamId, {}).prices.UseSP;
}

bool StaticDB_ST::_loadSTLBuySP(TiXmlDocument* document) {
    const TableRow root(document);
    m_tables->restoreSP = root["RestoreSP"];
    for (const TableRow& row : root.rows())
        if (row.has("NeedGems")) m_tables->staminaPrices.push_back(row["NeedGems"]);
    return true;
}

int StaticDB_ST::GetBuySPNeedCredit(int purchasesMade) const {
    const int* price = AtIndex(m_tables->staminaPrices, purchasesMade);
    // The first purchase asks with 0. Past the end of the list the price is 99999999, not 0, which
    // would read as free.
    return price ? *price : kNoMorePurchases;
}

int StaticDB_ST::GetRestoreSP() const {
    return m_tables->restoreSP;
}

bool StaticDB_ST::_loadRandomEvent(TiXmlDocument* document) {
    uint16_t& newest = m_tables->bossVersion;
    for (const TableRow& group : TableRow(document).rows()) {
        if (group.number("TypeId") != kBossEvents) continue;
        for (const TableRow& row : group.rows()) {
            m_tables->bosses.push_back(ReadBoss(row));
            const int version = row.firstRow().number("BOSS_Version", row["BOSS_Version"]);
            // Keeps the highest version up to the limit: 3, 7, 5 leaves 7. Larger numbers are
            // ignored, not capped.
            if (version > newest && version <= kMaxDataVersion) newest = version;
        }
    }
    return true;
}

const T_ST_Boss* StaticDB_ST::GetSTBossInfo(uint32_t id) const {
    // If an id repeats, the first boss in file order is returned.
    return FirstWith(m_tables->bosses, &T_ST_Boss::ID, id);
}

uint16_t StaticDB_ST::GetBossVersion() const {
    return m_tables->bossVersion;
}
