// The buffs that the guild's territory grants.
#pragma once

#include "UIKit/FormBase.h"

class FortifiedBuffFrame : public FormBase {
public:
    static FortifiedBuffFrame* Instance();
    static FortifiedBuffFrame* m_pThis;
};
