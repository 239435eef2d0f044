#include "UI/Battle/SweepSetting.h"

#include "UIKit/FrameManager.h"

SweepSetting* SweepSetting::m_pThis = nullptr;

SweepSetting* SweepSetting::Instance() {
    return GlobalFrame(m_pThis);
}

void SweepSetting::RemoveHero(int heroId) {}
