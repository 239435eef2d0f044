// Holds the running scene and moves it on, frame by frame. It needs no window until pixels are drawn.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "Engine/Scene.h"

namespace engine {

class Texture;

class Director {
public:
    static Director& instance();

    // 1024 x 768 until the runtime, or a test, sets it.
    Size getWinSize() const { return m_winSize; }
    void setWinSize(Size size) { m_winSize = size; }

    // The old scene leaves and is cleaned up, and the new one enters, at once. Null leaves the stage empty.
    void runScene(Scene* scene);
    Scene* getRunningScene() const { return m_scene; }

    void setFrameInterval(double seconds) { m_frameInterval = seconds; }
    double getFrameInterval() const { return m_frameInterval; }
    uint64_t getFrameCount() const { return m_frameCount; }

    // While paused the scene is shown but nothing is ticked; the paused time is not made up for.
    void pause() { m_paused = true; }
    void resume();

    // Asks the frame loop to finish.
    void end() { m_ended = true; }
    bool hasEnded() const { return m_ended; }

    // A whole frame of `dt` seconds without pixels or clock: tick, visit, drain. For tests that need no runtime.
    void step(float dt);

    // Runs once before the next frame whose pixels are drawn begins: for drawing into a texture, which in the middle
    // of a frame would make a software renderer first finish the part of the frame drawn so far.
    void beforeNextDrawing(std::function<void()> task) { m_beforeDrawing.push_back(std::move(task)); }
    void cancelBeforeDrawing() {
        m_beforeDrawing.clear();
        m_afterShowing.clear();
    }
    // Runs once the next frame whose pixels are drawn has been shown on the screen.
    void afterNextShowing(std::function<void()> task) { m_afterShowing.push_back(std::move(task)); }
    // What the runtime calls once it has shown a frame.
    void shown();

private:
    friend class Runtime;

    float measureDeltaTime();
    void tick(float dt);
    void visitScene(bool drawPixels, Texture* target = nullptr);

    Size m_winSize{1024, 768};
    Ref<Scene> m_scene;
    double m_frameInterval = 1.0 / 30;
    uint64_t m_frameCount = 0;
    std::optional<int64_t> m_lastFrameTime;
    bool m_paused = false;
    bool m_ended = false;
    std::vector<std::function<void()>> m_beforeDrawing;
    std::vector<std::function<void()>> m_afterShowing;
};

}  // namespace engine
