// Raises the level of a hero's talent.
#pragma once

#include "Net/Messages/Fwd.h"
#include "UIKit/FormBase.h"

class HeroTalentUpgradeFrame : public FormBase {
public:
    static HeroTalentUpgradeFrame* Instance();
    static HeroTalentUpgradeFrame* m_pThis;
    using FormBase::Show;
    // `owner`, when given, is shown again on closing.
    void Show(int heroId, FormBase* owner);
    void DoReqUpgradeHeroTalent();
    void RespUpgradeTalent(const MSG_RESP_HERO_TALENT_LEVEL_UP& msg);
};
