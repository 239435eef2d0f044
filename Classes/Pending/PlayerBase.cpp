#include "Model/PlayerBase.h"

void PlayerBase::ResetAll() {}
void PlayerBase::SetRainbowStone(int) {}
void PlayerBase::SetHonorPoint(int) {}
void PlayerBase::SetHeroClip(int) {}
void PlayerBase::SetSteelClip(int) {}
void PlayerBase::SetEquipClip(int) {}
void PlayerBase::ModifyCurrConsortiaPoint(int) {}
void PlayerBase::SetExp(uint32_t) {}
void PlayerBase::SetLevel(int) {}
void PlayerBase::SetMutetime(uint32_t) {}
void PlayerBase::SetLogoutTime(uint32_t) {}
void PlayerBase::SetBattlePower(uint32_t) {}
void PlayerBase::SetCurrentBattlePower(int) {}
void PlayerBase::SetBuildingQueueMax(uint8_t) {}
void PlayerBase::SetProtectEndTime(uint32_t) {}
void PlayerBase::SetDeathSoldierCount(uint32_t) {}
void PlayerBase::SetEctypeNum(uint8_t) {}
void PlayerBase::SetEctypeRefreshTime(uint32_t) {}
void PlayerBase::SetPlunderSacle(float) {}
void PlayerBase::SetHalvexRefuseGift(uint8_t) {}
void PlayerBase::SetHalvexFriendFlag(uint8_t) {}
void PlayerBase::SetNobilityGainAward(uint8_t) {}
void PlayerBase::SetDailyLogin(uint8_t, uint8_t) {}
void PlayerBase::SetLeagueLevel(uint8_t) {}
Building* PlayerBase::GetBuilding(int) const {
    return {};
}
void PlayerBase::CheckBuildingInfo() {}
void PlayerBase::UpdateConsortiaBuilding() {}
Hero* PlayerBase::GetHeroById(uint32_t) const {
    return {};
}
void PlayerBase::Server_RespBuildingChangeText(const MSG_RESP_BUILDING_SET_STR&) {}
void PlayerBase::Server_RespBuildingText(const MSG_RESP_DECORATIONS&) {}
void PlayerBase::Server_RespPassDungens(const MSG_RESP_PASSECTYPE&) {}
void PlayerBase::Server_RespAddEctypeNum(const MSG_RESP_ADDECTYPENUM&) {}

int PlayerBase::GetMaxMoney() const {
    return {};
}

int PlayerBase::GetMaxCrystal() const {
    return {};
}

int PlayerBase::GetRainbowStone() const {
    return {};
}

int PlayerBase::GetHonorPoint() const {
    return {};
}

uint32_t PlayerBase::GetBattlePower() const {
    return {};
}
