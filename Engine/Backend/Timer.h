// One scheduled callback of an object.
#pragma once

#include <functional>
#include <string>

#include "Engine/Object.h"

namespace engine {

// Frame times do not add up exactly: a wait that is this close to its end, in seconds, is over.
constexpr double kTimeTolerance = 1e-4;

struct Object::Timer {
    Object* owner = nullptr;  // null once ended
    Timer* next = nullptr;    // of the same owner
    double interval = 0;
    bool repeats = true;

    // Either the method, or the name and the callback.
    TimerMethod method = nullptr;
    std::string name;
    std::function<void(float)> callback;

    double waited = 0;  // keeps the remainder of the last wait, so that a repeating timer does not drift
    double sinceLastCall = 0;
};

}  // namespace engine
