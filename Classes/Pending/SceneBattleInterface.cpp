/*
 * Serves one static object, built on first use, that keeps nothing of the battle data, building
 * texts or start state passed to it.
 */
#include "Battle/SceneBattleInterface.h"

SceneBattleInterface* SceneBattleInterface::Instance() {
    static SceneBattleInterface instance;
    return &instance;
}

void SceneBattleInterface::SetDefenderBattlePower(uint32_t, uint16_t) {}

void SceneBattleInterface::SetBattleBaseHero(const MSG_RESP_BATTLEBASEHERO&) {}

void SceneBattleInterface::SetBattleMode(const MSG_RESP_BATTLE_OPERATION&) {}

void SceneBattleInterface::ClearBuildingText() {}

void SceneBattleInterface::PushBuildingText(const MSG_DECORATIONS& sign) {}

void SceneBattleInterface::Start(E_Game_State state) {}

// Gives 0 for each spell, level and position, so the result does not tell one cast from another.
int SceneBattleInterface::PlayerCastMagic(int magicId, int level, int x, int y) {
    return {};
}

void SceneBattleInterface::CastMagicFromPlayer(INode* node, int skillId) {}

void SceneBattleInterface::StopMagicFromPlayer(INode* node, int skillId) {}
