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
    void Refresh(bool fully);
    void Update(float dt);
    void RecordUseMagic(int magicId);
};

extern PropRoomFrame* g_pPropRoomFrame;
