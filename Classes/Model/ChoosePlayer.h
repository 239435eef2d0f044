// The city that is being visited or attacked.
#pragma once

#include "Model/PlayerBase.h"

class ChoosePlayer : public PlayerBase {
public:
    ChoosePlayer() : PlayerBase(PlayerView::Chosen) {}

    void UpdatePlayerData(E_UpdatePlayerType changed) override;
    void Update(float seconds);
    bool IsAttackTarget() const;
    void Server_RespBuildingInfo(const MSG_RESP_BUILDINFO& msg);
    void Server_RespBuildingBindHero(const MSG_RESP_BUILDINGBINDHERO& msg);
    void Server_RespSoldierInfo(const MSG_RESP_SOLDIERINFO& msg);
    void Server_RespSoldierLevel(const MSG_RESP_SOLDIERLEVEL& msg);
    void Server_RespHeroInfo(const MSG_RESP_HEROINFO& msg);
    void Server_RespExtendHeroinfo(const MSG_RESP_EXTENDHEROINFO& msg);
    void Server_RespExtendHeroinfo2(const MSG_RESP_EXTEND_HERO_INFO2& msg);
    // The heroes of a team-defence battle.
    const std::vector<Hero*>& GetTeamDungeHeroes() const;
    Hero* getTeamDungeHero(int heroId) const;
};

ChoosePlayer* GetChoosePlayer();
