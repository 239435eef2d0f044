// The city that is being visited or attacked, as the server sends it, or a team-defence city put together from the
// room's layouts.
#pragma once

#include "Model/PlayerBase.h"

struct TeamDefendSeat;

class ChoosePlayer : public PlayerBase {
public:
    ChoosePlayer() : PlayerBase(PlayerView::Chosen) {}
    ~ChoosePlayer() override;

    void UpdatePlayerData(E_UpdatePlayerType changed) override;
    void ResetAll() override;
    // Also counts what the storages offer an attacker at that scale.
    void SetPlunderSacle(float scale) override;
    void PickUpGameObject(GameObject* object, bool moving) override;
    void Update(float seconds);

    // False on a visit.
    bool IsAttackTarget() const { return m_mode == Mode::Battle; }
    void SetAttackTarget(bool attacked) { m_mode = attacked ? Mode::Battle : Mode::Visit; }
    // The guild of the attacked city, which its role record does not carry.
    void SetGuildIdentity(const std::string& name, uint8_t bannerId);
    // The defenders of a team defence; null for another id.
    const std::vector<Hero*>& GetTeamDungeHeroes() const { return m_teamDefenders; }
    Hero* getTeamDungeHero(int heroId) const;
    void CreateTeamDefendBattle();

    void Server_RespBuildingInfo(const MSG_RESP_BUILDINFO& msg);
    void Server_RespBuildingBindHero(const MSG_RESP_BUILDINGBINDHERO& msg);
    void Server_RespSoldierInfo(const MSG_RESP_SOLDIERINFO& msg);
    void Server_RespSoldierLevel(const MSG_RESP_SOLDIERLEVEL& msg);
    void Server_RespHeroInfo(const MSG_RESP_HEROINFO& msg);
    void Server_RespExtendHeroinfo(const MSG_RESP_EXTENDHEROINFO& msg);
    void Server_RespExtendHeroinfo2(const MSG_RESP_EXTEND_HERO_INFO2& msg);

private:
    enum class Mode { Visit = 0, Battle = 1 };

    void _addSoldierNodes(int buildingId, int soldierId, int count);
    void _seatTeamDefender(Building& site, const TeamDefendSeat& seat, int64_t owner);

    Mode m_mode = Mode::Visit;
    std::vector<Hero*> m_teamDefenders;
};

ChoosePlayer* GetChoosePlayer();
