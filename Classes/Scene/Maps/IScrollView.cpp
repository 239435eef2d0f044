/*
 * Takes at most two touches, which must begin inside the visible view, and eases an overstretched
 * zoom back to its limit when a finger lifts.
 */
#include "Scene/Maps/IScrollView.h"

IScrollView::IScrollView(engine::Size viewSize) : ScrollView(viewSize) {
    // The view is the whole screen.
    setClippingToBounds(false);
}

bool IScrollView::onTouchBegan(const engine::Touch& touch) {
    if (!isVisible() || !m_takesTouches || getTouchCount() >= 2 || !getViewRect().contains(touch.location))
        return false;
    holdTouch(touch);
    return true;
}

void IScrollView::onTouchEnded(const engine::Touch& touch) {
    constexpr float kSpringBackSeconds = 0.5f;
    if (getZoomScale() > m_zoomLimit) setZoomScaleInDuration(m_zoomLimit, kSpringBackSeconds);
    // The exchange clears the flag, so a stop holds for one ending touch.
    std::exchange(m_stopsDead, false) ? dropTouch(touch) : ScrollView::onTouchEnded(touch);
}
