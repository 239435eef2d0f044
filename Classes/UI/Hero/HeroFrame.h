// The list of heroes and a hero's page.
#pragma once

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
    void SetRefreshTalentMark();
};
