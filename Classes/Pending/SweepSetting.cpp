/*
 * Splits its calls in two: closing, the back button, UI set-up and texts go on to FormBase, while
 * showing, sweeping and removing heroes do nothing.
 */
#include "UI/Battle/SweepSetting.h"

#include "UIKit/FrameManager.h"

SweepSetting* SweepSetting::m_pThis = nullptr;

SweepSetting* SweepSetting::Instance() {
    return GlobalFrame(m_pThis);
}

SweepSetting::SweepSetting() = default;
void SweepSetting::Show(E_SweepType, FormBase*, int) {}
void SweepSetting::ShowFrame(bool) {}
void SweepSetting::StartSweep() {}
void SweepSetting::RemoveHero(int heroId) {}
void SweepSetting::Close(bool animate) {
    FormBase::Close(animate);
}
bool SweepSetting::onBackMenuClick() {
    return FormBase::onBackMenuClick();
}
void SweepSetting::_initUI() {
    FormBase::_initUI();
}
// Unlike the other set-up hooks here, this one does not go on to FormBase.
void SweepSetting::_initData() {}
void SweepSetting::_setText() {
    FormBase::_setText();
}
void SweepSetting::_closeClickEvt(D_Control* sender) {
    FormBase::_closeClickEvt(sender);
}
