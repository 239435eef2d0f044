// The arena.
#pragma once

#include "Scene/Scenes/IScene.h"

class ArenaScene : public IScene {
public:
    void Init(int mapId);
    void ResetAll() override;
};
