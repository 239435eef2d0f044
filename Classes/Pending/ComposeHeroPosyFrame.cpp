/*
 * Show() opens the frame but does not keep the owner.
 */
#include "UI/Hero/ComposeHeroPosyFrame.h"

#include "UIKit/FrameManager.h"

ComposeHeroPosyFrame* ComposeHeroPosyFrame::m_pThis = nullptr;

ComposeHeroPosyFrame* ComposeHeroPosyFrame::Instance() {
    return GlobalFrame(m_pThis);
}

void ComposeHeroPosyFrame::ShowMeltingResult(const std::vector<uint16_t>&) {}

// Unlike Show(), this does not open the frame, and ShowMeltingResult() displays nothing.
void ComposeHeroPosyFrame::ShowForMelting(FormBase* owner) {}

void ComposeHeroPosyFrame::Show(FormBase* owner) {
    Show();
}

void ComposeHeroPosyFrame::ChangeTab(int tab) {}

void ComposeHeroPosyFrame::Refresh() {}
