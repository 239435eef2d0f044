/*
 * Provides the talent refresh frame through GlobalFrame; replacing, adding, selling and updating
 * talents leave no state behind.
 */
#include "UI/Hero/HeroTalentRefreshFrame.h"

#include "UIKit/FrameManager.h"

HeroTalentRefreshFrame* HeroTalentRefreshFrame::m_pThis = nullptr;

HeroTalentRefreshFrame* HeroTalentRefreshFrame::Instance() {
    return GlobalFrame(m_pThis);
}

// False for any payment value, and no request is sent.
bool HeroTalentRefreshFrame::DoReqRefreshTalent(int payment) {
    return {};
}

void HeroTalentRefreshFrame::DoReqRePlaceTalent() {}

void HeroTalentRefreshFrame::AddTalentItem(int talentId, int slot) {}

void HeroTalentRefreshFrame::ConfirmReqRefreshCostType() {}

void HeroTalentRefreshFrame::RefreshHeroTalent() {}

void HeroTalentRefreshFrame::RespSaleTalent() {}

void HeroTalentRefreshFrame::SetRefreshEnable(bool enable) {}

void HeroTalentRefreshFrame::UpdateRefreshBtn() {}

void HeroTalentRefreshFrame::UpdateTalent(int heroId) {}

// The int overload only forwards to the parameterless Show(), so the frame opens the same way for
// any value.
void HeroTalentRefreshFrame::Show(int) {
    Show();
}
