// Fades between nothing and an opacity of the caller's, where the engine's own always reach full opacity.
#pragma once

#include "Engine/Node.h"

class CustomFadeIn : public engine::IntervalAction {
public:
    CustomFadeIn(float seconds, uint8_t opacity) : IntervalAction(seconds), m_opacity(opacity) {}

    void apply(float progress) override { getTarget()->setOpacity(static_cast<uint8_t>(m_opacity * progress)); }

private:
    uint8_t m_opacity;
};

class CustomFadeOut : public CustomFadeIn {
public:
    using CustomFadeIn::CustomFadeIn;

    void apply(float progress) override { CustomFadeIn::apply(1 - progress); }
};
