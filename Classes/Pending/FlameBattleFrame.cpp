/*
 * Instance() uses GlobalFrame with a static slot; defend info comes by pointer and is not
 * dereferenced here.
 */
#include "UI/Guild/FlameBattleFrame.h"

#include "UIKit/FrameManager.h"

FlameBattleFrame* FlameBattleFrame::m_pThis = nullptr;

FlameBattleFrame* FlameBattleFrame::Instance() {
    return GlobalFrame(m_pThis);
}

void FlameBattleFrame::BattleEnd(bool won) {}
void FlameBattleFrame::SetFlameDefendInfo(const MSG_RESP_FLAME_DEFEND*) {}
void FlameBattleFrame::Update(float) {}
