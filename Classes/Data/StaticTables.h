// The storage of StaticDB, seen only by its own source files.
#pragma once

#include <array>
#include <deque>
#include <unordered_map>

#include "Data/Lookup.h"
#include "Data/Records/Building.h"
#include "Data/Records/Competition.h"
#include "Data/Records/Dungeon.h"
#include "Data/Records/Equipment.h"
#include "Data/Records/Guild.h"
#include "Data/Records/Help.h"
#include "Data/Records/Hero.h"
#include "Data/Records/HeroGrowth.h"
#include "Data/Records/Item.h"
#include "Data/Records/Language.h"
#include "Data/Records/Magic.h"
#include "Data/Records/Reward.h"
#include "Data/Records/SandTable.h"
#include "Data/Records/Skill.h"
#include "Data/Records/Soldier.h"
#include "Data/Records/Task.h"
#include "Data/Records/TeamModes.h"
#include "Data/Records/Territory.h"
#include "Data/Records/Web.h"
#include "Data/StaticDB.h"
#include "Data/TableRegistry.h"
#include "Data/TableRow.h"

using Table = E_StaticDB_DBType;

// Several members here point into others: skillsByMarkAndLevel into skills, teamDungeons into
// teamDungeonStages, teamDefends into teamDefendStages. A memberwise copy would keep pointing at
// the records of its source, and erasing or clearing an owner leaves its index dangling, so empty
// the two together.
struct StaticDB::Tables {
    bool textsLoaded = false;
    // Rehashing invalidates iterators but leaves pointers and references to the strings valid, so
    // a reference survives later insertions and an iterator may not.
    std::unordered_map<TextId, std::string> texts;
    std::map<std::string, int32_t> globals;

    std::map<uint16_t, T_BuildInfo> buildings;
    // Filled from the root attributes of the building table in the order Thread1, Thread2,
    // Thread3, and indexed by the number of queues already bought. With 500 and 1000 stored, a
    // player who has bought one queue pays 1000. An absent attribute adds no element, so the
    // prices after it move down one index.
    std::vector<int32_t> queueCredits;

    // When two rows share an id the first one stays. Map nodes do not move, so a pointer from
    // GetSoldierInfo holds while other entries are added.
    std::map<uint16_t, T_SoldierInfo> soldiers;
    // Unlike soldiers, a later row with the same id overwrites the earlier record in place.
    std::map<uint16_t, T_MagicInfo> magics;
    std::map<uint16_t, T_SkillInfo> skills;
    // An index without records of its own. It is built after skills is filled and walks it in
    // ascending id order, so when two skills share a mark and level the one with the lower id is
    // found.
    std::map<std::pair<uint16_t, uint8_t>, const T_SkillInfo*> skillsByMarkAndLevel;
    // Indexed by buffer type, 0 to 31. Types that the table's digit string does not reach hold 0.
    std::array<uint8_t, 32> bufferAppend{};

    T_HeroSettings heroSettings;
    std::map<uint16_t, T_HeroInfo> heroes;
    std::map<TextId, std::set<uint16_t>> heroIdsByName;
    std::vector<T_HeromapInfo> heromap;
    std::vector<uint32_t> heroLevelExp;
    std::vector<uint32_t> heroSkillExp;
    std::vector<double> skillExpFactors;  // by hero quality

    std::map<uint8_t, T_HeroClipExChangeInfo> clipExchanges;
    std::map<uint8_t, int> drawHonors;
    T_HeroAwakeSettings awakeSettings;
    std::map<uint16_t, T_HeroAwakeInfo> awakenings;
    int talentRefreshCash = 0;
    std::map<uint16_t, T_TalentInfo> talents;
    std::map<uint16_t, T_TalentUpgradeInfo> talentUpgrades;
    std::map<uint8_t, uint8_t> talentMaxLevels;
    std::map<int, T_ShrineLevel> shrineLevels;
    std::map<int, T_HeroExcitation> excitations;
    std::map<int, int> totems;
    std::vector<T_BuildingBindHeroInfo> bindings;

    // A deque leaves its elements in place when one is added at either end; a growing vector would
    // move them and break those pointers.
    std::deque<T_EquipmentInfo> runeGroups;  // their levels point back at them
    std::vector<T_InscriptionLvlInfo> inscriptions;
    std::map<uint32_t, T_EquipmentProperty> jewels;
    T_ForgeSettings forgeSettings;
    std::vector<T_EquipmentExtraction> forgeWorkers;
    std::vector<T_DebrisExchange> debrisExchanges;
    std::map<uint8_t, T_Hallow> hallows;

    T_AttemptSettings dungenAttempts;
    int dungenFallbackCost = 0;
    std::map<uint16_t, T_DungenInfo> dungens;
    std::map<uint16_t, T_DungenGroup> dungenGroups;
    std::vector<T_DungenCostRecord> dungenCosts;
    T_AttemptSettings defensiveAttempts;
    int maxDefensiveBattleId = 0;
    std::map<uint16_t, T_DefensiveBattleRewardInfo> defensiveRewards;
    std::map<uint16_t, T_DefensiveBattleInfo> defensiveLevels;
    T_AttemptSettings heroBattleAttempts;
    std::map<int, int> heroBattlePowers;
    std::vector<int> heroBattleIds;

    // A stage stays in its group even when a later one takes its id, so the lists own the stages.
    T_AttemptSettings teamDungeonAttempts;
    std::deque<T_TeamDungeonInfo> teamDungeonStages;
    // When a later stage takes an id, just the pointer here changes. The earlier stage lives on in
    // the deque, where pointers to it stay good.
    std::map<int, const T_TeamDungeonInfo*> teamDungeons;
    std::map<uint16_t, T_TeamDungeonGroup> teamDungeonGroups;
    T_AttemptSettings teamDefendAttempts;
    std::deque<T_TeamDefendInfo> teamDefendStages;
    std::map<uint16_t, const T_TeamDefendInfo*> teamDefends;
    std::map<uint16_t, T_TeamDefendGroup> teamDefendGroups;
    std::map<uint16_t, T_TeamDefendBuilding> teamDefendBuildings;

    int racingRefreshCash = 0;
    int closeRacingRank = 0;
    std::vector<RacingReward> racingRewards;
    T_Best3_Settings best3Settings;
    std::map<uint8_t, T_Best3_Level> best3Levels;
    std::map<uint8_t, T_Positon> best3Positions;

    T_ConsortiaSettings guildSettings;
    std::vector<T_ConsortiaLevelInfo> guildLevels;
    std::vector<T_BuffInfo> guildBuffs;
    std::vector<T_ConsortiaJob> guildJobs;
    std::vector<T_CorpsBannerInfo> guildBanners;
    std::vector<T_ConsortiaBoss> guildBosses;
    std::map<uint8_t, FlameReward> flameRewards;
    std::map<int, T_CaravanLevelInfo> caravanLevels;
    // An entry 4 -> 7 in one of the three maps means that level 7 is the first with four slots of
    // that kind.
    std::array<std::map<int, int>, 3> caravanUnlocks;  // by slot kind: slot count -> first level with it
    std::map<int, T_CaravanRefreshCost> caravanRefreshCosts;

    T_FortifiedConfig fortifiedConfig;
    T_FortifiedSettings fortifiedSettings;
    std::map<uint8_t, T_FortifiedHole> fortifiedHoles;
    std::map<uint8_t, T_FortifiedBoss> fortifiedBosses;
    std::map<int, T_FortBuffInfo> fortBuffs;
    std::map<int64_t, T_ResPriceMeta> resPrices;
    std::map<int, int> maxResPurchases;

    T_ItemSettings itemSettings;
    std::map<uint16_t, T_ItemInfo> items;
    std::deque<T_BagGridInfo> bagGrids;  // the item manager points at them
    std::vector<T_WaterShopLv> crystalShopLevels;

    std::vector<ExtendTaskInfo> achievements;
    std::map<uint16_t, MainTaskInfo> mainTasks;
    T_RewardTaskSettings bountySettings;
    std::map<uint16_t, T_RewardTaskInfo> bounties;
    std::map<uint16_t, T_RewardTaskCompleteInfo> bountyCompletions;
    // The key is a byte and the price has 16 bits, which bounds a list at 255 uses and a price at
    // 65535 gems.
    std::array<std::map<uint8_t, uint16_t>, 3> bountyPrices;  // by price list: use count -> gems
    std::map<uint8_t, int> bountyOpenPowers;

    std::vector<T_CashRewardInfo> cashRewards;
    std::vector<T_DailyRewardInfo> dailyRewards;
    std::vector<T_DailyRewardInfo> noticeRewards;
    std::vector<T_OnlineAwardInfo> onlineAwards;
    std::vector<T_VipLevelInfo> vipLevels;
    std::map<int, T_VipInfo> vips;
    std::vector<T_NobilityInfo> nobilities;

    std::vector<T_HelpInfo> help;
    std::vector<T_GuideHelpInfo> guideHelp;
    std::map<int, T_SocialChatInfo> socialChats;
    std::set<TextId> socialChatTexts;
    struct WorldTalk {
        int unlockFight = 0;
        int freeNum = 0;
        int maxCash = 0;
        int freeCD = 0;
        int costCD = 0;
        std::map<int, int> prices;  // by message number
    } worldTalk;

    std::map<uint16_t, T_STL_BuildInfo> sandTableBuildings;
    std::map<uint16_t, T_STL_Event> sandTableEvents;
};

// The registry and its loaded flags live here, apart from Tables. Emptying or replacing Tables
// therefore does not reset them: load() would go on returning true without filling anything until
// forgetLoaded() is called.
struct StaticDB::Lasting {
    // Background loads use the first id plus the table number, so with 0 the ids equal the table
    // numbers. Another registry has to start above the highest number added here.
    TableRegistry registry{0};
    std::map<uint8_t, T_LangInfo> languages;
    T_MonthCardInfo monthCard;

    std::map<int, T_CashShopInfo> products;
    std::map<int, T_ActivityInfo> activities;
    std::map<int, T_ActivityInfoEx> activitiesEx;
    std::vector<T_GiftBagInfo> giftBags;
};

// Soldier levels and building levels both pass through here. The caller hands in its whole level
// record, and Number is deduced from the CombatRatings part of it. Each value is then cut to the
// width of the field it goes to.
template <class Number>
void ReadRatings(const TableRow& row, CombatRatings<Number>& ratings) {
    // An absent attribute writes 0 over whatever the field held before.
    ratings.Roquet = row["Roquet"];
    ratings.Dodge = row["Dodge"];
    ratings.Crit = row["Crit"];
    ratings.Tenacity = row["Tenacity"];
    ratings.Hit_DMG = row["Hit_DMG"];
    ratings.Crit_Chance = row["Crit_Chance"];
    ratings.Tenacity_Chance = row["Tenacity_Chance"];
}
