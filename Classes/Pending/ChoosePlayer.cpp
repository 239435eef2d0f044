#include "Model/ChoosePlayer.h"

void ChoosePlayer::Update(float) {}
ChoosePlayer::~ChoosePlayer() = default;
void ChoosePlayer::ResetAll() {
    PlayerBase::ResetAll();
}
void ChoosePlayer::SetPlunderSacle(float scale) {
    PlayerBase::SetPlunderSacle(scale);
}
void ChoosePlayer::PickUpGameObject(GameObject*, bool) {}
void ChoosePlayer::Server_RespBuildingInfo(const MSG_RESP_BUILDINFO&) {}
void ChoosePlayer::Server_RespBuildingBindHero(const MSG_RESP_BUILDINGBINDHERO&) {}
void ChoosePlayer::Server_RespSoldierInfo(const MSG_RESP_SOLDIERINFO&) {}
void ChoosePlayer::Server_RespSoldierLevel(const MSG_RESP_SOLDIERLEVEL&) {}
void ChoosePlayer::Server_RespHeroInfo(const MSG_RESP_HEROINFO&) {}
void ChoosePlayer::Server_RespExtendHeroinfo(const MSG_RESP_EXTENDHEROINFO&) {}
void ChoosePlayer::Server_RespExtendHeroinfo2(const MSG_RESP_EXTEND_HERO_INFO2&) {}

ChoosePlayer* GetChoosePlayer() {
    static ChoosePlayer instance;
    return &instance;
}

void ChoosePlayer::UpdatePlayerData(E_UpdatePlayerType) {}

Hero* ChoosePlayer::getTeamDungeHero(int) const {
    return nullptr;
}
