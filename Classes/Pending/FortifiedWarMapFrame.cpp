/*
 * Supplies the war map frame through GlobalFrame. The live and history views, refresh and move
 * calls have no effect, so StartMoveAction does not itself lead to OnMoveActionEnd.
 */
#include "UI/Guild/FortifiedWarMapFrame.h"

#include "UIKit/FrameManager.h"

FortifiedWarMapFrame* FortifiedWarMapFrame::m_pThis = nullptr;

FortifiedWarMapFrame* FortifiedWarMapFrame::Instance() {
    return GlobalFrame(m_pThis);
}

void FortifiedWarMapFrame::Update(float dt) {}

void FortifiedWarMapFrame::ShowMap() {}
void FortifiedWarMapFrame::ShowHistoryMap() {}
void FortifiedWarMapFrame::Refresh(RefreshType, const void*) {}
void FortifiedWarMapFrame::StartMoveAction(int, int, int) {}
void FortifiedWarMapFrame::OnMoveActionEnd(int) {}
