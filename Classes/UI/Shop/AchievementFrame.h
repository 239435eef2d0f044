// The achievements and their rewards.
#pragma once

#include "UIKit/FormBase.h"

class AchievementFrame : public FormBase {
public:
    static AchievementFrame* Instance();
    void Refresh();
};

extern AchievementFrame* g_pAchievementFrame;
