/*
 * Reaches the frame through GlobalFrame and m_pThis; Fresh() changes nothing.
 */
#include "UI/City/VersionFrame.h"

#include "UIKit/FrameManager.h"

VersionFrame* VersionFrame::m_pThis = nullptr;

VersionFrame* VersionFrame::Instance() {
    return GlobalFrame(m_pThis);
}

void VersionFrame::Fresh() {}
