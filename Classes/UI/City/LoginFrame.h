// The screen behind the login, with its status line. Showing it starts the search for the account.
#pragma once

#include <string>

#include "UI/City/TitleScreen.h"

class D_Control;

class LoginFrame : public TitleScreen {
public:
    static LoginFrame* Instance();

    LoginFrame();

    // The screen stays up through the loading: only CloseEx removes it.
    void Close(bool = true) override {}
    void CloseEx();
    void SetTips(const std::string& text);

    // Regional edition: the messenger login buttons, the host's answer to them, and a new try.
    void ShowHalvexBtn(bool show);
    void Login_Halvex(const std::string& openId, const std::string& token, const std::string& pf,
                      const std::string& pfKey, const std::string& payToken, int loginType);
    void HalvexLogin();

private:
    void _initUI() override;
    void _initData() override;
    void _playClicked();
    void _messengerClicked(D_Control* sender);
};

extern LoginFrame* g_pLoginFrame;
