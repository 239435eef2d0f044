// Chooses the hero of a totem.
#pragma once

#include "UIKit/FormBase.h"

class Building;

class HeroTotemFrame : public FormBase {
public:
    static HeroTotemFrame* Instance();
    static HeroTotemFrame* m_pThis;
    using FormBase::Show;
    void Show(Building* totem);
    void Refresh(Building* totem);
};
