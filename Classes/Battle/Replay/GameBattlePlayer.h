// Plays a recorded battle.
#pragma once

class GameBattlePlayer {
public:
    static GameBattlePlayer* Instance();

    // One fixed step.
    void GameVideoPlay();
    void Reset();
};
