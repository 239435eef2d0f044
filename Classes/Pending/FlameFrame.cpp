/*
 * Gets the frame through GlobalFrame. Rank, defend and grab-hero replies arrive as pointers that
 * are not dereferenced, and Show(int) returns at once whatever the tab.
 */
#include "UI/Guild/FlameFrame.h"

#include "UIKit/FrameManager.h"

FlameFrame* FlameFrame::m_pThis = nullptr;

FlameFrame* FlameFrame::Instance() {
    return GlobalFrame(m_pThis);
}

void FlameFrame::Show(int tab) {}
void FlameFrame::Reflash() {}
void FlameFrame::Update(float) {}
void FlameFrame::AppendRankInfo(const MSG_RESP_FLAME_RANK*) {}
void FlameFrame::AppendDefendInfo(const MSG_RESP_FLAME_DEFEND_LIST*) {}
void FlameFrame::RespFlameGrabHero(const MSG_RESP_FLAME_GRAB_HERO*) {}
void FlameFrame::ReflashSelGrabHero() {}
void FlameFrame::ReflashFlameFreeHero(bool) {}
