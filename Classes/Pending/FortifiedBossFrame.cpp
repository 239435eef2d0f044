/*
 * Provides the boss frame through GlobalFrame; neither Update nor UpdateBossHP changes its state.
 */
#include "UI/Guild/FortifiedBossFrame.h"

#include "UIKit/FrameManager.h"

FortifiedBossFrame* FortifiedBossFrame::m_pThis = nullptr;

FortifiedBossFrame* FortifiedBossFrame::Instance() {
    return GlobalFrame(m_pThis);
}

void FortifiedBossFrame::Update(float dt) {}
void FortifiedBossFrame::UpdateBossHP() {}
