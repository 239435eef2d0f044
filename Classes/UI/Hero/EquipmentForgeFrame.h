// Forges jewels.
#pragma once

#include "UIKit/FormBase.h"

class EquipmentForgeFrame : public FormBase {
public:
    static EquipmentForgeFrame* Instance();
    static EquipmentForgeFrame* m_pThis;
    void Refresh();
    void ShowCreditAction(int worker);
    void UpdateCreditNumber();
    void UpdateBlueEssenceNumber();
    void UpdateStealNumber();
    void UpdateExchange();
    void RefreshItems();
    void RefreshWorkers();
    void StartForgeAction();
    void CollectItem(int place);
    void CollectItems(const std::vector<bool>& places);
    void SellItem(int place);
    void SellItems(const std::vector<bool>& places);
    int GetLastTouchWorkerIndex() const;
    void DoActionAfterForge(int jewelId, int place, int nextWorker, bool keepWorkers);
    void DoActionAfterForge(int jewelId, int place, int nextWorker, float delay, bool keepWorkers);
};
