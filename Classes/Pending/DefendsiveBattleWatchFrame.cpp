/*
 * Provides the watch frame for defensive battles. Instance() passes a namespace-scope pointer to
 * GlobalFrame, while battle events, server replies and the finish and return requests store
 * nothing.
 */
#include "UI/Battle/DefendsiveBattleWatchFrame.h"

#include "UIKit/FrameManager.h"

// Has external linkage, unlike a private class slot, so its name must stay unique across the
// program.
DefendsiveBattleWatchFrame* g_pDefensiveBattleWatchFrame = nullptr;

DefendsiveBattleWatchFrame* DefendsiveBattleWatchFrame::Instance() {
    return GlobalFrame(g_pDefensiveBattleWatchFrame);
}

void DefendsiveBattleWatchFrame::RespInstanceStatus(const MSG_RESP_INSTANCE_STATUS&) {}

void DefendsiveBattleWatchFrame::RespInstanceReward(const MSG_RESP_INSTANCE_REWARD&) {}

void DefendsiveBattleWatchFrame::EndBattle(bool abandoned) {}

void DefendsiveBattleWatchFrame::BattleBegin(int units) {}

void DefendsiveBattleWatchFrame::MonsterSoldierDead(int soldierId) {}

void DefendsiveBattleWatchFrame::MonsterHeroDead(int heroId) {}

void DefendsiveBattleWatchFrame::RequestFinishBattle() {}

void DefendsiveBattleWatchFrame::ReturnHome() {}

// Stays at Prepare even after BattleBegin or EndBattle, as neither records a state.
E_BattleStatus DefendsiveBattleWatchFrame::GetStatus() const {
    return E_BattleStatus::Prepare;
}

void DefendsiveBattleWatchFrame::Update(float) {}
