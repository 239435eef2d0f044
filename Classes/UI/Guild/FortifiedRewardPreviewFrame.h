// The territory-war rewards by rank range, for each reward group.
#pragma once

#include "UIKit/FormBase.h"

struct MSG_RESP_TERRIROTY_REWARD_LIST;

class FortifiedRewardPreviewFrame : public FormBase {
public:
    static FortifiedRewardPreviewFrame* Instance();
    static FortifiedRewardPreviewFrame* m_pThis;
    void UpdatePage(const MSG_RESP_TERRIROTY_REWARD_LIST& msg);
};
