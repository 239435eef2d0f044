// The gift bags on offer.
#pragma once

#include "UIKit/FormBase.h"

class GiftBagFrame : public FormBase {
public:
    static GiftBagFrame* Instance();
    static GiftBagFrame* m_pThis;
    void Update(float dt);
};
