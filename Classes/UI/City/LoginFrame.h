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
    void Login_Halvex(const std::string& openId, const std::string& token, const std::string& pf,
                      const std::string& pfKey, const std::string& payToken, int loginType);
};

extern LoginFrame* g_pLoginFrame;
