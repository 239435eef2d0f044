/*
 * Takes one running scene through its frames: a tick reports input and advances the scheduler,
 * then a visit hands the scene a renderer made for that frame, while queued one-shot tasks run
 * around the frames that draw pixels.
 */
#include "Engine/Director.h"

#include "Engine/Accelerometer.h"
#include "Engine/Clock.h"
#include "Engine/Renderer.h"
#include "Engine/Scheduler.h"

namespace engine {

Director& Director::instance() {
    static auto* director = new Director;
    return *director;
}

void Director::runScene(Scene* scene) {
    if (scene == m_scene) return;
    // The new scene is already the running one when the old one's onExit runs, and `old` holds the
    // old scene until its cleanup ends.
    if (const Ref<Scene> old = std::exchange(m_scene, scene)) {
        old->onExit();
        old->cleanup();
    }
    if (scene) scene->onEnter();
}

void Director::resume() {
    if (std::exchange(m_paused, false)) m_lastFrameTime = Clock::steadyMicroseconds();
}

void Director::step(float dt) {
    tick(dt);
    visitScene(false);
    drainAutoreleased();
}

float Director::measureDeltaTime() {
    const int64_t now = Clock::steadyMicroseconds();
    // The first call has no earlier time, so it measures 0.
    const int64_t last = std::exchange(m_lastFrameTime, now).value_or(now);
    return static_cast<float>(static_cast<double>(now - last) / 1e6);
}

void Director::tick(float dt) {
    ++m_frameCount;
    if (m_paused) return;
    Accelerometer::instance().report();
    Scheduler::instance().tick(dt);
}

void Director::visitScene(bool drawPixels, Texture* target) {
    if (drawPixels) {
        // The list is emptied before the loop, so a task queued by a running task waits for the
        // next drawn frame.
        for (const std::function<void()>& task : std::exchange(m_beforeDrawing, {})) task();
    }
    Renderer renderer({.size = m_winSize, .target = target, .clear = Color4(kBlack), .drawsPixels = drawPixels});
    if (const Ref<Scene> scene = m_scene) scene->visit(renderer);
}

}  // namespace engine

namespace engine {

void Director::shown() {
    for (const std::function<void()>& task : std::exchange(m_afterShowing, {})) task();
}

}  // namespace engine
