#include "UIKit/PopIn.h"

#include "Engine/Actions.h"
#include "UIKit/D_Control.h"

engine::IntervalAction* Swell(float scale) {
    constexpr float kSecondsEachWay = 0.1f;
    using namespace engine::actions;
    return sequence({scaleTo(kSecondsEachWay, scale), scaleTo(kSecondsEachWay, 1)});
}

void PopIn(D_Control* control) {
    if (!control) return;
    control->stopAllActions();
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
