// What every view of a player shares: identity, balances, buildings, heroes, soldiers, dungeons and the guild.
// Each section has a source file of its own in Model/PlayerBase/.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "App/Arithmetic.h"
#include "Encrypt/Langh.h"
#include "Model/IPlayer.h"
#include "Model/Objects/Building.h"
#include "Model/Objects/Soldier.h"
#include "Net/Messages/Fwd.h"

class BaseScene;
class Hero;

// Whose city a view shows, which decides its scene.
enum class PlayerView { Own = 1, Chosen = 2, Dungeon = 3, Edit = 4, SandTable = 5 };

class PlayerBase : public IPlayer {
public:
    static constexpr int kGuildUnknown = -2;  // until the server has said

    // The soldiers of one building.
    struct Garrison {
        std::map<int, T_CompleteSoldierInfo> kinds;  // by soldier id
        std::vector<Soldier*> figures;               // those drawn on the map
    };

    explicit PlayerBase(PlayerView view);
    ~PlayerBase() override;

    // Null while a battle view has no scene.
    BaseScene* GetScene() const;
    // Forgets everything but the identity.
    virtual void ResetAll();

    // ---- Identity and balances

    void SetLogined(bool loggedIn) override { m_loggedIn = loggedIn; }
    bool IsLogined() const override { return m_loggedIn; }
    void SetName(const std::string& name) override { m_name = name; }
    const std::string& GetName() const override { return m_name; }
    // Enciphers this player's requests; the game-server login gives it its key.
    Langh& GetCipher() { return m_cipher; }
    void SetUserId(int64_t value) override { m_userId = value; }
    int64_t GetUserId() const override { return m_userId; }
    void SetPopularity(int value) override { m_popularity = value; }
    int GetPopularity() const override { return m_popularity; }
    void SetExp(uint32_t value) override { m_exp = value; }
    uint32_t GetExp() const override { return m_exp; }
    void SetMutetime(uint32_t value) override { m_muteTime = value; }
    uint32_t GetMutetime() const override { return m_muteTime; }
    void SetLogoutTime(uint32_t value) override { m_logoutTime = value; }
    uint32_t GetLogoutTime() const override { return m_logoutTime; }
    void SetHead(int value) override { m_head = value; }
    int GetHead() const override { return m_head; }
    void SetLevel(int value) override { m_level = value; }
    int GetLevel() const override { return m_level; }
    void SetGender(int value) override { m_gender = value; }
    int GetGender() const override { return m_gender; }
    void SetHeroClip(int value) override { m_heroClips = value; }
    int GetHeroClip() const override { return m_heroClips; }
    void SetBuildingQueueMax(uint8_t value) override { m_buildingQueueMax = value; }
    uint8_t GetBuildingQueueMax() const override { return m_buildingQueueMax; }
    void SetDeathSoldierCount(uint32_t value) override { m_deadSoldiers = value; }
    uint32_t GetDeathSoldierCount() const override { return m_deadSoldiers; }
    void SetEctypeNum(uint8_t value) override { m_dungeonAttempts = value; }
    uint8_t GetEctypeNum() const override { return m_dungeonAttempts; }

    void SetCredit(int amount) override { _change(m_credit, amount, E_UpdatePlayerType::Credit); }
    void ModifyCredit(int difference) override {
        _change(m_credit, _sum(m_credit, difference), E_UpdatePlayerType::Credit);
    }
    int GetCredit() const override { return m_credit; }
    void SetRainbowStone(int amount) override { _change(m_rainbowStones, amount, E_UpdatePlayerType::RainbowStone); }
    void ModifyRainbowStone(int difference) override {
        _change(m_rainbowStones, _sum(m_rainbowStones, difference), E_UpdatePlayerType::RainbowStone);
    }
    int GetRainbowStone() const override { return m_rainbowStones; }
    void SetMoney(int amount) override { _change(m_money, amount, E_UpdatePlayerType::Money); }
    void ModifyMoney(int difference) override {
        _change(m_money, _sum(m_money, difference), E_UpdatePlayerType::Money);
    }
    int GetMoney() const override { return m_money; }
    void SetMaxMoney(int amount) override { _change(m_maxMoney, amount, E_UpdatePlayerType::MaxMoney); }
    void ModifyMaxMoney(int difference) override {
        _change(m_maxMoney, _sum(m_maxMoney, difference), E_UpdatePlayerType::MaxMoney);
    }
    int GetMaxMoney() const override { return m_maxMoney; }
    void SetCrystal(int amount) override { _change(m_crystal, amount, E_UpdatePlayerType::Crystal); }
    void ModifyCrystal(int difference) override {
        _change(m_crystal, _sum(m_crystal, difference), E_UpdatePlayerType::Crystal);
    }
    int GetCrystal() const override { return m_crystal; }
    void SetMaxCrystal(int amount) override { _change(m_maxCrystal, amount, E_UpdatePlayerType::MaxCrystal); }
    void ModifyMaxCrystal(int difference) override {
        _change(m_maxCrystal, _sum(m_maxCrystal, difference), E_UpdatePlayerType::MaxCrystal);
    }
    int GetMaxCrystal() const override { return m_maxCrystal; }
    void SetConsortiaPoint(int amount) { _change(m_consortiaPoints, amount, E_UpdatePlayerType::GuildPointsSet); }
    void ModifyConsortiaPoint(int difference) {
        _change(m_consortiaPoints, _sum(m_consortiaPoints, difference), E_UpdatePlayerType::GuildPointsSet);
    }
    int GetConsortiaPoint() const { return m_consortiaPoints; }
    void SetSteelClip(int amount) { _change(m_steelClips, amount, E_UpdatePlayerType::SteelClip); }
    void ModifySteelClip(int difference) {
        _change(m_steelClips, _sum(m_steelClips, difference), E_UpdatePlayerType::SteelClip);
    }
    int GetSteelClip() const { return m_steelClips; }
    void SetEquipClip(int amount) { _change(m_equipClips, amount, E_UpdatePlayerType::EquipClip); }
    void ModifyEquipClip(int difference) {
        _change(m_equipClips, _sum(m_equipClips, difference), E_UpdatePlayerType::EquipClip);
    }
    int GetEquipClip() const { return m_equipClips; }
    void ModifyStorageMoney(int difference) {
        _change(m_storageMoney, _sum(m_storageMoney, difference), E_UpdatePlayerType::StoredMoney);
    }
    int GetStorageMoney() const { return m_storageMoney; }
    void ModifyStorageCrystal(int difference) {
        _change(m_storageCrystal, _sum(m_storageCrystal, difference), E_UpdatePlayerType::StoredCrystal);
    }
    int GetStorageCrystal() const { return m_storageCrystal; }
    void ModifyHeroClip(int difference) { m_heroClips = _sum(m_heroClips, difference); }
    void SetHonorPoint(int amount) override;
    int GetHonorPoint() const override { return m_honor; }

    void SetBattlePower(uint32_t power) override;
    uint32_t GetBattlePower() const override { return m_battlePower; }
    void SetCurrentBattlePower(int power) { _change(m_currentBattlePower, power, E_UpdatePlayerType::BattlePower); }
    int GetCurrentBattlePower() const { return m_currentBattlePower; }
    // Of an attacked city: 5 for an equal, and at most 20.
    int GetOpponentStrength() const { return m_opponentStrength; }
    void SetOpponentStrength(int strength) { m_opponentStrength = strength; }
    const T_NobilityInfo* GetNobilibyInfo() const;
    void SetNobilityGainAward(uint8_t taken);
    uint8_t GetNobilityGainAward() const { return m_nobilityAwardTaken; }

    void SetProtectEndTime(uint32_t seconds) override;
    uint32_t GetProtectEndTime() const override { return static_cast<uint32_t>(int64_t(m_protectionSeconds)); }
    virtual void SetPlunderSacle(float scale) { m_plunderScale = scale; }
    float GetPlunderSacle() const { return m_plunderScale; }
    void SetDailyLogin(uint8_t days, uint8_t awardState);
    uint8_t GetLoginDays() const { return m_loginDays; }
    uint8_t GetDailyAwardState() const { return m_dailyAwardState; }
    void SetLeagueLevel(uint8_t level) { m_leagueLevel = level; }
    uint8_t GetLeagueLevel() const { return m_leagueLevel; }

    // The regional edition's account.
    void SetHalvexOpenID(const std::string& value) { m_halvex.openId = value; }
    const std::string& GetHalvexOpenID() const { return m_halvex.openId; }
    void SetHalvexAccessToken(const std::string& value) { m_halvex.accessToken = value; }
    const std::string& GetHalvexAccessToken() const { return m_halvex.accessToken; }
    void SetHalvexPayToken(const std::string& value) { m_halvex.payToken = value; }
    const std::string& GetHalvexPayToken() const { return m_halvex.payToken; }
    void SetHalvexPF(const std::string& value) { m_halvex.pf = value; }
    const std::string& GetHalvexPF() const { return m_halvex.pf; }
    void SetHalvexPFKey(const std::string& value) { m_halvex.pfKey = value; }
    const std::string& GetHalvexPFKey() const { return m_halvex.pfKey; }
    void SetHalvexRefuseGift(uint8_t flag) { m_halvex.refusesGifts = flag; }
    uint8_t GetHalvexRefuseGift() const { return m_halvex.refusesGifts; }
    void SetHalvexFriendFlag(uint8_t flag) { m_halvex.isFriend = flag; }
    uint8_t GetHalvexFriendFlag() const { return m_halvex.isFriend; }

    // ---- Buildings

    Building* GetBuilding(int buildingId) const override;
    const Buildings& GetBuildingList() const override { return m_buildings; }
    virtual int GetBuildingCount() const { return static_cast<int>(m_buildings.size()); }
    // The first of that kind.
    Building* FindBuilding(BuildingKind kind) const;
    Building* GetCityCenter() const override { return FindBuilding(BuildingKind::CityCenter); }
    virtual Building* GetBuildingByBaseId(uint16_t baseId) const;
    virtual Building* GetBuildingByBaseIdMaxLvl(uint16_t baseId) const;
    // Evolved towers count as the kind that they came from.
    int GetBuildingNumByID(uint16_t baseId) const { return GetBuildingNumByIdLvl(baseId, 0); }
    int GetBuildingNumByIdLvl(uint16_t baseId, uint8_t leastLevel) const;
    // How many the city centre allows now, and at its highest level.
    int GetBuildingMaxNumByID(uint16_t baseId) const;
    int GetBuildingLimitNumByID(uint16_t baseId) const;
    int GetConsoritiaBuildingLevel() const;
    // What an attacker can take from it.
    int GetBuildingStorage(int buildingId) const;
    uint8_t GetBuildingVipQueueNum() const { return 0; }
    uint8_t GetBuildingCreditQueueNum() const;

    const std::string& GetBuildingText(int buildingId) const;
    void SetBuildingText(int buildingId, std::string text) { m_buildingTexts[buildingId] = std::move(text); }
    void UpdateBuildingText(int buildingId);
    void Server_RespBuildingChangeText(const MSG_RESP_BUILDING_SET_STR& msg);
    void Server_RespBuildingText(const MSG_RESP_DECORATIONS& msg);

    // What the scene asks and tells as the player handles buildings.
    virtual void PickUpGameObject(GameObject* object, bool moving);
    Building* GetPickedBuilding() const { return m_picked; }
    bool IsWallRowPicked() const { return m_wallRowPicked; }
    virtual bool CheckBuildMove(const Building* building) const { return building && building->IsMovable(); }
    virtual bool GainresBuilding(Building* building, bool tapped) { return false; }
    virtual void MoveEndGameObject(GameObject* object, uint16_t x, uint16_t y) {}

    // Adds, or takes away, what the building grants.
    virtual void ApplyBuildingAttri(int buildingId, bool add);
    // Null for a building without bound heroes.
    const std::vector<BuildingBindHeroExpLevel>* GetBuildingBindHeroLevelInfo(int buildingId) const;
    std::array<int, 3> GetBuildingBindHerosValue(const Building* building) const;
    // Before the player leaves the city for an attack.
    void CheckBuildingInfo();

    // ---- Heroes and soldiers

    Hero* GetHeroById(uint32_t heroId) const;
    const std::map<uint32_t, Hero*>& GetHeroes() const { return m_heroes; }
    // False for an unknown kind or an id already held.
    bool AddHero(int heroId, int baseId, int talentId, int exp, int skillExp);
    void RemoveHeroByID(int heroId);
    int GetHeroNumByBaseID(uint16_t baseId) const;
    bool IsHaveHeroByBaseID(uint16_t baseId) const { return GetHeroNumByBaseID(baseId) > 0; }
    bool IsHaveEnoughtHeroNumByBaseID(uint16_t baseId, int count) const { return GetHeroNumByBaseID(baseId) >= count; }
    bool IsHeroAwake() const;

    // By building id.
    virtual const std::map<int, Garrison>& GetSoldiersList() const { return m_garrisons; }
    virtual uint8_t GetSoldierLevel(int soldierId) const;
    virtual bool IsSoldierNeedTraining() const;

    // ---- Dungeons

    // -1 for one never fought.
    int GetDungensStar(uint16_t dungeonId) const;
    void SetDungensStar(uint16_t dungeonId, uint8_t stars);
    int GetDungensStarSum() const;
    int GetPassDungensNum(uint16_t chapter) const;
    int GetPassDungensNumAll(int difficulty) const;
    bool IsCanAtkDungens(uint16_t dungeonId) const;
    bool IsUnLockDungens(uint16_t chapter) const;
    void SetEctypeRefreshTime(uint32_t seconds) override { m_dungeonRefreshSeconds = static_cast<float>(seconds); }
    uint32_t GetEctypeRefreshTime() const override { return static_cast<uint32_t>(int64_t(m_dungeonRefreshSeconds)); }
    bool CheckCanEnterDefenviseBattle() const;
    bool CheckCanEnterHeroBattle() const;
    std::string GetDefensiveBattleName(int battleId) const;
    void Server_RespPassDungens(const MSG_RESP_PASSECTYPE& msg);
    void Server_RespAddEctypeNum(const MSG_RESP_ADDECTYPENUM& msg);

    // ---- The guild

    virtual void SetConsortiaMySelf(const MSG_RESP_CONSORTIAMYSELF& msg);
    const MSG_RESP_CONSORTIAMYSELF& GetConsortia() const { return *m_guild; }
    int GetConsortiaId() const;
    bool HasConsortia() const;
    void SetCurrConsortiaPoint(int points);
    void ModifyCurrConsortiaPoint(int difference) { SetCurrConsortiaPoint(_sum(GetCurrConsortiaPoint(), difference)); }
    int GetCurrConsortiaPoint() const;
    float GetFortifiedBuffNum(int buffId) const;
    // Draws the banner, or the sign of an open boss, over the guild house.
    void UpdateConsortiaBuilding();
    // Tells the server what this side has lost; `kind` is 0 soldier, 1 hero, 2 building.
    virtual void BattleLosing(int kind, int id, int extra);
    virtual void BattleLosingSoldier(int soldierId, int barracksId);
    virtual void BattleLosingHero(int heroId);
    virtual void BattleLosingBuilding(int buildingId, int fullHp);

protected:
    // Wraps, as the server's numbers do.
    // Differences come from the server: a balance stops at the number's ends instead of wrapping round.
    static int _sum(int amount, int difference) { return SaturatingAdd(amount, difference); }
    void _change(int& figure, int amount, E_UpdatePlayerType kind);

    virtual void _initBuilding();
    // False, leaving it to the caller, when the id is taken.
    virtual bool _addBuilding(Building* building, bool show);
    // Takes it off the map and destroys its record.
    void _removeBuilding(Building* building);
    virtual void _reFlashBuildingBindHerosNode(Building* building);
    // Posts the hero on a hero site or totem; null leaves it empty.
    void _bindHeroBase(Building* building, Hero* hero);
    // Shows the hero that the post's record names on it. A hero not received yet leaves the record as it is: the
    // city may be shown before the heroes' list arrives, and the hero is shown on the post when it does.
    void _showPostedHero(Building* post);
    void _initHero();
    void _initSoldier();
    void _initDungens();

    Buildings m_buildings;
    std::map<int, std::vector<BuildingBindHeroExpLevel>> m_boundHeroLevels;  // by building id
    std::map<uint32_t, Hero*> m_heroes;
    std::map<int, Garrison> m_garrisons;
    std::map<int, uint8_t> m_soldierLevels;
    std::unique_ptr<MSG_RESP_CONSORTIAMYSELF> m_guild;
    bool m_guildBossOpen = false;
    float m_protectionSeconds = 0;
    float m_dungeonRefreshSeconds = 0;

private:
    struct HalvexAccount {
        std::string openId;
        std::string accessToken;
        std::string payToken;
        std::string pf;
        std::string pfKey;
        uint8_t refusesGifts = 0;
        uint8_t isFriend = 0;
    };

    int _allowedAtCenterLevel(uint16_t baseId, uint8_t centerLevel) const;
    void _releaseHeroOf(Building* building);
    void _showHeroOnSite(Building* site, Hero* hero);
    void _stopBannerEffects();

    const PlayerView m_view;
    bool m_loggedIn = false;
    std::string m_name;
    Langh m_cipher;
    HalvexAccount m_halvex;
    int64_t m_userId = -1;
    int m_popularity = 0;
    uint32_t m_exp = 0;
    uint32_t m_muteTime = 0;
    uint32_t m_logoutTime = 0;
    int m_head = 0;
    int m_level = 0;
    int m_gender = 0;
    int m_heroClips = 0;
    uint8_t m_buildingQueueMax = 0;
    uint32_t m_deadSoldiers = 0;
    uint8_t m_dungeonAttempts = 0;
    int m_credit = 0;
    int m_rainbowStones = 0;
    int m_money = 0;
    int m_maxMoney = 0;
    int m_crystal = 0;
    int m_maxCrystal = 0;
    int m_consortiaPoints = 0;
    int m_steelClips = 0;
    int m_equipClips = 0;
    int m_storageMoney = 0;
    int m_storageCrystal = 0;
    int m_honor = 0;
    int m_currentBattlePower = 0;
    int m_opponentStrength = 0;
    uint32_t m_battlePower = 0;
    float m_plunderScale = 1;
    uint8_t m_nobilityAwardTaken = 1;
    uint8_t m_loginDays = 0;
    uint8_t m_dailyAwardState = 1;
    uint8_t m_leagueLevel = 0;

    Building* m_picked = nullptr;
    bool m_wallRowPicked = false;
    std::map<int, std::string> m_buildingTexts;
    std::map<uint16_t, int> m_dungeonStars;
    std::map<uint16_t, int> m_dungeonsPassed;  // by chapter
    std::vector<int> m_bannerEffects;
};
