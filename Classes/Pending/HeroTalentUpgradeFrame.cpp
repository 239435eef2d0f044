#include "UI/Hero/HeroTalentUpgradeFrame.h"

#include "UIKit/FrameManager.h"

HeroTalentUpgradeFrame* HeroTalentUpgradeFrame::m_pThis = nullptr;

HeroTalentUpgradeFrame* HeroTalentUpgradeFrame::Instance() {
    return GlobalFrame(m_pThis);
}

void HeroTalentUpgradeFrame::DoReqUpgradeHeroTalent() {}
