// A stretched background that keeps touches from what lies under it.
#pragma once

#include "Engine/NineSlice.h"
#include "Engine/Touch.h"

class D_Scale9Sprite : public engine::NineSlice, public engine::TouchDelegate {
public:
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(const engine::Touch& touch) override;
};
