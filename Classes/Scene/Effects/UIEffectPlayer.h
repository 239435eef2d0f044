// Plays data-driven effects on controls.
#pragma once

class UIEffectPlayer {
public:
    static UIEffectPlayer* GetInstance();

    void CleanRunningEffect();
};
