// Runs actions, timers (see `Object::schedule`) and work posted from other threads, once a frame.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "Engine/Object.h"

namespace engine {

class Node;

class Scheduler {
public:
    static Scheduler& instance();

    // Runs the task on the main thread in the next frame. Safe on any thread.
    static void post(std::function<void()> task);

    // One frame: posted tasks, then actions, then timers in the order they were scheduled. A timer that a callback
    // schedules first runs in the next frame.
    void tick(float dt);

private:
    friend class Object;
    friend class Node;

    Scheduler();
    ~Scheduler();

    Object::Timer& addTimer(Object& owner, float interval, bool repeats);
    void endTimer(Object::Timer& timer);
    void addActor(Node& node);
    void removeActor(Node& node);

    void runPosted();
    void runActions(float dt, size_t count);
    void runTimers(float dt, size_t count);
    void fire(Object::Timer& timer);
    void sweepTimers();
    void sweepActors();

    std::vector<std::unique_ptr<Object::Timer>> m_timers;
    std::vector<Node*> m_actors;  // nodes with actions; null where one has gone
    std::mutex m_postedMutex;
    std::vector<std::function<void()>> m_posted;
};

}  // namespace engine
