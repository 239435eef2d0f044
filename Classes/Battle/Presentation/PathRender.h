// Paints the stroke of the finger that draws a spell's path, and reports its points.
#pragma once

#include <functional>
#include <optional>

#include "Engine/Layer.h"
#include "Engine/RenderTexture.h"

class PathRender : public engine::Layer {
public:
    PathRender();

    // The object whose member functions hear the stroke: set it before them.
    void SetTarge(void* target) { m_target = target; }
    // Screen coordinates.
    template <class Target>
    void SetRendMoveEvent(void (Target::*handler)(float x, float y)) {
        m_onMove = std::bind_front(handler, static_cast<Target*>(m_target));
    }
    template <class Target>
    void SetRendMoveEndEvent(void (Target::*handler)()) {
        m_onMoveEnd = std::bind_front(handler, static_cast<Target*>(m_target));
    }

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
    void* m_target = nullptr;
    bool m_rendering = false;
    std::optional<engine::Point> m_last;
    std::function<void(float, float)> m_onMove;
    std::function<void()> m_onMoveEnd;
};
