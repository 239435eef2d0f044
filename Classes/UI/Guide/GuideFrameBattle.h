// Guides the player through the first battle.
#pragma once

#include "UIKit/FormBase.h"

class GuideFrameBattle : public FormBase {
public:
    static GuideFrameBattle* Instance();
    static GuideFrameBattle* m_pThis;
};
