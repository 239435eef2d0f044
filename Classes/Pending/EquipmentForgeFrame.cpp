#include "UI/Hero/EquipmentForgeFrame.h"

#include "UIKit/FrameManager.h"

EquipmentForgeFrame* EquipmentForgeFrame::m_pThis = nullptr;

EquipmentForgeFrame* EquipmentForgeFrame::Instance() {
    return GlobalFrame(m_pThis);
}

void EquipmentForgeFrame::Refresh() {}

void EquipmentForgeFrame::ShowCreditAction(int worker) {}

void EquipmentForgeFrame::UpdateCreditNumber() {}

void EquipmentForgeFrame::UpdateBlueEssenceNumber() {}

void EquipmentForgeFrame::UpdateStealNumber() {}

void EquipmentForgeFrame::UpdateExchange() {}
