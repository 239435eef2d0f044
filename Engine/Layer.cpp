#include "Engine/Layer.h"

#include "Engine/Director.h"
#include "Engine/Renderer.h"

namespace engine {

Layer::Layer() {
    setIgnoreAnchorForPosition(true);
    setAnchorPoint(kCenterAnchor);
    setContentSize(Director::instance().getWinSize());
}

void Layer::setTouchEnabled(bool enabled) {
    if (std::exchange(m_touchEnabled, enabled) == enabled) return;
    if (!enabled) {
        TouchDispatcher::instance().removeDelegate(this);
    } else if (isRunning()) {
        registerWithTouchDispatcher();
    }
}

void Layer::setTouchPriority(int priority) {
    m_touchPriority = priority;
    if (m_touchEnabled && isRunning()) registerWithTouchDispatcher();
}

void Layer::setAccelerometerEnabled(bool enabled) {
    m_accelerometerEnabled = enabled;
    if (!enabled) {
        Accelerometer::instance().removeDelegate(this);
    } else if (isRunning()) {
        Accelerometer::instance().addDelegate(this);
    }
}

void Layer::onEnter() {
    if (m_touchEnabled) registerWithTouchDispatcher();
    if (m_accelerometerEnabled) Accelerometer::instance().addDelegate(this);
    Node::onEnter();
}

void Layer::onExit() {
    if (m_touchEnabled) TouchDispatcher::instance().removeDelegate(this);
    Accelerometer::instance().removeDelegate(this);
    Node::onExit();
}

void Layer::registerWithTouchDispatcher() {
    TouchDispatcher::instance().addDelegate(this, m_touchPriority, true);
}

ColorLayer::ColorLayer(Color4 color) : ColorLayer(color, Director::instance().getWinSize()) {}

ColorLayer::ColorLayer(Color4 color, Size size) {
    setColor(color.rgb());
    setOpacity(color.a);
    setContentSize(size);
}

void ColorLayer::draw(Renderer& renderer) {
    renderer.drawQuad({.blend = getBlendFunc()}, {Point(), getContentSize()}, {}, vertexColor());
}

}  // namespace engine
