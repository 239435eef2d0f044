#include "UI/Hero/EquipmentForgeFrame.h"

#include "UIKit/FrameManager.h"

EquipmentForgeFrame* EquipmentForgeFrame::m_pThis = nullptr;

EquipmentForgeFrame* EquipmentForgeFrame::Instance() {
    return GlobalFrame(m_pThis);
}

void EquipmentForgeFrame::Refresh() {}

void EquipmentForgeFrame::ShowCreditAction(int worker) {}
