/*
 * Obtains the frame through GlobalFrame and routes its form steps (show, UI setup, text, back,
 * close) to FormBase; the dungeon display methods change nothing.
 */
#include "UI/Battle/DungenMainFrame.h"

#include "UIKit/FrameManager.h"

DungenMainFrame* DungenMainFrame::m_pThis = nullptr;

DungenMainFrame* DungenMainFrame::Instance() {
    return GlobalFrame(m_pThis);
}

DungenMainFrame::DungenMainFrame() = default;
void DungenMainFrame::ShowDungeon(E_DungenGroupTab) {}
void DungenMainFrame::ShowSubByGroupId(int) {}
void DungenMainFrame::ShowRefreshFrame() {}
void DungenMainFrame::Update(float dt) {}
// The price is 0 for any argument.
int DungenMainFrame::SweepPrice(uint16_t) {
    return 0;
}
// The int is dropped. The FormBase:: qualifier selects the base version directly, without virtual
// dispatch.
void DungenMainFrame::ShowFrame(int) {
    FormBase::ShowFrame();
}
bool DungenMainFrame::onBackMenuClick() {
    return FormBase::onBackMenuClick();
}
// Without the qualifier this would call itself without end.
void DungenMainFrame::_initUI() {
    FormBase::_initUI();
}
void DungenMainFrame::_initData() {}
void DungenMainFrame::_setText() {
    FormBase::_setText();
}
void DungenMainFrame::_doClose() {
    FormBase::_doClose();
}
