/*
 * Serves one heap object that is not deleted here; Run() returns at once and GetCurrFPS() gives 0.
 */
#include "Battle/Simulation/SceneArenaProcessor.h"

SceneArenaProcessor* SceneArenaProcessor::Instance() {
    static auto* instance = new SceneArenaProcessor;
    return instance;
}

void SceneArenaProcessor::Run() {}

int SceneArenaProcessor::GetCurrFPS() const {
    return {};
}
