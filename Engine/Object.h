// The reference-counted base of nodes, actions, textures and whatever else wants timers.
#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <string_view>
#include <utility>

namespace engine {

class Object {
public:
    using TimerMethod = void (Object::*)(float);

    // The count starts at 1, so an object may also be a plain member or a static.
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    // Counting is safe on any thread; everything else in the engine belongs to the main thread.
    void retain() { m_references.fetch_add(1, std::memory_order_relaxed); }
    void release();
    // Gives up one reference at the end of the frame.
    void autorelease();
    int getReferenceCount() const { return m_references; }

    // Timers: `schedule(&Shop::tick, 1.0f)`. The callback gets the seconds since its last call; an interval shorter
    // than a frame fires once a frame. Scheduling a running timer again only changes its interval. Timers do not keep
    // their object alive and end with it. Those of a node wait while it is off the stage.
    template <class T>
    void schedule(void (T::*method)(float), float interval = 0) {
        scheduleMethod(static_cast<TimerMethod>(method), interval, true);
    }
    template <class T>
    void scheduleOnce(void (T::*method)(float), float delay) {
        scheduleMethod(static_cast<TimerMethod>(method), delay, false);
    }
    template <class T>
    void unschedule(void (T::*method)(float)) {
        unscheduleMethod(static_cast<TimerMethod>(method));
    }

    // The same for any callable, known by a name. Scheduling a name again replaces its timer.
    void schedule(std::string_view name, float interval, std::function<void(float)> callback);
    void scheduleOnce(std::string_view name, float delay, std::function<void(float)> callback);
    void unschedule(std::string_view name);

    // Calls `update` every frame.
    void scheduleUpdate() { schedule(&Object::update); }
    void unscheduleUpdate() { unschedule(&Object::update); }
    virtual void update(float /*dt*/) {}

    void unscheduleAll();
    // `resumeTimers` also lets the timers of a node run off the stage, until it next leaves the stage.
    void pauseTimers() { m_timersPaused = true; }
    void resumeTimers() { m_timersPaused = false; }

private:
    friend class Scheduler;
    struct Timer;

    void scheduleMethod(TimerMethod method, float interval, bool repeats);
    void unscheduleMethod(TimerMethod method);

    std::atomic<int> m_references = 1;
    bool m_timersPaused = false;
    Timer* m_firstTimer = nullptr;  // a list through timers that the scheduler owns
};

// Releases everything that was autoreleased. The frame loop calls it after each frame.
void drainAutoreleased();

// A new object that lives to the end of the frame, and longer once a parent or a `Ref` holds it.
template <class T, class... Args>
T* make(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    object->autorelease();
    return object;
}

// A pointer that holds one reference. It converts from and to `T*`.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* object) : m_object(object) {
        if (m_object) m_object->retain();
    }
    Ref(const Ref& other) : Ref(other.m_object) {}
    Ref(Ref&& other) noexcept : m_object(std::exchange(other.m_object, nullptr)) {}
    ~Ref() {
        if (m_object) m_object->release();
    }
    Ref& operator=(Ref other) noexcept {
        std::swap(m_object, other.m_object);
        return *this;
    }

    // Takes over the reference that `new` gave.
    static Ref adopt(T* object) {
        Ref ref;
        ref.m_object = object;
        return ref;
    }

    T* get() const { return m_object; }
    T* operator->() const { return m_object; }
    T& operator*() const { return *m_object; }
    operator T*() const { return m_object; }
    void reset() { *this = Ref(); }

private:
    T* m_object = nullptr;
};

// A new object held by the result alone.
template <class T, class... Args>
Ref<T> makeRef(Args&&... args) {
    return Ref<T>::adopt(new T(std::forward<Args>(args)...));
}

}  // namespace engine
