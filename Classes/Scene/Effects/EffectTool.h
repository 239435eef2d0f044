// The easing curves and the textures of the effect files.
#pragma once

#include "Scene/Effects/EffectSettings.h"

class EffectTool {
public:
    static constexpr float kDefaultOvershoot = -99;

    static EffectTool* GetInstance();

    // The value of curve `index`: 1 once the time is over, and for an unknown curve. `s` is the back curves' overshoot.
    float Elastic(int index, float duration, float elapsed, float s = kDefaultOvershoot) const;

    // Loaded once and kept; null for an unknown kind or an index outside a sequence.
    engine::Texture* GetTexture(EP_TextureInfo* info, int index) const;
};
