/*
 * Owns the game's static tables and brings them into memory one step at a time. Init empties the
 * store and registers a file and a loader for each table; InitData, called repeatedly with the
 * same counter, then has the registry run those loaders, while the text table takes a path of its
 * own. State is split in two: m_tables is replaced whenever the data is cleared, while m_lasting,
 * which holds the registry, stays for the life of the object. Init must therefore come before the
 * first InitData, and pointers to records are good only until the next clearing.
 */
#include "Data/StaticDB.h"

#include "App/Settings.h"
#include "Data/StaticDB_ST.h"
#include "Data/StaticTables.h"

namespace {

// Init skips the tables named here unless the regional edition is running, so their loaders are
// never registered elsewhere.
bool IsRegionalOnly(Table type) {
    return type == Table::OnlineAward;
}

}  // namespace

StaticDB* StaticDB::m_pThis = nullptr;

// Both stores exist from the start, so the other methods can use them without a null check.
StaticDB::StaticDB() : m_tables(std::make_unique<Tables>()), m_lasting(std::make_unique<Lasting>()) {}

// Defaulted here rather than in the class because unique_ptr needs the complete Tables and Lasting
// types to destroy them.
StaticDB::~StaticDB() = default;

// After Release the next call builds a new, empty object, which needs Init again.
StaticDB* StaticDB::Instance() {
    if (!m_pThis) m_pThis = new StaticDB;
    return m_pThis;
}

// The pointer is already null when the destructor runs, and deleting null does nothing, so a
// second Release is harmless.
void StaticDB::Release() {
    delete std::exchange(m_pThis, nullptr);
}

void StaticDB::Init() {
    // A new table needs a row here to be loaded through the registry. The order of the rows is
    // only the order of registration; InitData follows the numeric values of Table.
    static constexpr struct {
        Table type;
        const char* file;
        Loader loader;
    } kTables[] = {
        {Table::Hero, "zt_data/Hero.xml", &StaticDB::_loadHeroInfo},
        {Table::HeroLevels, "zt_data/HeroLevels.xml", &StaticDB::_loadHeroLevel},
        {Table::HeroSkillLevels, "zt_data/HeroSkillLevels.xml", &StaticDB::_loadHeroSkillLevel},
        {Table::Building, "zt_data/Building.xml", &StaticDB::_loadBuildInfo},
        {Table::Soldier, "zt_data/Soldier.xml", &StaticDB::_loadSoldierInfo},
        {Table::Magic, "zt_data/Magic.xml", &StaticDB::_loadMagicInfo},
        {Table::ExchangeChip, "zt_data/ExchangeChip.xml", &StaticDB::_loadHeroClipExchangeInfo},
        {Table::HonorLottery, "zt_data/HeroHonorLottery.xml", &StaticDB::_loadHeroHonorLoteryInfo},
        {Table::Dungen, "zt_data/Dungen.xml", &StaticDB::_loadDungenInfo},
        {Table::Achievement, "zt_data/Achievement.xml", &StaticDB::_loadTaskInfo},
        {Table::Skill, "zt_data/Skill.xml", &StaticDB::_loadSkillInfo},
        {Table::Talent, "zt_data/Talent.xml", &StaticDB::_loadTalentInfo},
        {Table::CashReward, "zt_data/CashReward.xml", &StaticDB::_loadCashRewardInfo},
        {Table::RacingReward, "zt_data/RacingReward.xml", &StaticDB::_loadRacingRewardInfo},
        {Table::BuildingBindHero, "zt_data/BuildingBindHero.xml", &StaticDB::_loadBuildingBindHeroInfo},
        {Table::DefensiveBattle, "zt_data/DefensiveBattle.xml", &StaticDB::_initDefensiveBattleRewardInfo},
        {Table::VipLevel, "zt_data/vip_lv.xml", &StaticDB::_initVipLevelInfo},
        {Table::Vip, "zt_data/vip.xml", &StaticDB::_initVipInfo},
        {Table::Nobility, "zt_data/Rank.xml", &StaticDB::_initNobilityInfo},
        {Table::Daily, "zt_data/Daily.xml", &StaticDB::_loadDailyInfo},
        {Table::Consortia, "zt_data/Corps.xml", &StaticDB::_loadConsortiaInfo},
        {Table::MainTask, "zt_data/MainTask.xml", &StaticDB::_loadMainTaskInfo},
        {Table::Help, "zt_data/Help.xml", &StaticDB::_loadHelpInfo},
        {Table::SocialChat, "zt_data/SocialChat.xml", &StaticDB::_loadSocialChatInfo},
        {Table::GuideHelp, "zt_data/GuideHelp.xml", &StaticDB::_loadGuideHelpInfo},
        {Table::BountyTask, "zt_data/ExtPowerDetailTask.xml", &StaticDB::_loadExtPowerTaskDetailInfo},
        {Table::BountyCost, "zt_data/QuestCashCost.xml", &StaticDB::_loadExtPowerTaskCostInfo},
        {Table::BountyComplete, "zt_data/ExtPowerTaskComplete.xml", &StaticDB::_loadExtPowerTaskCompleteInfo},
        {Table::BountyOpen, "zt_data/ExtPowerTask.xml", &StaticDB::_loadExtPowerTaskOpenInfo},
        {Table::Item, "zt_data/ZTitem.xml", &StaticDB::_loadItemInfo},
        {Table::HeroBattle, "zt_data/HeroInvade.xml", &StaticDB::_initHeroBattleInfo},
        {Table::TeamDungeon, "zt_data/TeamDungeon.xml", &StaticDB::_loadTeamDungeonInfo},
        {Table::OnlineAward, "zt_data/OnlineAward.xml", &StaticDB::_loadOnlineAwardInfo},
        {Table::ConsortiaFlame, "zt_data/ConsortiaFlame.xml", &StaticDB::_loadConsortiaFlameReward},
        {Table::SandTableBuilding, "zt_data/BuildingSTL.xml", &StaticDB::_loadBuildInfoSTL},
        {Table::SandTableEvent, "zt_data/STL_Event.xml", &StaticDB::_loadEventSTL},
        {Table::Equipment, "zt_data/Equipment.xml", &StaticDB::_loadEquipmentInfo},
        {Table::Inscription, "zt_data/Inscription.xml", &StaticDB::_loadInscriptionLvlInfo},
        {Table::TeamDefend, "zt_data/TeamDefend.xml", &StaticDB::_loadTeamDefendInfo},
        {Table::Best3, "zt_data/BestOfThree.xml", &StaticDB::_loadBest3Info},
        {Table::Best3Position, "zt_data/BestOfThreePosition.xml", &StaticDB::_loadBest3BattlePosInfo},
        {Table::HeroAwake, "zt_data/HeroAwake.xml", &StaticDB::_loadHeroAwakeInfo},
        {Table::Hallow, "zt_data/Hallow.xml", &StaticDB::_loadHallowInfo},
        {Table::ConsortiaBattle, "zt_data/ConsortiaBattle.xml", &StaticDB::_loadConsortiaBattle},
        {Table::HeroTotem, "zt_data/Herototem.xml", &StaticDB::_loadHeroTotemSkill},
        {Table::WorldTalk, "zt_data/Worldtalk.xml", &StaticDB::_loadWorldTalk},
        {Table::CaravanLevel, "zt_data/caravan_level.xml", &StaticDB::_loadCaravanInfo},
        {Table::CaravanRefreshCost, "zt_data/caravan_refresh_cost.xml", &StaticDB::_loadCaravanRefreshCostInfo},
        {Table::DungenCost, "zt_data/Dungen_cost.xml", &StaticDB::_loadDungenCostInfo},
        {Table::JewelryExtraction, "zt_data/Jewelryextraction.xml", &StaticDB::_loadJewelryExtractionInfo},
        {Table::JewelryProperties, "zt_data/JewelryProperties.xml", &StaticDB::_loadJewelryPropertiesInfo},
        {Table::ShrineLevel, "zt_data/ShrineLevel.xml", &StaticDB::_loadShrineLevelInfo},
        {Table::HeroExcitation, "zt_data/Heroexcitation.xml", &StaticDB::_loadHeroexcitationInfo},
        {Table::DebrisExchange, "zt_data/Debrisexchange.xml", &StaticDB::_loadDebrisExchangeInfo},
        {Table::Global, "zt_data/Global.xml", &StaticDB::_loadGlobalInfo},
        {Table::WaterShopLevel, "zt_data/Watershop_lv.xml", &StaticDB::_loadWaterShopLvInfo},
        {Table::FortifiedConfig, "zt_data/Judian_config.xml", &StaticDB::_loadFortifiedConfig},
        {Table::FortifiedBoss, "zt_data/Judian_boss.xml", &StaticDB::_loadFortifiedBossInfo},
        {Table::FortBuff, "zt_data/FortBuff.xml", &StaticDB::_loadFortifiedBuffInfo},
        {Table::ResPrice, "zt_data/prize.xml", &StaticDB::_loadJvdianResCost},
    };

    _clear();
    // _clear only forgets what was loaded. The registrations go as well, so that a repeated Init
    // starts from an empty registry.
    m_lasting->registry.clear();
    // Clear does not do this, so the cash shop products are dropped by Init but not by a plain
    // Clear.
    ClearCashShopInfo();
    // Has to follow _clear, which also clears StaticDB_ST and would undo this call.
    StaticDB_ST::Instance()->Init();
    _initLang();
    for (const auto& [type, file, loader] : kTables)
        if (!IsRegionalOnly(type) || IsHalvexVersion()) _registloadEvt(type, file, loader);
    // Month cards have no row in kTables, so they are loaded at once instead of in a step of
    // InitData.
    _loadMonthCardInfo();
}

void StaticDB::_registloadEvt(Table type, const std::string& file, Loader loader) {
    // The bound callable keeps a bare `this`. That holds because the registry belongs to m_lasting
    // and dies with this object.
    m_lasting->registry.add(static_cast<int>(type), file, std::bind_front(loader, this));
}

bool StaticDB::_initData(Table type, bool threaded) {
    // The registry knows a table by the number of its enum value, the same one used in
    // _registloadEvt.
    if (type != Table::Text) return m_lasting->registry.load(static_cast<int>(type), threaded);
    // Texts already loaded count as success and are not read again. The flag lives in Tables, so
    // _clear discards it together with the data.
    return m_tables->textsLoaded || LoadTextInfo();
}

// The caller keeps `step` between calls and repeats until the result is true. Each call tries at
// most one table; a failed load leaves `step` unchanged, so the next call tries the same table
// again.
bool StaticDB::InitData(int& step) {
    constexpr int kLastStep = static_cast<int>(Table::Last);
    // Table::Last is itself a step. If its value were 3, loading step 3 would raise the counter to
    // 4 and return true, and later calls would load nothing and still return true.
    if (step <= kLastStep && _initData(static_cast<Table>(step))) ++step;
    return step > kLastStep;
}

int StaticDB::GetTableCount() const {
    // With all 60 rows of kTables registered this gives 61, or 60 when OnlineAward is left out;
    // before Init it counts the text table alone.
    return m_lasting->registry.size() + 1;
}  // and the text table

// The registrations survive, so InitData can load everything again from the first step without
// another Init.
void StaticDB::Clear() {
    _clear();
}

void StaticDB::_clear() {
    // Reset along with the tables so that it cannot keep pointing at a record that is about to go.
    m_pLimitBuildInfo = nullptr;
    // Destroys all the old records at once; any pointer or reference into them is dangling from
    // here on.
    m_tables = std::make_unique<Tables>();
    // Without this the registry would still take the tables for loaded while the new Tables is
    // empty.
    m_lasting->registry.forgetLoaded();
    StaticDB_ST::Instance()->Clear();
}
