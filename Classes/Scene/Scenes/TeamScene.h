// The team-defence room.
#pragma once

#include "Scene/Scenes/BaseScene.h"

class TeamScene : public BaseScene {
public:
    void Init(int mapId);
};
