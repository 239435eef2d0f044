// The scene of the battles between heroes alone.
#pragma once

#include "Scene/Scenes/IScene.h"

class Hero;

class TorchScene : public IScene {
public:
    void Init(int mapId);
    void ResetAll() override;
    void ShowMapNode(int stage);
    // Stands the hero's figure at its side's entrance (0 attackers, 1 defenders) and answers it; null for none.
    INode* AddHeroEx(Hero* hero, int side);
};
