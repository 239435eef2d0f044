/*
 * Presents a team defence room that stays empty. Server responses, setters and selections are
 * accepted and dropped, so no call alters what a later query returns. The queries agree on that
 * state: no dungeon, no master, no members and no building being upgraded.
 */
#include "UI/Battle/TeamDefendFrame.h"

#include "Battle/BattleHost.h"
#include "UIKit/FrameManager.h"

TeamDefendFrame* TeamDefendFrame::m_pThis = nullptr;

TeamDefendFrame* TeamDefendFrame::Instance() {
    return GlobalFrame(m_pThis);
}

void TeamDefendFrame::Update(float) {}

void TeamDefendFrame::SetTeamDefendEnterNum(int) {}

void TeamDefendFrame::SetTeamDefendRefreshTime(float) {}

void TeamDefendFrame::SetTeamDefendLevel(int, int) {}

void TeamDefendFrame::SetTeamDefendLevelUp(int, int) {}

// The Server_Resp handlers store nothing, so their order does not matter here: a join followed by
// an exit leaves the same state as no message at all.
void TeamDefendFrame::Server_RespTeamDefendJoinRoom(const MSG_RESP_TEAM_DEFEND_JOIN_ROOM&) {}

void TeamDefendFrame::Server_RespTeamDefendEnterRoom(const MSG_RESP_TEAMDEFENDENTERROOM&) {}

void TeamDefendFrame::Server_RespTeamDefendOtherPlayer(const MSG_RESP_TEAMDEFENDOTHERPLAYER&) {}

void TeamDefendFrame::Server_RespTeamDefendChangeBuilding(const MSG_RESP_TEAMDEFENDCHANGEBUILDING&) {}

void TeamDefendFrame::Server_RespTeamDefendChangePosition(const MSG_RESP_TEAMDEFENDCHANGEPOSITION&) {}

void TeamDefendFrame::Server_RespTeamDefendChangeRatate(const MSG_RESP_TEAMDEFENDCHANGERATATE&) {}

void TeamDefendFrame::Server_RespTeamDefendExitRoom(const MSG_RESP_TEAMDEFENDEXITROOM&) {}

void TeamDefendFrame::Server_RespTeamDefendCreateRoom(const MSG_RESP_TEAMDEFENDCREATEROOM&) {}

void TeamDefendFrame::Server_RespTeamDefendInvitePlayer(const MSG_RESP_TEAMDEFENDINVITEPLAYER&) {}

void TeamDefendFrame::Server_RespTeamDefendAgreeInvitePlayer(const MSG_RESP_TEAMDEFENDAGREEINVITEPLAYER&) {}

void TeamDefendFrame::Server_RespTeamDefendKickPlayer(const MSG_RESP_TEAMDEFENDKICKPLAYER&) {}

void TeamDefendFrame::Server_RespTeamDefendRoomReady(const MSG_RESP_TEAMDEFENDROOMREADY&) {}

void TeamDefendFrame::Server_RespTeamDefendStart(const MSG_RESP_TEAMDEFENDSTART&) {}

void TeamDefendFrame::Server_RespTeamDefendBattle(const MSG_RESP_TEAM_DEFEND_BATTLE&) {}

int TeamDefendFrame::GetRoomDungeonId() const {
    return 0;
}

void TeamDefendFrame::Server_RespTeamDefendBattleSoldier(const MSG_RESP_TEAMDEFENDBATTLESOLDIER&) {}

void TeamDefendFrame::Server_RespTeamDefendBattleHero(const MSG_RESP_TEAMDEFENDBATTLEHERO&) {}

void TeamDefendFrame::Server_RespTeamDefendBuildingLevelUp(const MSG_RESP_TEAMDEFENDBUILDINGLEVELUP&) {}

void TeamDefendFrame::Server_RespTeamDefendBuildingLevelUpSpeedUp(const MSG_RESP_TEAMDEFENDBUILDINGLEVELUPSPEEDUP&) {}

void TeamDefendFrame::Server_RespTeamDefendBuildingLevelUpComplete(const MSG_RESP_TEAMDEFENDBUILDINGLEVELUPCOMPLETE&) {}

void TeamDefendFrame::Show(FormBase* owner) {}

void TeamDefendFrame::SelectTab(int tab) {}

void TeamDefendFrame::ClearData() {}

int TeamDefendFrame::GetEnterNum() const {
    return {};
}

// Null means that there is no level list for the building, so the pointer has to be tested before
// the vector is walked.
const std::vector<BuildingBindHeroExpLevel>* TeamDefendFrame::GetBuildingBindHeroLevelInfo(int buildingId) const {
    return {};
}

// Returned by reference, so the empty list is static and outlives the call; a loop over it runs
// zero times.
const std::vector<MonsterRush>& TeamDefendFrame::GetMonsterRushes() const {
    static const std::vector<MonsterRush> none;
    return none;
}

// Null stands for no upgrade in progress.
const Building* TeamDefendFrame::GetUpgradeBuilding() const {
    return {};
}

// 0 for each user id, so a sum over a team stays 0.
int TeamDefendFrame::GetTeamDefendPowerByUserId(int64_t) const {
    return 0;
}

// Refuses each position, so code that asks before SelectRoomPos() gets a no.
bool TeamDefendFrame::CheckSetPos(int) const {
    return false;
}
void TeamDefendFrame::SelectRoomPos(int) {}
void TeamDefendFrame::SetSelBuilding(Building*) {}
void TeamDefendFrame::NodeOnMoveEnd(Building*) {}

// False for the local player's id too, in step with IsRoomMaster() and InviteEnable().
bool TeamDefendFrame::IsJion(int64_t) const {
    return false;
}

bool TeamDefendFrame::IsRoomMaster() const {
    return false;
}

bool TeamDefendFrame::InviteEnable() const {
    return false;
}

// The result is value-initialised; nothing of the layout is carried over.
TeamDefendBuilding TeamDefendFrame::MakeTeamDefendBuilding(const BuildingLayout&) {
    return {};
}
