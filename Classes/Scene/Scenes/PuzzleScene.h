// The sand-table map.
#pragma once

#include "Scene/Scenes/IScene.h"

class PuzzleScene : public IScene {
public:
    void Init(int mapId);
    void ResetAll() override;
};
