#include "UI/Guild/ConsortiaBattleWatchFrame.h"

#include "UIKit/FrameManager.h"

ConsortiaBattleWatchFrame* ConsortiaBattleWatchFrame::m_pThis = nullptr;

ConsortiaBattleWatchFrame* ConsortiaBattleWatchFrame::Instance() {
    return GlobalFrame(m_pThis);
}

void ConsortiaBattleWatchFrame::SetDamageStar(int percent, int stars) {}
