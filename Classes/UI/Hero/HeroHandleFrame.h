// Feeds a hero with books and other heroes.
#pragma once

#include "UIKit/FormBase.h"

class HeroHandleFrame : public FormBase {
public:
    static HeroHandleFrame* Instance();
    static HeroHandleFrame* m_pThis;
    void goShow(int heroId, int tab);
    void DirectGoShow(int heroId, int tab);
    // Where the feeding page was entered from: 0 the hero page.
    void SetDevourEnterWay(int way);
    void DevourItemForHero();
    int GetTab() const;
    void RespUpgradeHeroExp();
    void RespUpgradeHeroSkillExp();
    void RespUpgradeHeroStar();
};
