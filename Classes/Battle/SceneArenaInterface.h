// What the rest of the game tells and asks of an arena fight.
#pragma once

#include "Net/Messages/Fwd.h"

class SceneArenaInterface {
public:
    static SceneArenaInterface* Instance();

    void SetBattleMode(const MSG_RESP_BATTLE_OPERATION& msg);
    void EndBattle(bool finished);
};
