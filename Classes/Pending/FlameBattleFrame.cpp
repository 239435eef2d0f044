#include "UI/Guild/FlameBattleFrame.h"

#include "UIKit/FrameManager.h"

FlameBattleFrame* FlameBattleFrame::m_pThis = nullptr;

FlameBattleFrame* FlameBattleFrame::Instance() {
    return GlobalFrame(m_pThis);
}

void FlameBattleFrame::BattleEnd(bool won) {}
