/*
 * Provides the shared frame; RemoveHero ignores the id, whether or not that hero was chosen.
 */
#include "UI/Battle/RacingSetting.h"

#include "UIKit/FrameManager.h"

RacingSetting* RacingSetting::m_pThis = nullptr;

RacingSetting* RacingSetting::Instance() {
    return GlobalFrame(m_pThis);
}

void RacingSetting::RemoveHero(int heroId) {}
