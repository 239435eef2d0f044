// The arena ladder.
#pragma once

#include "UIKit/FormBase.h"

class ArenaFrame : public FormBase {
public:
    static ArenaFrame* Instance();

    void RespRacingBegin();
};

extern ArenaFrame* g_pArenaFrame;
