// The player's own city.
#pragma once

#include "Scene/Scenes/BaseScene.h"

class SelfScene : public BaseScene {
public:
    // Returns the number of pieces that LoadMap has to show.
    int Init();
    bool LoadMap(int& piece);

    void UpdateDefensiveBattleTip();
    void UpdateTeamDungeonTip();
};
