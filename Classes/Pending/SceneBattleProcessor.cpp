/*
 * Serves one heap object that is not deleted here; Run() and EndBattle() do nothing, and
 * GetCurrFPS() gives 0.
 */
#include "Battle/Simulation/SceneBattleProcessor.h"

SceneBattleProcessor* SceneBattleProcessor::Instance() {
    static auto* instance = new SceneBattleProcessor;
    return instance;
}

void SceneBattleProcessor::Run() {}

int SceneBattleProcessor::GetCurrFPS() const {
    return {};
}

void SceneBattleProcessor::EndBattle() {}
