// Buys and upgrades spells.
#pragma once

#include "UIKit/FormBase.h"

class Building;

class PropRoomFrame : public FormBase {
public:
    static PropRoomFrame* Instance();
    using FormBase::Show;
    void Show(Building* room);
    void FastMagicSupply();
};

extern PropRoomFrame* g_pPropRoomFrame;
