// Touches, the interface that receives them, and the dispatcher that decides who does.
#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "Engine/Geometry.h"

namespace engine {

// Places are on the screen (world coordinates, y up).
struct Touch {
    int id = 0;  // the finger; the same from began to ended
    Point location;
    Point previousLocation;
    Point startLocation;

    Point delta() const { return location - previousLocation; }
};

// A delegate leaves the dispatcher when it is destroyed. One that is also an `Object` is kept alive during its call.
class TouchDelegate {
public:
    virtual ~TouchDelegate();

    // True claims the touch: only then do the other three follow.
    virtual bool onTouchBegan(const Touch& /*touch*/) { return false; }
    virtual void onTouchMoved(const Touch& /*touch*/) {}
    virtual void onTouchEnded(const Touch& /*touch*/) {}
    virtual void onTouchCancelled(const Touch& /*touch*/) {}
    // The mouse wheel, which scroll views turn into a pinch. True keeps it from the delegates further on.
    virtual bool onWheel(Point /*location*/, float /*notches*/) { return false; }
    // True for a delegate that never claims a touch and only notes that one began: no gate keeps any from it.
    virtual bool onlyWatches() const { return false; }
};

// Decides, for each touch that begins and each turn of the wheel, which delegates may be asked at all: the rule by
// which a modal window keeps what lies behind it from hearing anything, whatever their priorities.
class TouchGate {
public:
    virtual ~TouchGate() = default;
    // Once before the delegates are asked about a touch at `location`.
    virtual void opening(Point /*location*/) {}
    virtual bool admits(const TouchDelegate& delegate) const = 0;
};

// The lowest priority is asked first, ties in order of registration. A swallowing delegate that claims a touch keeps
// it from the rest. Delegates may be added, removed and re-prioritised from inside any callback.
class TouchDispatcher {
public:
    static TouchDispatcher& instance();

    // For a delegate that is already there, this only updates the two settings.
    void addDelegate(TouchDelegate* delegate, int priority, bool swallows);
    void removeDelegate(TouchDelegate* delegate);
    void setPriority(TouchDelegate* delegate, int priority);
    // Empty when the delegate is not registered.
    std::optional<int> getPriority(const TouchDelegate* delegate) const;
    // While off, no new touch begins.
    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }
    // Null lets every delegate be asked. The gate must outlive its use.
    void setGate(TouchGate* gate) { m_gate = gate; }
    // The delegates that claimed the last touch to begin, in the order they were asked.
    const std::vector<const TouchDelegate*>& lastClaimants() const { return m_lastClaimants; }
    // A finger is on the screen.
    bool isTouching() const { return !m_contacts.empty(); }

    // Where input comes in, from the window or from a test.
    void press(Point location, int finger = 0);
    void move(Point location, int finger = 0);
    void lift(Point location, int finger = 0);
    void cancelAll();
    void turnWheel(Point location, float notches);

private:
    struct Entry {
        TouchDelegate* delegate;
        int priority;
        bool swallows;
        uint64_t serial;  // registration order; tells a delegate from a later one at the same address
    };
    struct Contact {
        Touch touch;
        std::vector<Entry> claimants;
    };
    using Phase = void (TouchDelegate::*)(const Touch&);

    std::vector<Entry> entriesInOrder() const;
    bool isStillRegistered(const Entry& entry) const;
    bool isAdmitted(const TouchDelegate& delegate) const;
    Contact* findContact(int finger);
    void deliver(const Contact& contact, Phase phase) const;
    void finish(int finger, Phase phase);

    std::unordered_map<const TouchDelegate*, Entry> m_entries;
    std::vector<Contact> m_contacts;
    uint64_t m_nextSerial = 0;
    bool m_enabled = true;
    TouchGate* m_gate = nullptr;
    std::vector<const TouchDelegate*> m_lastClaimants;
};

}  // namespace engine
