// Builds the waves of a defensive battle or a hero trial from what the server announces.
#pragma once

#include <map>

#include "Battle/BattleHost.h"

class GameInstanceManager {
public:
    static GameInstanceManager* Instance();

    // A defensive battle's heroes come first; the last of its soldiers set all loose.
    void PushGameHero(const MSG_RESP_INSTANCE_HERO& msg);
    void PushGameSoldier(const MSG_RESP_INSTANCE_SOLDIER& msg);
    void PushGameHero(const MSG_RESP_HERO_INVADE_HERO& msg);
    void Reset() { m_waves.clear(); }

private:
    void releaseWaves();

    std::map<int, MonsterRush> m_waves;  // by number
};
