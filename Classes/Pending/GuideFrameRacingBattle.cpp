/*
 * Gets the racing battle guide from GlobalFrame, using a static slot.
 */
#include "UI/Guide/GuideFrameRacingBattle.h"

#include "UIKit/FrameManager.h"

GuideFrameRacingBattle* GuideFrameRacingBattle::m_pThis = nullptr;

GuideFrameRacingBattle* GuideFrameRacingBattle::Instance() {
    return GlobalFrame(m_pThis);
}
