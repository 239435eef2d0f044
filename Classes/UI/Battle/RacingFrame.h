// The arena ladder.
#pragma once

#include "UIKit/FormBase.h"

struct RacingEnemyInfo3;

class RacingFrame : public FormBase {
public:
    static RacingFrame* Instance();
    void RefreshEnemy();
    void ReSetHonorPoint();
    void GetRacingEnemyInfo(RacingEnemyInfo3& opponent) const;
    // 0: a replay has ended; 1: it could not be fetched.
    void ReplayBack(int failed);
};

extern RacingFrame* g_pRacingFrame;
