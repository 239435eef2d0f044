/*
 * Instance() goes through GlobalFrame with a static slot; Refresh has no effect.
 */
#include "UI/Hero/HeroEquipmentDetailFrame.h"

#include "UIKit/FrameManager.h"

HeroEquipmentDetailFrame* HeroEquipmentDetailFrame::m_pThis = nullptr;

HeroEquipmentDetailFrame* HeroEquipmentDetailFrame::Instance() {
    return GlobalFrame(m_pThis);
}

void HeroEquipmentDetailFrame::Refresh() {}

// The int is unnamed and unused; Show() does the opening.
void HeroEquipmentDetailFrame::Show(int) {
    Show();
}
