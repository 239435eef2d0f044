/*
 * Provides the shared battle frame; round, timer and report calls return at once, and the report
 * pointer is not read, so null is accepted.
 */
#include "UI/Guild/JuDianBattleFrame.h"

#include "UIKit/FrameManager.h"

JuDianBattleFrame* JuDianBattleFrame::m_pThis = nullptr;

JuDianBattleFrame* JuDianBattleFrame::Instance() {
    return GlobalFrame(m_pThis);
}

void JuDianBattleFrame::BattleRoundEnd() {}

void JuDianBattleFrame::Update(float) {}

void JuDianBattleFrame::BattleInit() {}

void JuDianBattleFrame::ShowBattleReport(const MSG_RESP_TERRITORY_BATTLE_INFO*) {}
