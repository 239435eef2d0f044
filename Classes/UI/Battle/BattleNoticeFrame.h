// The attacks on the city while the player was away.
#pragma once

#include "UIKit/FormBase.h"

class BattleNoticeFrame : public FormBase {
public:
    static BattleNoticeFrame* Instance();
    static BattleNoticeFrame* m_pThis;

    void DoHide();
};
