/*
 * Listens for other screens opening and closing and answers with ResetControl() or
 * RefreshTipBtn(), whose bodies are empty.
 */
#include "UI/SandTable/STMainFrame.h"

#include "UIKit/FrameManager.h"
#include "UIKit/MsgInfoFrame.h"

STMainFrame* STMainFrame::m_pThis = nullptr;

STMainFrame* STMainFrame::Instance() {
    return GlobalFrame(m_pThis);
}

STMainFrame::STMainFrame() {
    FrameManager::Instance()->AddTopListener(this, [this](E_TopChange change, const BaseFrame* screen) {
        // Opening this frame itself or the message box keeps the controls, and a hidden frame
        // ignores openings.
        if (change == E_TopChange::Opened && IsShow() && screen != this && screen != MsgInfoFrame::m_pThis) {
            ResetControl();
        }
        // Closings count even while this frame is hidden.
        if (change == E_TopChange::Closed) RefreshTipBtn(false);
    });
}

void STMainFrame::ResetControl() {}

void STMainFrame::RefreshHeroTeamNum() {}

void STMainFrame::RefreshTipBtn(bool show) {}

void STMainFrame::UpdatePlayerInfoData(E_UpdatePlayerType changed, bool animate) {}

void STMainFrame::Update(float) {}

void STMainFrame::UpdateSTInfo() {}
