/*
 * Gives access to the talent history frame through GlobalFrame; Update and Refresh do no work.
 */
#include "UI/Hero/HeroTalentHistoryFrame.h"

#include "UIKit/FrameManager.h"

HeroTalentHistoryFrame* HeroTalentHistoryFrame::m_pThis = nullptr;

HeroTalentHistoryFrame* HeroTalentHistoryFrame::Instance() {
    return GlobalFrame(m_pThis);
}

void HeroTalentHistoryFrame::Update(float dt) {}

void HeroTalentHistoryFrame::Refresh() {}

// The unnamed int does not affect what the parameterless Show() opens.
void HeroTalentHistoryFrame::Show(int) {
    Show();
}
