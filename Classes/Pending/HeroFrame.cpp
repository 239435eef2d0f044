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

void HeroFrame::Refresh() {}

void HeroFrame::RefreshHeroTalent() {}

void HeroFrame::MainCanvas_AddHeroGrid() {}

void HeroFrame::RespRecruitHero(const MSG_RESP_CREATEHERO& msg) {}

void HeroFrame::RespInlayHeroPosy(const MSG_RESP_INLAYHEROPOSY& msg) {}

void HeroFrame::RespItemLottery(const MSG_RESP_ITEMLOTTERY& msg) {}

void HeroFrame::RespRecruitHero(const MSG_RESP_CREATEHEROEX& msg) {}

void HeroFrame::ChangeTab(int tab, int part) {}
