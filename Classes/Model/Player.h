// The logged-in player. Each section below has a source file of its own in Model/Player/.
#pragma once

#include <array>
#include <cstdint>
#include <list>
#include <span>
#include <string>

#include "Model/BattleObjects.h"
#include "Model/PayInfoType.h"
#include "Model/PlayerBase.h"

struct AchievementTask;
struct ActiveInfo;
struct Best3Lineup;
struct Best3State;
struct LampWishState;
struct LuckBingoConfig;
struct LuckBingoState;
struct MSG_RESP_ACTIVETASKCOMMENT_TEMP;
struct OfferState;
struct TaskState;
struct MSG_REQUEST_UPDATERACINGHERO3;
struct ConsortiaBronInfo;
struct T_BattleLostSoldierInfo;
struct FlameState;
struct HoldSimInfo;
struct JudianHero;
struct JudianLineup;
struct JvdianBuffInfo;
struct RacingState;
struct SJvdainGatherInfo;
struct SJvdainStatus;
struct SJvdianTeamInfo;
struct SJvdianTeamMove;
struct TerritoryState;
struct ChatState;
struct FriendChatUserInfo;
struct FriendState;
struct GuildBattleState;
struct GuildState;
struct HomePopupState;
struct InvitationState;
struct T_USER_VOICECHAT_LIST;
struct ActiveSchedule;
struct BuildingDepend;
struct InviteActiveInfo;
struct InviteNewReward;
struct InviteScheduleInfo;
struct BindJewelryInfo;
struct BuildSoldier;
struct GuildBuffState;
struct T_ConsortiaMagicInfo;
struct HeroJewelry;
struct HeroPostState;
struct HeroState;
struct JewelryBonus;
struct JewelryInfo;
struct JewelryState;
struct CurlResponse;
struct MailState;
struct MSG_RESP_EMAILINFO_TEMP;
struct MSG_RESP_GOODSEMAILINFO_TEMP;
struct MSG_RESP_NOTICEEMAIL_TEMP;
struct WoodInfo;
struct MSG_BUILDINGBINDHERO;
struct MSG_RESP_HEROINFO_TEMP;
struct NoticeInfo;
struct SoldierDepend;
struct SoldierState;
struct SpellState;
struct RefillState;
struct T_RefillpacksGroup;
struct T_GiftBagInfo;
struct TalentMemory;
struct TalentState;
struct VipState;
struct BattleState;
struct SiegeProgress;
struct T_FPSItem;
enum class E_BattleType : int;

// The battle power at which each mode opens.
inline constexpr uint32_t BATTLE_POWER_OPEN_MONSTER_ATTACK = 1500;
inline constexpr uint32_t BATTLE_POWER_OPEN_HERO_TRIAL = 4000;
inline constexpr uint32_t BATTLE_POWER_OPEN_EXPEDITION = 5000;
inline constexpr uint32_t BATTLE_POWER_OPEN_TEAM_ATTACK = 7000;
inline constexpr uint32_t BATTLE_POWER_OPEN_LOST_BATTLE_FIELD = 9000;
inline constexpr uint32_t BATTLE_POWER_OPEN_LOST_REALM = 10000;
inline constexpr uint32_t BATTLE_POWER_OPEN_TEAM_DEFEND = 20000;

// A price, and what the player lacks of it.
struct PayInfo {
    E_PayInfoType kind = E_PayInfoType::Money;
    int price = 0;
    int balance = 0;  // after paying; 0 for gems
    int gemsToMakeUp = 0;
};

// Where an attack or a visit was started, and so which screen comes back afterwards.
enum class E_ChoosePlayerEntrance {
    None = 0,
    Mailbox = 1,
    Rank = 2,
    Chat = 3,
    Guild = 4,
    DefensiveBattle = 5,
    Social = 6,
    HeroTrial = 7,
    League = 8,
    TorchWar = 9,
    GuildBattle = 11
};

enum class HeroPost { Site = 0, Totem = 1 };
struct RacingEnemyInfo3;

class Player : public PlayerBase {
public:
    // ---- Life cycle

    // Seconds left. The features set them; Update runs them down.
    struct Countdowns {
        float onlineAward = 0;
        float defensiveBattleRefresh = 0;
        float heroTrialRefresh = 0;
        float guildCooldown = 0;
        float rewardTaskRefresh = 0;
        float teamDungeonRefresh = 0;
        int teamDungeonInvitation = 0;
        float sandTableShop = 0;
        int64_t territoryActivity = 0;
    };

    Player();
    ~Player() override;

    // Forgets the last login.
    void Init();
    void ResetAll() override;
    // About once a second while logged in.
    void Update(float seconds);
    Countdowns& GetCountdowns() { return m_countdowns; }
    float GetSTShopRemainTime() const { return m_countdowns.sandTableShop; }
    void SetSTShopRemainTime(float seconds) { m_countdowns.sandTableShop = seconds; }
    // Blue essence collected from `amount`, with the guild's territory bonus.
    int GetEssenceProduct(int amount) const;
    // Asks the server for what the city's bubbles need.
    void RequestTipBubbleNeedInfo();
    void CheckNotify();

    // False, opening the screen that asks for one, while the player has no name.
    bool CheckName();
    bool CheckBattlePower(uint32_t required, bool tell) const;

    // ---- Prices in gems

    static int ProduceExchange(int amount, E_PayInfoType kind);
    static int TimeExchange(int seconds);
    static int SoldierTimeExchange(int seconds);

    // ---- Kept on the device, in "user.tp"

    // An E_UserType: how the account was obtained.
    void SetUserType(uint8_t type) { m_userType = type; }
    uint8_t GetUserType() const { return m_userType; }
    void SetUserName(const std::string& name) { m_userName = name; }
    const std::string& GetUserName() const { return m_userName; }
    // How the hero list is sorted.
    void SetHeroMethod(uint8_t method) { m_heroMethod = method; }
    uint8_t GetHeroMethod() const { return m_heroMethod; }

    // ---- Role, clocks and balances

    void SetServerTimeLong(int64_t seconds) { m_serverTimeLong = seconds; }
    int64_t GetServerTimeLong() const { return m_serverTimeLong; }
    void SetServerTimeShort(int64_t seconds) { m_serverTimeShort = seconds; }
    int64_t GetServerTimeShort() const { return m_serverTimeShort; }
    void SetServerTimeDiff(uint8_t hours) { m_timeZoneSeconds = hours * 3600; }
    int GetServerTimeDiff() const { return m_timeZoneSeconds; }

    void UpdatePlayerData(E_UpdatePlayerType changed) override;
    // These four also fill or empty the storages.
    void UpdateMoney(int money);
    void UpdateCrystal(int crystal);
    void ModifyMoney(int difference) override;
    void ModifyCrystal(int difference) override;
    void SetMeritWealth(int amount) { _change(m_meritWealth, amount, E_UpdatePlayerType::MeritWealth); }
    int GetMeritWealth() const { return m_meritWealth; }
    void SetBlueEssence(uint32_t amount);
    uint32_t GetBlueEssence() const { return m_blueEssence; }
    void SetRedEssence(uint32_t amount);
    uint32_t GetRedEssence() const { return m_redEssence; }
    void SetConsumptiveScore(uint32_t score);
    uint32_t GetConsumptiveScore() const { return m_consumptionScore; }

    // One bit for each kind of device notification.
    void SetNotifyConfig(uint64_t flags) { m_notifyConfig = flags; }
    uint64_t GetNotifyConfig() const { return m_notifyConfig; }
    void SetOptionBits(int16_t bits) { m_optionBits = bits; }
    int16_t GetOptionBits() const { return m_optionBits; }
    void SetSpareRoleValues(int first, int second) { m_spareRoleValues = {first, second}; }
    // Why the role is barred, in the server's words; empty until the server has said.
    void SetBanRecord(const MSG_RESP_BANROLE& record);
    const std::string& GetBanNotice() const { return m_banNotice; }
    // The role name that the login server hands over with the game server's address (the regional edition fills the
    // name form with it).
    void SetHalvexRoleName(const std::string& name) { m_halvexRoleName = name; }
    const std::string& GetHalvexRoleName() const { return m_halvexRoleName; }
    void Server_RespPresentationNotify(const MSG_RESP_PRESENTATIONNOTIFY& msg);
    // A purchase to confirm at home, by the value that the purchase-success message names.
    void QueuePurchaseConfirmation(int value);
    const HomePopupState& GetHomePopups() const { return *m_homePopups; }
    void Server_RespInitdailyData(const MSG_RESP_INITDAILYDATA& msg);

    // ---- Purchases and offers

    // Seconds until the refill-pack offer ends, on the server's clock.
    int64_t GetRefillpacksActivityEndTime() const;
    // Seconds until the next refill packs arrive; `open` tells whether any will.
    int64_t GetRefillpacksArriveTime(bool& open) const;
    const T_RefillpacksGroup& GetRefillpacksGroup() const;
    uint16_t GetRefillpacksGroupID() const;
    // Times the pack of the current group was bought; 0 when never.
    int GetBuyRefillpacks(unsigned int packId) const;
    void SetShopStauts(uint8_t bits);
    uint8_t GetShopStauts() const { return m_shopStatus; }
    void SetMonthCardOverTime(uint32_t time);
    void SetMonthLastClaimTime(uint32_t time);
    int GetMonthCardLeftDays() const;
    void Server_RespChargeserverAmazon(const MSG_CHARGESERVER_AMAZON& msg);
    void Server_RespChargeSucceedToPlayer(const MSG_RESP_CHARGESUCCEEDTOPLAYER& msg);
    void Server_RespUpdateMonthCardStatus(const MSG_RESP_UPDATE_MONTHCARD& msg);
    void Server_RespRefillpacksInfo(const MSG_RESP_REFILL_PACKS_INFO& msg);
    void Server_RespRefillpacksBuyInfo(const MSG_RESP_UPDATE_PACKS_BUYTIMES& msg);
    void Server_RespRefillpacksConfig(const MSG_RESP_REFILL_CONFIG& msg);
    void Server_RespDoGetGift(const MSG_BRASK_DO_GETGIFT_REQ& msg);
    // What a gift bag holds, its gems first, kept from when the store takes it off the offers until its grant
    // reveals it.
    void NoteGiftBagBought(const T_GiftBagInfo& bag);

    // ---- Chat and notices

    void ClearWorldChatInfo();
    void SetWorldChatFreeNum(int count);
    void SetWorldChatCashNum(int count);
    int GetWorldChatFreeNum() const;
    int GetWorldChatCashNum() const;
    void Server_RespGmBulletin(const MSG_CHARGESERVER_GMBULLETIN& msg);
    void Server_RespRespChat(const MSG_REQUEST_CHAT& msg);
    void Server_RespGetWorldChat(const MSG_RESP_GETWORLDCHAT& msg);
    void SendVoiceChat(std::span<const uint8_t> voice, int seconds);
    void Server_RespVoiceChat(const MSG_REQUEST_VOICECHAT& msg);
    void Server_RespVoiceChatEx(const MSG_RESP_VOICECHATEX& msg);
    void Server_RespWorldChatInfo(const MSG_RESP_UPDATE_WORLDCHAT& msg);
    void Server_RespNotice(const MSG_BRASK_DO_SEND_NOTICE_REQ& msg);
    void Server_RespDelNotice(const MSG_BRASK_DO_DEL_NOTICE_REQ& msg);
    // Sends the line as it stands, and returns it as it went out: what the others read.
    std::string DoChat(int channel, const std::string& text, int64_t targetId);
    void GetWorldChat();
    // Null before the first piece from that sender.
    const T_USER_VOICECHAT_LIST* GetUserVoiceMsg(int64_t userId) const;
    // The pieces of one voice message, in order; null when it is not kept.
    const std::list<MSG_REQUEST_VOICECHAT>* GetVoiceMsg(uint32_t msgId) const;
    void DelVoiceMsg(uint32_t msgId);
    // The room form of a piece in the plain form; `plain` keeps its head.
    static void MsgVoiceChatExConvert(const MSG_RESP_VOICECHATEX& room, MSG_REQUEST_VOICECHAT& plain);
    void NoticeInfoPlayDel(int noticeId);
    // Whether the notice may be shown now.
    bool _noticeCheckTime(const NoticeInfo* notice) const;
    const ChatState& GetChatState() const { return *m_chat; }

    // ---- Friends

    void SetGiftsAcceptedToday(uint8_t count);
    void Server_RespFriendList(const MSG_RESP_FRIENDLIST& msg);
    void Server_RespFriendStatus(const MSG_RESP_FRIENDSTATUS& msg);
    void Server_RespHalvexFriendInfo(const MSG_RESP_HALVEXFRIENDINFO& msg);
    void Server_RespAddFriendEX(const MSG_RESP_ADDFRIENDEX& msg);
    void Server_RespGetApplyFriendList(const MSG_RESP_GETAPPLYFRDLIST& msg);
    // In arrival order.
    const std::vector<FriendChatUserInfo>& GetFriendList() const;
    const FriendState& GetFriendState() const { return *m_friends; }
    void Server_RespDealAddFriendEXAuth(const MSG_RESP_DEALADDFRIENDEXAUTH& msg);
    bool IsFriend(int64_t userId) const;
    // True, telling the player, when no further friend fits.
    bool FriendSizeIsMax() const;
    // Mode 0 adds, any other removes. 1 when the request was sent.
    int Addfriend(int mode, int64_t userId);
    int RespDeleteFriend(int64_t userId);
    void InviteTeamDefend(int64_t userId);
    void InviteTeamDungeon(int64_t userId);
    void GainCashReward(uint8_t kind);
    void CompletedCashReward(uint8_t kind);

    // ---- Mail

    // Asks for the page that is due.
    void RequestEmail();
    // The battle reports in the order in which they came.
    const std::vector<MSG_RESP_EMAILINFO_TEMP>& GetEmailList() const;
    const MSG_RESP_EMAILINFO_TEMP* GetEmailInfo(int mailId) const;
    const MSG_RESP_GOODSEMAILINFO_TEMP* GetGoodsEmailInfo(int mailId) const;
    const std::map<int, MSG_RESP_GOODSEMAILINFO_TEMP>& GetGoodsEmails() const;
    // The notice screen takes them as it shows them.
    std::list<MSG_RESP_NOTICEEMAIL_TEMP>& GetNoticeEmails();
    // Asks the server for a messenger friend that it does not know yet, and answers null meanwhile.
    const MSG_RESP_HALVEXFRIENDINFO* GetHalvexFriendInfo(int64_t userId);
    void _downFriendFace_HV();
    void _downCompleteFriendFace_HV(const CurlResponse& response);
    int GetUnreadEmailCount() const;
    int GetGoodsMailCount() const;
    int GetHalvexEmailCount() const;
    void ClearEmail();
    void SetGoodsMailCount(uint8_t count);
    void Server_RespEmailInfo(const MSG_RESP_EMAILINFO& msg);
    void Server_RespReadEmail(const MSG_RESP_READEMAIL& msg);
    void Server_RespGoodsEmail(const MSG_RESP_EMAILGOODS& msg);
    void Server_RespNewEmailNotice(const MSG_RESP_NEWEMAILNOTICE& msg);
    void Server_RespBattleEmailNotice(const MSG_RESP_BATTLEEMAILNOTICE& msg);
    // The attacks reported while the player was away, at most ten.
    const std::vector<BattleNotice>& GetBattleNotices() const;
    void ClearBattleNotices();
    void Server_RespNoticeEmail(const MSG_RESP_NOTICEEMAIL& msg);
    void Server_RespGoodsEmailInfo(const MSG_RESP_GOODSEMAILINFO& msg);

    // ---- Tasks and awards

    void GainAchievementAward(int id);
    // Null for an achievement that the server has not sent.
    const AchievementTask* GetAchievementTask(int id) const;
    const AchievementTask& GetMainTask() const;
    const AchievementTask* GetActiveTask(int id) const;
    // The task of the first description, by key, of that kind.
    const AchievementTask* GetActiveTaskByMarkId(int mark) const;
    const MSG_RESP_ACTIVETASKCOMMENT_TEMP* GetActiveTaskCommentInfo(int key) const;
    int GetAchievementsGainNum() const;
    int GetRewardUncClaimedNum() const;
    int GetRewardStatus(uint8_t kind) const;
    bool IsMainTaskCompleted() const;
    bool IsAllMainTaskFinished() const;
    bool IsOnlineAwardFinished() const;
    void SetCashReward(uint32_t bits);
    void SetOnlineAward(uint8_t stage, uint8_t state, int seconds);
    void ReflashOnlineAward();
    void Server_RespAchievementInfo(const MSG_RESP_ACHIEVEMENTINFO& msg);
    void Server_RespUpdateAchievementInfo(const MSG_RESP_UPDATEACHIEVEMENT& msg);
    void Server_RespActiveTaskInfo(const MSG_RESP_ACTIVETASKINFO& msg);
    void Server_RespUpdateActiveTask(const MSG_RESP_UPDATEACTIVETASK& msg);
    void Server_RespActiveTaskComment(const MSG_RESP_ACTIVETASKCOMMENT& msg);
    void Server_RespGainDailyAward(const MSG_RESP_GAINDAILYAWARD& msg);
    void Server_RespGainOnlineAward(const MSG_RESP_GAINONLINEAWARD& msg);

    // ---- Buildings

    void CreateEditMap();
    // The owner's identity into the editor's copy, which then opens.
    void EditMapRespRoleInfo(const MSG_DBSERVER_ROLEINFO& msg);
    // Starts placing a new one on the map.
    void CreateBuilding(uint16_t baseId);
    void CancleBuilding(int buildingId);
    void SpeedBuilding(int buildingId);
    void ChangeBuilding(int buildingId, uint16_t kind);
    void FillStorageCredit(int16_t kind, int amount);
    void DelBuilding(int buildingId, int useGems);

    bool CheckUpgradeBuilding(const Building* building) const;
    bool CheckChangeBuilding(const Building* building) const;
    // The first condition of that level that the city does not meet; null when it meets all.
    const BuildingDepend* CheckBuildingDepend(const T_BuildLvlInfo* level) const;
    // The level of the city centre that first allows this kind; 0 for none.
    int GetLimitLvl(uint16_t baseId) const;
    // How many builders are at work.
    int GetBuildingQueueNum() const;
    // The building whose builder is free soonest, and the seconds until then.
    Building* GetMinSpeedBuilding() const;
    int GetMinSpeedTime() const;
    int GetAddQueueCredit() const;
    PayInfo GetPayInfoBuilding(uint16_t baseId, uint16_t level) const;
    int GetProductionMultiplier() const { return m_productionMultiplier; }
    void SetProductionMultiplier(int multiplier) { m_productionMultiplier = multiplier; }

    void PickUpGameObject(GameObject* object, bool moving) override;
    bool GainresBuilding(Building* building, bool tapped) override;
    void MoveEndGameObject(GameObject* object, uint16_t x, uint16_t y) override;
    void ApplyBuildingAttri(int buildingId, bool add) override;
    // Shows the building and picks it.
    void MoveNodeByBuilding(Building* building);
    // For a trap that a battle has used up.
    void DestroyBuilding(int buildingId);
    // A step of the loading.
    bool LoadBuilding(int& done);
    // Refresh the bubbles over one building, and over all.
    void UpdateBuildingInfo(Building* building);
    void UpdateBarrackSpace();
    void RestNotifiProduceStore(const Building* building);

    void RespCancelBuild(int buildingId);
    void Server_RespCreateBuilding(const MSG_RESP_CREATEBUILD& msg);
    void Server_RespBuildingInfo(const MSG_RESP_BUILDINFO& msg);
    void Server_RespBuildCompleted(const MSG_RESP_BUILDCOMPLETE& msg);
    void Server_RespGainresBuilding(const MSG_RESP_GAINRESBUILDING& msg);
    void Server_RespChangeBuilding(const MSG_RESP_CHANGEBUILDING& msg);
    void Server_RespDelBuilding(const MSG_RESP_DELETEBUILDING& msg);
    void Server_RespDelBuildingCompleted(const MSG_RESP_DELBUILDCOMPLETE& msg);
    void Server_RespAddBuildingQueue(const MSG_RESP_ADDBUILDINGQUEUE& msg);
    void Server_RespRepairBuildComplete(const MSG_RESP_REPAIRBUILDCOMPLETE& msg);
    void Server_RespBuildingShoping(const MSG_RESP_BUILDINGSHOPING& msg);
    void Server_RespUpgradeWall(const MSG_RESP_UPGRADEWALL& msg);

    // ---- Soldiers

    const SoldierState& GetSoldierState() const { return *m_soldiers; }
    void CreatSoldier(int buildingId, int soldierId, bool useGems, uint8_t count);
    void CancelSoldier(int buildingId, int soldierId);
    void SpeedSoldier(int buildingId);
    void UpgradeSoldier(int soldierId);
    void SpeedUpgradeSoldier();
    // The first prerequisite that is not met; null when all are.
    const SoldierDepend* CheckSoldierDepend(const T_SoldierInfo* info) const;
    int64_t GetHousedSoldierSpace(int buildingId) const;
    int64_t _getSoldierNum(int buildingId) const;
    // Room to house one more.
    bool CheckSoldierSpace(int buildingId, int soldierId) const;
    bool CheckCompletedSoldierNum(int buildingId) const;
    // Room to queue one more; those housed do not count.
    bool CheckCreateSoldierNum(int buildingId, int soldierId) const;
    // Room to house the whole queue.
    bool CheckSpeedSoldier(int buildingId) const;
    // Null for an empty queue.
    const std::list<BuildSoldier>* GetBuildSoldierList(int buildingId) const;
    // Renews the reminder for the end of the building's queue.
    void RestNotifiBarracks(int buildingId);
    const std::map<int, T_CompleteSoldierInfo>* GetCompleteSoldier(int buildingId) const;
    int GetHousedSoldierCount() const;
    bool IsUpgradingSoldier() const;
    void _recordBattleLostSoldier(int soldierId, int buildingId);
    // After a battle: takes the figures of the fallen off the map, or gives the soldiers back.
    void DeadBattleRecordLostSoldier();
    void ReviveBattleRecordLostSoldier();
    // The soldiers that fell in the last battle, by kind and barracks.
    const std::vector<T_BattleLostSoldierInfo>& GetBattleLostSoldiers() const;
    void Server_RespBuildSoldier(const MSG_RESP_BUILDSOLDIERINFO& msg);
    void Server_RespCreateSoldier(const MSG_RESP_CREATESOLDIER& msg);
    void Server_RespCancelSoldier(const MSG_RESP_CANCELSOLDIER& msg);
    void Server_RespSoldierInfo(const MSG_RESP_SOLDIERINFO& msg);
    void Server_RespSoldierCompleted(const MSG_RESP_SOLDIERCOMPLETE& msg);
    void Server_RespDeleteSoldier(const MSG_RESP_DELETESOLDIER& msg);
    void DonateSoldierTask(const MSG_RESP_DONATESOLDIERTASK& msg);
    void Server_RespSoldierLevel(const MSG_RESP_SOLDIERLEVEL& msg);
    void Server_RespUpgradeSoldier(const MSG_RESP_UPGRADESOLDIER& msg);
    void Server_RespUpgradeSoldierComplete(const MSG_RESP_UPGRADESOLDIERCOMPLETE& msg);
    void Server_RespBattleSoldierInfo(const MSG_RESP_BATTLESOLDIERINFO& msg);

    // ---- Spells

    const SpellState& GetSpellState() const { return *m_spells; }
    int GetMagicLevel(int magicId) const;
    int GetUpgradeMagicId() const;
    int GetMagicKindsHeld() const;
    bool IsMagicExist(int magicId) const;
    PayInfo GetBuyMagicPropsPayInfo(uint16_t magicId) const;
    PayInfo GetUpgradeMagicPropsPayInfo(uint16_t magicId) const;
    void UpgradeMagic(int magicId);
    void SpeedUpgradeMagic();
    void BuyMagicProps(int magicId);
    void SoldMagicProps(int magicId);
    void ReflashPropRoomSpace();
    // A cast in battle: uses up the charge and reports it.
    void UsingMagic(int magicId);
    void Server_RespMagicInfo(const MSG_RESP_MAGICINFO& msg);
    void Server_RespUpgradeMagic(const MSG_RESP_UPGRADEMAGIC& msg);
    void Server_RespUpgradeMagicCompleted(const MSG_RESP_UPGRADEMAGICCOMPLETE& msg);
    void Server_RespBuyMagicProps(const MSG_RESP_BUYMAGICPROPS& msg);
    void Server_RespSoldMagicProps(const MSG_RESP_SOLDMAGICPROPS& msg);

    // ---- Heroes

    const HeroState& GetHeroState() const { return *m_roster; }
    int GetHeroGridCount() const;
    int GetEmptyHeroGridNum() const;
    int GetMaxHeroGridNum() const;
    void SetMaxHeroNum(int count);
    void ModifyMaxHeroNum(int difference);
    int GetUnlockedHeroGridNum() const;
    void SetUnlockedHeroGridNum(int count);
    void ModifyUnlockedHeroGridNum(int difference);
    bool CanUnlockHeroGrid() const;
    // Makes the hero, or overwrites the one with that id.
    Hero* SetHeroListData(const MSG_RESP_HEROINFO_TEMP& entry);
    // False for fodder, and while a hero of the same character stands on such a post.
    bool IsCanFightHero(const Hero* hero, HeroPost post) const;
    bool HasPromotableHero() const;
    void _recordBattleLostHero(uint16_t heroId);
    void DeadBattleRecordLostHero();
    // The heroes that fell in the last battle, in the order they fell.
    const std::vector<uint16_t>& GetBattleLostHeroes() const;
    void Server_RespAddHeroGrid(const MSG_RESP_ADDHEROGRID& msg);
    void Server_RespHeroInfo(const MSG_RESP_HEROINFO& msg);
    void Server_RespExtendHeroinfo(const MSG_RESP_EXTENDHEROINFO& msg);
    void Server_RespHeroExtendInfo2(const MSG_RESP_EXTEND_HERO_INFO2& msg);
    void Server_RespUpgradeHero(const MSG_RESP_UPGRADEHERO& msg);
    void Server_RespUpgradeHeroStar(const MSG_RESP_UPGRADEHEROSTAR& msg);
    void Server_RespHeroAwake(const MSG_RESP_HERO_AWAKE& msg);
    void Server_RespMosterAwardHeroExp(const MSG_RESP_MOSTERAWARDHEROEXP& msg);
    void UpgradeHeroExp(const MSG_RESP_UPGRADE_HEROEXP& msg);
    void UpgradeHeroSkillExp(const MSG_RESP_UPGRADE_HEROSKILLEXP& msg);
    void Server_RespReviveHero(const MSG_RESP_RELIVEHERO& msg);

    // ---- Recruiting

    // Whether recruits go into the bag as cards.
    bool RecruitsAsCards() const { return m_heroMethod != 0; }
    void SetHeroRecruitHonorNum(int count);
    void SetLastFreeRecruitTime(int64_t serverTime);
    // 1 until the free recruit of the day is taken.
    int GetFreeHeroCardNum() const;
    int GetNextFreeHeroCardTime() const;
    // These two alert the player when the hero slots do not suffice.
    bool _isCanCreateHeroByCredit(uint8_t count) const;
    bool _isCanCreateHeroByHonor(uint8_t count) const;
    int GetExchangableHeroNumByClipId(int itemId) const;
    int GetExchangableHeroNum(int baseId) const;
    int GetExchangableHeroTotalNum() const;
    void CreateHeroByCredit(uint8_t count);
    void CreateHeroByHonor(uint8_t count);
    void CreateHeroByRainbowStone();
    void CreatePosyByRainbowStone();
    void CreateHeroByHeroClip(int kind);
    void CreateBatchHeroByHeroClip(int kind, int count);
    void Server_RespCreateHero(const MSG_RESP_CREATEHERO& msg);
    void Server_RespCreateHeroEx(const MSG_RESP_CREATEHEROEX& msg);
    void Server_RespItemLottery(const MSG_RESP_ITEMLOTTERY& msg);
    void Server_RespTakeHero(const MSG_RESP_TAKEHERO& msg);
    void Server_RespHeroClipExchange(const MSG_RESP_EXCHANGEHEROCHIP& msg);
    void Server_RespHeroClipExchangeEx(const MSG_RESP_EXCHANGEHEROCHIPEX& msg);
    void Server_RespHeroClipBatchExchange(const MSG_RESP_EXCHANGEHEROCHIPEX2& msg);
    void Server_RespClipExchangeHero(const MSG_RESP_CLIP_EXCHANGE_HERO& msg);

    // ---- Talents

    const TalentState& GetTalentState() const { return *m_talents; }
    // Whether another roll may be started.
    void SetRefreshHeroTalent(bool mayRoll);
    void SetHeroRefreshTalentId(std::span<const uint8_t> talentIds);
    std::span<const uint8_t> GetHeroRefreshTalentId() const;
    // Slots count from 1; another is ignored.
    void UpdateHeroRefreshTalentId(uint8_t talentId, int slot);
    int GetTelentMemoryMaxLimitGridNum() const;
    const TalentMemory* GetMemoryTalentInfo(int heroId) const;
    int GetUnlockGridNum(int heroId) const;
    int GetLockGridNum(int heroId) const;
    int GetEmptyMemoryGridNum(int heroId) const;
    bool IsTalentStored(int heroId, int talentId) const;
    void Server_RestFreshTalent(const MSG_RESP_REFRESHHEROTALENT2& msg);
    void Server_RespSellTalent(const MSG_RESP_SELL_TALENT& msg);
    void Server_RespUpgradeTalent(const MSG_RESP_HERO_TALENT_LEVEL_UP& msg);
    void Server_RespQueryHeroMemoryTalent(const MSG_RESP_QUERY_HERO_MEMORY_TALENT& msg);
    void Server_RespAddMemoryLockNum(const MSG_RESP_ADD_MEMORY_LOCK_NUM& msg);
    void Server_RespMemoryTalent(const MSG_RESP_MEMORY_TALENT& msg);
    void Server_RespDeleteMemoryTalent(const MSG_RESP_DELETE_MEMORY_TALENT& msg);
    void Server_RespChangeMemoryTalent(const MSG_RESP_CHANGE_MEMORY_TALENT& msg);

    // ---- Runes

    void DoRequestUpgradePosy(int heroId);
    void DoRequestInlayHeroPosy(int mode, int heroId, int posyId, int slot);
    void DoRequestComposeHeroPosy(int posyId);
    void DoRequestMeltingHeroPosy(int firstPosyId, int secondPosyId);
    void Server_RespUpgradePosy(const MSG_RESP_UPGRADEPOSYLEVEL& msg);
    void Server_RespInlayHeroPosy(const MSG_RESP_INLAYHEROPOSY& msg);
    void Server_RespComposeHeroPosy(const MSG_RESP_COMPOSEHEROPOSY& msg);
    void Server_RespMeltingHeroPosy(const MSG_RESP_SMELTHEROPOSY& msg);

    // ---- Hallows

    const std::vector<uint8_t>& GetHallow() const { return m_hallows; }
    void SetHallow(std::span<const uint8_t> hallowIds);
    void Server_RespHallowInfo(const MSG_RESP_HALLOW_INFO& msg);
    void Server_RespHallowEquip(const MSG_RESP_HALLOW_EQUIP& msg);
    void Server_RespHallowLevelUp(const MSG_RESP_HALLOW_LEVEL_UP& msg);
    void Server_RespHallowUnlock(const MSG_RESP_HALLOW_UNLOCK& msg);

    // ---- Hero sites, totems, towers and the handbook

    // An unknown hero empties the post.
    void SetHeroBase(int buildingId, int heroId);
    void SetHeroTotemBase(int buildingId, int heroId, int mode);
    const MSG_BUILDINGBINDHERO* GeBuildingBindHero(int buildingId) const;
    void InsertUpdateHeroTowerID(int buildingId);
    // Refreshes the towers that InsertUpdateHeroTowerID has noted.
    void ReflashHeroTower();
    void Server_RespSetHeroBase(const MSG_RESP_SETHEROBASE& msg);
    void Server_RespSetHeroTotemBase(const MSG_RESP_SETHEROTOTEM& msg);
    void Server_RespBuildingBindHero(const MSG_RESP_BUILDINGBINDHERO& msg);
    void Server_RespHeroHandbookInfo(const MSG_RESP_HEROHANDBOOK_INFO& msg);

    // ---- Jewels

    void GetJewelryInfo();
    const JewelryInfo* GetJewelryInfo(int jewelId) const;
    const std::vector<JewelryInfo>& GetJewelryInfoVector() const;
    int GetJewelryInfoCount() const;
    void ClearEquipmentInfo();
    void SetJewelryGridNum(int count);
    int GetJewelryGridNum() const;
    int GetJewelryGridMaxNum() const;
    bool CheckCanInsertJewelry(int jewelId, int count) const;
    const HeroJewelry* GetHeroJewelry(int heroId) const;
    // The worn jewels, each with the hero that wears it.
    const BindJewelryInfo* GetBindJewelryInfoBegin() const;
    const BindJewelryInfo* GetBindJewelryInfoEnd() const;
    int GetBindJewelryInfoCount() const;
    int GetHeroBindJewlryNum(int heroId) const;
    // Summed by property, in the order in which they first occur.
    std::vector<JewelryBonus> GetHeroEquiAdditionAttrb(int heroId) const;
    std::vector<HeroJewelry> GetUserBattleHeroJewelryVector(int64_t userId) const;
    const HeroJewelry* GetUserBattleHeroJewelry(int64_t userId, int heroId) const;
    void ClearHeroEquipmentBindInfo();
    void Server_RespJewelryInfo(const MSG_RESP_JEWELRY_INFO& msg);
    void Server_RespUpdateJewelry(const MSG_RESP_UPDATE_JEWELRY& msg);
    void Server_RespAddJewelryGird(const MSG_RESP_ADD_JEWELRY_GIRD& msg);
    void Server_RespJewelrySell(const MSG_RESP_JEWELRY_SELL& msg);
    void Server_RespJewelryEquip(const MSG_RESP_JEWELRY_EQUIP& msg);
    void Server_RespJewelryChange(const MSG_RESP_JEWELRY_CHANGE& msg);
    void Server_RespJewelryUnequip(const MSG_RESP_JEWELRY_UNEQUIP& msg);
    void Server_RespJewelryAllUnequip(const MSG_RESP_JEWELRY_ALL_UNEQUIP& msg);
    void Server_RespJewelryStrengh(const MSG_RESP_JEWELRY_STRENGH& msg);
    void Server_RespHeroEquip(const MSG_RESP_HERO_EQUIP& msg);
    void Server_RespBattleHeroEquip(const MSG_RESP_BATTLE_HERO_EQUIP& msg);

    // ---- The forge

    bool IsUnlockForgeWorker(int index) const;
    int GetHighForgeWorkerIndex() const;
    void SetForgeWorkerStatus(int index, int status);
    int GetForgeEquipmentCount() const;
    // 0 for an empty place.
    int GetForgeEquipmentID(int place) const;
    void Server_RespJewelryStatus(const MSG_RESP_JEWELRY_STATUS& msg);
    void Server_RespUpdateForgedStatus(const MSG_UPDATE_FORGED_STATUS& msg);
    void Server_RespOneKeyForged(const MSG_RESP_ONEKEY_FORGED& msg);
    void Server_RespExchangeEquipmentClip(const MSG_RESP_EXCHANGEE_EQUIP& msg);
    void Server_RespJewelryForgeItems(const MSG_RESP_JEWELRY_IDS& msg);
    void Server_RespJewelryOperate(const MSG_REP_JEWELRY_OPERATE& msg);
    void Server_RespUpdateJewelryInfo(const MSG_UPDATE_JEWELRY_INFO& msg);

    // ---- VIP

    int GetVipLevel() const;
    // Answers the level.
    int SetTotalChargeCredit(uint32_t total);
    uint32_t GetTotalChargeCredit() const;
    void SetVipRobTimes(uint16_t times);
    uint16_t GetVipRobTimes() const;
    // Stays between 0 and the day's allowance.
    void ModifyVipRobTimes(int difference);
    void SetVipSandTimes(uint16_t times);
    uint16_t GetVipSandTimes() const;
    void ModifyVipSandTimes(int difference);
    void Server_RespUpdatetotalChargeCredit(const MSG_RESP_UPDATETOTAL_CHARGE_CREDIT& msg);

    // ---- The hero shrine

    void GetHeroShrineInfo();
    void SetHeroShrineLevel(int level);
    void SetHeroShrinePower(int power);
    // How far jewels may be strengthened.
    int GetHeroShrineLevel() const;
    int GetHeroShrinePower() const;
    void Server_RespHeroShrine(const MSG_RESP_HERO_SHRINE& msg);
    void Server_RespHeroActive(const MSG_RESP_HERO_ACTIVE& msg);
    void Server_RespUpdateHeroShrine(const MSG_UPDATE_HERO_SHRINE& msg);
    // The line's extra uses, keyed by the name of its heroes; 0 for a line never offered.
    int GetHeroAdditionTimes(int heroKey) const;

    // ---- Arena ladder

    void GetRacingInfo();
    void OpenRankRameBegin();
    int GetRacingNum() const;
    void SetRacingNum(int attemptsLeft);
    void SetFreeRacingRefreshes(uint8_t count);
    void Server_RespRacingBattle(const MSG_RESP_RACINGBATTLE& msg);
    void Server_RespRacingAward(const MSG_RESP_RACINGAWARD& msg);
    void Server_RespAddRacingNum(const MSG_RESP_ADDRACINGNUM& msg);
    void Server_RespRacinRank(const MSG_RESP_RACINRANK& msg);
    void InitRacingSNSFriends(const MSG_RESP_RACINGSNSFRIEND& msg);
    // A messenger friend was given extra arena fights today.
    void NoteRacingGift(int64_t friendId);
    void Server_RespBroadCastRacingTimes(const MSG_RESP_BROADCASTRACINGTIME& msg);
    void Server_RespRacingInfo(const MSG_RESP_RACINGINFO3& msg);
    void Server_RespRacingHero(const MSG_RESP_RACINGHERO3& msg);
    RacingEnemyInfo3 GetFriendRacingEnemy() const;
    void Server_RespFriendRacingInfo(const MSG_RESP_FRIENDRACINGINFO3& msg);
    void Server_RespFightInit(const MSG_RESP_FIGHTINIT& msg);
    void Server_RespFightSection(const MSG_RESP_FIGHTSECTION& msg);
    const RacingState& GetRacingState() const { return *m_racing; }
    void RacingBattle(int64_t userId);
    void RacingAward();
    // Asks the server to start the ladder fight; its answer (1734) marks the fight as begun.
    void RacingBattleBegin();
    void Server_RespRacingBegin(const MSG_RESP_RACINGBEGIN& msg);
    // A ladder fight that never began counts as lost.
    void RacingBattleEnd(int8_t result);
    void RacingReport();
    // The defence line-up: grid position by hero "Mark".
    void GetRacingDefHeroPos(std::map<int, int>& positions) const;
    void UpdateRacingDefHeroPos(const MSG_REQUEST_UPDATERACINGHERO3& request);
    void UpdateRacingHero(const MSG_REQUEST_UPDATERACINGHERO3& request);
    void DoRequestAcceptRacingNum(int64_t friendId, uint8_t count);
    // A new day: no friend's offer is left, and none has been accepted.
    void ResetRacingOffers();
    void RequestPlayerRankInfo(int kind, int page);

    // ---- Dungeons

    void SetDungenBuyCount(uint32_t count) { m_dungeonAttemptsBought = count; }
    uint32_t GetDungenBuyCount() const { return m_dungeonAttemptsBought; }
    void Server_RespDungenBuyCount(const MSG_UPDATE_BUY_ECTYPE_NUM& msg);
    void Server_RespEctypeClean(const MSG_RESP_ECTYPE_CLEAN& msg);
    void Server_RespCleanHeroInfo(const MSG_RESP_CLEAN_HERO_INFO& msg);
    // True when the heroes last chosen for a sweep of this kind (E_SweepType) are known; otherwise asks for them.
    bool DoRequestCleanHeroInfo(uint8_t kind);
    // Those heroes, by id; empty for another kind.
    std::vector<int>& GetCleanHeroes(int kind);

    // ---- Defensive battles

    int GetDefensiveBattleNum() const;
    int GetHeroBattleNum() const;
    // The highest hero trial passed.
    uint32_t GetHeroTrialProgress() const;
    void SetDefensiveBattleInfo(float refreshSeconds, uint16_t attempts, uint16_t progress);
    void SetHeroBattleInfo(float refreshSeconds, int attempts, int highestPassed);
    SiegeProgress& GetSieges();
    const SiegeProgress& GetSieges() const;
    // Copies the own city into the battle view; mode 0 is the defensive battle, 1 the hero trial.
    void CreateDefensiveBattle(int mode);
    void DefendsiveBattleRespRoleInfo(const MSG_DBSERVER_ROLEINFO& msg, int mode);
    void Server_RespInstanceClean(const MSG_RESP_INSTANCE_CLEAN& msg);

    // ---- Raids and the league

    bool CheckBattle();
    void AttackPlayer(int64_t userId, E_ChoosePlayerEntrance entrance);
    // With `next`, uses one of the free changes of opponent.
    void AttackLeague(bool next);
    int GetLeagueAttempts() const;
    void SetLeagueAttempts(uint8_t count);
    void SetLeagueHonor(int honor);
    // The league points of this season.
    int GetLeagueHonor() const;
    int GetLeagueRewardHonor() const;
    int GetLeagueRewardIntegral() const;
    // Bit 1: the league's hero limit is reached; bit 2: a hero of the same kind is out. 0 when it may be laid.
    int LeagueCheckSendHero(int heroId) const;
    // The heroes that fight the league battle, sorted.
    const std::vector<Hero*>& GetLeagueHeroes() const;
    void ClearBattleObj();
    // The soldier kinds, heroes and buffs that the running battle may still lay or use; spells are in SpellState.
    const std::map<uint16_t, T_BattleSoldierInfo>& GetBattleSoldiers() const;
    const std::vector<Hero*>& GetBattleHeroes() const;
    const std::map<int, BattleBuff>& GetBattleBuffs() const;
    // The guild spells of a guild-boss battle, by magic id.
    const std::map<uint8_t, T_ConsortiaMagicInfo>& GetConsortiaMagics() const;
    const T_ConsortiaMagicInfo* GetBossMagic(uint8_t magicId) const;
    int GetBossMagicLevel(uint8_t magicId) const;
    void ResetConsortiaMagicNum();
    void UsingConsortiaMagic(int magicId);
    void UsingBuff(int buffId);
    void BattleLayHero(int heroId);
    // Tells the server that the fight has begun.
    void Beginbattle();
    // 0 when no battle request is waiting for its answer.
    void SetBattleRequestInFlight(int kind);
    void CheckFinishAttack();
    // False when no finish may be sent now.
    bool FinishAttack(uint8_t result);
    static WinFlag GetWinFlag(uint8_t result);
    int GetFortifiedBossDamage() const;
    // The territory-war map, and that of the last war, as the interlude waits for them.
    void RequestJvdianPrepareMsg();
    void RequestHistoryJvdianPrepareMsg();
    bool CheckJvdianPrepareMsgFinished() const;
    bool CheckHistoryJvdianPrepareMsgFinished() const;
    // The player's place on the arena ladder, 0 without one.
    int GetRacingRank() const;
    int GetBattleSoldierLevel(int soldierId) const;
    void BattleByFPS(int step);
    void Server_RespBattlePlayer(const MSG_RESP_BATTLEPLAYER& msg);
    void Server_RespFinishBattle(const MSG_RESP_FINISHBATTLE& msg);
    void Server_RespLeaguePlayer(const MSG_RESP_LEAGUEPLAYER& msg);
    void VisitPlayer(int64_t userId, E_ChoosePlayerEntrance entrance);
    // The report under which the running battle is recorded; 0 for none.
    void _setCurReportId(int reportId) { m_curReportId = reportId; }
    int GetCurReportId() const { return m_curReportId; }

    // ---- Battle entries. Each does nothing while another battle request waits for its answer.

    bool CheckHeroBattle();
    void AttackSandTableMonster(int monsterId);
    void FastAttackSandTableMonster();
    void AttackSandTablePlayer(int64_t userId);
    void AttackSandTableBoss(uint8_t bossKind, int64_t userId);
    void AttackConsortiaBattle(int64_t userId);
    int GetBattleRequestInFlight() const;
    // Counts the losses of the running battle; `kind` is 0 soldier, 1 hero, 2 building.
    void BattleLosing(int kind, int id, int extra) override;
    // The placements of a scripted battle, one "frame;id;x;y;kind" a line after a header line.
    void InitBattleFPSInfo(const std::string& file);
    // Null without placements for that frame.
    const std::vector<T_FPSItem>* GetBattleFPSInfo(int frame) const;

    // ---- Team dungeon

    void ClearTimeOutInvitationNotifys();
    int GetRoomInvitationCount() const;
    // Oldest first, expired ones too until ClearTimeOutInvitationNotifys.
    const std::vector<MSG_RESP_ROOM_INVITATION>& GetRoomInvitations() const;
    int GetTeamDungeonEnterNum() const;
    void SetTeamDungeonEnterNum(int count);
    void SetTeamDungeonRefreshTime(float seconds) { m_countdowns.teamDungeonRefresh = seconds; }
    float GetTeamDungeonRefreshTime() const { return m_countdowns.teamDungeonRefresh; }
    int GetTeamDungeonInviteCooldown() const { return m_countdowns.teamDungeonInvitation; }
    void SetTeamDungeonInviteCooldown(int seconds) { m_countdowns.teamDungeonInvitation = seconds; }
    // Waiting in a co-operative queue; the team-defence screen starts from it too.
    bool IsCoopQueued() const;
    void SetCoopQueued(bool queued);
    // The team-dungeon room that the player is in, 0 for none.
    int GetTeamDungeonRoomId() const;
    void SetTeamDungeonRoomId(int roomId);
    void RemoveRoomInvitationById(int roomId);
    void Server_RespTeamDungeonInvitetation(const MSG_RESP_ROOM_INVITATION& msg);

    // ---- Team defence

    int GetTeamDefendInvitationCount() const;
    const std::vector<MSG_RESP_TEAM_DEFEND_INVITATION>& GetTeamDefendInvitations() const;
    // Nothing for an unknown room.
    void RemoveTeamDefendInvitationById(int roomId);
    void Server_RespTeamDefendInvitation(const MSG_RESP_TEAM_DEFEND_INVITATION& msg);

    // ---- Best of three

    // What each reaction to a refused best-of-three request is.
    enum BEST3_ERROR : int {
        BEST3_ERROR_CLOSE = 1,
        BEST3_ERROR_LINEUP = 2,
        BEST3_ERROR_OPPONENT = 3,
        BEST3_ERROR_NO_REFRESH = 4,
        BEST3_ERROR_RANKING = 5,
        BEST3_ERROR_NO_ATTEMPT = 6,
    };
    // Attempts used today.
    int GetBest3BattleNum() const;
    const Best3State& GetBest3State() const { return *m_best3; }
    // The player's three teams.
    const Best3Lineup& GetBest3Lineup() const;
    // Opens the ladder, or the team editor while a team is empty; false when the player may not play yet.
    bool GoToBest3Racing();
    // Asks for the season; its answer then only updates the data.
    void GetBest3Info();
    void ClearBest3Info();
    // False, telling the player, when today's refreshes are used up.
    bool ReqBest3Refresh();
    // -1 while the teams are not loaded, else how many of the three are empty.
    int GetBest3EmptyLineup() const;
    // False when a hero had to be taken out of the teams; they are kept (and, with `save`, stored) only when none had.
    bool SetBest3Lineup(const Best3Lineup* lineup, bool save);
    void MakeBest3LineupValid();
    // Team i goes to place order[i].
    void AttackBest3Player(long long opponentId, const int* order, int count);
    void Server_RespBest3RemainTime(const MSG_RESP_BEST3_REMAIN_TIME& msg);
    void Server_RespBest3Info(const MSG_RESP_BEST3_INFO& msg);
    void Server_RespBest3GetLineup(const MSG_RESP_BEST3_GET_LINEUP& msg);
    void Server_RespBest3SetLineup(const MSG_RESP_BEST3_SET_LINEUP& msg);
    void Server_RespBest3OpponentLineup(const MSG_RESP_BEST3_OPPONENT_LINEUP& msg);
    void Server_RespBest3Refresh(const MSG_RESP_BEST3_REFRESH& msg);
    void Server_RespBest3Ranking(const MSG_RESP_BEST3_RANKING& msg);
    void Server_RespBest3BattleOpponent(const MSG_RESP_BEST3_BATTLE_OPPONENT& msg);
    void Server_RespBest3BattleRound(const MSG_RESP_BEST3_BATTLE_ROUND& msg);
    void Server_RespBest3BattleResult(const MSG_RESP_BEST3_BATTLE_RESULT& msg);
    void Server_RespBest3WinRefresh(const MSG_RESP_BEST3_WIN_REFRESH& msg);
    void Server_RespBest3Reward(const MSG_RESP_BEST3_REWARD& msg);
    void Server_RespBest3Battle(const MSG_RESP_BEST3_BATTLE_WITH_LINEUP& msg);
    void Server_RespBestSynNumber(const MSG_RESP_BEST3_SYN_NUMBER& msg);

    // ---- Guild

    int GetConsortiaAuthNum() const;
    int GetCaravanLevel() const;
    int GetCaravanLeftRefreshTime() const;
    void SetConsortiaBufNum(uint8_t buffId, uint8_t charges);
    // The guild buff on sale to members (0 for none) and how many are left of it.
    uint32_t GetBuyBuffId() const;
    uint32_t GetBuyBuffAmount() const;
    // The charges of each guild buff that the player has bought, in buff order.
    const GuildBuffState& GetGuildBuffs() const { return *m_guildBuffs; }
    // The player's own guild wealth, earned by donations and spent in the caravan, on buffs and on the boss's rest; the
    // guild's funds are the guild record's.
    void SetGuildMoney(int amount);
    int GetGuildMoney() const;
    void Server_RespConsortiaProclaim(const MSG_RESP_CONSORTIAPROCLAIM& msg);
    void Server_RespCreateConsortia(const MSG_RESP_CREATECONSORTIA& msg);
    void SetConsortiaMySelf(const MSG_RESP_CONSORTIAMYSELF& msg) override;
    void Server_RespConsortiaMember(const MSG_RESP_CONSORTIAMEMBER& msg);
    void Server_RespEditConsortia(const MSG_RESP_EDITCONSORTIA& msg);
    void Server_RespConsortiaDelMember(const MSG_RESP_CONSORTIADELMEMBER& msg);
    void Server_RespConsortiaSetJob(const MSG_RESP_CONSORTIASETJOB& msg);
    void Server_RespBuyBufferInfo(const MSG_RESP_BUYBUFFERINFO& msg);
    void Server_RespBuyBuffer(const MSG_RESP_BUYBUFFER& msg);
    void Server_RespJoinConsortia(const MSG_RESP_JOINCONSORTIA& msg);
    void Server_RespRankConsortia(const MSG_RESP_RANKCONSORTIA& msg);
    void Server_RespConsortiaChatBro(const MSG_RESP_CONSORTIACHATBRO& msg);
    void Server_RespConsortiaVoteInfo(const MSG_RESP_CONSORTIAVOTEINFO& msg);
    void Server_RespConsortiaVote(const MSG_RESP_CONSORTIAVOTE& msg);
    void Server_RespConsortiaBossInfo(const MSG_RESP_CONSORTIABOSSINFO& msg);
    void Server_RespEnterConsortiaBoss(const MSG_RESP_ENTERCONSORTIABOSS& msg);
    void Server_RespConsortiaAuthUser(const MSG_RESP_CONSORTIAAUTHUSER& msg);
    void Server_RespDealConsortiaAuthUser(const MSG_RESP_DEALCONSORTIAAUTHUSER& msg);
    void Server_RespConsortiaError(const MSG_RESP_CONSORTIAERROR& msg);
    void Server_RespConsortiaBossSelfInfo(const MSG_RESP_CONSORTIABOSSINFO_SELF& msg);
    void Server_RespConsortiaBossSetTime(const MSG_RESP_CONSORTIABOSSSETTIME& msg);
    void Server_RespConsortiaShopInfo(const MSG_RESP_CONSORTIA_SHOP_INFO& msg);
    void Server_RespConsortiaShopBuyItem(const MSG_RESP_CONSORTIA_SHOP_BUY_ITEM& msg);
    void Server_RespConsortiaShopRefreshItem(const MSG_RESP_CONSORTIASHOPREFRESHITEM& msg);
    void Server_RespCaravanSync(const MSG_RESP_CARAVAN_SYNC& msg);
    void Server_RespGetStorgeMoney(const MSG_RESP_GET_STORGE_MONEY& msg);
    void Server_RespStorgeMoney(const MSG_RESP_STORGE_MONEY& msg);
    void Server_RespConsortiaRename(const MSG_RESP_CONSORTIARENAME& msg);
    // Seconds until the player may join a guild again; the guild screen counts them down.
    float GetJoinConsortiaCoolTime() const;
    // The guild market's goods as last sent.
    const MSG_RESP_CONSORTIA_SHOP_INFO& GetConsortiaShopInfo() const;
    uint32_t GetConsortiaStorgeMoney() const;
    // 1 leader, 2 deputy, 0 a member, as the guild record and the last member page that listed the player tell it.
    int GetConsortiaJob() const;
    int GetCaravanExp() const;
    void SetJoinConsortiaCoolTime(float seconds);
    // The text fields of the guild record, each cut to its field and kept terminated.
    void SetConsortiaName(std::string_view name);
    void SetConsortiaProclamation(std::string_view text);
    void SetConsortiaLeaderName(std::string_view name);

    // ---- Torch war

    bool IsFlameHaveReward() const;
    bool IsFlameFightVaild() const;
    const FlameState& GetFlameState() const { return *m_flame; }
    void DoFlameDefend(int torchId, int64_t userId, int slot);
    void DoRequestFlameGrab(int torchId, int target);
    void DoRequestFlameDefendResult(int8_t won);
    // The torch-war screen lets go of the free heroes before it asks for them anew.
    void ClearFlameFreeHeroes();
    void Server_RespFlameInfo(const MSG_RESP_FLAME_INFO& msg);
    void Server_RespFlameRank(const MSG_RESP_FLAME_RANK& msg);
    void Server_RespFlameGrabHero(const MSG_RESP_FLAME_GRAB_HERO& msg);
    void Server_RespFlameGrab(const MSG_RESP_FLAME_GRAB& msg);
    void Server_RespFlameDefendList(const MSG_RESP_FLAME_DEFEND_LIST& msg);
    void Server_RespFlameDefendHero(const MSG_RESP_FLAME_DEFEND_HERO& msg);
    void Server_RespFlameDefend(const MSG_RESP_FLAME_DEFEND& msg);
    void Server_RespFlameReward(const MSG_RESP_FLAME_REWARD& msg);
    void Server_ResqFlameCount(const MSG_RESP_FLAME_COUNT& msg);

    // ---- Guild battle

    bool IsConsortiaBattleHasReward() const;
    bool HasConsortiaBattleToFight() const;
    void MyRequestConsortiaBattleTime();
    void MyRequestConsortiaBattleInfo();
    // Claims the season's reward when there is one.
    void MyRequestConsortiaBattleReward();
    void MyRequestConsortiaBattleInfoInactive();
    const GuildBattleState& GetConsortiaBattle() const { return *m_guildBattle; }
    bool IsConsortiaBattleInit() const;
    bool IsConsortiaBattleStart() const;
    bool IsConsortiaBattleNotStart() const;
    bool IsCBClientCoolTime() const;
    bool IsHaveCBQualification() const;
    bool IsConsortiaBattleValid() const;
    // The attacks left today, 0 while the guild battle is not the player's to fight.
    int GetGuildWarLeftBattleNumber() const;
    bool IsLastSeasonNoRanking() const;
    bool IsLastSeasonHaveCBQualification() const;
    void RecoverConsortiaBattleTime();
    // The last season's page that lists the player, else the guild's first page.
    const MSG_RESP_CONSORTIA_BATTLE_RANK_INACTIVE* GetSelfLastSeasonRankInfo() const;
    const MSG_RESP_CONSORTIA_BATTLE_RANK_INACTIVE* GetLastSeasonRankInfo(int guildId, int page) const;
    enum CB_ERROR : int {
        CB_ERROR_NO_GUILD_BATTLE = 1,
        CB_ERROR_NOT_QUALIFIED = 2,
        CB_ERROR_NOT_MEMBER = 3,
        CB_ERROR_NO_OPPONENT = 4,
        CB_ERROR_NO_RANK = 5,
        CB_ERROR_PROTECTED = 6,
        CB_ERROR_IN_BATTLE = 7,
        CB_ERROR_WINS_FULL = 8,
        CB_ERROR_ATTACKED = 9,
        CB_ERROR_REWARD = 10,
    };
    void Server_RespConsortiaBattleTime(const MSG_RESP_CONSORTIA_BATTLE_TIME& msg);
    void Server_RespConsortiaBattleInfo(const MSG_RESP_CONSORTIA_BATTLE_INFO& msg);
    void Server_RespConsortiaBattleRank(const MSG_RESP_CONSORTIA_BATTLE_RANK& msg);
    void Server_RespConsortiaBattleMember(const MSG_RESP_CONSORTIA_BATTLE_MEMBER& msg);
    void Server_RespConsortiaBattle(const MSG_RESP_CONSORTIA_BATTLE& msg);
    void Server_RespConsortiaBattleResult(const MSG_RESP_CONSORTIA_BATTLE_RESULT& msg);
    void Server_RespConsortiaBattleReward(const MSG_RESP_CONSORTIA_BATTLE_REWARD& msg);
    void Server_RespConsortiaBattleInfoInactive(const MSG_RESP_CONSORTIA_BATTLE_INFO_INACTIVE& msg);
    void Server_RespConsortiaBattleRankInactive(const MSG_RESP_CONSORTIA_BATTLE_RANK_INACTIVE& msg);

    // ---- Territory war

    bool CanBuildTerritory() const;
    bool HasFortifiedBuff() const;
    int64_t GetFortifiedBuffTime() const;
    bool IsFirstJoinConsortiaTerritory() const;
    int GetLeftJvdianSpSupplyTimes() const;
    std::vector<std::pair<uint32_t, uint32_t>> GetLastFortifiedReward() const;
    void SetJvdianBrokenTimes(int times);
    void SetTerrirotyRewardFlag(uint32_t flags);
    void SetJvdianScore(int score);
    void SetJvdianKill(int kills);
    void SetJvdianBattleSP(int stamina);
    void SetJvdianSpRefreshEndTime(int64_t time);
    void SetManualReliveTimes(uint16_t times);
    void SetJvdianSpSupplyTimes(uint16_t times);
    void Server_RespConsortiaTerritoryState(const MSG_RESP_CONSORTIA_TERRITORY_STATE& msg);
    void Server_RespFortifiedBossInfo(const MSG_RESP_JUDIANBOSSINFO& msg);
    void Server_RespEnterFortifiedBoss(const MSG_RESP_ENTERJUDIANBOSS& msg);
    void Server_RespFortifiedBossReward(const MSG_CENTERSERVER_ATTACKJUDIANBOSSHP& msg);
    void Server_RespJudianGetLineup(const MSG_RESP_JUDIAN_GET_LINEUP& msg);
    void Server_RespJudianSetLineup(const MSG_RESP_JUDIAN_SET_LINEUP& msg);
    void Sever_RespFortifiedRankInfo(const MSG_RESP_TERRIROTY_RANKINFO& msg);
    void Server_RespFortifiedReward(const MSG_RESP_TERRIROTY_REWARD& msg);
    void Server_RespTerrirotyMapMove(const MSG_RESP_TERRIROTY_MAP_MOVE& msg);
    void Server_RespTerrirotyBuild(const MSG_RESP_TERRIROTYBUILD& msg);
    void Server_RespTerritoryGather(const MSG_RESP_TERRITORY_GATHER& msg);
    void Server_RespGatherInfo(const MSG_RESP_GATHER_INFO& msg);
    void Server_RespBrokenHold(const MSG_RESP_BROKEN_HOLD& msg);
    void Server_RespTerrirotyRewardUpdate(const MSG_RESP_TERRIROTY_REWARD_UPDATE& msg);
    void Server_RespJuDianBattle(const MSG_RESP_TERRITORY_BATTLE_INFO& msg);
    void Server_RespFortifiedRewardList(const MSG_RESP_TERRIROTY_REWARD_LIST& msg);
    void Server_RespStrongHoldInfo(const MSG_RESP_STRONG_HOLD_INFO& msg);
    void Server_RespConsortiaBronid(const MSG_RESP_CONSORTIA_BRONID& msg);
    void Server_RespJudianbuff(const MSG_RESP_JUDIANBUFF& msg);
    void Server_RespTerrirotyHistoryMap(const MSG_RESP_TERRIROTY_HISTORY_MAP& msg);
    void Server_RespMapHoldInfo(const MSG_RESP_MAP_HOLD_INFO& msg);
    void Server_RespJudianSta(const MSG_RESP_JUDIAN_STA& msg);
    void Server_RespJudianModifySta(const MSG_RESP_JUDIAN_MODIFY_STA& msg);
    void Server_RespReviveJudianLineUp(const MSG_RESP_REVIVE_JUDIAN_LINE_UP& msg);
    void Server_RespTeamInfo(const MSG_RESP_TEAM_INFO& msg);
    void Server_RespUpdateJudianStatus(const MSG_RESP_UPDATE_JUDIAN_STATUS& msg);
    void Server_RespUpdateJudianLine(const MSG_DB_RESP_UPDATE_JUDIAN_LINE& msg);
    void Server_RespTerrirotyMap(const MSG_RESP_TERRIROTY_MAP& msg);
    void Server_RespBuyJudiansta(const MSG_RESP_BUY_JUDIANSTA& msg);
    const TerritoryState& GetTerritory() const { return *m_territory; }
    void SaveNextJoinConsortiaTerritoryTime();
    void SetNextJoinConsortiaTerritoryTime(int64_t time);

    // The activity and the stronghold boss chain.
    uint32_t GetFortifiedStatus() const;
    int64_t GetFortifiedActivityTime() const;
    int GetFortifiedBossID() const;
    uint32_t GetFortifiedBossHP() const;
    bool IsKillFortifiedBoss() const;
    // Percent of the current boss beaten; 0 for an unknown boss.
    int GetFortifiedBossProgress() const;
    int GetFortifiedGroupID() const;
    uint32_t GetTerrirotyRewardFlag() const;
    // Stamina and the daily allowances.
    int GetJvdianBattleSP() const;
    void ModefyJvdianBattleSP(int difference);
    int64_t GetJvdianSpLeftRefreshTime() const;
    int GetJvdianScore() const;
    int GetJvdianKill() const;
    int GetJvdianBrokenTimes() const;
    // Stored as the count bought plus one.
    int GetManualReliveTimes() const;
    int GetLeftManualReliveTimes() const;
    int GetJvdianSpSupplyTimes() const;
    void SetIsInJvdianWarScene(bool open);
    bool IsInJvdianWarScene() const;

    // The war map.
    void OnJvdianOccupyTimeout(int nodeId);
    // Null while no map is held.
    const MSG_RESP_TERRIROTY_MAP* GetTerrirotyCurrentMap() const;
    const MSG_RESP_TERRIROTY_MAP& GetTERRIROTY_MAP() const;
    const MSG_RESP_TERRIROTY_HISTORY_MAP* GetTerrirotyHistoryMap() const;
    const HoldSimInfo* GetHoldSimInfo(int nodeId) const;
    std::map<uint32_t, HoldSimInfo>::const_iterator GetHoldSimInfoBegin() const;
    std::map<uint32_t, HoldSimInfo>::const_iterator GetHoldSimInfoEnd() const;
    // Snapshots of the nodes in order, up to the first unknown one.
    std::list<SJvdainStatus> GetJvdianStatusList(const std::vector<int>& nodeIds) const;
    const std::vector<ConsortiaBronInfo>& GetConsortiaBronInfoVector() const;
    const ConsortiaBronInfo* GetConsortiaBronInfo(uint32_t guildId) const;
    const ConsortiaBronInfo* GetConsortiaBronInfoByBornId(int nodeId) const;
    const ConsortiaBronInfo* GetConsortiaBronInfoByFlagId(int flagId) const;
    std::string GetMyJvdianFlagImg() const;
    int GetMyJvdianFlagId() const;
    int GetMyBornJvdianId() const;
    bool IsMyBornJvdianId(int nodeId) const;
    bool IsBornHole(int nodeId) const;
    bool IsMyBronHole(int nodeId) const;
    std::string GetBornJvdianConsortiaName(uint32_t guildId) const;
    // From 1.
    const JvdianBuffInfo* GetJvdianBuffInfo(int index) const;
    int GetJvdainGatherInfoNum() const;
    const SJvdainGatherInfo* GetJvdainGatherInfo(uint32_t nodeId) const;
    uint32_t GetEarliestJvdainGatherJvdianId() const;
    void RemoveJvdainGatherInfo(uint32_t nodeId);
    float GetConsortiaTotalSpeed(uint32_t guildId) const;
    // Whether a troop of the player's guild may pass between two neighbouring nodes.
    bool CheckJvdianPathEable(int fromId, int toId) const;
    bool CheckJvdianPathEable(const HoldSimInfo* from, const HoldSimInfo* to) const;
    bool CheckCanArrivedNode(int nodeId) const;
    // Empty when no node of the route has changed hands; else the text that says so.
    std::string CheckWaylistStatusChange(const std::list<SJvdainStatus>& route) const;

    // Line-ups, routes and armies.
    const std::map<int, JudianLineup>& GetJudianLineupMap() const;
    const JudianLineup* GetJudianLineup(int team) const;
    const JudianHero* GetJudianHero(int heroId) const;
    bool IsJudianLineupHeroDied(int heroId) const;
    int GetJvdianHeroPower(const JudianHero& hero) const;
    int GetRetriveJvdianHeroTeamCost(int team) const;
    int _getJvdianOneHeroRetriveCost(const JudianHero& hero, int awakeLevel, float factor) const;
    void AddJvdianTroopMoveWay(int team, int destination, const std::vector<int>& nodeIds);
    void AddJvdianTroopMoveWay(int team, int destination, const std::list<SJvdainStatus>& route);
    // The next step of the team's route; false, with both ids -1, when none is left.
    bool GetJvdianTroopNextMoveWay(int team, int& from, int& to, bool pop);
    bool IsTroopMoveInQueue(int team) const;
    bool IsSameDestTroopMoveInQueue(int team, int nodeId) const;
    bool IsJvdianTroopArrived(int team, int nodeId) const;
    const SJvdianTeamMove* GetJvdianTeamMove(int team) const;
    void RemoveJvdainTroopMove(int team);
    void ClearJvdainTroopMove();
    std::string CheckWaylistStatusChange(int team) const;
    const SJvdianTeamInfo* GetJvdianTeamInfo(uint32_t nodeId) const;
    void RequestJvdianTeamInfo(int page, int nodeId);

    // ---- Sand table

    // The sand table's gate: closed with "not available yet" while the table has no map to show.
    void GoToPuzzle();
    void Server_RespSandTablePlayer(const MSG_RESP_SANDTABLEPLAYER& msg);
    void Server_RespSandTableBattle(const MSG_RESP_SAND_TABLE_BATTLE& msg);
    void Server_RespSandTableBattleResult(const MSG_RESP_SAND_TABLE_BATTLE_RESULT& msg);
    void Server_RespSandTableBattleSnatch(const MSG_RESP_SANDTABLEBATTLESNATCH& msg);
    void Server_RespSandTableBoss(const MSG_RESP_SAND_TABLE_BOSS& msg);

    // ---- Activities

    int GetUnlaunchBet() const;
    const std::map<uint32_t, ActiveInfo>& GetActiveInfos() const;
    const ActiveSchedule* GetActiveSchedule(uint32_t activityId) const;
    // ---- Friend invitations

    // Does nothing: the invitation data come by themselves after the login.
    void GetFriendInviteInfo();
    const std::string& GetInviteCode() const;
    int GetInvitePlayerNumber() const;
    bool IsGetInvitedReward() const;
    int64_t GetFriendInvitionTime() const;
    // The progress of one reward task kind, null for a kind the server did not report.
    const InviteScheduleInfo* GetInviteScheduleInfo(uint8_t kind) const;
    // The reward tasks, up to the first of kind 0.
    std::vector<InviteActiveInfo> GetInvitedScheduleRewardInfo() const;
    // What entering a friend's code gives, for index 0 to 4; null beyond.
    const InviteNewReward* GetNewInvitedRewardInfo(int index) const;
    void ClearActiveInfo();
    bool HasRegressionInfo() const;
    // The returning player's 14 values: the first day, the largest multiplier, six item ids and six base counts;
    // all -1 before the data have come.
    std::array<int32_t, 14> GetRegressionInfo() const;
    void SetLeavedDay(int days);
    int GetLeavedDay() const;
    void Server_RespActiveInfo(const MSG_RESP_ACTIVE_INFO& msg);
    void Server_RespActiveUserInfo(const MSG_RESP_ACTIVEUSERINFO& msg);
    void Server_RespActiveReward(const MSG_RESP_ACTIVE_REWARD& msg);
    void Server_RespCheckLuckbingo(const MSG_RESP_CHECK_LUCKBINGO& msg);
    void Server_RespGetrewardLuckbingo(const MSG_RESP_GETREWARD_LUCKBINGO& msg);
    void Server_RespUpdateLuckbingo(const MSG_RESP_UPDATE_LUCKBINGO& msg);
    void Server_RespLampWishUpdateUserInfo(const MSG_RESP_UPDATE_LAMPWISH& msg);
    void Server_RespLampWishGetReward(const MSG_RESP_GETREWARD_LAMPWISH& msg);
    void Server_RespLampWish(const MSG_RESP_LAMP_WISH& msg);
    void Server_RespLampWishRecord(const MSG_RESP_LAMPWISH_RECORD& msg);
    void Server_RespLuckbingoUserinfo(const MSG_RESP_LUCKBINGO_USERINFO& msg);
    void Server_RespLampWishUserInfo(const MSG_RESP_LAMPWISH_USERINFO& msg);
    void Server_RespInputInviteCode(const MSG_RESP_INPUT_INVITE_CODE& msg);
    void Server_RespInviteInfo(const MSG_RESP_INVITE_INFO& msg);
    void Server_RespGetInviteReward(const MSG_RESP_GET_INVITE_REWARD& msg);
    void Server_RespInviteCode(const MSG_RESP_INVITE_CODE& msg);
    void Server_RespInviteActiveInfo(const MSG_RESP_INVITE_ACTIVE_INFO& msg);
    void Server_RespRegressionInfo(const MSG_RESP_REGRESSIONINFO& msg);
    void Server_RespGetRegressionReward(const MSG_RESP_GET_REGRESSION_REWARD& msg);
    void Server_RespLampWish10(const MSG_RESP_LAMP_WISH_MULTI& msg);
    uint32_t GetMonthCardOverTime() const;
    uint32_t GetMonthLastClaimTime() const;
    // True when the month card runs and today's award has not been taken.
    bool CainClaimMonthCardAward() const;
    const ActiveInfo* GetActiveInfo(uint32_t activityId) const;
    int GetActiveRewardCount(uint32_t activityId) const;
    const LuckBingoState& GetLuckBingoState() const;
    const LuckBingoConfig& GetLuckBingoConfig() const;
    bool IsLuckBingoBigRewardReady() const;
    bool IsLuckBingoRewardReady() const;
    bool ShouldShowLuckBingoTipBubble() const;
    const LampWishState& getLampWishUserInfo() const;
    // The price of one more wish.
    int getAddWishCharge() const;
    // Watches the battle over a territory node; -1 watches the node last watched again.
    void ViewJudian(int nodeId, int buffId);
    E_ChoosePlayerEntrance GetChoosePlayerEntrance() const;
    const NoticeInfo* PickNoticeInfo();
    void NoticeInfoPlayEnd(int noticeId);
    const MSG_RESP_FINISHBATTLE* GetFinishBattle() const;
    int GetFindBattleMoney() const;
    void AttackDungen(int dungeonId);
    void EnterConsortiaBoss(int flag);
    int GetDefensiveBattleWave() const;
    int GetLuckbingoStampCount() const;

private:
    void _forgetArmy();
    void _forgetFeatureTables();
    void _requestGuildShopWhenDue();
    void _consortiaBattleUpdate(float seconds);
    void _clearConsortiaBattleInfo();
    void _clearConsortiaBattleInactiveInfo();
    void _handleCBError(int error);
    void _leaveConsortia();
    void _reloadTorchCooldown();
    void _moveChargesToOwnedLevels();
    // Marks the listed goods (numbers from 1) sold and takes the handled numbers off the list.
    void _updateConsortiaShopSaleState(std::list<uint32_t>& numbers, WoodInfo (&goods)[15]);
    void _best3Update(float seconds);
    bool _checkBest3LineupValid(Best3Lineup& lineup, int teams) const;
    void _saveBest3Lineup();
    void _readBest3Lineup();
    void _handleBest3Error(int error);
    void _openBest3Teams();
    void _flameUpdate(float seconds);
    void _chatUpdate(float seconds);
    void _noticeUpdate();
    void _racingUpdate(float seconds);
    void _updateScreens(float seconds);
    void _ModifyBuildingProduceStore(BuildingKind storageKind, int64_t amount);
    void _buildingUpdate(float seconds);
    void _buildingMoveEnd(Building* building, uint16_t x, uint16_t y);
    Building* _newBuilding(uint16_t baseId, int buildingId, int level, uint16_t x, uint16_t y);
    void _setLevel(Building* building, int level);
    void _showNewLook(Building* building);
    void _demolish(Building* building);

    // Soldiers
    BuildSoldier* _getBuildSoldier(int buildingId, int soldierId);
    int _secondsPerSoldier(int buildingId, int soldierId) const;
    void _reflashSingleBuildTime(Building* barracks);
    void _deleteBuildSoldierByList(int buildingId, int soldierId, bool finished);
    void _soldierUpdate(float dt);
    void _refreshBarracksFrame();
    void _queueChanged(int buildingId);
    T_CompleteSoldierInfo* _findHoused(int buildingId, int soldierId);
    T_CompleteSoldierInfo& _housed(int buildingId, int soldierId);
    void _houseTrained(int buildingId, int soldierId, int count);
    bool _dismissHoused(int buildingId, int soldierId, int count);
    void _addSoldierNode(int buildingId, int soldierId, int count);
    void _removeSoldierNode(int buildingId, int soldierId, int count);
    bool _load_Soldier(int& done);
    void _refreshTrainingFrame();
    void _setSoldierUpgrade(int soldierId, int seconds);
    void _soldierUpgradeChanged();

    // Spells
    void _prosHouseUpdate(float dt);
    void _propsChanged();

    // Heroes
    void _initHero();
    void _applyJewelry(Hero* hero) const;
    void _consumeHero(int heroId);
    void _reFlashCanPromotion();
    void _refreshHeroFrame();
    void _awaken(Hero* hero);
    void _doDeadHero(int heroId);
    void _reviveHero(int heroId);
    void _heroUpdate(float dt);

    // Recruiting
    bool _checkRoomForHeroes(int count) const;
    void _drawHeroes(uint8_t drawKind, uint8_t count) const;
    void _drawShown();
    void _welcomeHero(int heroId, uint16_t baseId, uint16_t talentId);

    // Hero sites, totems, towers and the handbook
    // Heroes received after the city was shown take their places on the posts that name them.
    void _showHeroesOnTheirPosts();
    void _reFlashBuildingBindHeros(Building* tower);
    void _refreshTower(int buildingId);

    // Jewels
    void _wearJewel(int heroId, int slot, int jewelId);
    void _equipJewel(int heroId, int jewelId, bool wear);
    void _rebuildWornJewels();

    // Battles
    void _prepareBattleEntry(PlayerBase& opponent, E_BattleType kind);
    void _initBattleSoldiers(int mode);
    bool _checkBattleEnd(bool withSpells) const;
    void _showEntryRefusal(int result) const;

    // VIP
    void _updateVipMonthAdditonTimes(bool cardStarted);
    void _resetVipStatus();

    Countdowns m_countdowns;
    int64_t m_serverTimeLong = 0;
    int64_t m_serverTimeShort = 0;
    int m_timeZoneSeconds = 0;
    uint64_t m_notifyConfig = 0;
    int16_t m_optionBits = 0;
    std::array<int, 2> m_spareRoleValues{};
    std::string m_banNotice;
    std::string m_halvexRoleName;
    bool m_tipRequestPending = false;
    uint8_t m_shopStatus = 0;
    int m_meritWealth = 0;
    uint32_t m_blueEssence = 0;
    uint32_t m_redEssence = 0;
    uint32_t m_consumptionScore = 0;
    uint32_t m_dungeonAttemptsBought = 0;
    std::array<std::vector<int>, 2> m_cleanHeroes;  // by sweep kind, from 1
    uint8_t m_cleanHeroesKnown = 0;                 // bit n: the list of kind n has arrived
    int m_productionMultiplier = 1;

    std::unique_ptr<SoldierState> m_soldiers;
    std::unique_ptr<SpellState> m_spells;
    std::unique_ptr<GuildBuffState> m_guildBuffs;
    std::unique_ptr<HeroState> m_roster;
    std::unique_ptr<TalentState> m_talents;
    std::unique_ptr<HeroPostState> m_heroPosts;
    std::unique_ptr<JewelryState> m_jewelry;
    std::unique_ptr<VipState> m_vip;
    std::unique_ptr<MailState> m_mail;
    int m_curReportId = 0;
    std::unique_ptr<BattleState> m_battle;
    std::vector<BattleNotice> m_battleNotices;
    std::vector<uint8_t> m_hallows;
    std::unique_ptr<ChatState> m_chat;
    std::unique_ptr<FriendState> m_friends;
    std::unique_ptr<GuildState> m_guildState;
    std::unique_ptr<GuildBattleState> m_guildBattle;
    std::unique_ptr<HomePopupState> m_homePopups;
    std::unique_ptr<RefillState> m_refill;
    std::unique_ptr<OfferState> m_offers;
    std::unique_ptr<TaskState> m_tasks;
    std::unique_ptr<Best3State> m_best3;
    int m_viewedJudianNode = 0;
    std::unique_ptr<TerritoryState> m_territory;
    std::unique_ptr<FlameState> m_flame;
    std::unique_ptr<RacingState> m_racing;
    std::unique_ptr<InvitationState> m_invitations;

    uint8_t m_userType = 0;
    std::string m_userName;
    uint8_t m_heroMethod = 0;
};

Player* GetMainPlayer();
