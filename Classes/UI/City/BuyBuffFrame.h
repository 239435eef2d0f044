// Sells buffs for the city's buildings.
#pragma once

#include "UIKit/FormBase.h"

class Building;

class BuyBuffFrame : public FormBase {
public:
    static BuyBuffFrame* Instance();
    using FormBase::Show;
    void Show(Building* guildHouse);
};

extern BuyBuffFrame* g_pBuyBuffFrame;
