#include "UI/Guild/JuDianBattleFrame.h"

#include "UIKit/FrameManager.h"

JuDianBattleFrame* JuDianBattleFrame::m_pThis = nullptr;

JuDianBattleFrame* JuDianBattleFrame::Instance() {
    return GlobalFrame(m_pThis);
}

void JuDianBattleFrame::BattleRoundEnd() {}

void JuDianBattleFrame::Update(float) {}
