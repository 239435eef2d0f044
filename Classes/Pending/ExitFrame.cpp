/*
 * Instance() goes through GlobalFrame and a static slot.
 */
#include "UIKit/ExitFrame.h"

#include "UIKit/FrameManager.h"

ExitFrame* ExitFrame::m_pThis = nullptr;

ExitFrame* ExitFrame::Instance() {
    return GlobalFrame(m_pThis);
}

// Opens through the parameterless Show(); type, params and owner have no influence.
void ExitFrame::Show(E_ExitFrameType type, const std::vector<int64_t>& params, FormBase* owner) {
    Show();
}
