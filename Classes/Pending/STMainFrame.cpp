#include "UI/SandTable/STMainFrame.h"

#include "UIKit/FrameManager.h"

STMainFrame* STMainFrame::m_pThis = nullptr;

STMainFrame* STMainFrame::Instance() {
    return GlobalFrame(m_pThis);
}

void STMainFrame::ResetControl() {}

void STMainFrame::RefreshHeroTeamNum() {}

void STMainFrame::RefreshTipBtn(bool show) {}

void STMainFrame::UpdatePlayerInfoData(E_UpdatePlayerType changed, bool animate) {}
