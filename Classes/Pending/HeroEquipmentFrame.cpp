/*
 * Shares the equipment frame through GlobalFrame; tab changes, refreshes and the steel count leave
 * it unchanged.
 */
#include "UI/Hero/HeroEquipmentFrame.h"

#include "UIKit/FrameManager.h"

HeroEquipmentFrame* HeroEquipmentFrame::m_pThis = nullptr;

HeroEquipmentFrame* HeroEquipmentFrame::Instance() {
    return GlobalFrame(m_pThis);
}

void HeroEquipmentFrame::UpdateSteelNumber() {}

// Opens through the parameterless Show(), and the owner is not remembered.
void HeroEquipmentFrame::Show(FormBase* owner) {
    Show();
}

void HeroEquipmentFrame::ChangeTab(int tab) {}

void HeroEquipmentFrame::Refresh(Change change, const std::vector<int>& values) {}
