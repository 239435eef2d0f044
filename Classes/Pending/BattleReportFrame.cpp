#include "UI/Battle/BattleReportFrame.h"

#include "UIKit/FrameManager.h"

BattleReportFrame* g_pBattleReportFrame = nullptr;

BattleReportFrame* BattleReportFrame::Instance() {
    return GlobalFrame(g_pBattleReportFrame);
}

void BattleReportFrame::Show(const MSG_RESP_FINISHBATTLE& result, bool again) {}
