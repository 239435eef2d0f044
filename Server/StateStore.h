// The states of one owner, an account or the world: one object of each type that is asked for.
#pragma once

#include <any>
#include <map>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "Server/Saved.h"

namespace server {

class StateStore {
public:
    // A SAVED_AS structure. Whatever is changed in it is in the database before any answer goes out.
    // The reference is good until the running request or hook returns to the server.
    template <class State>
    State& state() {
        Slot& slot = load<State>();
        slot.touched = true;
        if (!std::exchange(m_touched, true) && m_touchNotes) m_touchNotes->push_back(this);
        return std::any_cast<State&>(slot.value);
    }

    template <class State>
    const State& state() const {
        return std::any_cast<const State&>(load<State>().value);
    }

    // Any copyable structure; never saved. An account's are forgotten when its session ends.
    template <class State>
    State& transient() {
        std::any& value = m_transient[typeid(State)];
        if (!value.has_value()) value.emplace<State>();
        return std::any_cast<State&>(value);
    }

protected:
    // Where the store notes its first change since the last commit.
    void noteTouchesIn(std::vector<StateStore*>& notes) { m_touchNotes = &notes; }

private:
    friend class World;

    struct Slot {
        Json::Value stored;
        std::any value;
        Json::Value (*write)(const std::any& value) = nullptr;
        bool touched = false;
    };

    template <class State>
    Slot& load() const {
        auto found = m_slots.find(std::string_view(State::kKey));
        if (found == m_slots.end()) found = m_slots.try_emplace(std::string(State::kKey)).first;
        Slot& slot = found->second;
        if (!slot.value.has_value()) {
            State state{};
            saved::read(slot.stored, state);
            slot.value = std::move(state);
            slot.write = [](const std::any& value) { return saved::write(std::any_cast<const State&>(value)); };
        }
        return slot;
    }

    mutable std::map<std::string, Slot, std::less<>> m_slots;
    std::map<std::type_index, std::any> m_transient;
    bool m_touched = false;
    std::vector<StateStore*>* m_touchNotes = nullptr;
};

}  // namespace server
