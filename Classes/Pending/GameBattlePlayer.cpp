#include "Battle/Replay/GameBattlePlayer.h"

GameBattlePlayer* GameBattlePlayer::Instance() {
    static auto* instance = new GameBattlePlayer;
    return instance;
}

void GameBattlePlayer::GameVideoPlay() {}

void GameBattlePlayer::Reset() {}
