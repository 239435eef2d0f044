// The sand table's world boss.
#pragma once

#include "UIKit/FormBase.h"

class ST_BossFrame : public FormBase {
public:
    static ST_BossFrame* Instance();
    static ST_BossFrame* m_pThis;
    void AttackBossByPay();
    void Update(float dt);
    void RefreshTime();
    void RefreshFriend();
};
