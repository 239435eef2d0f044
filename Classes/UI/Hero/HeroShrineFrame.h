// Trades heroes for lasting powers.
#pragma once

#include "UIKit/FormBase.h"

class HeroShrineFrame : public FormBase {
public:
    static HeroShrineFrame* Instance();
    static HeroShrineFrame* m_pThis;
    void ActiveHeroPower();
    void ShowMain();
    void UpdateShrine();
    void UpdateHeros();
};
