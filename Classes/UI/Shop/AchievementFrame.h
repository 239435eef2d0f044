// The achievements and their rewards.
#pragma once

#include "UIKit/FormBase.h"

class AchievementFrame : public FormBase {
public:
    static AchievementFrame* Instance();
};

extern AchievementFrame* g_pAchievementFrame;
