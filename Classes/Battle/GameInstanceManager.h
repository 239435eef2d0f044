// The waves of a defensive battle or hero trial.
#pragma once

#include "Net/Messages/Fwd.h"

class GameInstanceManager {
public:
    static GameInstanceManager* Instance();

    void PushGameSoldier(const MSG_RESP_INSTANCE_SOLDIER& msg);
    void PushGameHero(const MSG_RESP_INSTANCE_HERO& msg);
    void PushGameHero(const MSG_RESP_HERO_INVADE_HERO& msg);
};
