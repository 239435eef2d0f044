// The hallows of awakened heroes.
#pragma once

#include "UIKit/FormBase.h"

class HeroHallowFrame : public FormBase {
public:
    static HeroHallowFrame* Instance();
    static HeroHallowFrame* m_pThis;
    using FormBase::Show;
    void Show(FormBase* owner);
};
