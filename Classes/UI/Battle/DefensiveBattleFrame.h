// The choice of defensive battles.
#pragma once

#include "Net/Messages/Fwd.h"
#include "UIKit/FormBase.h"

class DefensiveBattleFrame : public FormBase {
public:
    static DefensiveBattleFrame* Instance();
    static DefensiveBattleFrame* s_pThis;

    void SetWaiting(bool waiting);
    // A start or sweep request is waiting for its answer.
    bool IsWaiting() const;
    // The chosen battle exists in the tables.
    bool HasCurrentBattle() const;
    // Opens again by itself once the player is back with a new attempt.
    void SetResume(bool resume);
    // Start the sweep or the fight once an attempt is there.
    void _startClean();
    void _startFight();
    void UpdateBattleCount(int attempts, int refreshSeconds);
    void AppendRankItem(const MSG_RESP_INSTANCE_RANK& msg);
    void Update();
    void UpdateAddTimeBtn();
};
