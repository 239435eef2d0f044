/*
 * Serves one static object, built on the first Instance() call and destroyed at program exit.
 */
#include "Battle/SceneArenaInterface.h"

SceneArenaInterface* SceneArenaInterface::Instance() {
    static SceneArenaInterface instance;
    return &instance;
}

void SceneArenaInterface::SetBattleMode(const MSG_RESP_BATTLE_OPERATION&) {}

void SceneArenaInterface::EndBattle(bool finished) {}
