/*
 * Works out easing values and loads effect textures on demand. Elastic turns elapsed time into a
 * progress from 0 to 1 and picks the curve by its place in kCurves, so the order of that table
 * must stay as it is. Loaded textures are kept in the caller's EP_TextureInfo, not in the tool.
 */
#include "Scene/Effects/EffectTool.h"

#include <cmath>

#include "App/Format.h"
#include "Engine/TextureCache.h"

namespace {

constexpr float kUsualOvershoot = 1.70158f;

// Each curve takes the progress p and the overshoot s. The effect files are tuned to these shapes, whatever the
// names suggest.
float Quart_in(float p, float) {
    return p * p * p * p;
}

float Quart_out(float p, float s) {
    return 1 - Quart_in(p - 1, s);
}

float Back_in(float p, float s) {
    // Dips below 0 before it rises: p = 0.5 with s = 1.70158 gives about -0.088.
    return p * p * ((s + 1) * p - s);
}

float Back_out(float p, float s) {
    return 1 - Back_in(1 - p, s);
}

float Bounce_out(float p, float) {
    const auto arc = [p](float middle, float low) {
        return 7.5625f * (p - middle / 2.75f) * (p - middle / 2.75f) + low;
    };
    if (p < 1 / 2.75f) return arc(0, 0);
    if (p < 2 / 2.75f) return arc(1.5f, 0.75f);
    if (p < 2.5f / 2.75f) return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}

float Bounce_in(float p, float s) {
    // The bounce is squeezed into the first half: p = 0.25 gives Bounce_out(1/3), and past 0.5 the
    // value stays 1, which also avoids dividing by 0 at p = 1.
    return p > 1 - p ? 1 : Bounce_out(p / (1 - p), s);
}

float Circ_out(float p, float) {
    return 1 - std::sqrt(1 - p * p);
}

float Circ_in(float p, float) {
    return std::sqrt(1 - (p - 1) * (p - 1));
}

float Cubic_out(float p, float) {
    return p * p * p;
}

float Cubic_in(float p, float s) {
    return Cubic_out(p - 1, s) + 1;
}

constexpr float (*kCurves[])(float, float) = {Quart_out, Quart_in, Back_out, Back_in,   Bounce_out,
                                              Bounce_in, Circ_out, Circ_in,  Cubic_out, Cubic_in};

}  // namespace

EffectTool* EffectTool::GetInstance() {
    static EffectTool instance;
    return &instance;
}

float EffectTool::Elastic(int index, float duration, float elapsed, float s) const {
    if (index < 0 || index >= std::ssize(kCurves) || duration <= 0 || elapsed > duration) return 1;
    return kCurves[index](elapsed / duration, s == kDefaultOvershoot ? kUsualOvershoot : s);
}

engine::Texture* EffectTool::GetTexture(EP_TextureInfo* info, int index) const {
    const bool single = info->kind == EP_TextureInfo::Kind::Picture;
    if (single)
        index = 0;
    else if (info->kind != EP_TextureInfo::Kind::Sequence || index < 0 || index >= info->count)
        return nullptr;

    info->textures.resize(single ? 1 : info->count);
    engine::Ref<engine::Texture>& texture = info->textures[index];
    // A slot left empty by a failed load is tried again on the next call.
    if (!texture) texture = engine::TextureCache::instance().load(single ? info->name : Format(info->name, index));
    return texture;
}
