/*
 * Reaches the share frame through GlobalFrame.
 */
#include "UI/Social/HalvexShareFrame.h"

#include "UIKit/FrameManager.h"

HalvexShareFrame* HalvexShareFrame::m_pThis = nullptr;

HalvexShareFrame* HalvexShareFrame::Instance() {
    return GlobalFrame(m_pThis);
}

// Opens with FormBase's own Show, bypassing virtual dispatch; the arguments play no part.
void HalvexShareFrame::Show(const std::string&, E_HalvexShareTextType, BaseFrame*) {
    FormBase::Show();
}
