// The engine as a host or a test drives it: start, frame after frame, stop. All on one thread.
#pragma once

#include <optional>
#include <string>

#include "Engine/Image.h"

namespace engine {

class Application;

struct RuntimeOptions {
    int width = 1024;
    int height = 768;
    std::string title = "";
    // No window: pixels go to an offscreen surface, made when first needed.
    bool headless = false;
};

class Runtime {
public:
    // Opens the window, creates the application and launches it. Returns a sentence for the user when that fails.
    [[nodiscard]] static std::optional<std::string> start(const RuntimeOptions& options);
    static bool isStarted();
    static Application* application();

    // Handles input, ticks, visits the scene and drains autoreleases; never sleeps. False once the game has quit.
    // A driven clock is first advanced by one frame interval.
    static bool frame(bool drawPixels = true);
    // Sleeps until the next frame is due: at the director's rate, or, while resting or calm, until the resting or calm
    // interval has passed or input arrives, whichever is first.
    static void waitForNextFrame();
    // Resting: the last few frames drawn showed nothing new, and no input came.
    static bool isResting();
    // Calm: nobody has touched the game for a few seconds and the last frame changed only a small share of the
    // screen, so frames come at a calmer rate until input arrives or much of the screen changes.
    static bool isCalm();
    // Work under way that the next frames carry on, such as a load done in pieces: the frame drawn after this call is
    // neither resting nor calm, even when it shows nothing new.
    static void keepAwake();
    static void stop();

    // What minimising and restoring the window do.
    static void enterBackground();
    static void enterForeground();

    // Draws the scene as it stands into the window, without ticking, as the drawing half of a frame would.
    static void draw();
    // Draws the scene as it stands, without ticking. Works without `start` too; empty when there is no OpenGL.
    static Image capture();
    // PNG, or JPEG for a path ending in ".jpg".
    static bool saveScreenshot(const std::string& path);
};

}  // namespace engine
