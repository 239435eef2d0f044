// The dark veil under a modal form. It takes the touches that miss the form.
#pragma once

#include "Engine/Node.h"
#include "UIKit/BaseFrame.h"
#include "UIKit/D_Callback.h"

class ShadeFrame : public BaseFrame {
public:
    // The shared one; a dialog may also own a private one.
    static ShadeFrame* Instance();

    ShadeFrame();

    void Show() override;
    // Fades out, then closes.
    void FadeAway();

    void SetClickCallback(const D_Callback& onTap, int priority);

private:
    void _initUI() override;
    void _btnClick(D_Control* sender);

    D_Control* m_pImage = nullptr;
    D_Callback m_onTap;
    int m_priority = 0;  // 0 leaves the layout's
};

// Null until loading has made it.
extern ShadeFrame* g_pShadeFrame;

inline void HideSharedShade() {
    CloseIfPresent(g_pShadeFrame);
}
