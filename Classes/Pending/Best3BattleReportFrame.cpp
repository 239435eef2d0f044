/*
 * Instance() passes the static pointer to GlobalFrame() and returns the result.
 */
#include "UI/Battle/Best3BattleReportFrame.h"

#include "UIKit/FrameManager.h"

Best3BattleReportFrame* Best3BattleReportFrame::m_pThis = nullptr;

Best3BattleReportFrame* Best3BattleReportFrame::Instance() {
    return GlobalFrame(m_pThis);
}
