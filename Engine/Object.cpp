/*
 * Counts references, puts off autoreleased ones until they are drained, and manages each object's
 * timers. The Scheduler owns the timers; an object links its own into a list from m_firstTimer,
 * which both kinds of lookup walk. A timer is known by its method or by its name, and both sorts
 * share that list.
 */
#include "Engine/Object.h"

#include <vector>

#include "Engine/Backend/Timer.h"
#include "Engine/Scheduler.h"

namespace engine {
namespace {

// The engine's singletons are never destroyed, so that the game's statics may use them to the very end.
std::vector<Object*>& autoreleased() {
    static auto* objects = new std::vector<Object*>;
    return *objects;
}

template <class Timer, class Predicate>
Timer* findTimer(Timer* first, Predicate matches) {
    while (first && !matches(*first)) first = first->next;
    return first;
}

}  // namespace

Object::~Object() {
    unscheduleAll();
}

void Object::release() {
    // fetch_sub returns the count before the subtraction, so 1 means the last reference has just
    // gone.
    if (m_references.fetch_sub(1, std::memory_order_acq_rel) == 1) delete this;
}

void Object::autorelease() {
    autoreleased().push_back(this);
}

void drainAutoreleased() {
    // A destructor may autorelease more.
    auto& objects = autoreleased();
    // Indexed rather than iterated, as a push_back from a destructor may move the array.
    for (size_t i = 0; i < objects.size(); ++i) objects[i]->release();
    objects.clear();
}

void Object::scheduleMethod(TimerMethod method, float interval, bool repeats) {
    Timer* timer = findTimer(m_firstTimer, [&](const Timer& each) { return each.method == method; });
    // Only a repeating timer asked to repeat again is kept. If either side is a one-shot, the
    // timer is ended and added anew, so its delay starts over.
    if (timer && timer->repeats && repeats) {
        timer->interval = interval;
        return;
    }
    if (timer) Scheduler::instance().endTimer(*timer);
    Scheduler::instance().addTimer(*this, interval, repeats).method = method;
}

void Object::unscheduleMethod(TimerMethod method) {
    Timer* timer = findTimer(m_firstTimer, [&](const Timer& each) { return each.method == method; });
    if (timer) Scheduler::instance().endTimer(*timer);
}

void Object::schedule(std::string_view name, float interval, std::function<void(float)> callback) {
    unschedule(name);
    Timer& timer = Scheduler::instance().addTimer(*this, interval, true);
    timer.name = name;
    timer.callback = std::move(callback);
}

void Object::scheduleOnce(std::string_view name, float delay, std::function<void(float)> callback) {
    schedule(name, delay, std::move(callback));
    // Relies on addTimer putting the new timer at the head of the list.
    m_firstTimer->repeats = false;
}

void Object::unschedule(std::string_view name) {
    Timer* timer = findTimer(m_firstTimer, [&](const Timer& each) { return !each.method && each.name == name; });
    if (timer) Scheduler::instance().endTimer(*timer);
}

void Object::unscheduleAll() {
    while (m_firstTimer) Scheduler::instance().endTimer(*m_firstTimer);
}

}  // namespace engine
