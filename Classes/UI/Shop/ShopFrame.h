// The shop.
#pragma once

#include "Model/UpdatePlayerType.h"
#include "UIKit/FormBase.h"

class ShopFrame : public FormBase {
public:
    static ShopFrame* Instance();
    static ShopFrame* m_pThis;

    void LoadConfig();
    void RefreshCashShop();
    using FormBase::Show;
    void Show(int tab);
    void RefreshBuildNum(bool recount);
    void UpdatePlayerInfoData(E_UpdatePlayerType changed, bool animate);
    bool IsRelatedBuilding(int baseId) const;
};
