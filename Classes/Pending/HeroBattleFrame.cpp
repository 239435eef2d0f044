/*
 * Serves the frame through GlobalFrame and the s_pThis slot. Info, start and rank replies are
 * taken without being read, and waiting, update and fight calls change no state.
 */
#include "UI/Battle/HeroBattleFrame.h"

#include "UIKit/FrameManager.h"

HeroBattleFrame* HeroBattleFrame::s_pThis = nullptr;

HeroBattleFrame* HeroBattleFrame::Instance() {
    return GlobalFrame(s_pThis);
}

void HeroBattleFrame::RespHeroBattleInfo(const MSG_RESP_HERO_INVADE_INFO&) {}

void HeroBattleFrame::RespHeroBattleStart(const MSG_RESP_HERO_INVADE_START&) {}

void HeroBattleFrame::RespHeroBattleRank(const MSG_RESP_HERO_INVADE_RANK&) {}

void HeroBattleFrame::Update() {}

void HeroBattleFrame::SetWaiting(bool waiting) {}

void HeroBattleFrame::_startFight() {}
