// A map layer: the ground of a scene and everything on it.
#pragma once

#include "Engine/Layer.h"

class IMap : public engine::Layer {
public:
    virtual void ShowMapNode() = 0;
};
