/*
 * Reaches the frame through Instance(), which passes a static slot to GlobalFrame; the reply
 * handlers and Update(float) accept their calls and change no state.
 */
#include "UI/Guild/ConsortiaBattleFrame.h"

#include "UIKit/FrameManager.h"

ConsortiaBattleFrame* ConsortiaBattleFrame::m_pThis = nullptr;

ConsortiaBattleFrame* ConsortiaBattleFrame::Instance() {
    return GlobalFrame(m_pThis);
}

void ConsortiaBattleFrame::RespInfo(const MSG_RESP_CONSORTIA_BATTLE_INFO&) {}
void ConsortiaBattleFrame::RespRank(const MSG_RESP_CONSORTIA_BATTLE_RANK&) {}
void ConsortiaBattleFrame::RespRankInactive(const MSG_RESP_CONSORTIA_BATTLE_RANK_INACTIVE&) {}
void ConsortiaBattleFrame::Update(float) {}
