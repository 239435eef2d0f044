/*
 * Serves the frame through GlobalFrame and the s_pThis slot, and answers state queries with
 * constants; setters, rank replies and updates keep nothing.
 */
#include "UI/Battle/DefensiveBattleFrame.h"

#include "UIKit/FrameManager.h"

DefensiveBattleFrame* DefensiveBattleFrame::s_pThis = nullptr;

DefensiveBattleFrame* DefensiveBattleFrame::Instance() {
    return GlobalFrame(s_pThis);
}

void DefensiveBattleFrame::SetWaiting(bool) {}

void DefensiveBattleFrame::UpdateBattleCount(int, int) {}

void DefensiveBattleFrame::AppendRankItem(const MSG_RESP_INSTANCE_RANK&) {}

void DefensiveBattleFrame::Update() {}

void DefensiveBattleFrame::UpdateAddTimeBtn() {}

// Reads false even after SetWaiting(true), which stores no flag.
bool DefensiveBattleFrame::IsWaiting() const {
    return false;
}
// Also false after SetResume(true) or _startFight().
bool DefensiveBattleFrame::HasCurrentBattle() const {
    return false;
}
void DefensiveBattleFrame::SetResume(bool) {}
void DefensiveBattleFrame::_startClean() {}
void DefensiveBattleFrame::_startFight() {}
