// Paints the stroke of the finger that draws a spell's path, and reports its points.
#pragma once

#include <functional>
#include <optional>

#include "Engine/Layer.h"
#include "Engine/RenderTexture.h"

class PathRender : public engine::Layer {
public:
    PathRender();

    // Screen coordinates.
    void SetRendMoveEvent(std::function<void(float x, float y)> handler) { m_onMove = std::move(handler); }
    void SetRendMoveEndEvent(std::function<void()> handler) { m_onMoveEnd = std::move(handler); }

    void StartRender() { m_rendering = true; }
    // The stroke stays until the finger lifts.
    void PauseRender() { m_rendering = false; }
    void StopRender();
    bool IsRending() const { return m_rendering; }

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

protected:
    void registerWithTouchDispatcher() override;

private:
    void paint(engine::Point from, engine::Point to, float length);

    engine::RenderTexture* const m_surface;
    const engine::Ref<engine::Sprite> m_brush;
    bool m_rendering = false;
    std::optional<engine::Point> m_last;
    std::function<void(float, float)> m_onMove;
    std::function<void()> m_onMoveEnd;
};
