/*
 * Hands out one shared frame by passing m_pThis to GlobalFrame.
 */
#include "UI/Shop/NewActivityFrame.h"

#include "UIKit/FrameManager.h"

NewActivityFrame* NewActivityFrame::m_pThis = nullptr;

NewActivityFrame* NewActivityFrame::Instance() {
    return GlobalFrame(m_pThis);
}
