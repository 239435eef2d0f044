/*
 * Reaches the frame through GlobalFrame and m_pThis; UpdateFastAttactBtn() leaves the button
 * alone.
 */
#include "UI/SandTable/SandTableMonsterFrame.h"

#include "UIKit/FrameManager.h"

SandTableMonsterFrame* SandTableMonsterFrame::m_pThis = nullptr;

SandTableMonsterFrame* SandTableMonsterFrame::Instance() {
    return GlobalFrame(m_pThis);
}

void SandTableMonsterFrame::UpdateFastAttactBtn() {}
