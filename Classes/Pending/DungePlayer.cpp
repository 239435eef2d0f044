#include "Model/DungePlayer.h"

void DungePlayer::Update(float) {}
void DungePlayer::Server_RespDungenInfo(const MSG_RESP_ECTYPEINFO&) {}
void DungePlayer::Server_RespDungenBuilding(const MSG_RESP_ECTYPEBUILDING&) {}
void DungePlayer::Server_RespDungenSoldier(const MSG_RESP_ECTYPESOLDIER&) {}
void DungePlayer::Server_RespDungenHero(const MSG_RESP_ECTYPEHERO&) {}
void DungePlayer::Server_RespDungenBuildingPlus(const MSG_RESP_ECTYPE_BUILDING_PLUS&) {}
void DungePlayer::Server_RespSandTablePvp(const MSG_RESP_SAND_TABLE_PVP&) {}
void DungePlayer::Server_RespTeamDungeonInfo(const MSG_RESP_ROOM_DUNGEON_INFO&) {}
void DungePlayer::Server_RespTeamDungeonBuilding(const MSG_RESP_ROOM_DUNGEON_BUILDING&) {}
void DungePlayer::Server_RespTeamDungeonSoldier(const MSG_RESP_ROOM_DUNGEON_SOLDIER&) {}
void DungePlayer::Server_RespTeamDungeonHero(const MSG_RESP_ROOM_DUNGEON_HERO&) {}

DungePlayer* GetDungePlayer() {
    static DungePlayer instance;
    return &instance;
}

void DungePlayer::UpdatePlayerData(E_UpdatePlayerType) {}

DungePlayer::~DungePlayer() = default;
void DungePlayer::ResetAll() {
    PlayerBase::ResetAll();
}
Hero* DungePlayer::getTeamDungeHero(int) const {
    return nullptr;
}
const std::map<int, Hero*>& DungePlayer::GetBattleHeroMap() const {
    static const std::map<int, Hero*> none;
    return none;
}
