// Draws a new talent for a hero.
#pragma once

#include "UIKit/FormBase.h"

class HeroTalentRefreshFrame : public FormBase {
public:
    static HeroTalentRefreshFrame* Instance();
    static HeroTalentRefreshFrame* m_pThis;
    using FormBase::Show;
    void Show(int heroId);
    bool DoReqRefreshTalent(int payment);
    void DoReqRePlaceTalent();
    void AddTalentItem(int talentId, int slot);
    void ConfirmReqRefreshCostType();
    void RefreshHeroTalent();
    void RespSaleTalent();
    void SetRefreshEnable(bool enable);
    void UpdateRefreshBtn();
    void UpdateTalent(int heroId);
};
