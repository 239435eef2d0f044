/*
 * Does no more than reach the report frame through GlobalFrame, starting from a null m_pThis.
 */
#include "UI/SandTable/SandTableMonsterBattleReportFrame.h"

#include "UIKit/FrameManager.h"

SandTableMonsterBattleReportFrame* SandTableMonsterBattleReportFrame::m_pThis = nullptr;

SandTableMonsterBattleReportFrame* SandTableMonsterBattleReportFrame::Instance() {
    return GlobalFrame(m_pThis);
}
