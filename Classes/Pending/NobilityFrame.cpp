/*
 * Provides the shared frame; SetRecieveEnable ignores its flag, so true and false act alike.
 */
#include "UI/Social/NobilityFrame.h"

#include "UIKit/FrameManager.h"

NobilityFrame* NobilityFrame::m_pThis = nullptr;

NobilityFrame* NobilityFrame::Instance() {
    return GlobalFrame(m_pThis);
}

void NobilityFrame::SetRecieveEnable(bool enable) {}
