// A window-sized node that can take touches and tilt, and its plain-coloured and root variants.
#pragma once

#include "Engine/Accelerometer.h"
#include "Engine/Node.h"
#include "Engine/Touch.h"

namespace engine {

// Placed by its lower-left corner, scaled about its centre. Input is off at first, and comes only while on the stage.
class Layer : public Node, public TouchDelegate, public AccelerometerDelegate {
public:
    Layer();

    virtual void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return m_touchEnabled; }
    void setTouchPriority(int priority);
    int getTouchPriority() const { return m_touchPriority; }
    virtual void setAccelerometerEnabled(bool enabled);
    bool isAccelerometerEnabled() const { return m_accelerometerEnabled; }

    void onEnter() override;
    void onExit() override;

protected:
    // Registers at the touch priority, swallowing.
    virtual void registerWithTouchDispatcher();

private:
    int m_touchPriority = 0;
    bool m_touchEnabled = false;
    bool m_accelerometerEnabled = false;
};

// A layer filled with its colour and opacity.
class ColorLayer : public Layer {
public:
    explicit ColorLayer(Color4 color);
    ColorLayer(Color4 color, Size size);

    void draw(Renderer& renderer) override;
};

}  // namespace engine
