// Chooses the heroes and rounds of a dungeon sweep.
#pragma once

#include "UIKit/FormBase.h"

class SweepSetting : public FormBase {
public:
    static SweepSetting* Instance();
    static SweepSetting* m_pThis;
    void RemoveHero(int heroId);
};
