/*
 * Stops an endless repeat by first stepping its inner action through a full duration, which puts
 * the target in the round's end state.
 */
#include "Scene/Nodes/CustomRepeatForever.h"

#include "Engine/Node.h"

void CustomRepeatForever::step(float dt) {
    if (!stopped) RepeatForever::step(dt);
}

void CustomRepeatForever::StopFlashing() {
    stopped = true;
    engine::Node* target = getTarget();
    if (!target) return;
    getInnerAction()->step(getInnerAction()->getDuration());
    target->stopAction(this);
}
