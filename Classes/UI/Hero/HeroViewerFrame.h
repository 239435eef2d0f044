// A hero's page in the handbook.
#pragma once

#include "UIKit/FormBase.h"

class HeroViewerFrame : public FormBase {
public:
    static HeroViewerFrame* Instance();
    static HeroViewerFrame* m_pThis;
    void Reflash();
};
