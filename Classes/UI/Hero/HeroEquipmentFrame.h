// A hero's jewel slots.
#pragma once

#include "UIKit/FormBase.h"

class HeroEquipmentFrame : public FormBase {
public:
    static HeroEquipmentFrame* Instance();
    static HeroEquipmentFrame* m_pThis;
    void UpdateSteelNumber();
    using FormBase::Show;
    void Show(FormBase* owner);
    void ChangeTab(int tab);
};
