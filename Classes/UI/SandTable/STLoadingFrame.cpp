/*
 * Draws the loading as a bar with a done/total label; SetProgress stores both counts before it
 * looks for the layout, so counts that come early are drawn once _initUI passes them in again.
 */
#include "UI/SandTable/STLoadingFrame.h"

#include <algorithm>

#include "App/Format.h"
#include "UIKit/Controls.h"
#include "UIKit/FrameManager.h"

namespace {

constexpr TextId kLayingOut{160000};
constexpr const char* kPlaque = "LoadCanvas";

}  // namespace

STLoadingFrame* STLoadingFrame::m_pThis = nullptr;

STLoadingFrame* STLoadingFrame::Instance() {
    return GlobalFrame(m_pThis);
}

STLoadingFrame::STLoadingFrame() : BaseFrame("STLoading.xml") {}

void STLoadingFrame::_initUI() {
    BaseFrame::_initUI();
    SetProgress(m_done, m_total);
}

void STLoadingFrame::_setText() {
    ui().In(kPlaque).SetTextId("TitleLabel", kLayingOut);
}

void STLoadingFrame::SetProgress(int done, int total) {
    // A total of at least 1 keeps the clamp's range valid: 5 of 0 becomes 1/1.
    m_total = std::max(total, 1);
    m_done = std::clamp(done, 0, m_total);
    if (!m_pFrame) return;
    const Controls plaque = ui().In(kPlaque);
    plaque.SetProgress("Pro", m_done, m_total);
    plaque.SetText("Label", Format("%d/%d", m_done, m_total));
}
