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
