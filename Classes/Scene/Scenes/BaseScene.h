// A scene with buildings.
#pragma once

#include "Scene/Scenes/IScene.h"

class BaseScene : public IScene {
public:
    virtual void Reshow();
    void HideDefenseView(float seconds, bool ownBase);
};
