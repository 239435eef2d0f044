// The guild boss.
#pragma once

#include "UIKit/FormBase.h"

struct MSG_RESP_CONSORTIABOSSINFO;
struct MSG_RESP_CONSORTIABOSSINFO_SELF;

class ConsortiaBossFrame : public FormBase {
public:
    static ConsortiaBossFrame* Instance();
    static ConsortiaBossFrame* m_pThis;
    void Update(float dt);
    // The count-down until the boss may be fought again.
    void StartEnterTime();
    void InitConsortiaBossInfo(const MSG_RESP_CONSORTIABOSSINFO& msg);
    void UpdateBossSelfInfo(const MSG_RESP_CONSORTIABOSSINFO_SELF& msg);
    // Asks the boss's state again.
    void DoRequestConsortiaBossInfo();
};
