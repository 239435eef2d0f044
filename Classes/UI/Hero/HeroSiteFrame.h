// Chooses the hero of a hero site.
#pragma once

#include "UIKit/FormBase.h"

class Building;

class HeroSiteFrame : public FormBase {
public:
    static HeroSiteFrame* Instance();
    static HeroSiteFrame* m_pThis;
    using FormBase::Show;
    void Show(Building* site);
    void Refresh();
};
