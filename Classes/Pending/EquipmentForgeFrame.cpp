/*
 * Supplies the forge frame through GlobalFrame. Refreshes, currency counters, forging, collecting
 * and selling are entry points with empty bodies, so calling them in any order has no effect on
 * the frame.
 */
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

void EquipmentForgeFrame::RefreshItems() {}

void EquipmentForgeFrame::RefreshWorkers() {}

void EquipmentForgeFrame::StartForgeAction() {}

void EquipmentForgeFrame::CollectItem(int place) {}

void EquipmentForgeFrame::CollectItems(const std::vector<bool>& places) {}

void EquipmentForgeFrame::SellItem(int place) {}

void EquipmentForgeFrame::SellItems(const std::vector<bool>& places) {}

// Empty braces yield 0 for an int, the same value as a first index.
int EquipmentForgeFrame::GetLastTouchWorkerIndex() const {
    return {};
}

void EquipmentForgeFrame::DoActionAfterForge(int jewelId, int place, int nextWorker, bool keepWorkers) {}

// The delay sits before keepWorkers, so the fourth argument is a float here but a bool in the
// overload above; the two types convert to each other silently.
void EquipmentForgeFrame::DoActionAfterForge(int jewelId, int place, int nextWorker, float delay, bool keepWorkers) {}
