// Sells buffs for the city's buildings.
#pragma once

#include "UIKit/FormBase.h"

class BuyBuffFrame : public FormBase {
public:
    static BuyBuffFrame* Instance();
};

extern BuyBuffFrame* g_pBuyBuffFrame;
