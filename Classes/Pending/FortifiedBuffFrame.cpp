/*
 * Obtains the buff frame from GlobalFrame with a static, null-initialised slot.
 */
#include "UI/Guild/FortifiedBuffFrame.h"

#include "UIKit/FrameManager.h"

FortifiedBuffFrame* FortifiedBuffFrame::m_pThis = nullptr;

FortifiedBuffFrame* FortifiedBuffFrame::Instance() {
    return GlobalFrame(m_pThis);
}
