// The lucky-bingo card of its activity.
#pragma once

#include "UIKit/FormBase.h"

class LuckyBinggoFrame : public FormBase {
public:
    static LuckyBinggoFrame* Instance();
    using FormBase::Show;
    // Opens the screen on this activity.
    void Show(int activityId);
    static LuckyBinggoFrame* s_pInst;

    void Refresh();
    void UpdateGetMoneyTypReward(int type, int amount);
    void UpdateGetItemReward(int itemId, int count);
    // One of the 20 line rewards: 0 locked, 1 claimable, 2 claimed.
    static int GetGiftSlostStatus(int position, const int stamps[][4], const int* claimedItems);
};
