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
};

extern RacingFrame* g_pRacingFrame;
