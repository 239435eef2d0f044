/*
 * Provides the hero battle watch frame by passing a global pointer to GlobalFrame; results,
 * rewards, death events and the finish and return requests store nothing.
 */
#include "UI/Battle/HeroBattleWatchFrame.h"

#include "UIKit/FrameManager.h"

HeroBattleWatchFrame* g_pHeroBattleWatchFrame = nullptr;

HeroBattleWatchFrame* HeroBattleWatchFrame::Instance() {
    return GlobalFrame(g_pHeroBattleWatchFrame);
}

void HeroBattleWatchFrame::RespHeroBattleResult(const MSG_RESP_HERO_INVADE_RESULT&) {}

void HeroBattleWatchFrame::RespHeroBattleReward(const MSG_RESP_HERO_INVADE_REWARD&) {}

void HeroBattleWatchFrame::BattleBegin(int units) {}

void HeroBattleWatchFrame::MonsterSoldierDead(int soldierId) {}

void HeroBattleWatchFrame::MonsterHeroDead(int heroId) {}

void HeroBattleWatchFrame::RequestFinishBattle() {}

void HeroBattleWatchFrame::ReturnHome() {}

// Remains Prepare after BattleBegin too, since that call does not record the start of a battle.
E_BattleStatus HeroBattleWatchFrame::GetStatus() const {
    return E_BattleStatus::Prepare;
}

void HeroBattleWatchFrame::Update(float) {}
