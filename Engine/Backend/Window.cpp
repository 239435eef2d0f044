#include "Engine/Backend/Window.h"

#include <EGL/egl.h>
#include <SDL.h>

#include <array>
#include <cmath>

#include "Engine/Director.h"

namespace engine {
namespace {

// Without a display SDL quietly falls back to a driver that shows nothing.
bool fellBackToInvisibleDriver() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* wanted = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return (driver == "offscreen" || driver == "dummy") && !(wanted && driver == wanted);
}

bool startVideo(bool headless) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Through EGL everywhere, which is what the linked OpenGL ES library expects.
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    if (headless) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    if (!fellBackToInvisibleDriver()) return true;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
}

SDL_Window* createWindow(const RuntimeOptions& options) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    // Clips that need a stencil draw into a framebuffer of the engine's own, which has one: on the window's, it would
    // slow every pixel that a software renderer fills.
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    return SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                            options.height, SDL_WINDOW_OPENGL);
}

// Asks the current surface to keep its buffer when it is presented. An offscreen window is a pbuffer, made from a
// configuration that cannot make windows: presenting it does nothing, and it keeps what was drawn anyway.
bool keepBufferWhenPresented() {
    const EGLDisplay display = eglGetCurrentDisplay();
    const EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
    EGLint id = 0;
    if (display == EGL_NO_DISPLAY || surface == EGL_NO_SURFACE || !eglQuerySurface(display, surface, EGL_CONFIG_ID, &id)) {
        return false;
    }
    const std::array<EGLint, 3> wanted{EGL_CONFIG_ID, id, EGL_NONE};
    EGLConfig config = nullptr;
    EGLint found = 0;
    EGLint kinds = 0;
    if (!eglChooseConfig(display, wanted.data(), &config, 1, &found) || found != 1 ||
        !eglGetConfigAttrib(display, config, EGL_SURFACE_TYPE, &kinds)) {
        return false;
    }
    if (!(kinds & EGL_WINDOW_BIT)) return kinds & EGL_PBUFFER_BIT;
    return (kinds & EGL_SWAP_BEHAVIOR_PRESERVED_BIT) &&
           eglSurfaceAttrib(display, surface, EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED) == EGL_TRUE;
}

}  // namespace

Window& Window::instance() {
    static Window window;
    return window;
}

std::optional<std::string> Window::open(const RuntimeOptions& options) {
    if (m_window) {
        SDL_SetWindowSize(m_window, options.width, options.height);
        SDL_ShowWindow(m_window);
        return std::nullopt;
    }
    if (!startVideo(options.headless)) return "There is no display to open the game's window on.";

    SDL_Window* window = createWindow(options);
    if (!window || !SDL_GL_CreateContext(window)) {
        const std::string reason = SDL_GetError();
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return "The game needs OpenGL ES 2, which this display does not offer (" + reason + ").";
    }
    // The frame loop keeps its own pace.
    SDL_GL_SetSwapInterval(0);
    m_window = window;
    m_canKeepFrame = m_keepsFrame = keepBufferWhenPresented();
    return std::nullopt;
}

void Window::hide() {
    if (m_window) SDL_HideWindow(m_window);
}

void Window::present() {
    if (m_window) SDL_GL_SwapWindow(m_window);
}

bool Window::awaitEvent(double seconds) const {
    return SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(seconds * 1000))) == 1;
}

Size Window::drawableSize() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(m_window, &width, &height);
    return {width, height};
}

Point Window::toWorld(int x, int y) const {
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(m_window, &width, &height);
    const Size world = Director::instance().getWinSize();
    return {x * world.width / width, (height - y) * world.height / height};
}

}  // namespace engine
