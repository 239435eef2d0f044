// The heroes who man a tower.
#pragma once

#include "UIKit/FormBase.h"

class Building;

class HeroTowerFrame : public FormBase {
public:
    static HeroTowerFrame* Instance();
    static HeroTowerFrame* m_pThis;
    using FormBase::Show;
    void Show(Building* tower);
    void Refresh(Building* tower);
};
