// The team-defence layout editor.
#pragma once

#include "Scene/Scenes/SelfScene.h"

class GuardScene : public SelfScene {
public:
    int Init() override;
};
