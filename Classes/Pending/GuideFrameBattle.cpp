/*
 * Retrieves the battle guide by giving GlobalFrame a static, null-initialised slot.
 */
#include "UI/Guide/GuideFrameBattle.h"

#include "UIKit/FrameManager.h"

GuideFrameBattle* GuideFrameBattle::m_pThis = nullptr;

GuideFrameBattle* GuideFrameBattle::Instance() {
    return GlobalFrame(m_pThis);
}
