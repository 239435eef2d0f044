/*
 * Shows one picture through a progress timer, a child node scaled to the control's size, and moves
 * that timer at once, gradually or as a cool-down. Without a picture there is no timer: setting a
 * percentage then does nothing and reading it gives 0. A cool-down runs on the timer if there is
 * one, and otherwise as a plain wait on the control itself.
 */
#include "UIKit/D_TimerImage.h"

#include "Engine/Actions.h"
#include "Engine/Sprite.h"
#include "UIKit/Pictures.h"

namespace {

constexpr float kFull = 100;

}  // namespace

D_TimerImage::D_TimerImage(int width, int height, TimerType type)
    : D_Control(D_CtrlType::TimerImage, width, height), m_type(type) {}

void D_TimerImage::SetImage(D_CtrlImgType kind, const std::string& name) {
    if (name.empty()) return;
    m_image = D_ImageValue{kind, name};
    Discard(m_timer);
    auto* sprite = engine::make<engine::Sprite>();
    ShowPicture(*sprite, kind, m_image.name);
    m_timer = engine::make<engine::ProgressTimer>(sprite, m_type);
    m_timer->setAnchorPoint({});
    ScaleToSize(*m_timer, m_timer->getContentSize(), getContentSize());
    addChild(m_timer);
}

void D_TimerImage::ClearImage() {
    m_image = {};
    Discard(m_timer);
}

void D_TimerImage::setPercentage(float percent) {
    if (m_timer) m_timer->setPercentage(percent);
}

float D_TimerImage::getPercentage() const {
    return m_timer ? m_timer->getPercentage() : 0;
}

void D_TimerImage::SetProgressValue(float percent, float seconds) {
    if (!m_timer) return;
    // A cool-down leaves the timer reversed, so progress shown after one needs the normal
    // direction again.
    m_timer->setReversed(false);
    // This also drops a running sweep together with its callback, which is the last step of the
    // same sequence.
    m_timer->stopAllActions();
    if (seconds > 0) {
        m_timer->runAction(engine::actions::progressTo(seconds, percent));
    } else {
        m_timer->setPercentage(percent);
    }
}

// The cool-down ends after its time whether or not a picture shows it sweeping off: what waits for its end, such as
// a spell's card that takes touches again, never waits for ever.
void D_TimerImage::RunCDTime(float seconds, const D_Callback& onEnd) {
    using namespace engine::actions;
    // Copies the callback, since the action calls it after `onEnd` has gone out of scope.
    const auto finish = [this, onEnd] {
        if (onEnd) onEnd(this);
    };
    // Ends a wait begun when there was no picture, so that its callback does not come as well.
    stopAllActions();
    if (!m_timer) {
        runAction(sequence({delay(seconds), call(finish)}));
        return;
    }
    m_timer->setReversed(true);
    m_timer->stopAllActions();
    m_timer->runAction(sequence({progressFromTo(seconds, kFull, 0), call(finish)}));
}

void D_TimerImage::setOpacity(uint8_t opacity) {
    D_Control::setOpacity(opacity);
    if (m_timer) m_timer->setOpacity(opacity);
}

void D_TimerImage::ResetSize(int width, int height) {
    D_Control::ResetSize(width, height);
    if (m_timer) ScaleToSize(*m_timer, m_timer->getContentSize(), getContentSize());
}
