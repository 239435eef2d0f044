// The opponent in dungeons and the other battles that are not against a city.
#pragma once

#include "Model/PlayerBase.h"

class DungePlayer : public PlayerBase {
public:
    DungePlayer() : PlayerBase(PlayerView::Dungeon) {}

    void UpdatePlayerData(E_UpdatePlayerType changed) override;
    void Update(float seconds);
    void Server_RespDungenInfo(const MSG_RESP_ECTYPEINFO& msg);
    void Server_RespDungenBuilding(const MSG_RESP_ECTYPEBUILDING& msg);
    void Server_RespDungenSoldier(const MSG_RESP_ECTYPESOLDIER& msg);
    void Server_RespDungenHero(const MSG_RESP_ECTYPEHERO& msg);
    void Server_RespDungenBuildingPlus(const MSG_RESP_ECTYPE_BUILDING_PLUS& msg);
    void Server_RespSandTablePvp(const MSG_RESP_SAND_TABLE_PVP& msg);
    void Server_RespTeamDungeonInfo(const MSG_RESP_ROOM_DUNGEON_INFO& msg);
    void Server_RespTeamDungeonBuilding(const MSG_RESP_ROOM_DUNGEON_BUILDING& msg);
    void Server_RespTeamDungeonSoldier(const MSG_RESP_ROOM_DUNGEON_SOLDIER& msg);
    void Server_RespTeamDungeonHero(const MSG_RESP_ROOM_DUNGEON_HERO& msg);
    // The boss's hit points before this battle, and the damage dealt to the guild boss.
    int GetBossHP() const;
    int GetBossAttackHP() const;
    // The heroes of a team battle, and the heroes the battle fights with; the first of those is a territory boss.
    const std::vector<Hero*>& GetTeamDungeHeroes() const;
    Hero* getTeamDungeHero(int heroId) const;
    const std::map<int, Hero*>& GetBattleHeroMap() const;
};

DungePlayer* GetDungePlayer();
