// Raises the level of a hero's talent.
#pragma once

#include "Net/Messages/Fwd.h"
#include "UIKit/FormBase.h"

class HeroTalentUpgradeFrame : public FormBase {
public:
    static HeroTalentUpgradeFrame* Instance();
    static HeroTalentUpgradeFrame* m_pThis;
    void DoReqUpgradeHeroTalent();
    void RespUpgradeTalent(const MSG_RESP_HERO_TALENT_LEVEL_UP& msg);
};
