/*
 * Returns what GlobalFrame gives for a static slot that starts null.
 */
#include "UI/Social/HalvexDataTipFrame.h"

#include "UIKit/FrameManager.h"

HalvexDataTipFrame* HalvexDataTipFrame::m_pThis = nullptr;

HalvexDataTipFrame* HalvexDataTipFrame::Instance() {
    return GlobalFrame(m_pThis);
}
