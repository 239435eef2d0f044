/*
 * Opens pop-ups with a short scale animation and lays a screen's own shade behind them. RaisePop
 * shows both, sets their depths and hands the pop-up to PopIn, which plays the sequence that Swell
 * builds.
 */
#include "UIKit/PopIn.h"

#include "Engine/Actions.h"
#include "UIKit/D_Control.h"
#include "UIKit/D_Frame.h"
#include "UIKit/D_UI.h"

engine::IntervalAction* Swell(float scale) {
    constexpr float kSecondsEachWay = 0.1f;
    using namespace engine::actions;
    return sequence({scaleTo(kSecondsEachWay, scale), scaleTo(kSecondsEachWay, 1)});
}

void PopIn(D_Control* control) {
    if (!control) return;
    control->stopAllActions();
    // A swell stopped midway leaves the scale somewhere above 1, and the new one would start from
    // there.
    control->setScale(1);
    control->runAction(Swell(kOpeningSwell));
}

void RaisePop(D_Control* shade, D_Control* pop) {
    constexpr int kShadeDepth = 99;
    constexpr int kPopDepth = 100;
    if (shade) {
        shade->setVisible(true);
        shade->setZOrder(kShadeDepth);
    }
    if (!pop) return;
    pop->setVisible(true);
    pop->setZOrder(kPopDepth);
    PopIn(pop);
}

void SpreadShade(D_Control* shade, const D_Frame& layout) {
    if (!shade) return;
    const engine::Size window = D_UI::GetScreenSize();
    // A layout 800 wide in a window 1000 wide gives x = -100.
    shade->setPosition({(static_cast<float>(layout.Width()) - window.width) * 0.5f,
                        (static_cast<float>(layout.Height()) - window.height) * 0.5f});
    shade->ResetSize(static_cast<int>(window.width), static_cast<int>(window.height));
}
