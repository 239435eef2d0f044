// Buys and upgrades spells.
#pragma once

#include "UIKit/FormBase.h"

class PropRoomFrame : public FormBase {
public:
    static PropRoomFrame* Instance();
};

extern PropRoomFrame* g_pPropRoomFrame;
