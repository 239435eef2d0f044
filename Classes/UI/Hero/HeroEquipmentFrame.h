// A hero's jewel slots.
#pragma once

#include "UIKit/FormBase.h"

class HeroEquipmentFrame : public FormBase {
public:
    static HeroEquipmentFrame* Instance();
    static HeroEquipmentFrame* m_pThis;
    void UpdateSteelNumber();
};
