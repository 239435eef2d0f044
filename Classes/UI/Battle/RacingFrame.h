// The arena ladder.
#pragma once

#include "UIKit/FormBase.h"

struct MSG_RESP_ADDRACINGNUM;
struct MSG_RESP_RACINGINFO3;
struct RacingEnemyInfo3;

class RacingFrame : public FormBase {
public:
    static RacingFrame* Instance();
    void RefreshEnemy();
    void ReSetHonorPoint();
    void GetRacingEnemyInfo(RacingEnemyInfo3& opponent) const;
    // 0: a replay has ended; 1: it could not be fetched.
    void ReplayBack(int failed);
    using FormBase::Show;
    void Show(const MSG_RESP_RACINGINFO3* msg);
    void UpdateRacingNum(const MSG_RESP_ADDRACINGNUM& msg);
    void SetRacingRewardTime(int seconds);
    void Update(float dt);
};

extern RacingFrame* g_pRacingFrame;
