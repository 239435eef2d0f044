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
};
