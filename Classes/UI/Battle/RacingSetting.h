// The line-up of the arena ladder.
#pragma once

#include "UIKit/FormBase.h"

class RacingSetting : public FormBase {
public:
    static RacingSetting* Instance();
    static RacingSetting* m_pThis;
    void RemoveHero(int heroId);
};
