/*
 * Obtains the guide through GlobalFrame; Show(magicId) returns without using the id.
 */
#include "UI/Guide/GuideFrameMagicUnLock.h"

#include "UIKit/FrameManager.h"

GuideFrameMagicUnLock* GuideFrameMagicUnLock::m_pThis = nullptr;

GuideFrameMagicUnLock* GuideFrameMagicUnLock::Instance() {
    return GlobalFrame(m_pThis);
}

void GuideFrameMagicUnLock::Show(uint32_t magicId) {}
