// The league.
#pragma once

#include "Net/Messages/Fwd.h"
#include "UIKit/FormBase.h"

#include <vector>

class Hero;

class LeagueFrame : public FormBase {
public:
    static LeagueFrame* Instance();
    static LeagueFrame* m_pThis;

    void AppendItem(const MSG_RESP_RANKINFO& msg);
    void RemoveLeagueHero(int heroId);
    // The opponent that the player has picked.
    int GetSelectedStep() const;
    // The heroes the player has picked for the fight.
    std::vector<Hero*> GetSelectedHeroes() const;
};
