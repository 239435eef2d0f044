#include "Pending/Placeholder.h"
#include "UI/Hero/HeroFrame.h"
#include "UIKit/Controls.h"

bool HeroFrame::_showDevourPage() {
    ToastNotAvailable();
    return false;
}

bool HeroFrame::_showPromotionPage() {
    ToastNotAvailable();
    return false;
}

void HeroFrame::DevourHeros() {}

void HeroFrame::ShowHeroDevour() {
    ToastNotAvailable();
}

void HeroFrame::ShowHeroPosy() {
    if (!IsShow()) ToastNotAvailable();
}

void HeroFrame::SetRefreshTalentMark() {}

void HeroFrame::RespInlayHeroPosy(const MSG_RESP_INLAYHEROPOSY& msg) {}

// Recruiting.

// Until recruiting opens, its buttons stay off the grid page.
void HeroFrame::_recruitInitUI() {
    for (const char* button : {"CashRecruitCanvs", "HonorRecruitCanvs", "ClipCanvs", "MethodCanvs"})
        ui().SetVisible(std::string("HeroMainCanvs.") + button, false);
}

void HeroFrame::_updateCreateMethodBtn() {}

void HeroFrame::_showHeroHVRecruit() {
    ToastNotAvailable();
}

void HeroFrame::_showHeroRecruit(int tab) {
    ToastNotAvailable();
}

void HeroFrame::UpdateRecruitHonorValue() {}

void HeroFrame::Update(float dt) {}

void HeroFrame::RespRecruitHero(const MSG_RESP_CREATEHERO& msg) {}

void HeroFrame::RespRecruitHero(const MSG_RESP_CREATEHEROEX& msg) {}

void HeroFrame::RespItemLottery(const MSG_RESP_ITEMLOTTERY& msg) {}

void HeroFrame::GuideRecruitHero() {}

D_Control* HeroFrame::GetRecruitHVTypeListItem(int row) {
    return nullptr;
}
