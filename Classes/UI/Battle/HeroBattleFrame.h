// The hero trial.
#pragma once

#include "Net/Messages/Fwd.h"
#include "UIKit/FormBase.h"

class HeroBattleFrame : public FormBase {
public:
    static HeroBattleFrame* Instance();
    static HeroBattleFrame* s_pThis;

    void RespHeroBattleInfo(const MSG_RESP_HERO_INVADE_INFO& msg);
    void RespHeroBattleStart(const MSG_RESP_HERO_INVADE_START& msg);
    void RespHeroBattleRank(const MSG_RESP_HERO_INVADE_RANK& msg);
    void Update();
    void SetWaiting(bool waiting);
    // Starts the fight once an attempt is there.
    void _startFight();
};
