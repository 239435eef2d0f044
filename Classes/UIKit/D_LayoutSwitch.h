// Moves the controls of a built screen to their right-to-left places when the language becomes Arabic, and back when it
// stops being Arabic. The places come from variants of the layout in the folders "arab/" and "left/".
#pragma once

#include <cstdint>
#include <string>

class D_Frame;

class D_LayoutSwitch {
public:
    static D_LayoutSwitch* Instance();

    // `file` is the frame's layout, named from the layout folder. Without a variant nothing changes.
    void SwitchLayout(const std::string& file, D_Frame* frame);

private:
    void noteLanguage();

    uint8_t m_lastLanguage = 0;
    bool m_pending = false;
};
