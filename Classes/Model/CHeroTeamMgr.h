// The hero teams: for each, the hero ids on a 3 x 3 grid, 0 for an empty cell.
#pragma once

#include <vector>

#include "Net/Messages/Fwd.h"

class FormBase;
class Hero;

enum class EType_Team { Hero = 0, SandTable = 1, TeamDungeon = 2, Stronghold = 3, Any = 4 };

class CHeroTeamMgr {
public:
    static CHeroTeamMgr* Instance();

    const std::vector<int>* GetHeroTeamInfo(int team) const;
    const std::vector<int>& GetTeamDungeonTeam();
    bool IsHeroInTeam(EType_Team kind, const Hero* hero);
    void Server_RespSetHeroLineup(const MSG_RESP_SETHEROLINEUP& msg);
    void GotoTeamSetting(EType_Team kind, FormBase* owner);
    // Only the sand-table home teams open with a hero chosen.
    void GotoTeamSettingWithHero(EType_Team kind, unsigned short heroId, FormBase* owner);
    void Clear();
    void Update(float dt);
    void InitHeroTeam();
};
