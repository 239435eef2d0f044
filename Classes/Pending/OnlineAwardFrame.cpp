/*
 * Opens the shared frame the same way with or without a text.
 */
#include "UI/Shop/OnlineAwardFrame.h"

#include "UIKit/FrameManager.h"

OnlineAwardFrame* OnlineAwardFrame::m_pThis = nullptr;

OnlineAwardFrame* OnlineAwardFrame::Instance() {
    return GlobalFrame(m_pThis);
}

// The string is dropped, and the overload without arguments does the work.
void OnlineAwardFrame::Show(const std::string&) {
    Show();
}
