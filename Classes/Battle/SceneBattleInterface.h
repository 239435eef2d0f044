// What the rest of the game tells and asks of a battle.
#pragma once

#include <cstdint>

#include "Net/Messages/Fwd.h"

class SceneBattleInterface {
public:
    static SceneBattleInterface* Instance();

    void SetDefenderBattlePower(uint32_t power, uint16_t plunderScale);
    void SetBattleBaseHero(const MSG_RESP_BATTLEBASEHERO& msg);
    void SetBattleMode(const MSG_RESP_BATTLE_OPERATION& msg);
};
