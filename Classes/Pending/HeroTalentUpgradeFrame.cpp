/*
 * Supplies the talent upgrade frame through GlobalFrame; the upgrade request sends nothing and its
 * reply is not read.
 */
#include "UI/Hero/HeroTalentUpgradeFrame.h"

#include "UIKit/FrameManager.h"

HeroTalentUpgradeFrame* HeroTalentUpgradeFrame::m_pThis = nullptr;

HeroTalentUpgradeFrame* HeroTalentUpgradeFrame::Instance() {
    return GlobalFrame(m_pThis);
}

void HeroTalentUpgradeFrame::DoReqUpgradeHeroTalent() {}

void HeroTalentUpgradeFrame::RespUpgradeTalent(const MSG_RESP_HERO_TALENT_LEVEL_UP& msg) {}

// Neither argument reaches the parameterless Show().
void HeroTalentUpgradeFrame::Show(int, FormBase*) {
    Show();
}
