// The team defence and its room.
#pragma once

#include <vector>

#include "App/LocalDataCodec.h"
#include "Net/Messages/Fwd.h"
#include "Net/Messages/TeamDefend.h"
#include "UI/Battle/ITeamChat.h"

class Building;
struct BuildingBindHeroExpLevel;

struct MonsterRush;

class TeamDefendFrame : public ITeamChat {
public:
    static TeamDefendFrame* Instance();
    // Whether the player may take that position of the room.
    bool CheckSetPos(int position) const;
    void SelectRoomPos(int position);
    // The building picked in the layout editor; null for none.
    void SetSelBuilding(Building* building);
    void NodeOnMoveEnd(Building* building);
    // The team-defence power of the player's own place in the room; 0 without one.
    int GetTeamDefendPowerByUserId(int64_t userId) const;
    static TeamDefendFrame* m_pThis;

    bool IsJion(int64_t userId) const override;
    bool IsRoomMaster() const override;
    bool InviteEnable() const override;

    void Update(float seconds);
    void SetTeamDefendEnterNum(int entries);
    void SetTeamDefendRefreshTime(float seconds);
    void SetTeamDefendLevel(int baseId, int level);
    void SetTeamDefendLevelUp(int baseId, int secondsLeft);
    void Server_RespTeamDefendJoinRoom(const MSG_RESP_TEAM_DEFEND_JOIN_ROOM& msg);
    void Server_RespTeamDefendEnterRoom(const MSG_RESP_TEAMDEFENDENTERROOM& msg);
    void Server_RespTeamDefendOtherPlayer(const MSG_RESP_TEAMDEFENDOTHERPLAYER& msg);
    void Server_RespTeamDefendChangeBuilding(const MSG_RESP_TEAMDEFENDCHANGEBUILDING& msg);
    void Server_RespTeamDefendChangePosition(const MSG_RESP_TEAMDEFENDCHANGEPOSITION& msg);
    void Server_RespTeamDefendChangeRatate(const MSG_RESP_TEAMDEFENDCHANGERATATE& msg);
    void Server_RespTeamDefendExitRoom(const MSG_RESP_TEAMDEFENDEXITROOM& msg);
    void Server_RespTeamDefendCreateRoom(const MSG_RESP_TEAMDEFENDCREATEROOM& msg);
    void Server_RespTeamDefendInvitePlayer(const MSG_RESP_TEAMDEFENDINVITEPLAYER& msg);
    void Server_RespTeamDefendAgreeInvitePlayer(const MSG_RESP_TEAMDEFENDAGREEINVITEPLAYER& msg);
    void Server_RespTeamDefendKickPlayer(const MSG_RESP_TEAMDEFENDKICKPLAYER& msg);
    void Server_RespTeamDefendRoomReady(const MSG_RESP_TEAMDEFENDROOMREADY& msg);
    void Server_RespTeamDefendStart(const MSG_RESP_TEAMDEFENDSTART& msg);
    void Server_RespTeamDefendBattle(const MSG_RESP_TEAM_DEFEND_BATTLE& msg);
    void Server_RespTeamDefendBattlePlayer(const MSG_RESP_TEAMDEFENDBATTLEPLAYER& msg);
    void Server_RespTeamDefendBattleSoldier(const MSG_RESP_TEAMDEFENDBATTLESOLDIER& msg);
    void Server_RespTeamDefendBattleHero(const MSG_RESP_TEAMDEFENDBATTLEHERO& msg);
    void Server_RespTeamDefendBuildingLevelUp(const MSG_RESP_TEAMDEFENDBUILDINGLEVELUP& msg);
    void Server_RespTeamDefendBuildingLevelUpSpeedUp(const MSG_RESP_TEAMDEFENDBUILDINGLEVELUPSPEEDUP& msg);
    void Server_RespTeamDefendBuildingLevelUpComplete(const MSG_RESP_TEAMDEFENDBUILDINGLEVELUPCOMPLETE& msg);
    using FormBase::Show;
    void Show(FormBase* owner);
    void SelectTab(int tab);
    void ClearData();
    int GetEnterNum() const;
    // A saved defence layout as the room's messages carry it.
    static TeamDefendBuilding MakeTeamDefendBuilding(const BuildingLayout& layout);
    const std::vector<BuildingBindHeroExpLevel>* GetBuildingBindHeroLevelInfo(int buildingId) const;
    const std::vector<MonsterRush>& GetMonsterRushes() const;
    const Building* GetUpgradeBuilding() const;

    // What the battle is built from: the room's dungeon, and each member's part of the city, whole as received.
    int GetRoomDungeonId() const;
    const std::vector<MSG_RESP_TEAMDEFENDBATTLEPLAYER>& GetMembersBattleData() const { return m_membersBattleData; }

private:
    std::vector<MSG_RESP_TEAMDEFENDBATTLEPLAYER> m_membersBattleData;  // in the order of arrival
};
