#include "Pending/Placeholder.h"
#include "UI/Hero/HeroFrame.h"

bool HeroFrame::_showPromotionPage() {
    ToastNotAvailable();
    return false;
}

void HeroFrame::ShowHeroPosy() {
    if (!IsShow()) ToastNotAvailable();
}

void HeroFrame::SetRefreshTalentMark() {}

void HeroFrame::RespInlayHeroPosy(const MSG_RESP_INLAYHEROPOSY& msg) {}
