// Who a player is and what they own, whichever view of a player it is.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "Engine/Object.h"
#include "Model/UpdatePlayerType.h"

class Building;

// All methods declared here are pure except SetHonorPoint, so a method added as pure must be
// implemented by every concrete view before that view can be created.
class IPlayer : public engine::Object {
public:
    using Buildings = std::map<int, Building*>;  // by id

    virtual Building* GetBuilding(int buildingId) const = 0;
    // The map is const, but the buildings it points to are not, so a caller can still change them.
    // Walking it goes by ascending id.
    virtual const Buildings& GetBuildingList() const = 0;
    // Callers must be ready for null; the Keep level check in Gates.cpp then takes the level as 0.
    virtual Building* GetCityCenter() const = 0;

    virtual void SetLogined(bool loggedIn) = 0;
    virtual bool IsLogined() const = 0;
    virtual void SetName(const std::string& name) = 0;
    virtual const std::string& GetName() const = 0;
    virtual void SetUserId(int64_t value) = 0;
    virtual int64_t GetUserId() const = 0;
    virtual void SetPopularity(int value) = 0;
    virtual int GetPopularity() const = 0;
    virtual void SetExp(uint32_t value) = 0;
    virtual uint32_t GetExp() const = 0;
    virtual void SetMutetime(uint32_t value) = 0;
    virtual uint32_t GetMutetime() const = 0;
    virtual void SetLogoutTime(uint32_t value) = 0;
    virtual uint32_t GetLogoutTime() const = 0;
    virtual void SetHead(int value) = 0;
    virtual int GetHead() const = 0;
    virtual void SetLevel(int value) = 0;
    virtual int GetLevel() const = 0;
    virtual void SetGender(int value) = 0;
    virtual int GetGender() const = 0;
    virtual void SetHeroClip(int value) = 0;
    virtual int GetHeroClip() const = 0;
    // The type holds 0 to 255, so a larger number wraps round when passed: 256 arrives as 0.
    virtual void SetBuildingQueueMax(uint8_t value) = 0;
    virtual uint8_t GetBuildingQueueMax() const = 0;
    virtual void SetDeathSoldierCount(uint32_t value) = 0;
    virtual uint32_t GetDeathSoldierCount() const = 0;
    virtual void SetEctypeNum(uint8_t value) = 0;
    virtual uint8_t GetEctypeNum() const = 0;

    // Each change of these is announced through UpdatePlayerData. Nothing is clamped: the server has the last word.
    virtual void UpdatePlayerData(E_UpdatePlayerType changed) = 0;
    virtual void SetCredit(int amount) = 0;
    // Takes a signed change, where the setter takes the new total: from 500, a difference of -200
    // means 300. The other Set and Modify pairs below follow the same pattern.
    virtual void ModifyCredit(int difference) = 0;
    virtual int GetCredit() const = 0;
    virtual void SetRainbowStone(int amount) = 0;
    virtual void ModifyRainbowStone(int difference) = 0;
    virtual int GetRainbowStone() const = 0;
    virtual void SetMoney(int amount) = 0;
    virtual void ModifyMoney(int difference) = 0;
    virtual int GetMoney() const = 0;
    virtual void SetMaxMoney(int amount) = 0;
    virtual void ModifyMaxMoney(int difference) = 0;
    virtual int GetMaxMoney() const = 0;
    virtual void SetCrystal(int amount) = 0;
    virtual void ModifyCrystal(int difference) = 0;
    virtual int GetCrystal() const = 0;
    virtual void SetMaxCrystal(int amount) = 0;
    virtual void ModifyMaxCrystal(int difference) = 0;
    virtual int GetMaxCrystal() const = 0;
    // The one setter with a body: a view that does not override it drops the amount and announces
    // nothing.
    virtual void SetHonorPoint(int amount) {}
    virtual int GetHonorPoint() const = 0;
    // Unsigned like the values in Gates.cpp that it is compared with, so no cast is needed there.
    virtual void SetBattlePower(uint32_t power) = 0;
    virtual uint32_t GetBattlePower() const = 0;

    // Both are count-downs, in seconds.
    virtual void SetProtectEndTime(uint32_t seconds) = 0;
    virtual uint32_t GetProtectEndTime() const = 0;
    virtual void SetEctypeRefreshTime(uint32_t seconds) = 0;
    virtual uint32_t GetEctypeRefreshTime() const = 0;
};
