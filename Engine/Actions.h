// The stock actions. Each function gives a new autoreleased action; durations are in seconds.
//
//     using namespace engine::actions;
//     coin->runAction(sequence({easeOut(moveBy(0.4f, {0, 60})), fadeOut(0.2f), call([this] { collect(); })}));
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "Engine/Action.h"
#include "Engine/Color.h"
#include "Engine/Geometry.h"

namespace engine {
class SpriteFrame;
}

namespace engine::actions {

// `moveBy` and `jumpBy` add up with whatever else moves the node meanwhile.
IntervalAction* moveTo(float duration, Point position);
IntervalAction* moveBy(float duration, Point offset);
IntervalAction* jumpTo(float duration, Point position, float height, int jumps = 1);
IntervalAction* jumpBy(float duration, Point offset, float height, int jumps = 1);
// Along a cubic curve; the points are in the parent's coordinates.
IntervalAction* curveTo(float duration, Point control1, Point control2, Point end);

IntervalAction* scaleTo(float duration, float scale);
IntervalAction* scaleTo(float duration, float scaleX, float scaleY);
IntervalAction* scaleBy(float duration, float factor);
IntervalAction* scaleBy(float duration, float factorX, float factorY);
// Takes the shorter way round.
IntervalAction* rotateTo(float duration, float degrees);
IntervalAction* rotateBy(float duration, float degrees);
IntervalAction* rotateBy(float duration, float degreesX, float degreesY);

// From 0 to 255, and from 255 to 0, whatever the opacity was.
IntervalAction* fadeIn(float duration);
IntervalAction* fadeOut(float duration);
IntervalAction* fadeTo(float duration, uint8_t opacity);
IntervalAction* tintTo(float duration, Color3 color);
IntervalAction* tintBy(float duration, int red, int green, int blue);
// Ends with the visibility it began with.
IntervalAction* blink(float duration, int times);

IntervalAction* delay(float duration);
// Hands `setter` a value that runs from `from` to `to`.
IntervalAction* tween(float duration, float from, float to, std::function<void(float)> setter);
// For a `ProgressTimer`, in percent.
IntervalAction* progressTo(float duration, float percent);
IntervalAction* progressFromTo(float duration, float from, float to);
// For a `Sprite`.
IntervalAction* animate(const std::vector<SpriteFrame*>& frames, float secondsPerFrame);

// Instant actions. A callback may stop actions and remove any node, its own included.
IntervalAction* call(std::function<void()> callback);
IntervalAction* callWithNode(std::function<void(Node*)> callback);
IntervalAction* show();
IntervalAction* hide();
IntervalAction* place(Point position);
IntervalAction* removeSelf();

// One after the other, and all at once. Null entries are skipped.
IntervalAction* sequence(const std::vector<IntervalAction*>& steps);
IntervalAction* spawn(const std::vector<IntervalAction*>& parts);
IntervalAction* repeat(IntervalAction* action, int times);
RepeatForever* repeatForever(IntervalAction* action);
Speed* speed(Action* action, float factor);

// `curve` maps the progress; it must give 0 for 0 and 1 for 1.
IntervalAction* ease(IntervalAction* action, std::function<float(float)> curve);
// Powers of the progress.
IntervalAction* easeIn(IntervalAction* action, float power = 2);
IntervalAction* easeOut(IntervalAction* action, float power = 2);
IntervalAction* easeInOut(IntervalAction* action, float power = 2);
// Overshoots a little and settles.
IntervalAction* easeBackOut(IntervalAction* action);

// Sets the tag and returns the action.
template <class A>
A* tagged(int tag, A* action) {
    action->setTag(tag);
    return action;
}

}  // namespace engine::actions
