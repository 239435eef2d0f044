// The choice of defensive battles.
#pragma once

#include "Net/Messages/Fwd.h"
#include "UIKit/FormBase.h"

class DefensiveBattleFrame : public FormBase {
public:
    static DefensiveBattleFrame* Instance();
    static DefensiveBattleFrame* m_pThis;

    void SetWaiting(bool waiting);
    void UpdateBattleCount(int attempts, int refreshSeconds);
    void AppendRankItem(const MSG_RESP_INSTANCE_RANK& msg);
    void Update();
    void UpdateAddTimeBtn();
};
