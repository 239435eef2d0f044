// The list of heroes and a hero's page.
#pragma once

#include "Net/Messages/Fwd.h"
#include "UIKit/FormBase.h"

class HeroFrame : public FormBase {
public:
    static HeroFrame* Instance();
    static HeroFrame* m_pThis;
    void DevourHeros();
    void ShowHeroDevour();
    void UpdateRecruitHonorValue();
    void Update(float dt);
    void ShowHeroPosy();
    // A page of the hero screen, and a part of that page.
    void ChangeTab(int tab, int part);
    void SetRefreshTalentMark();
    void Refresh();
    void RefreshHeroTalent();
    void MainCanvas_AddHeroGrid();
    void RespRecruitHero(const MSG_RESP_CREATEHERO& msg);
    void RespRecruitHero(const MSG_RESP_CREATEHEROEX& msg);
    void RespInlayHeroPosy(const MSG_RESP_INLAYHEROPOSY& msg);
    void RespItemLottery(const MSG_RESP_ITEMLOTTERY& msg);
};
