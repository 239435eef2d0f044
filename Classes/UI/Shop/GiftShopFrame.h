// The gift packs on sale.
#pragma once

#include "UIKit/FormBase.h"

class GiftShopFrame : public FormBase {
public:
    static GiftShopFrame* Instance();
    static GiftShopFrame* m_pThis;
    void Update(float dt);
};
