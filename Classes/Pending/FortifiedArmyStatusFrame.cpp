/*
 * Offers the army status frame through GlobalFrame and a static slot; hold and team updates leave
 * it as it is.
 */
#include "UI/Guild/FortifiedArmyStatusFrame.h"

#include "UIKit/FrameManager.h"

FortifiedArmyStatusFrame* FortifiedArmyStatusFrame::m_pThis = nullptr;

FortifiedArmyStatusFrame* FortifiedArmyStatusFrame::Instance() {
    return GlobalFrame(m_pThis);
}

void FortifiedArmyStatusFrame::Update(float dt) {}
// The payload is an untyped pointer and is not read here for any refresh type.
void FortifiedArmyStatusFrame::Refresh(ERefreshType, const void*) {}
void FortifiedArmyStatusFrame::UpdateStrongHoldInfo(const MSG_RESP_STRONG_HOLD_INFO&) {}
void FortifiedArmyStatusFrame::UpdateJvdianTeamList(const SJvdianTeamInfo&) {}
