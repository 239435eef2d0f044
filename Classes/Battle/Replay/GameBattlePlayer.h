// Plays a recorded battle.
#pragma once

#include "Net/Messages/Fwd.h"

class GameBattlePlayer {
public:
    static GameBattlePlayer* Instance();

    // One fixed step.
    void GameVideoPlay();
    void Reset();

    void PushVideoSection(const MSG_BATTLE_SECTION& msg);
    void PushVideoSpell(const MSG_BATTLE_SPELL& msg);
    void PushVideoMagic(const MSG_BATTLE_REPLAY_MAGIC& msg);
    void PushVideoCommand(const MSG_BATTLE_REPLAY_COMMAND& msg);
};
