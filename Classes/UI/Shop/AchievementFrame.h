// The achievements: a row for each that is not hidden, with the level being worked on, the stars of the levels
// reached, the progress towards the next, and a button that claims a finished level's reward.
#pragma once

#include "UIKit/FormBase.h"

class AchievementFrame : public FormBase {
public:
    static AchievementFrame* Instance();

    AchievementFrame();

    // Fills the rows again while the list is shown.
    void Refresh();

private:
    void _initUI() override;
    void _initData() override;
    void _closeClickEvt(D_Control* sender) override;
    void _receiverClick(D_Control* sender);
    void _stopEffect();

    int m_effect = -1;
};

extern AchievementFrame* g_pAchievementFrame;

// The picture of an achievement level's "RewardType"; null for a type that keeps the layout's picture.
const char* AchievementRewardPicture(int rewardType);
