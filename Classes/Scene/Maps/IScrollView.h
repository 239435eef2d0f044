// The scroll view of a map: it can be pinched a little past its zoom limit, and springs back.
#pragma once

#include "Engine/ScrollView.h"

class IScrollView : public engine::ScrollView {
public:
    explicit IScrollView(engine::Size viewSize);

    void SetMaxScale(float scale) { setMaxZoom(scale); }
    void SetMinScale(float scale) { setMinZoom(scale); }
    void SetZoomLimit(float scale) { m_zoomLimit = scale; }
    float GetZoomLimit() const { return m_zoomLimit; }

    // In place: from the screen to the map, and back.
    void GetTouchePoint(engine::Point& point) const { point = (point - getContentOffset()) * (1 / getZoomScale()); }
    void GetScenePoint(engine::Point& point) const { point = point * getZoomScale() + getContentOffset(); }

    void MultiTouchEnable(bool enable) { m_takesTouches = enable; }
    // The current touch will end without gliding on.
    void SotpScroll() { m_stopsDead = getTouchCount() > 0; }
    int TouchedCount() const { return getTouchCount(); }

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    float m_zoomLimit = 0.7f;
    bool m_takesTouches = true;
    bool m_stopsDead = false;
};
