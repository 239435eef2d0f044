#include "Engine/Scheduler.h"

#include <cmath>

#include "Engine/Backend/Timer.h"
#include "Engine/Node.h"

namespace engine {

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

Scheduler& Scheduler::instance() {
    static auto* scheduler = new Scheduler;
    return *scheduler;
}

void Scheduler::post(std::function<void()> task) {
    Scheduler& scheduler = instance();
    const std::lock_guard lock(scheduler.m_postedMutex);
    scheduler.m_posted.push_back(std::move(task));
}

void Scheduler::tick(float dt) {
    const size_t actorCount = m_actors.size();
    const size_t timerCount = m_timers.size();
    runPosted();
    runActions(dt, actorCount);
    runTimers(dt, timerCount);
    sweepTimers();
    sweepActors();
}

void Scheduler::runPosted() {
    std::vector<std::function<void()>> tasks;
    {
        const std::lock_guard lock(m_postedMutex);
        tasks.swap(m_posted);
    }
    for (const auto& task : tasks) task();
}

void Scheduler::runActions(float dt, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        if (!m_actors[i] || m_actors[i]->m_actionsPaused) continue;
        const Ref<Node> node = m_actors[i];
        node->stepActions(dt);
    }
}

void Scheduler::runTimers(float dt, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        Object::Timer& timer = *m_timers[i];
        if (!timer.owner || timer.owner->m_timersPaused) continue;
        timer.waited += dt;
        timer.sinceLastCall += dt;
        if (timer.waited + kTimeTolerance >= timer.interval) fire(timer);
    }
}

void Scheduler::fire(Object::Timer& timer) {
    const auto elapsed = static_cast<float>(std::exchange(timer.sinceLastCall, 0));
    timer.waited = timer.interval > 0 ? std::fmod(timer.waited - timer.interval, timer.interval) : 0;

    const Ref<Object> owner = timer.owner;
    if (!timer.repeats) endTimer(timer);
    if (timer.method) {
        (owner.get()->*timer.method)(elapsed);
    } else {
        timer.callback(elapsed);
    }
}

Object::Timer& Scheduler::addTimer(Object& owner, float interval, bool repeats) {
    m_timers.push_back(std::make_unique<Object::Timer>(
        Object::Timer{.owner = &owner, .next = owner.m_firstTimer, .interval = interval, .repeats = repeats}));
    owner.m_firstTimer = m_timers.back().get();
    return *owner.m_firstTimer;
}

// The timer itself stays until the sweep: its callback may be the caller.
void Scheduler::endTimer(Object::Timer& timer) {
    Object::Timer** link = &timer.owner->m_firstTimer;
    while (*link != &timer) link = &(*link)->next;
    *link = timer.next;
    timer.owner = nullptr;
}

void Scheduler::sweepTimers() {
    // Destroying a callback can destroy objects, so that waits until the list is whole again.
    std::vector<std::function<void(float)>> callbacks;
    for (const auto& timer : m_timers) {
        if (!timer->owner && timer->callback) callbacks.push_back(std::move(timer->callback));
    }
    std::erase_if(m_timers, [](const auto& timer) { return !timer->owner; });
}

void Scheduler::addActor(Node& node) {
    if (node.m_actorSlot != Node::kNotActing) return;
    node.m_actorSlot = m_actors.size();
    m_actors.push_back(&node);
}

void Scheduler::removeActor(Node& node) {
    if (node.m_actorSlot != Node::kNotActing) m_actors[std::exchange(node.m_actorSlot, Node::kNotActing)] = nullptr;
}

void Scheduler::sweepActors() {
    if (std::erase(m_actors, nullptr) == 0) return;
    for (size_t slot = 0; slot < m_actors.size(); ++slot) m_actors[slot]->m_actorSlot = slot;
}

}  // namespace engine
