/*
 * Gives game code one place to look up static records by id, level or index, and to keep the
 * records that arrive while the game runs. Init() pairs table files with loader members,
 * InitData() or _initData() runs those loaders, and the getters read what they stored. The storage
 * sits in two nested structs that are merely declared here, one for the file contents and one that
 * outlives Clear(), so the containers themselves stay out of this header. Pointers and references
 * returned by the getters are borrowed from that storage; callers must not delete them.
 */
#pragma once

#include <cstdint>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Data/RecordsFwd.h"
#include "Data/TableTypes.h"
#include "Data/Text.h"

// Forward declarations are enough because both types appear below only as pointer or reference
// parameters. This keeps the XML library out of every source that includes the database.
class TableRow;
class TiXmlDocument;

// The read-only game database: the tables of "zt_data/", the texts, and the records fetched from the
// web. It owns every record; a getter gives null for an absent id, and levels count from 1. Getters
// that are not const load their table on first use; the others wait for the loading screen.
// Include the header in Data/Records/ of the records you read. Main thread only.
class StaticDB {
public:
    // The constructor is private, so this is how other code gets the object. The pointer is
    // shared, not handed over: end its life through Release(), never with delete.
    static StaticDB* Instance();
    // Takes the records down with the object, so every pointer, reference or iterator obtained
    // earlier dangles afterwards.
    static void Release();
    // Has to be defined where Tables and Lasting are complete types, because unique_ptr cannot
    // delete an incomplete one. Defaulting it here in the header would fail to compile.
    virtual ~StaticDB();

    // Reads the language list and registers the tables, without loading any.
    void Init();
    // Loads table number `step` and advances the step; true once every table has been passed.
    bool InitData(int& step);
    // Makes sure that one table is loaded.
    bool _initData(E_StaticDB_DBType type, bool threaded = false);
    // The number of tables, for the progress bar.
    int GetTableCount() const;
    // Ends the life of the file records, so look them up again afterwards instead of keeping
    // pointers across the call. What m_lasting holds carries on.
    void Clear();

    // Languages, texts and named values
    const T_LangInfo* GetLangInfo(uint8_t id) const;
    // Iterates by ascending language id, the order std::map gives its keys.
    const std::map<uint8_t, T_LangInfo>& GetLanguages() const;
    bool LoadTextInfo();
    // Returns a reference, so an unknown id cannot show up as null the way it does with the
    // pointer getters.
    const std::string& GetTextInfo(TextId id);
    // A stored value of -1 looks the same as a missing name, so -1 cannot serve as a real setting.
    int32_t GetGlobalValue(const std::string& name);  // -1 when absent

    // Buildings
    const T_BuildInfo* GetBuildInfo(uint16_t id);
    // The level is 8 bits wide: an int of 256 would arrive as 0, which is below the first level.
    const T_BuildLvlInfo* GetBuildLvlInfo(uint16_t id, uint8_t level);
    // Bind the result with const auto&. Plain auto copies the whole map, and pointers taken into
    // that copy die with it.
    const std::map<uint16_t, T_BuildInfo>& GetBuildings();
    // The building whose levels say how many of each kind the player may own.
    const T_BuildInfo* GetLimitBuildInfo();
    int32_t GetAddQueueCredit(uint16_t queuesBought) const;

    // Soldiers, spells and skills
    const T_SoldierInfo* GetSoldierInfo(uint16_t id);
    // The id has 8 bits here but 16 in GetSoldierInfo(). An id of 300 would arrive as 44, so ids
    // passed to this getter must not exceed 255.
    const T_SoldierLvlInfo* GetSoldierLvlInfo(uint8_t id, uint8_t level);
    const std::map<uint16_t, T_SoldierInfo>& GetSoldiers();
    const T_MagicInfo* GetMagicInfo(uint16_t id);
    // Takes an 8-bit id like GetSoldierLvlInfo(), so the same limit of 255 holds, although
    // GetMagicInfo() accepts 16 bits.
    const T_MagicLvlInfo* GetMagicLvlInfo(uint8_t id, uint8_t level);
    const std::map<uint16_t, T_MagicInfo>& GetMagics();
    const T_SkillInfo* GetSkillInfo(uint16_t id);
    // Overload picked by the number of arguments: one argument is a record id, two are a mark and
    // a level. Both lead to the same record type, but a mark is not an id.
    const T_SkillInfo* GetSkillInfo(uint16_t mark, uint8_t level);
    const std::map<uint16_t, T_SkillInfo>& GetSkills();
    uint8_t GetBufferAppend(uint8_t bufferType) const;

    // Heroes
    const T_HeroInfo* GetHeroInfo(uint16_t id);
    const std::map<uint16_t, T_HeroInfo>& GetHeroes();
    const T_HeroSettings& GetHeroSettings() const;
    // One name may belong to several heroes, hence a set of ids in ascending order. Test for null
    // before iterating, since an absent name has no set to refer to.
    const std::set<uint16_t>* GetHeroIDsByName(TextId name) const;
    uint32_t GetHeroUpgradeExp(uint16_t heroId, uint8_t level);
    // Works in the opposite direction to GetHeroUpgradeExp(): experience goes in and a level comes
    // out. Both need the hero id, so a level worked out for one hero should not be reused for
    // another.
    uint8_t GetHeroLevel(uint16_t heroId, uint32_t exp);
    uint32_t GetHeroSkillUpgradeExp(uint16_t heroId, uint8_t skillLevel);
    // Skill experience is a separate amount from the hero experience that GetHeroLevel() takes.
    // Both are uint32_t, so the compiler does not notice a mix-up.
    uint8_t GetHeroSkillLevel(uint16_t heroId, uint32_t skillExp);
    uint32_t GetHeroMaxSkillExp(uint16_t heroId);
    int GetHeroMaxSkillLevel() const;
    int GetHeroRevivCash() const;

    // The hero handbook
    const std::vector<T_HeromapInfo>& GetHeromap() const;
    const T_HeromapInfo* GetHeromapInfoByHeroId(int heroId) const;
    const T_HeromapInfo* GetHeromapInfoBegin() const;
    // One past the last entry, so it must not be dereferenced. With an empty handbook it equals
    // GetHeromapInfoBegin() and a loop between the two does nothing.
    const T_HeromapInfo* GetHeromapInfoEnd() const;
    // A reverse_iterator reads the element before the pointer it wraps, so the reverse walk starts
    // from the end pointer. With three entries it wraps index 3 and reads index 2.
    std::reverse_iterator<const T_HeromapInfo*> GetHeromapInfoRBegin() const;
    std::reverse_iterator<const T_HeromapInfo*> GetHeromapInfoREnd() const;
    int GetHeromapInfoCount() const;
    // Changes data that the getters above hand out as const, so values copied out of an entry
    // before the call may be out of date after it.
    void SetHeromapInfo(int heroId, uint8_t diamondGet, uint8_t eventWas, uint8_t fragmentsObtained, uint8_t rainbow);

    // Hero growth
    const T_HeroClipExChangeInfo* GetHeroClipExChangeInfo(uint8_t kind) const;
    uint32_t GetHeroClipNum(uint16_t heroId) const;
    int GetHeroDrawHonor(int number) const;  // -1 when absent
    const T_HeroAwakeInfo* GetHeroAwarkInfo(uint16_t heroId) const;
    int GetBeforeHeroAwarkID(uint16_t heroId) const;  // -1 when absent
    const T_HeroAwakeSettings& GetHeroAwakeSettings() const;
    uint8_t GetTalentMaxLvl(uint8_t mark);
    const T_TalentInfo* GetTalentInfo(uint16_t id);
    const T_TalentUpgradeInfo* GetTalentUpgradeInfo(uint16_t id);
    const std::map<uint16_t, T_TalentInfo>& GetTalents();
    int GetTalentRefreshCash();
    int GetShrineFight(int level) const;
    int GetShrineGain(int level) const;
    int GetShrineMaxLevel() const;
    int GetHeroExcitationFight(int level) const;
    int GetHeroExcitationMaxLevel() const;
    void InitBuildingTotem();
    // The value goes in as int but comes back from GetBuildingTotem() in 16 bits, so only 0 to
    // 65535 can survive the round trip.
    void SetBuildingTotem(int id, int value);
    uint16_t GetBuildingTotem(int id) const;
    uint8_t GetHeroTotemSkillLv(uint8_t buildingLevel, uint8_t skillLevel) const;
    const T_BuildingBindHeroLevelInfo* GetBuildingBindHeroLevelInfoByLevel(uint8_t type1, uint8_t type2, uint8_t level);
    // Here type1 has 16 bits, while the lookups by level and by experience take 8. A value above
    // 255 would be cut in those two, so keep type1 within 255 if it is shared between them.
    const T_BuildingBindHeroLevelInfo* GetBuildingBindHeroLevelInfoNext(uint16_t type1, uint8_t type2, uint8_t level);
    // The last argument is experience, not a level as in the two lookups above. A level passed
    // here converts silently and is then read as a very small amount of experience.
    const T_BuildingBindHeroLevelInfo* GetBuildingBindHeroLevelInfo(uint8_t type1, uint8_t type2, uint32_t exp);
    int GetHeroBindBuildingExp(int skillLevel, int add) const;

    // Runes, jewels and hallows
    const T_EquipmentLvlInfo* GetEquipmentLvlInfo(uint16_t itemId);
    const T_EquipmentLvlInfo* GetConsumeItemInfo(uint16_t itemId);
    const T_InscriptionLvlInfo* GetInscriptionLvlInfo(uint8_t level);
    const T_InscriptionLvlInfo* GetPosyLevelInfo(uint8_t level);
    const T_InscriptionLvlInfo* GetInscriptionLvlInfoByLvlMax(uint8_t runeLevel);
    int GetHeroPosyMeltingBlueEssence(int quality) const;
    // Jewel ids are 32 bits wide, unlike the 16-bit item ids used above. Keeping one in a uint16_t
    // would cut it: 70000 becomes 4464.
    const T_EquipmentProperty* GetEquipmentProperty(uint32_t jewelId) const;
    const T_EquipmentProperty* GetJewelryConfig(uint32_t jewelId) const;
    const T_ForgeSettings& GetForgeSettings() const;
    const T_EquipmentExtraction* GetEquipmentExtraction(int index) const;
    int GetMaxForgeWorkerIndex() const;
    int GetDebrisExchangeCount() const;
    const T_DebrisExchange* GetDebrisExchange(int index) const;
    const std::map<uint8_t, T_Hallow>& GetHallows() const;
    const T_Hallow* GetHallowInfoByID(uint8_t id) const;
    // Goes from a piece of equipment to the hallow it belongs to. GetHallowEqptInfo() takes the
    // same id but returns the piece itself.
    const T_Hallow* GetHallowInfoByEqpt(uint8_t equipmentId) const;
    const HallowEquipment* GetHallowEqptInfo(uint8_t equipmentId) const;

    // Dungeons, defensive waves and the hero trial
    const T_DungenInfo* GetDungenInfo(uint16_t id);
    const T_DungenGroup* GetDungenGroup(uint16_t kindId);
    const std::map<uint16_t, T_DungenGroup>& GetDungenGroups();
    const T_AttemptSettings& GetDungenAttempts();
    int GetDungenNum();  // the most attempts a player can hold
    uint16_t GetDungensSum(int group) const;
    int getDungenCost(int purchasesMade) const;
    // Both levels are plain ints, so swapped arguments compile without a warning. The player's own
    // level comes first.
    float GetPlunderSacle(int ownLevel, int targetLevel) const;
    const T_DefensiveBattleInfo* GetDefensiveBattleInfoByBattleID(uint16_t battleId) const;
    // A battle id and a level are both uint16_t. Calling the wrong one of these two lookups
    // compiles and gives another record or null.
    const T_DefensiveBattleInfo* GetDefensiveBattleInfoByLevel(uint16_t level) const;
    // Writes into the caller's own vector, so the levels stay usable after Clear(), unlike data
    // reached through a returned reference.
    void GetBattleLevelVec(std::vector<uint16_t>& levels) const;
    const T_DefensiveBattleRewardInfo* GetDefensiveBattleRewardInfo(uint16_t id) const;
    int GetDefensiveBattleCountRefreshTime() const;
    int GetDefensiveBattleCountMax() const;  // attempts a day
    int GetDefensiveBattleNum() const;       // the last battle id
    int GetHeroBattleCountMax() const;
    // The trial levels, ascending.
    std::vector<int> GetHeroBattleLevels() const;
    // These iterators refer to a vector the database keeps, whereas GetHeroBattleLevels() returns
    // a fresh copy on each call. Do not compare one from here with end() of such a copy: iterators
    // of different containers must not be mixed.
    std::vector<int>::const_iterator GetHeroBattleInfoBegin() const;
    std::vector<int>::const_iterator GetHeroBattleInfoEnd() const;
    int GetHeroBattleNeedPower(int level) const;
    int GetHeroBattleCountRefreshTime() const;

    // Team dungeons and team defence
    int GetTeamDungeonGroupNum() const;
    const T_TeamDungeonGroup* GetTeamDungeonGroupInfo(int kindId) const;
    const T_TeamDungeonInfo* GetTeamDungeonInfo(int id) const;
    // The most entries, and the seconds in which one comes back.
    const T_AttemptSettings& GetTeamDungeonAttempts() const;
    const T_AttemptSettings& GetTeamDefendAttempts() const;
    // Not const, unlike GetTeamDefendAttempts() just above. This one may load its table, while
    // that one relies on the loading screen having done so.
    int GetTeamDefendGroupNum();
    const T_TeamDefendGroup* GetTeamDefendGroupInfo(int groupId);
    const T_TeamDefendInfo* GetTeamDefendInfo(int id);
    const std::map<uint16_t, T_TeamDefendBuilding>& GetTeamDefendBuildings();
    const T_TeamDefendBuildingLvlUp* GetTeamDefendBuildingLvlUp(int buildingId, int level);

    // The arena ladder and best of three
    int GetRacingAwardValue(int rank);
    const std::vector<RacingReward>& GetRacingRewards();
    int GetRacingRefreshCash() const;
    int GetCloseRacingRefreshRankId() const;
    const T_Best3_Settings& GetBest3Settings() const;
    const std::map<uint8_t, T_Best3_Level>& GetBest3Levels() const;
    // Turns a score into the kind of level that GetBest3LvlInfo() and GetBest3CreditReward() take.
    uint8_t GetBest3Level(uint32_t score) const;
    const T_Best3_Level* GetBest3LvlInfo(uint8_t level) const;
    int GetBest3CreditReward(uint8_t level, uint32_t rank) const;
    const T_Positon* GetBest3BattlePos(uint8_t id) const;

    // Guilds
    const T_ConsortiaSettings& GetConsortiaSettings() const;
    const T_ConsortiaLevelInfo* GetConsortiaLvlInfo(uint8_t level);
    const T_CorpsBannerInfo* GetCorpsBannerInfo(int id);
    const std::vector<T_CorpsBannerInfo>& GetCorpsBanners();
    const T_BuffInfo* GetBuffInfo(int id);
    // Expects the id of the present buff, not a level number, and gives the record that follows
    // it.
    const T_BuffInfo* GetBuffInfoNextLvl(int id);
    const std::vector<T_BuffInfo>& GetBuffs();
    const T_ConsortiaJob* GetConsortiaJob(int donated);
    const T_ConsortiaBoss* GetConsortiaBossInfo(uint8_t id);
    const std::vector<T_ConsortiaBoss>& GetConsortiaBosses();
    uint8_t GetFlameRewardIndex(uint16_t score) const;
    const FlameReward* GetFlameReward(uint8_t id) const;
    const T_CaravanLevelInfo* GetCaravanLevelInfo(int level) const;
    const T_CaravanRefreshCost* GetCaravanRefreshCost(int refreshNumber) const;
    // Slot kinds of the market: 0 common, 1 rare, 2 reward.
    int GetSlotUnlockLevel(int slotKind, int slotCount) const;
    // The second argument is a level here but a slot count in GetSlotUnlockLevel(). Both are ints,
    // so check which of the two you hold.
    int GetSlotUnlockNextCaravanLevel(int slotKind, int level) const;

    // The territory war
    const T_FortifiedConfig* GetFortifiedConfig();
    const T_FortifiedSettings& GetFortifiedSettings() const;
    const T_FortifiedHole* GetFortifiedHoleInfo(uint8_t id);
    int GetJuDianDeBuff(int fatigue) const;
    const T_FortifiedBoss* GetFortifiedBossInfo(uint8_t id) const;
    const T_FortBuffInfo* GetFortBuffInfo(int id);
    const T_FortBuffInfo* GetJudianBuffInfo(int id) const;
    // Searches by the type of the buff, while GetJudianBuffInfo() searches by its id. Both
    // arguments are ints and the results have the same type.
    const T_FortBuffInfo* GetJudianBuffInfoByType(int buffType) const;
    const T_ResPriceMeta* GetResPriceMeta(int type, int purchaseNumber);
    int GetJvdianResMaxBuyTimes(int type);

    // Items
    const T_ItemInfo* GetItemDBInfo(uint16_t id) const;
    const std::map<uint16_t, T_ItemInfo>& GetItems() const;
    const T_ItemSettings& GetItemSettings() const;
    const std::vector<T_WaterShopLv>& GetCrystalShopLevels() const;
    int GetNextUnlockCrystalShopLevel(int level) const;  // -1 when none

    // Achievements, main tasks and bounties
    const ExtendTaskInfo* GetTaskInfo(uint16_t kind);
    const TaskLevelInfo* GetTaskLevelInfo(uint16_t kind, uint8_t level);
    const std::vector<ExtendTaskInfo>& GetTasks();
    const MainTaskInfo* GetMainTaskInfo(uint16_t id);
    int GetMainTaskCount();
    const T_RewardTaskInfo* GetRewardTaskInfo(uint16_t id) const;
    bool IsExtPowerCompleteTask(uint16_t id) const;
    const T_RewardTaskCompleteInfo* GetRewardTaskCompleteInfo(uint16_t id) const;
    const T_RewardTaskSettings& GetRewardTaskSettings() const;
    int GetRTQuickFinishCost(int useCount) const;
    int GetRTCleanCDCost(int useCount) const;
    int GetRItemShopCost(int useCount) const;
    int GetRTOpenPower(uint8_t questLevel) const;  // -1 when absent

    // Rewards, VIP levels and titles
    const T_CashRewardInfo* GetCashRewardInfo(uint8_t id);
    const std::vector<T_CashRewardInfo>& GetCashRewards();
    const T_MonthCardInfo* GetMonthCardInfo() const;
    const T_DailyRewardInfo* GetDailyRewardInfo(uint8_t day);
    const T_DailyRewardInfo* GetNextDailyRewardInfo(uint8_t day);
    const T_DailyRewardInfo* GetNoticeRewardInfo(int index) const;
    int GetDailyRewardCount() const;
    const T_OnlineAwardInfo* GetOnlineAwardInfo(int index);
    const T_VipLevelInfo* GetVipLevelInfo(int level);
    int GetMaxVipLevel();  // -1 when there are none
    int GetVipLevelByRMB(int paid);
    const T_VipInfo* GetVipInfo(int level);
    const T_NobilityInfo* GetNobilityInfo(int index);
    // Takes battle power, not the index that GetNobilityInfo() expects.
    const T_NobilityInfo* GetNobilityInfoByBattlePower(int battlePower);
    const std::vector<T_NobilityInfo>& GetNobilities();

    // Help and chat
    const std::vector<T_HelpInfo>& GetHelp() const;
    const std::vector<T_GuideHelpInfo>& GetGuideHelp() const;
    const T_SocialChatInfo* GetSocialChatInfo(int kind) const;
    bool IsConsortiaInviteTextId(TextId id) const;
    bool IsValidSocialChatTextId(TextId id) const;
    TextId RandomGetSocialChatTextId(int kind, TextId avoid) const;
    int GetWorldTalkUnLockFight() const;
    int GetWorldTalkFreeNum() const;
    int GetWorldTalkFreeCD() const;
    int GetWorldTalkCostCD() const;
    // Gives two results: the price as return value, and beyondList through the reference. The
    // caller must therefore pass a bool variable, and should read it only after the call.
    int GetWorldTalkCost(int messagesSent, bool& beyondList) const;

    // Sand-table buildings and events; StaticDB_ST has the rest of that mode
    const T_STL_BuildInfo* GetBuildInfoSTL(uint16_t id);
    const T_STL_BuildLvlInfo* GetBuildSTLLvlInfo(uint16_t id, uint8_t level);
    // Experience needs its 32 bits here. Passed to GetBuildSTLLvlInfo() instead, it would be cut
    // to 8 and taken for a level.
    const T_STL_BuildLvlInfo* GetBuildSTLLvlInfoByExp(uint16_t id, uint32_t exp);
    const T_STL_Event* GetSTLEvent(uint16_t id);

    // Web-fed records. A pointer lasts until the next change of its container.
    void AddCashShopInfo(const T_CashShopInfo& product);
    const T_CashShopInfo* GetCashShopInfo(int id) const;
    void RemoveCashShopInfo(int id);
    void ClearCashShopInfo();
    void SetProductName(int id, const std::string& name);
    void AddActivityInfo(const T_ActivityInfo& activity);
    const T_ActivityInfo* GetActivityInfo(int key) const;
    void ClearActivityInfo();
    void AddActivityInfoEx(const T_ActivityInfoEx& activity);
    // Activities of this type have their own add, get and clear calls, so use the key with the
    // getter that matches the record type.
    const T_ActivityInfoEx* GetActivityInfoEx(int key) const;
    void ClearActivityInfoEx();
    void AddGiftBagInfo(const T_GiftBagInfo& offer);
    // The pointer is borrowed from the offer list. Taking an offer with GetGiftBagInfoById() or
    // dropping one changes that list, so fetch it again after either.
    const T_GiftBagInfo* GetCurGiftBagInfo() const;
    bool DelGiftBagInfo(int id);
    // Takes the offer off the list and hands it over.
    std::unique_ptr<T_GiftBagInfo> GetGiftBagInfoById(int id);
    void ClearGiftBagData();

private:
    struct Tables;
    struct Lasting;
    using Loader = bool (StaticDB::*)(TiXmlDocument*);

    StaticDB();

    void _clear();
    bool _initLang();
    // Takes a pointer to a member function, which needs an object to be called on. Registering
    // only pairs type, file and loader; the reading waits until the table is loaded.
    void _registloadEvt(E_StaticDB_DBType type, const std::string& file, Loader loader);
    void _loadMonthCardInfo();
    // The row and the hero are inputs and the result goes into entry, so the hero has to be filled
    // in before this is called.
    void _loadHeromapInfo(const TableRow& row, const T_HeroInfo& hero, T_HeromapInfo& entry);

    // The loaders from here on share the exact signature of Loader, because _registloadEvt() takes
    // them as member pointers. One with other parameters or another return type would not convert.
    bool _loadHeroInfo(TiXmlDocument* document);
    bool _loadHeroLevel(TiXmlDocument* document);
    bool _loadHeroSkillLevel(TiXmlDocument* document);
    bool _loadBuildInfo(TiXmlDocument* document);
    bool _loadSoldierInfo(TiXmlDocument* document);
    bool _loadMagicInfo(TiXmlDocument* document);
    bool _loadHeroClipExchangeInfo(TiXmlDocument* document);
    bool _loadHeroHonorLoteryInfo(TiXmlDocument* document);
    bool _loadDungenInfo(TiXmlDocument* document);
    bool _loadTaskInfo(TiXmlDocument* document);
    bool _loadSkillInfo(TiXmlDocument* document);
    bool _loadTalentInfo(TiXmlDocument* document);
    bool _loadCashRewardInfo(TiXmlDocument* document);
    bool _loadRacingRewardInfo(TiXmlDocument* document);
    bool _loadBuildingBindHeroInfo(TiXmlDocument* document);
    // The loaders named _init have the same form as those named _load. Do not confuse them with
    // _initData(), which takes a table type and makes sure that table is loaded.
    bool _initDefensiveBattleRewardInfo(TiXmlDocument* document);
    bool _initVipLevelInfo(TiXmlDocument* document);
    bool _initVipInfo(TiXmlDocument* document);
    bool _initNobilityInfo(TiXmlDocument* document);
    bool _loadDailyInfo(TiXmlDocument* document);
    bool _loadConsortiaInfo(TiXmlDocument* document);
    bool _loadMainTaskInfo(TiXmlDocument* document);
    bool _loadHelpInfo(TiXmlDocument* document);
    bool _loadSocialChatInfo(TiXmlDocument* document);
    bool _loadGuideHelpInfo(TiXmlDocument* document);
    bool _loadExtPowerTaskDetailInfo(TiXmlDocument* document);
    bool _loadExtPowerTaskCostInfo(TiXmlDocument* document);
    bool _loadExtPowerTaskCompleteInfo(TiXmlDocument* document);
    bool _loadExtPowerTaskOpenInfo(TiXmlDocument* document);
    bool _loadItemInfo(TiXmlDocument* document);
    bool _initHeroBattleInfo(TiXmlDocument* document);
    bool _loadTeamDungeonInfo(TiXmlDocument* document);
    bool _loadOnlineAwardInfo(TiXmlDocument* document);
    bool _loadConsortiaFlameReward(TiXmlDocument* document);
    bool _loadBuildInfoSTL(TiXmlDocument* document);
    bool _loadEventSTL(TiXmlDocument* document);
    bool _loadEquipmentInfo(TiXmlDocument* document);
    bool _loadInscriptionLvlInfo(TiXmlDocument* document);
    bool _loadTeamDefendInfo(TiXmlDocument* document);
    bool _loadBest3Info(TiXmlDocument* document);
    bool _loadBest3BattlePosInfo(TiXmlDocument* document);
    bool _loadHeroAwakeInfo(TiXmlDocument* document);
    bool _loadHallowInfo(TiXmlDocument* document);
    bool _loadConsortiaBattle(TiXmlDocument* document);
    bool _loadHeroTotemSkill(TiXmlDocument* document);
    bool _loadWorldTalk(TiXmlDocument* document);
    bool _loadCaravanInfo(TiXmlDocument* document);
    bool _loadCaravanRefreshCostInfo(TiXmlDocument* document);
    bool _loadDungenCostInfo(TiXmlDocument* document);
    bool _loadJewelryExtractionInfo(TiXmlDocument* document);
    bool _loadJewelryPropertiesInfo(TiXmlDocument* document);
    bool _loadShrineLevelInfo(TiXmlDocument* document);
    bool _loadHeroexcitationInfo(TiXmlDocument* document);
    bool _loadDebrisExchangeInfo(TiXmlDocument* document);
    bool _loadGlobalInfo(TiXmlDocument* document);
    bool _loadWaterShopLvInfo(TiXmlDocument* document);
    bool _loadFortifiedConfig(TiXmlDocument* document);
    bool _loadFortifiedBossInfo(TiXmlDocument* document);
    bool _loadFortifiedBuffInfo(TiXmlDocument* document);
    bool _loadJvdianResCost(TiXmlDocument* document);

    // A plain pointer without any locking, which fits the rule that the class belongs to the main
    // thread.
    static StaticDB* m_pThis;

    std::unique_ptr<Tables> m_tables;    // what the files hold
    std::unique_ptr<Lasting> m_lasting;  // what outlives Clear()
    // Borrowed from the building records in m_tables, so it must go back to null whenever those
    // are dropped, or it would dangle.
    const T_BuildInfo* m_pLimitBuildInfo = nullptr;
};
