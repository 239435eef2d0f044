/*
 * Provides the interlude frame through GlobalFrame and a global pointer. The start calls play
 * nothing and don't invoke PlayEnd, and CheckIsBack stays false.
 */
#include "UI/Battle/InterludeFrame.h"

#include "UIKit/FrameManager.h"

InterludeFrame* g_pInterludeFrame = nullptr;

InterludeFrame* InterludeFrame::Instance() {
    return GlobalFrame(g_pInterludeFrame);
}

InterludeFrame::InterludeFrame() = default;
void InterludeFrame::PlayStart(uint32_t, FormBase*) {}
void InterludeFrame::PlayStart(uint16_t, const SActionData&, uint32_t) {}
void InterludeFrame::PlayStartJvdianWar(FormBase*) {}
void InterludeFrame::PlayStartHistoryJvdianWar(FormBase*) {}
void InterludeFrame::Update(float) {}
void InterludeFrame::PlayEnd() {}
bool InterludeFrame::CheckIsBack() {
    return false;
}
// Calls BaseFrame's version by qualified name, which avoids recursion into this method.
void InterludeFrame::_initUI() {
    BaseFrame::_initUI();
}
