/*
 * Instance() reaches the frame through a global pointer, and Refresh() changes nothing.
 */
#include "UI/Shop/AchievementFrame.h"

#include "UIKit/FrameManager.h"

AchievementFrame* g_pAchievementFrame = nullptr;

AchievementFrame* AchievementFrame::Instance() {
    return GlobalFrame(g_pAchievementFrame);
}

void AchievementFrame::Refresh() {}
