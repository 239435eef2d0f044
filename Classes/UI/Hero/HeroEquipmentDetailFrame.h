// A hero's jewel slots.
#pragma once

#include "UIKit/FormBase.h"

class HeroEquipmentDetailFrame : public FormBase {
public:
    static HeroEquipmentDetailFrame* Instance();
    static HeroEquipmentDetailFrame* m_pThis;
    using FormBase::Show;
    void Show(int heroId);
    void Refresh();
};
