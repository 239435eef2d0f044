// A merchant met on the sand table.
#pragma once

#include "UIKit/FormBase.h"

class ST_EventShopFrame : public FormBase {
public:
    static ST_EventShopFrame* Instance();
    static ST_EventShopFrame* m_pThis;
    void BuyItem(int slot);
    void Update(float dt);
    // The goods changed.
    void Refresh();
};
