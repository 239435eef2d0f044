// Shows a reward that has just been granted.
#pragma once

#include "UIKit/FormBase.h"

struct MSG_RESP_CONSORTIA_BATTLE_REWARD;

class RewardAlertFrame : public FormBase {
public:
    static RewardAlertFrame* Instance();
    static RewardAlertFrame* m_pThis;

    void ShowCBReward(const MSG_RESP_CONSORTIA_BATTLE_REWARD& msg);
};
