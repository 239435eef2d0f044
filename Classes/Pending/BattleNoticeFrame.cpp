/*
 * Closing, interface set-up and texts go to FormBase, while Show() and DoHide() do nothing.
 */
#include "UI/Battle/BattleNoticeFrame.h"

#include "UIKit/FrameManager.h"

BattleNoticeFrame* BattleNoticeFrame::m_pThis = nullptr;

BattleNoticeFrame* BattleNoticeFrame::Instance() {
    return GlobalFrame(m_pThis);
}

BattleNoticeFrame::BattleNoticeFrame() = default;
// This does not call FormBase, so calling it does not open the frame.
void BattleNoticeFrame::Show() {}
void BattleNoticeFrame::Close(bool animate) {
    FormBase::Close(animate);
}
void BattleNoticeFrame::DoHide() {}
void BattleNoticeFrame::_initUI() {
    FormBase::_initUI();
}
void BattleNoticeFrame::_initData() {}
void BattleNoticeFrame::_setText() {
    FormBase::_setText();
}
