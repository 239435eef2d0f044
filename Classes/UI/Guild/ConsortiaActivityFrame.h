// The hub of the guild's activities.
#pragma once

#include "UIKit/FormBase.h"

class ConsortiaActivityFrame : public FormBase {
public:
    static ConsortiaActivityFrame* Instance();
    static ConsortiaActivityFrame* m_pThis;

    // Back from a territory battle: the hub on the territory war.
    static void ReturnFortifiedFrame();
};
