/*
 * Shares the team frame through GlobalFrame and a static slot.
 */
#include "UI/Guild/FortifiedTeamFrame.h"

#include "UIKit/FrameManager.h"

FortifiedTeamFrame* FortifiedTeamFrame::m_pThis = nullptr;

FortifiedTeamFrame* FortifiedTeamFrame::Instance() {
    return GlobalFrame(m_pThis);
}

// Both arguments are ignored; opening is left to the parameterless Show().
void FortifiedTeamFrame::Show(FormBase*, int) {
    Show();
}

void FortifiedTeamFrame::Update(float) {}

void FortifiedTeamFrame::Refresh() {}
