// A thumb that is dragged along a track to choose a value. Sized like the track and anchored at its centre.
#pragma once

#include <string>

#include "Engine/Layer.h"
#include "Engine/ProgressTimer.h"

namespace engine {

class Slider : public Layer {
public:
    // None may be null.
    Slider(Sprite* track, Sprite* progress, Sprite* thumb);
    // Autoreleased; null when a picture is missing, which is reported.
    static Slider* fromFiles(const std::string& track, const std::string& progress, const std::string& thumb);

    // 0 to 1 at first.
    void setRange(float minimum, float maximum);
    void setValue(float value);
    float getValue() const { return m_value; }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;

private:
    Ref<ProgressTimer> m_progress;
    Ref<Sprite> m_thumb;
    float m_minimum = 0;
    float m_maximum = 1;
    float m_value = 0;
};

}  // namespace engine
