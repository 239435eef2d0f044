// The layout editor.
#pragma once

#include "Scene/Scenes/SelfScene.h"

class EditScene : public SelfScene {
public:
    int Init() override;
};
