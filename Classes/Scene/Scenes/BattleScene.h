// A city or dungeon under attack, or on a visit.
#pragma once

#include "Scene/Scenes/BaseScene.h"

class BattleScene : public BaseScene {
public:
    void Init(int mapId);
};
