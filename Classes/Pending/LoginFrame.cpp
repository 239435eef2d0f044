/*
 * Provides the shared login frame; tips, button visibility and login arguments are dropped, so
 * Login_Halvex starts no login and reports no result to its caller.
 */
#include "UI/City/LoginFrame.h"

#include "UIKit/FrameManager.h"

LoginFrame* g_pLoginFrame = nullptr;

LoginFrame* LoginFrame::Instance() {
    return GlobalFrame(g_pLoginFrame);
}

void LoginFrame::SetTips(const std::string& text) {}

void LoginFrame::ShowHalvexBtn(bool show) {}

void LoginFrame::Login_Halvex(const std::string&, const std::string&, const std::string&, const std::string&,
                              const std::string&, int) {}
