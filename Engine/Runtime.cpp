#include "Engine/Runtime.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

#include "Engine/Application.h"
#include "Engine/Backend/Device.h"
#include "Engine/Backend/Events.h"
#include "Engine/Backend/Window.h"
#include "Engine/Clock.h"
#include "Engine/Director.h"
#include "Engine/HttpClient.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/TextureCache.h"
#include "Engine/Touch.h"

namespace engine {
namespace {

// Pacing is about the real display, so it never follows a driven clock.
using WallClock = std::chrono::steady_clock;

// Once this many frames in a row have shown nothing new and no event has come, the frames slow down to the resting
// rate until something arrives or changes. Ticks go on, so timers and answers are still seen to, a little later.
constexpr int kFramesBeforeResting = 3;
constexpr double kRestingInterval = 0.1;
// A screen that nobody has touched for a while, on which only small things move (people walking about, smoke, a
// sparkle), goes on at a calmer rate that still looks smooth, until input comes or much of the screen moves.
constexpr auto kQuietBeforeCalm = std::chrono::seconds(3);
constexpr double kCalmInterval = 1.0 / 10;
constexpr double kCalmShareOfScreen = 0.25;

struct State {
    Application::Factory factory;
    std::unique_ptr<Application> application;
    WallClock::time_point frameDue;
    bool started = false;
    bool inBackground = false;
    int unchangedFrames = 0;
    WallClock::time_point lastInput;
    bool littleChanged = false;  // the last frame drawn changed at most a small share of the screen
    bool awakeAsked = false;     // during this frame, work was said to be under way
    bool working = false;        // the last frame had work under way
};

State& state() {
    static auto* instance = new State;
    return *instance;
}

// Puts the frame just drawn on the screen, unless it shows nothing new. True when it did.
bool show(Director& director) {
    const Device* device = Device::existing();
    const bool changed = !device || device->lastFrameChanged();
    if (changed) Window::instance().present();
    director.shown();
    state().littleChanged = device && device->lastFrameChangedShare() <= kCalmShareOfScreen;
    return changed;
}

}  // namespace

void Application::setFactory(Factory factory) {
    state().factory = std::move(factory);
}

std::optional<std::string> Runtime::start(const RuntimeOptions& options) {
    if (isStarted()) return "The game is already running.";
    if (std::min(options.width, options.height) < 1 || std::max(options.width, options.height) > Image::kMaxSide) {
        return "The window cannot have that size.";
    }
    if (!options.headless) {
        if (auto error = Window::instance().open(options)) return error;
    }

    Director& director = Director::instance();
    director.setWinSize({options.width, options.height});
    director.m_ended = false;
    state().started = true;
    if (state().factory) state().application = state().factory();
    if (application() && !application()->onLaunch()) {
        stop();
        return "The game could not start.";
    }
    director.m_lastFrameTime = Clock::steadyMicroseconds();
    state().frameDue = WallClock::now();
    state().lastInput = state().frameDue;
    return std::nullopt;
}

bool Runtime::isStarted() {
    return state().started;
}

Application* Runtime::application() {
    return state().application.get();
}

bool Runtime::frame(bool drawPixels) {
    Director& director = Director::instance();
    if (director.hasEnded()) return false;
    if (Clock::isDriven()) Clock::advance(director.getFrameInterval());

    Window& window = Window::instance();
    const bool eventArrived = window.isOpen() && pumpEvents(window);
    HttpClient::instance().poll();
    director.tick(director.measureDeltaTime());

    if (eventArrived || TouchDispatcher::instance().isTouching()) state().lastInput = WallClock::now();

    const bool draws = drawPixels && !state().inBackground;
    director.visitScene(draws);
    if (!draws) state().littleChanged = false;
    const bool changed = !draws || show(director);
    state().working = std::exchange(state().awakeAsked, false);
    state().unchangedFrames = changed || eventArrived || state().working ? 0 : state().unchangedFrames + 1;
    drainAutoreleased();
    return !director.hasEnded();
}

bool Runtime::isResting() {
    return state().unchangedFrames >= kFramesBeforeResting;
}

bool Runtime::isCalm() {
    return !isResting() && !state().working && state().littleChanged &&
           WallClock::now() - state().lastInput >= kQuietBeforeCalm;
}

void Runtime::keepAwake() {
    state().awakeAsked = true;
}

void Runtime::waitForNextFrame() {
    const bool resting = isResting();
    const bool calm = isCalm();
    const double normal = Director::instance().getFrameInterval();
    const std::chrono::duration<double> interval(resting ? kRestingInterval
                                                 : calm  ? std::max(kCalmInterval, normal)
                                                         : normal);
    // A late frame is not made up for by hurrying the next ones.
    auto& due = state().frameDue;
    due = std::max(due + std::chrono::duration_cast<WallClock::duration>(interval), WallClock::now());
    const Window& window = Window::instance();
    if (!(resting || calm) || !window.isOpen()) return std::this_thread::sleep_until(due);
    // A touch or a key wakes a resting or calm game at once.
    const std::chrono::duration<double> left = due - WallClock::now();
    if (left.count() > 0 && window.awaitEvent(left.count())) due = WallClock::now();
}

void Runtime::stop() {
    if (!std::exchange(state().started, false)) return;
    TouchDispatcher::instance().cancelAll();
    Director::instance().end();
    Director::instance().runScene(nullptr);
    Director::instance().cancelBeforeDrawing();
    state().application.reset();
    state().inBackground = false;
    drainAutoreleased();
    SpriteFrameCache::instance().removeAll();
    TextureCache::instance().removeAll();
    Window::instance().hide();
}

void Runtime::enterBackground() {
    if (std::exchange(state().inBackground, true)) return;
    TouchDispatcher::instance().cancelAll();
    if (application()) application()->onEnterBackground();
}

void Runtime::enterForeground() {
    if (std::exchange(state().inBackground, false) && application()) application()->onEnterForeground();
}

void Runtime::draw() {
    if (state().inBackground || !Device::acquire()) return;
    Director::instance().visitScene(true);
    show(Director::instance());
}

Image Runtime::capture() {
    Device* device = Device::acquire();
    if (!device) return {};

    Director& director = Director::instance();
    const Size size = director.getWinSize();
    const auto target = makeRef<Texture>(Image(static_cast<int>(size.width), static_cast<int>(size.height)));
    director.visitScene(true, target);
    Image image = device->read(*target);
    image.makeOpaque();
    return image;
}

bool Runtime::saveScreenshot(const std::string& path) {
    return capture().save(path);
}

}  // namespace engine
