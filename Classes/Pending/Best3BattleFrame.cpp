#include "UI/Battle/Best3BattleFrame.h"

#include "Model/DungePlayer.h"
#include "UIKit/FrameManager.h"

Best3BattleFrame* Best3BattleFrame::m_pThis = nullptr;

Best3BattleFrame* Best3BattleFrame::Instance() {
    return GlobalFrame(m_pThis);
}

void Best3BattleFrame::Update(float) {}

// Without the HUD's report the next round is still set up.
void Best3BattleFrame::ShowBattleRoundReport(const MSG_RESP_BEST3_BATTLE_ROUND* msg) {
    GetDungePlayer()->Server_RespBest3BattleRound(*msg);
}

void Best3BattleFrame::ShowBattleReport(const MSG_RESP_BEST3_BATTLE_RESULT*) {}
