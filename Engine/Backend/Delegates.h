// Calling listeners that may leave, or lose their last reference, during the call.
#pragma once

#include <algorithm>
#include <vector>

#include "Engine/Object.h"

namespace engine {

template <class Delegate>
Ref<Object> keepAlive(Delegate* delegate) {
    return dynamic_cast<Object*>(delegate);
}

template <class Delegate>
void addOnce(std::vector<Delegate*>& delegates, Delegate* delegate) {
    if (delegate && std::ranges::count(delegates, delegate) == 0) delegates.push_back(delegate);
}

template <class Delegate, class Call>
void callEach(const std::vector<Delegate*>& delegates, Call call) {
    for (Delegate* delegate : std::vector(delegates)) {
        if (std::ranges::count(delegates, delegate) == 0) continue;
        const Ref<Object> held = keepAlive(delegate);
        call(*delegate);
    }
}

}  // namespace engine
