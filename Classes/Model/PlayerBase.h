// What every view of a player shares: identity, balances, buildings, heroes and soldiers.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "Encrypt/Langh.h"
#include "Net/Messages/Fwd.h"

class Building;
class Hero;

class PlayerBase {
public:
    virtual ~PlayerBase() = default;

    void SetLogined(bool loggedIn) { m_loggedIn = loggedIn; }
    bool IsLogined() const { return m_loggedIn; }

    // Enciphers this player's requests; the game-server login gives it its key.
    Langh& GetCipher() { return m_cipher; }

    void SetUserId(int64_t value) { m_userId = value; }
    int64_t GetUserId() const { return m_userId; }
    void SetName(const std::string& value) { m_name = value; }
    const std::string& GetName() const { return m_name; }
    void SetCredit(int value) { m_credit = value; }
    int GetCredit() const { return m_credit; }
    void SetMoney(int value) { m_money = value; }
    int GetMoney() const { return m_money; }
    void SetCrystal(int value) { m_crystal = value; }
    int GetCrystal() const { return m_crystal; }
    void SetConsortiaPoint(int value) { m_consortiaPoint = value; }
    int GetConsortiaPoint() const { return m_consortiaPoint; }
    void SetHalvexOpenID(const std::string& value) { m_halvexOpenID = value; }
    const std::string& GetHalvexOpenID() const { return m_halvexOpenID; }
    void SetHalvexAccessToken(const std::string& value) { m_halvexAccessToken = value; }
    const std::string& GetHalvexAccessToken() const { return m_halvexAccessToken; }
    void SetHalvexPayToken(const std::string& value) { m_halvexPayToken = value; }
    const std::string& GetHalvexPayToken() const { return m_halvexPayToken; }
    void SetHalvexPF(const std::string& value) { m_halvexPF = value; }
    const std::string& GetHalvexPF() const { return m_halvexPF; }
    void SetHalvexPFKey(const std::string& value) { m_halvexPFKey = value; }
    const std::string& GetHalvexPFKey() const { return m_halvexPFKey; }

    virtual void ResetAll();
    void SetRainbowStone(int amount);
    void SetHonorPoint(int amount);
    void SetHeroClip(int amount);
    void SetSteelClip(int amount);
    void SetEquipClip(int amount);
    void ModifyCurrConsortiaPoint(int difference);
    void SetExp(uint32_t exp);
    void SetLevel(int level);
    void SetMutetime(uint32_t time);
    void SetLogoutTime(uint32_t time);
    void SetBattlePower(uint32_t power);
    void SetCurrentBattlePower(int power);
    void SetBuildingQueueMax(uint8_t count);
    void SetProtectEndTime(uint32_t seconds);
    void SetDeathSoldierCount(uint32_t count);
    void SetEctypeNum(uint8_t attempts);
    void SetEctypeRefreshTime(uint32_t seconds);
    void SetPlunderSacle(float scale);
    void SetHalvexRefuseGift(uint8_t flag);
    void SetHalvexFriendFlag(uint8_t flag);
    void SetNobilityGainAward(uint8_t taken);
    void SetDailyLogin(uint8_t days, uint8_t awardState);
    void SetLeagueLevel(uint8_t level);
    Building* GetBuilding(int buildingId) const;
    void CheckBuildingInfo();
    void UpdateConsortiaBuilding();
    Hero* GetHeroById(uint32_t heroId) const;
    void Server_RespBuildingChangeText(const MSG_RESP_BUILDING_SET_STR& msg);
    void Server_RespBuildingText(const MSG_RESP_DECORATIONS& msg);
    void Server_RespPassDungens(const MSG_RESP_PASSECTYPE& msg);
    void Server_RespAddEctypeNum(const MSG_RESP_ADDECTYPENUM& msg);
    const std::map<uint32_t, Hero*>& GetHeroes() const { return m_heroes; }
    int GetMaxMoney() const;
    int GetMaxCrystal() const;
    int GetRainbowStone() const;
    int GetHonorPoint() const;
    uint32_t GetBattlePower() const;

private:
    bool m_loggedIn = false;
    Langh m_cipher;
    int64_t m_userId = -1;
    std::string m_name;
    int m_credit = 0;
    int m_money = 0;
    int m_crystal = 0;
    int m_consortiaPoint = 0;
    std::string m_halvexOpenID;
    std::string m_halvexAccessToken;
    std::string m_halvexPayToken;
    std::string m_halvexPF;
    std::string m_halvexPFKey;
    std::map<uint32_t, Hero*> m_heroes;
};
