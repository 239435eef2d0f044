#include "Battle/Replay/GameBattlePlayer.h"

GameBattlePlayer* GameBattlePlayer::Instance() {
    static auto* instance = new GameBattlePlayer;
    return instance;
}

void GameBattlePlayer::GameVideoPlay() {}

void GameBattlePlayer::Reset() {}

void GameBattlePlayer::PushVideoSection(const MSG_BATTLE_SECTION&) {}

void GameBattlePlayer::PushVideoSpell(const MSG_BATTLE_SPELL&) {}

void GameBattlePlayer::PushVideoMagic(const MSG_BATTLE_REPLAY_MAGIC&) {}

void GameBattlePlayer::PushVideoCommand(const MSG_BATTLE_REPLAY_COMMAND&) {}
