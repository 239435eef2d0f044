#include "UI/Battle/Best3BattleFrame.h"

#include "UIKit/FrameManager.h"

Best3BattleFrame* Best3BattleFrame::m_pThis = nullptr;

Best3BattleFrame* Best3BattleFrame::Instance() {
    return GlobalFrame(m_pThis);
}

void Best3BattleFrame::Update(float) {}
