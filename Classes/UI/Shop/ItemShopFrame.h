// The item shops.
#pragma once

#include "UIKit/FormBase.h"

class ItemShopFrame : public FormBase {
public:
    static ItemShopFrame* Instance();
    static ItemShopFrame* m_pThis;
};
