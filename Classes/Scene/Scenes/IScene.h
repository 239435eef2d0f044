// A view of the game world. It owns one map layer and is not a node itself.
#pragma once

#include "Engine/Object.h"

class IMap;

class IScene : public engine::Object {
public:
    // Null before the scene is initialised.
    virtual IMap* GetMapLayer();
    virtual void ResetAll();
};
