#include "UI/Battle/BattleNoticeFrame.h"

#include "UIKit/FrameManager.h"

BattleNoticeFrame* BattleNoticeFrame::m_pThis = nullptr;

BattleNoticeFrame* BattleNoticeFrame::Instance() {
    return GlobalFrame(m_pThis);
}

void BattleNoticeFrame::DoHide() {}
