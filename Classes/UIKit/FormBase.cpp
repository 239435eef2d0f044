#include "UIKit/FormBase.h"

#include "App/Globals.h"
#include "Engine/Actions.h"
#include "Guide/StepManager.h"
#include "UIKit/ClickSound.h"
#include "UIKit/Controls.h"
#include "UIKit/FrameManager.h"
#include "UIKit/MsgInfoFrame.h"
#include "UIKit/PopIn.h"
#include "UIKit/ShadeFrame.h"

using namespace engine::actions;

namespace {

constexpr float kClosingSwell = 0.95f;

void Settle(D_Frame& frame) {
    frame.GetRoot()->stopAllActions();
    frame.GetRoot()->setScale(1);
}

}  // namespace

FormBase::FormBase(std::string layoutFile, FrameTraits traits) : BaseFrame(std::move(layoutFile), traits) {
    m_shade = true;
}

void FormBase::Show() {
    if (IsShow()) return;
    const bool closing = _isLayoutVisible();
    if (closing) {
        Settle(*m_pFrame);
        HideSharedShade();
        BaseFrame::Close(false);
    }
    BaseFrame::Show();
    if (m_pFrame) _popIn();
    StepManager::Instance()->checkStep();
}

void FormBase::ShowFrame(int) {
    if (m_shown || !m_pFrame) return;
    const bool closing = _isLayoutVisible();
    Settle(*m_pFrame);
    BaseFrame::ShowFrame();
    if (closing) return;
    _popIn();
    StepManager::Instance()->checkStep();
}

void FormBase::_popIn() {
    MsgInfoFrame::LetPastWordsGo();
    Settle(*m_pFrame);
    if (m_animateShow) m_pFrame->GetRoot()->runAction(Swell(kOpeningSwell));
}

void FormBase::Close(bool animate) {
    if (!IsShow()) return;
    animate = animate && m_animateClose && !StepManager::Instance()->IsGuiding();
    if (m_registers) FrameManager::Instance()->CloseFrame(this, animate);
    // Cleared first: `_doClose` may bring up a screen that shows this one again.
    m_shown = false;
    if (!_isLayoutVisible()) return;
    Settle(*m_pFrame);
    if (!animate) return _doClose();
    m_pFrame->GetRoot()->runAction(sequence({Swell(kClosingSwell), call([this] { _doClose(); })}));
}

void FormBase::_doClose() {
    if (!FrameManager::Instance()->IsShowPop()) HideSharedShade();
    BaseFrame::Close(true);
    if (!g_bDoShowFrame) g_bDoCheckNotify = true;
}

void FormBase::_initUI() {
    BaseFrame::_initUI();
    m_pTitleLabel = ui().FindOptional<D_Label>("TitleLabel");
    m_pCloseImg = ui().Optional().OnClick("CloseImg", this, &FormBase::_closeClickEvt);
    if (!m_pCloseImg) return;
    m_pCloseImg->SetReleaseTexture(false);
    m_pCloseImg->SetEvtPriority(TouchPriority::kButton);
}

void FormBase::_closeClickEvt(D_Control*) {
    PlayClick();
    Close(true);
}

bool FormBase::onBackMenuClick() {
    if (!m_pCloseImg) return false;
    _closeClickEvt(m_pCloseImg);
    return true;
}

void FormBase::SetTitle(const std::string& title) {
    if (m_pTitleLabel) m_pTitleLabel->SetText(title);
}

void FormBase::SetTitle(TextId title) {
    SetTitle(GetTextInfo(title));
}

D_Control* OverShade(D_Control* control) {
    if (control) control->SetEvtPriority(TouchPriority::kButton);
    return control;
}
