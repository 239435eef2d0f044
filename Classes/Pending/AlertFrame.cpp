/*
 * The Show() overloads funnel into one that stores the type before calling the plain Show().
 */
#include "UIKit/AlertFrame.h"

#include "UIKit/FrameManager.h"

AlertFrame* AlertFrame::m_pThis = nullptr;

AlertFrame* AlertFrame::Instance() {
    return GlobalFrame(m_pThis);
}

void AlertFrame::Show(E_AlertType type, bool mutex, bool shade) {
    m_type = type;
    Show();
}

void AlertFrame::Show(E_AlertType type, const std::vector<int>& params, FormBase* owner, bool mutex, bool shade) {
    Show(type);
}

// Plain text is shown under the FreeText type; the text, owner and flags are not passed on.
void AlertFrame::Show(const std::string& text, FormBase* owner, bool mutex, bool shade) {
    Show(E_AlertType::FreeText);
}

void AlertFrame::SetTip(const std::string& text) {}

void AlertFrame::SetBtnLabel(const std::string& text) {}

void AlertFrame::SetGrayBtn(bool gray) {}
