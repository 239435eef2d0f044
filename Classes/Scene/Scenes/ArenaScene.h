// The arena.
#pragma once

#include "Scene/Scenes/IScene.h"

class Building;

class ArenaScene : public IScene {
public:
    void Init(int mapId);
    void ResetAll() override;
    Building* GetMainBuilding(int side);
};
