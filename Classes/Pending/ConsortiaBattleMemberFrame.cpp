/*
 * Instance() resolves the frame from a static slot through GlobalFrame; RespMsg takes a reply and
 * stores nothing.
 */
#include "UI/Guild/ConsortiaBattleMemberFrame.h"

#include "UIKit/FrameManager.h"

ConsortiaBattleMemberFrame* ConsortiaBattleMemberFrame::m_pThis = nullptr;

ConsortiaBattleMemberFrame* ConsortiaBattleMemberFrame::Instance() {
    return GlobalFrame(m_pThis);
}

void ConsortiaBattleMemberFrame::RespMsg(const MSG_RESP_CONSORTIA_BATTLE_MEMBER&) {}
