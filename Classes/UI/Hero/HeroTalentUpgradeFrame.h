// Raises the level of a hero's talent.
#pragma once

#include "UIKit/FormBase.h"

class HeroTalentUpgradeFrame : public FormBase {
public:
    static HeroTalentUpgradeFrame* Instance();
    static HeroTalentUpgradeFrame* m_pThis;
    void DoReqUpgradeHeroTalent();
};
