/*
 * Answers Show() with the ToastNotAvailable() notice whichever field is passed; Instance() goes
 * through GlobalFrame and m_pThis.
 */
#include "UI/SandTable/STL_EventInfoFrame.h"

#include "UIKit/FrameManager.h"
#include "Pending/Placeholder.h"

STL_EventInfoFrame* STL_EventInfoFrame::m_pThis = nullptr;

STL_EventInfoFrame* STL_EventInfoFrame::Instance() {
    return GlobalFrame(m_pThis);
}

void STL_EventInfoFrame::Show(SandTableField*) {
    ToastNotAvailable();
}
