// The base of every screen.
#pragma once

#include "Engine/Object.h"

class BaseFrame : public engine::Object {
public:
    virtual void Show();
    virtual void Close(bool animate = true);
    virtual bool IsShow() const;
    // Shows a screen again as it was, without its set-up.
    virtual void ShowFrame(int = 0);
    // True when the screen has dealt with the back key.
    virtual bool onBackMenuClick();

private:
    bool m_shown = false;
};

// For a screen's slot, which is null until the screen is first used.
inline bool IsShown(const BaseFrame* screen) {
    return screen && screen->IsShow();
}
