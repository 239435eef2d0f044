#include "UI/Hero/HeroFrame.h"

#include "UIKit/FrameManager.h"

HeroFrame* HeroFrame::m_pThis = nullptr;

HeroFrame* HeroFrame::Instance() {
    return GlobalFrame(m_pThis);
}

void HeroFrame::DevourHeros() {}

void HeroFrame::ShowHeroDevour() {}

void HeroFrame::UpdateRecruitHonorValue() {}

void HeroFrame::Update(float dt) {}

void HeroFrame::ShowHeroPosy() {
    Show();
}

void HeroFrame::SetRefreshTalentMark() {}
