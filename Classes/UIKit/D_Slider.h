// A slider from 0 to 5 in the standard skin.
#pragma once

#include "UIKit/D_Control.h"

namespace engine {
class Slider;
}

class D_Slider : public D_Control {
public:
    D_Slider();

    // Null when the skin's pictures are missing.
    engine::Slider* GetSlider() const { return m_slider; }

private:
    engine::Slider* m_slider;
};
