/*
 * Draws a value against a maximum as stacked pictures, each scaled sideways to its share and held
 * to the left or right edge. Values are capped at the maximum as they are stored, so the maximum,
 * which starts at 0, has to be set first. An animated change stores the target at once and leaves
 * the old value in glidingValue, which glide moves tick by tick until it rounds to the target.
 */
#include "UIKit/D_Progress.h"

#include <algorithm>
#include <cmath>

#include "Engine/NineSlice.h"
#include "UIKit/Pictures.h"

namespace {

// Ticks for a sweep over the whole range: with a maximum of 100 a glide moves 1.25 a tick,
// whatever the time between ticks.
constexpr float kFramesPerSweep = 80;

}  // namespace

D_Progress::D_Progress(int width, int height) : D_Control(D_CtrlType::Progress, width, height) {}

void D_Progress::AppendContent(D_CtrlImgType kind, const std::string& name, int index) {
    D_ProgressContent layer{.image = {kind, name}, .sprite = engine::make<engine::NineSlice>()};
    ShowPicture(*layer.sprite, kind, layer.image.name);
    layer.sprite->setAnchorPoint({});
    layer.sprite->setContentSize({Width() - m_inset, Height() - m_inset});
    layer.sprite->setScaleX(0);

    // An index that names no layer, kNewLayer among them, becomes the next free one. It is also
    // the z-order, so later layers lie on top.
    if (hasLayer(index)) {
        Discard(m_layers[index].sprite);
    } else {
        index = static_cast<int>(m_layers.size());
        m_layers.emplace_back();
    }
    addChild(layer.sprite, index);
    m_layers[index] = std::move(layer);
}

void D_Progress::SetMaximum(int maximum) {
    m_maximum = maximum;
    for (int index = 0; hasLayer(index); ++index) SetContentValue(m_layers[index].value, index, false);
}

void D_Progress::SetContentValue(int value, int index, bool) {
    if (!hasLayer(index)) return;
    D_ProgressContent& layer = m_layers[index];
    layer.value = std::min(value, m_maximum);
    _refreshProgress(layer.value, layer, m_inset);
}

void D_Progress::SetContentValue(int value, bool animated) {
    for (D_ProgressContent& layer : m_layers) {
        const int previous = std::exchange(layer.value, std::min(value, m_maximum));
        if (!animated || m_maximum <= 0) {
            layer.glidingValue.reset();
            _refreshProgress(layer.value, layer, m_inset);
        } else if (!layer.glidingValue) {
            // A layer already on its way keeps its shown value and only turns toward the new
            // target, so the picture doesn't jump.
            layer.glidingValue = previous;
        }
    }
    if (isGliding()) schedule(&D_Progress::glide);
}

int D_Progress::GetCurrentValue(int index) const {
    return hasLayer(index) ? m_layers[index].value : 0;
}

void D_Progress::SetDirection(D_ProgressDir direction) {
    if (std::exchange(m_direction, direction) == direction) return;
    for (D_ProgressContent& layer : m_layers) _refreshProgress(layer.value, layer, 0);
}

void D_Progress::_refreshProgress(int value, D_ProgressContent& layer, float inset) {
    if (m_direction != D_ProgressDir::Left && m_direction != D_ProgressDir::Right) return;
    // Negative values and a maximum of 0 give an empty bar. At 25 of 100, width 200 and inset 4, a
    // Left layer starts at 196 * 0.75 + 2 = 149 and ends at 198.
    const float share = m_maximum > 0 ? static_cast<float>(std::max(value, 0)) / m_maximum : 0;
    const float emptyWidth = m_direction == D_ProgressDir::Left ? (Width() - inset) * (1 - share) : 0;
    layer.sprite->setScaleX(share);
    layer.sprite->setPosition(emptyWidth + inset / 2, inset / 2);
}

bool D_Progress::isGliding() const {
    return std::ranges::any_of(m_layers, [](const D_ProgressContent& layer) { return layer.glidingValue.has_value(); });
}

void D_Progress::glide(float) {
    const float step = std::max(m_maximum, 0) / kFramesPerSweep;
    for (D_ProgressContent& layer : m_layers) {
        if (!layer.glidingValue) continue;
        float& shown = *layer.glidingValue;
        if (std::lround(shown) == layer.value) {
            layer.glidingValue.reset();
            _refreshProgress(layer.value, layer, m_inset);
            continue;
        }
        // The clamp lets the last step land on the value instead of swinging past it.
        shown += std::clamp(layer.value - shown, -step, step);
        _refreshProgress(static_cast<int>(shown), layer, m_inset);
    }
    if (!isGliding()) unschedule(&D_Progress::glide);
}

void D_Progress::ResetSize(int width, int height) {
    D_Control::ResetSize(width, height);
    for (const D_ProgressContent& layer : m_layers) {
        layer.sprite->setContentSize(getContentSize());
        layer.sprite->setScaleX(1);
    }
}

void D_Progress::onEnter() {
    // onExit stops the ticks but keeps glidingValue, so an interrupted glide goes on from there.
    if (isGliding()) schedule(&D_Progress::glide);
    D_Control::onEnter();
}

void D_Progress::onExit() {
    unschedule(&D_Progress::glide);
    D_Control::onExit();
}
