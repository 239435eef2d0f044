/*
 * Keeps the running battle in step with the city shown and the game state. Setting a home leads to
 * setCurrMap, which ends the old battle, fills a foreign city with villagers and starts a new
 * battle if the state calls for one. The state and home of the last start are remembered to tell
 * whether either has changed.
 */
#include "Battle/Presentation/GameAIManager.h"

#include "App/GameLogic.h"
#include "Battle/SceneArenaInterface.h"
#include "Battle/SceneBattleInterface.h"
#include "Battle/Simulation/SceneBattleProcessor.h"
#include "Model/PlayerBase.h"
#include "Scene/Nodes/INode.h"
#include "Scene/Scenes/BattleScene.h"
#include "Scene/Scenes/SceneManager.h"
#include "Scene/Scenes/SelfScene.h"

GameAIManager::GameAIManager() = default;

GameAIManager* GameAIManager::Instance() {
    static auto* instance = new GameAIManager;
    return instance;
}

bool GameAIManager::IsSceneBattle(E_Game_State state) {
    using enum E_Game_State;
    return HasDungeonOpponent(state) || IsOneOf(state, AttackPlayer, DefensiveBattle, HeroTrial, League, TorchDefence,
                                                TeamDefendBattle, GuildBattle);
}

// Looked up each time, because the battle scene comes and goes.
BaseScene* GameAIManager::scene() const {
    if (!m_home) return nullptr;
    if (m_home == m_player) return HomeScene();
    return GameLogic::Instance()->GetState() == E_Game_State::EditLayout
               ? nullptr
               : SceneManager::GetInstance()->GetBattleScene();
}

IMap* GameAIManager::map() const {
    return scene() ? scene()->GetMapLayer() : nullptr;
}

void GameAIManager::setCurrHome(PlayerBase* home) {
    m_home = home;
    if (home) setCurrMap();
}

void GameAIManager::setCurrMap() {
    const E_Game_State state = GameLogic::Instance()->GetState();
    // A repeated call for the battle that already runs must stop here, or that battle would be
    // ended and started over.
    if (state == m_battleState && m_home == m_battleHome) return;
    endBattle();
    if (!map()) return;
    if (m_home != m_player) initNPC();
    if (IsSceneBattle(state)) startBattle();
}

void GameAIManager::startBattle() {
    if (m_battleState != E_Game_State::None) return;
    m_battleState = GameLogic::Instance()->GetState();
    m_battleHome = m_home;
    SceneBattleInterface::Instance()->Start(m_battleState);
}

void GameAIManager::endBattle() {
    m_otherVillagers.clear();
    // The state is cleared before the battle is told to end, so a call back into this method finds
    // nothing left to end.
    const E_Game_State ended = std::exchange(m_battleState, E_Game_State::None);
    if (ended == E_Game_State::ArenaBattle) {
        SceneArenaInterface::Instance()->EndBattle(false);
    } else if (ended != E_Game_State::None) {
        SceneBattleProcessor::Instance()->EndBattle();
    }
}

void GameAIManager::terminateAI() {
    endBattle();
    // The arena is told to end even when no arena battle was recorded here. The assignment then
    // drops the home, the player and the villagers of both cities.
    SceneArenaInterface::Instance()->EndBattle(false);
    *this = GameAIManager();
}
