// The book of all heroes.
#pragma once

#include "UIKit/FormBase.h"

class HeroSelectFrame : public FormBase {
public:
    static HeroSelectFrame* Instance();
    static HeroSelectFrame* m_pThis;
    void goShow(int tab);
    void RefreshBookNum();
};
