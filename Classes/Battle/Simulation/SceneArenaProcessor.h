// The arena simulation.
#pragma once

class SceneArenaProcessor {
public:
    static SceneArenaProcessor* Instance();

    // One fixed step.
    void Run();
    int GetCurrFPS() const;
};
