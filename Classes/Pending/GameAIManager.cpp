/*
 * Holds one GameAIManager, created on first use; player, home and building calls leave no state
 * behind for AI(dt).
 */
#include "Battle/Presentation/GameAIManager.h"

GameAIManager* GameAIManager::Instance() {
    static auto* instance = new GameAIManager;
    return instance;
}

// False for any state, as empty braces value-initialise the bool.
bool GameAIManager::IsSceneBattle(E_Game_State state) {
    return {};
}

void GameAIManager::AI(float dt) {}

void GameAIManager::setPlayer(PlayerBase* player) {}

void GameAIManager::setCurrHome(PlayerBase* player) {}

void GameAIManager::initNPC() {}

void GameAIManager::terminateAI() {}

void GameAIManager::buildingMoved(int buildingId) {}

void GameAIManager::barrackTouched(Building* barracks) {}
