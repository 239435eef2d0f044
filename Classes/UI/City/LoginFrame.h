// The screen behind the login, with its status line.
#pragma once

#include <string>

#include "UIKit/BaseFrame.h"

class LoginFrame : public BaseFrame {
public:
    static LoginFrame* Instance();

    void SetTips(const std::string& text);
    // Regional edition: the messenger login buttons.
    void ShowHalvexBtn(bool show);
};

extern LoginFrame* g_pLoginFrame;
