// The scene of the battles between heroes alone.
#pragma once

#include "Scene/Scenes/IScene.h"

class TorchScene : public IScene {
public:
    void Init(int mapId);
    void ResetAll() override;
    void ShowMapNode(int stage);
};
