// The one window and its OpenGL context. Once made they last for the process, as textures and shaders rely on them.
#pragma once

#include <optional>
#include <string>

#include "Engine/Geometry.h"
#include "Engine/Runtime.h"

struct SDL_Window;

namespace engine {

class Window {
public:
    static Window& instance();

    // Returns a sentence for the user when it fails.
    std::optional<std::string> open(const RuntimeOptions& options);
    bool isOpen() const { return m_window != nullptr; }
    void hide();
    void present();
    // Whether the window still holds the frame it shows once that is presented, so that the next frame may draw only
    // what changed straight over it. An offscreen surface always does (presenting it does nothing); a real window
    // does when its display lets it keep its buffer. Off, each frame drawn in parts goes through a picture of its own.
    bool keepsFrame() const { return m_keepsFrame; }
    void setKeepsFrame(bool keeps) { m_keepsFrame = keeps && m_canKeepFrame; }
    // Returns true once an event arrives, or false after this long.
    bool awaitEvent(double seconds) const;

    // May differ from the director's size: a window manager can overrule the size asked for.
    Size drawableSize() const;
    // From the window's own coordinates, which count from the top.
    Point toWorld(int x, int y) const;

private:
    SDL_Window* m_window = nullptr;
    bool m_canKeepFrame = false;
    bool m_keepsFrame = false;
};

}  // namespace engine
