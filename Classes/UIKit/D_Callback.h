// An (object, member function) pair. Unlike a closure it can be compared, so binding the same handler at every
// showing of a screen adds it only once.
#pragma once

#include <array>
#include <bit>
#include <cstddef>

class D_Control;

// The member function takes the sender, or nothing. The target is not owned and must outlive the pair.
template <class Result, class Sender>
class D_Handler {
public:
    D_Handler() = default;

    template <class Target, class Owner>
    D_Handler(Target* target, Result (Owner::*method)(Sender*)) {
        bind<Owner>(target, method);
    }
    template <class Target, class Owner>
    D_Handler(Target* target, Result (Owner::*method)()) {
        bind<Owner>(target, method);
    }

    explicit operator bool() const { return m_target != nullptr; }
    bool operator==(const D_Handler& other) const { return m_target == other.m_target && m_method == other.m_method; }

    // Must be set.
    Result operator()(Sender* sender) const { return m_invoke(m_target, m_method, sender); }

private:
    using MethodBytes = std::array<std::byte, sizeof(void (D_Handler::*)())>;

    template <class Owner, class Method>
    void bind(Owner* target, Method method) {
        if (!target || !method) return;
        m_target = target;
        m_method = std::bit_cast<MethodBytes>(method);
        m_invoke = [](void* object, MethodBytes bytes, [[maybe_unused]] Sender* sender) -> Result {
            auto* owner = static_cast<Owner*>(object);
            const auto function = std::bit_cast<Method>(bytes);
            if constexpr (requires { (owner->*function)(); }) {
                return (owner->*function)();
            } else {
                return (owner->*function)(sender);
            }
        };
    }

    void* m_target = nullptr;
    MethodBytes m_method{};
    Result (*m_invoke)(void*, MethodBytes, Sender*) = nullptr;
};

using D_Callback = D_Handler<void, D_Control>;
using D_EventCheck = D_Handler<bool, D_Control>;
