/*
 * Routes a finger's touch from press to lift or cancel to the delegates that claimed it at the
 * press. They are asked by priority, lowest first, then by order of registration. Callbacks may
 * add, remove or destroy delegates and start or end touches, so loops run over copies, check each
 * entry again and hold its delegate during the call. The gate, if set, filters presses and wheel
 * turns, but not the later phases of a claimed touch.
 */
#include "Engine/Touch.h"

#include <algorithm>

#include "Engine/Backend/Delegates.h"

namespace engine {

TouchDelegate::~TouchDelegate() {
    TouchDispatcher::instance().removeDelegate(this);
}

TouchDispatcher& TouchDispatcher::instance() {
    static auto* dispatcher = new TouchDispatcher;
    return *dispatcher;
}

void TouchDispatcher::addDelegate(TouchDelegate* delegate, int priority, bool swallows) {
    if (!delegate) return;
    // An existing entry is left as it is, so adding a delegate again keeps its serial, and thus
    // its place among equals, while priority and swallowing are renewed below. The counter may
    // skip numbers, as only order and equality matter.
    Entry& entry = m_entries.try_emplace(delegate, Entry{.delegate = delegate, .serial = m_nextSerial++}).first->second;
    entry.priority = priority;
    entry.swallows = swallows;
}

void TouchDispatcher::removeDelegate(TouchDelegate* delegate) {
    m_entries.erase(delegate);
    std::erase(m_lastClaimants, delegate);
}

void TouchDispatcher::setPriority(TouchDelegate* delegate, int priority) {
    if (const auto found = m_entries.find(delegate); found != m_entries.end()) found->second.priority = priority;
}

std::optional<int> TouchDispatcher::getPriority(const TouchDelegate* delegate) const {
    const auto found = m_entries.find(delegate);
    return found == m_entries.end() ? std::nullopt : std::optional(found->second.priority);
}

void TouchDispatcher::press(Point location, int finger) {
    // If this finger is still down, its old touch is cancelled first, which keeps one contact per
    // finger.
    finish(finger, &TouchDelegate::onTouchCancelled);
    if (!m_enabled) return;

    const Touch touch{finger, location, location, location};
    // Filed before anyone is asked, so that a delegate that calls cancelAll from its callback
    // finds this touch.
    m_contacts.push_back({touch, {}});
    m_lastClaimants.clear();
    if (m_gate) m_gate->opening(location);
    for (const Entry& entry : entriesInOrder()) {
        if (!isStillRegistered(entry) || !isAdmitted(*entry.delegate)) continue;
        const Ref<Object> held = keepAlive(entry.delegate);
        if (!entry.delegate->onTouchBegan(touch)) continue;

        m_lastClaimants.push_back(entry.delegate);
        // Looked up again after the call, which may have erased the contact or moved the vector's
        // storage.
        Contact* contact = findContact(finger);
        if (contact) contact->claimants.push_back(entry);
        if (!contact || entry.swallows) return;
    }
}

void TouchDispatcher::move(Point location, int finger) {
    Contact* contact = findContact(finger);
    if (!contact) return;
    // Pressed at x 10, then moved to 15 and to 22, the second move reports 15 as previous and 22
    // as current.
    contact->touch.previousLocation = std::exchange(contact->touch.location, location);
    // A copy is delivered, as a callback may change the contacts.
    deliver(Contact(*contact), &TouchDelegate::onTouchMoved);
}

void TouchDispatcher::lift(Point location, int finger) {
    Contact* contact = findContact(finger);
    if (!contact) return;
    contact->touch.previousLocation = std::exchange(contact->touch.location, location);
    finish(finger, &TouchDelegate::onTouchEnded);
}

void TouchDispatcher::cancelAll() {
    // The list is emptied before any call, so a press made by a callback goes into the new list
    // and survives.
    for (const Contact& contact : std::exchange(m_contacts, {})) deliver(contact, &TouchDelegate::onTouchCancelled);
}

void TouchDispatcher::turnWheel(Point location, float notches) {
    if (!m_enabled || !m_contacts.empty()) return;
    // Among equals the newest is asked first, as it most likely lies on top.
    std::vector<Entry> entries = entriesInOrder();
    // Reversing puts newer entries first, and the stable sort restores priorities without
    // disturbing that. Serials 1 and 2 at priority 0 and serial 3 at priority 5 are asked as 2, 1,
    // 3.
    std::ranges::reverse(entries);
    std::ranges::stable_sort(entries, {}, &Entry::priority);
    if (m_gate) m_gate->opening(location);
    for (const Entry& entry : entries) {
        if (!isStillRegistered(entry) || !isAdmitted(*entry.delegate)) continue;
        const Ref<Object> held = keepAlive(entry.delegate);
        if (entry.delegate->onWheel(location, notches)) return;
    }
}

std::vector<TouchDispatcher::Entry> TouchDispatcher::entriesInOrder() const {
    std::vector<Entry> entries;
    entries.reserve(m_entries.size());
    for (const auto& [delegate, entry] : m_entries) entries.push_back(entry);
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return a.priority != b.priority ? a.priority < b.priority : a.serial < b.serial;
    });
    return entries;
}

bool TouchDispatcher::isAdmitted(const TouchDelegate& delegate) const {
    // Delegates that only watch pass whatever the gate says.
    return !m_gate || delegate.onlyWatches() || m_gate->admits(delegate);
}

bool TouchDispatcher::isStillRegistered(const Entry& entry) const {
    const auto found = m_entries.find(entry.delegate);
    // The serial tells an entry from a later one at the same address, so a delegate removed and
    // added again gets nothing of a touch it claimed before.
    return found != m_entries.end() && found->second.serial == entry.serial;
}

TouchDispatcher::Contact* TouchDispatcher::findContact(int finger) {
    const auto found = std::ranges::find_if(m_contacts, [&](const Contact& each) { return each.touch.id == finger; });
    return found == m_contacts.end() ? nullptr : &*found;
}

void TouchDispatcher::deliver(const Contact& contact, Phase phase) const {
    for (const Entry& entry : contact.claimants) {
        if (!isStillRegistered(entry)) continue;
        const Ref<Object> held = keepAlive(entry.delegate);
        (entry.delegate->*phase)(contact.touch);
    }
}

void TouchDispatcher::finish(int finger, Phase phase) {
    Contact* contact = findContact(finger);
    if (!contact) return;
    // Taken out before delivery, so that a callback that presses the same finger again does not
    // end this touch twice.
    const Contact finished = std::move(*contact);
    m_contacts.erase(m_contacts.begin() + (contact - m_contacts.data()));
    deliver(finished, phase);
}

}  // namespace engine
