/*
 * Empties SDL's event queue and hands each event to the engine's touch, key, tilt, text and
 * life-cycle code. `dispatch` picks the handler by event type, and mouse positions go through
 * `Window::toWorld` before they become touches. Nothing is kept here between events: tilt is read
 * from SDL's own key state, and the focused field is looked up afresh each time.
 */
#include "Engine/Backend/Events.h"

#include <SDL.h>

#include <memory>

#include "Engine/Accelerometer.h"
#include "Engine/Backend/Device.h"
#include "Engine/Backend/Window.h"
#include "Engine/Director.h"
#include "Engine/Keypad.h"
#include "Engine/TextField.h"
#include "Engine/Touch.h"

namespace engine {
namespace {

constexpr float kArrowTilt = 0.5f;  // in g

bool isArrow(SDL_Keycode key) {
    return key == SDLK_LEFT || key == SDLK_RIGHT || key == SDLK_UP || key == SDLK_DOWN;
}

// Reads all four arrows rather than the one that changed, so held keys combine: right alone gives
// x = 0.5, right with left gives 0.
void readTilt() {
    const Uint8* held = SDL_GetKeyboardState(nullptr);
    Accelerometer::instance().setReading({.x = kArrowTilt * (held[SDL_SCANCODE_RIGHT] - held[SDL_SCANCODE_LEFT]),
                                          .y = kArrowTilt * (held[SDL_SCANCODE_UP] - held[SDL_SCANCODE_DOWN])});
}

void edit(TextField& field, const SDL_Keysym& key) {
    if (key.sym == SDLK_BACKSPACE) {
        field.deleteBackward();
    } else if (key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER) {
        field.insertText("\n");
    } else if (key.sym == SDLK_v && (key.mod & KMOD_CTRL)) {
        // SDL leaves the clipboard text for the caller to release with SDL_free, which the pointer
        // does.
        const std::unique_ptr<char, decltype(&SDL_free)> pasted(SDL_GetClipboardText(), SDL_free);
        if (pasted) field.insertText(pasted.get());
    }
}

void onKey(const SDL_KeyboardEvent& event) {
    const SDL_Keycode key = event.keysym.sym;
    // Comes before the check for a press because a release must be read too, or the tilt would
    // stay after the arrow is let go.
    if (isArrow(key)) readTilt();
    if (event.state != SDL_PRESSED) return;

    if (TextField* field = TextField::focused()) edit(*field, event.keysym);
    // Repeats have reached the text field by now, so holding backspace goes on deleting, while
    // back and menu fire once a press.
    if (event.repeat) return;
    if (key == SDLK_ESCAPE) Keypad::instance().pressBack();
    if (key == SDLK_APPLICATION) Keypad::instance().pressMenu();
}

void onMouseButton(const Window& window, const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT) return;
    const Point location = window.toWorld(event.x, event.y);
    if (event.state == SDL_PRESSED) {
        TouchDispatcher::instance().press(location);
    } else {
        TouchDispatcher::instance().lift(location);
    }
}

void onWindowChange(const SDL_WindowEvent& event) {
    // Whatever happened to the window, what it shows is drawn again whole.
    if (Device* device = Device::existing()) device->forgetShownFrame();
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST: TouchDispatcher::instance().cancelAll(); break;
        case SDL_WINDOWEVENT_MINIMIZED: Runtime::enterBackground(); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: Runtime::enterForeground(); break;
    }
}

void dispatch(const Window& window, const SDL_Event& event) {
    TouchDispatcher& touches = TouchDispatcher::instance();
    switch (event.type) {
        case SDL_QUIT: Director::instance().end(); break;
        case SDL_WINDOWEVENT: onWindowChange(event.window); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: onMouseButton(window, event.button); break;
        case SDL_MOUSEMOTION: touches.move(window.toWorld(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEWHEEL:
            touches.turnWheel(window.toWorld(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: onKey(event.key); break;
        case SDL_TEXTINPUT:
            if (TextField* field = TextField::focused()) field->insertText(event.text.text);
            break;
    }
}

}  // namespace

bool pumpEvents(const Window& window) {
    bool any = false;
    // `any` is set after each event handled, even one that `dispatch` passes over, so false means
    // that the queue was empty at the first poll.
    for (SDL_Event event; SDL_PollEvent(&event); any = true) dispatch(window, event);
    return any;
}

}  // namespace engine
