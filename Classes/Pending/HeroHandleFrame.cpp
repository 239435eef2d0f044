/*
 * Offers the hero handling frame through GlobalFrame; upgrade replies and devour calls keep no
 * state.
 */
#include "UI/Hero/HeroHandleFrame.h"

#include "UIKit/FrameManager.h"

HeroHandleFrame* HeroHandleFrame::m_pThis = nullptr;

HeroHandleFrame* HeroHandleFrame::Instance() {
    return GlobalFrame(m_pThis);
}

void HeroHandleFrame::goShow(int heroId, int tab) {}

void HeroHandleFrame::DevourItemForHero() {}

// Stays 0 whatever tab goShow or DirectGoShow was given.
int HeroHandleFrame::GetTab() const {
    return {};
}

void HeroHandleFrame::RespUpgradeHeroExp() {}

void HeroHandleFrame::RespUpgradeHeroSkillExp() {}

void HeroHandleFrame::RespUpgradeHeroStar() {}

// Unlike goShow, this one does call Show(), though without the hero id or tab.
void HeroHandleFrame::DirectGoShow(int heroId, int tab) {
    Show();
}

void HeroHandleFrame::SetDevourEnterWay(int way) {}
