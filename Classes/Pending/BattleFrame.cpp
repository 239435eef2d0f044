#include "UI/Battle/BattleFrame.h"

#include "UIKit/FrameManager.h"

BattleFrame* g_pBattleFrame = nullptr;

BattleFrame* BattleFrame::Instance() {
    return GlobalFrame(g_pBattleFrame);
}

void BattleFrame::EndBattleFromAlert() {}
