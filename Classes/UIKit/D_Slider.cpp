/*
 * Wraps an engine slider with a range from 0 to 5; if it cannot be made, the control stays without
 * a child.
 */
#include "UIKit/D_Slider.h"

#include "Engine/Slider.h"

namespace {

constexpr float kMaximum = 5;
constexpr int kSliderTag = 1;

}  // namespace

D_Slider::D_Slider()
    : m_slider(engine::Slider::fromFiles("ui/base/sliderTrack.png", "ui/base/sliderProgress.png",
                                         "ui/base/sliderThumb.png")) {
    if (!m_slider) return;
    m_slider->setRange(0, kMaximum);
    addChild(m_slider, 0, kSliderTag);
}
