#include "Engine/Keypad.h"

#include "Engine/Backend/Delegates.h"

namespace engine {

KeypadDelegate::~KeypadDelegate() {
    Keypad::instance().removeDelegate(this);
}

Keypad& Keypad::instance() {
    static auto* keypad = new Keypad;
    return *keypad;
}

void Keypad::addDelegate(KeypadDelegate* delegate) {
    addOnce(m_delegates, delegate);
}

void Keypad::removeDelegate(KeypadDelegate* delegate) {
    std::erase(m_delegates, delegate);
}

void Keypad::pressBack() {
    callEach(m_delegates, std::mem_fn(&KeypadDelegate::onBackKey));
}

void Keypad::pressMenu() {
    callEach(m_delegates, std::mem_fn(&KeypadDelegate::onMenuKey));
}

}  // namespace engine
