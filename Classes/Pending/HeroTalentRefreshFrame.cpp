#include "UI/Hero/HeroTalentRefreshFrame.h"

#include "UIKit/FrameManager.h"

HeroTalentRefreshFrame* HeroTalentRefreshFrame::m_pThis = nullptr;

HeroTalentRefreshFrame* HeroTalentRefreshFrame::Instance() {
    return GlobalFrame(m_pThis);
}

bool HeroTalentRefreshFrame::DoReqRefreshTalent(int payment) {
    return {};
}

void HeroTalentRefreshFrame::DoReqRePlaceTalent() {}
