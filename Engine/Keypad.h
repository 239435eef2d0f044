// The device's back and menu keys.
#pragma once

#include <vector>

namespace engine {

// A delegate leaves the keypad when it is destroyed.
class KeypadDelegate {
public:
    virtual ~KeypadDelegate();
    virtual void onBackKey() {}
    virtual void onMenuKey() {}
};

class Keypad {
public:
    static Keypad& instance();

    void addDelegate(KeypadDelegate* delegate);
    void removeDelegate(KeypadDelegate* delegate);

    // Where input comes in, from the window or from a test. Every delegate is told.
    void pressBack();
    void pressMenu();

private:
    std::vector<KeypadDelegate*> m_delegates;
};

}  // namespace engine
