// The jewel bag.
#pragma once

#include "UIKit/FormBase.h"

class HeroEquipmentFrame : public FormBase {
public:
    // The values: for a sale (jewel, count), for a strengthening (hero, new jewel, old jewel), else (slots).
    enum class Change { Redraw, Sold, Strengthened, SlotsAdded };

    static HeroEquipmentFrame* Instance();
    static HeroEquipmentFrame* m_pThis;
    void UpdateSteelNumber();
    using FormBase::Show;
    void Show(FormBase* owner);
    void ChangeTab(int tab);
    void Refresh(Change change, const std::vector<int>& values);
};
