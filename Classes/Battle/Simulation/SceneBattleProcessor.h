// The battle simulation.
#pragma once

class SceneBattleProcessor {
public:
    static SceneBattleProcessor* Instance();

    // One fixed step.
    void Run();
    int GetCurrFPS() const;
    void EndBattle();
};
