/*
 * Takes a modal form through opening, closing and being shown again. Close clears the shown flag
 * at once, but an animated close leaves the layout visible until `_doClose` runs at its end; Show
 * and ShowFrame recognise that state and cancel the pending close by stopping the root's actions.
 * Both note the focused field before the form comes up, and Close may return the keyboard to it.
 */
#include "UIKit/FormBase.h"

#include "App/Globals.h"
#include "Engine/Actions.h"
#include "Engine/TextField.h"
#include "Guide/StepManager.h"
#include "UIKit/ClickSound.h"
#include "UIKit/Controls.h"
#include "UIKit/FormCover.h"
#include "UIKit/FrameManager.h"
#include "UIKit/MsgInfoFrame.h"
#include "UIKit/PopIn.h"
#include "UIKit/ShadeFrame.h"

using namespace engine::actions;

namespace {

constexpr float kClosingSwell = 0.95f;

// Stopping the actions also drops a pending `_doClose`, and the scale returns to 1 from wherever a
// swell had left it.
void Settle(D_Frame& frame) {
    frame.GetRoot()->stopAllActions();
    frame.GetRoot()->setScale(1);
}

}  // namespace

FormBase::FormBase(std::string layoutFile, FrameTraits traits) : BaseFrame(std::move(layoutFile), traits) {
    m_shade = true;
}

FormBase::~FormBase() = default;

void FormBase::Show() {
    if (IsShow()) return;
    // Taken before the form opens, because the opening may move the keyboard; the reference keeps
    // the field alive until `_coverCaret` looks at it.
    const engine::Ref<engine::TextField> caret = engine::TextField::focused();
    const unsigned typings = engine::TextField::typings();
    const bool closing = _isLayoutVisible();
    if (closing) {
        // Finishes the interrupted close at once, without animation, so that the form then opens
        // from the start.
        Settle(*m_pFrame);
        HideSharedShade();
        BaseFrame::Close(false);
    }
    BaseFrame::Show();
    if (m_pFrame) _popIn();
    _coverCaret(caret, typings);
    StepManager::Instance()->checkStep();
}

void FormBase::ShowFrame(int) {
    if (m_shown || !m_pFrame) return;
    const engine::Ref<engine::TextField> caret = engine::TextField::focused();
    const unsigned typings = engine::TextField::typings();
    const bool closing = _isLayoutVisible();
    Settle(*m_pFrame);
    BaseFrame::ShowFrame();
    _coverCaret(caret, typings);
    // A form caught while closing is still on the screen, so it stays there without a second pop.
    if (closing) return;
    _popIn();
    StepManager::Instance()->checkStep();
}

void FormBase::_coverCaret(engine::TextField* caret, unsigned typings) {
    // The form's own opening may have given the keyboard to one of its fields already.
    if (!caret || !caret->isRunning() || !IsUnderShownForm(*caret)) return;
    if (caret->hasKeyboard()) caret->detachKeyboard();
    m_coveredField = caret;
    m_typingsWhenCovered = typings;
}

void FormBase::_giveCaretBack() {
    // Emptying the member first means that one covering gives the keyboard back at most once.
    const engine::Ref<engine::TextField> field = std::exchange(m_coveredField, {});
    // Equal counts mean that nothing was typed meanwhile: covered at 12, a count of 13 now leaves
    // the keyboard alone.
    if (!field || engine::TextField::typings() != m_typingsWhenCovered) return;
    if (!field->isRunning() || !field->isVisibleInTree() || IsUnderShownForm(*field)) return;
    // A field of this form gives the keyboard up as the form goes; one elsewhere keeps it.
    if (const engine::TextField* holder = engine::TextField::focused(); holder && !_holds(*holder)) return;
    field->attachKeyboard();
}

bool FormBase::_holds(const engine::Node& node) const {
    const engine::Node* root = m_pFrame ? m_pFrame->GetRoot() : nullptr;
    for (const engine::Node* each = &node; root && each; each = each->getParent())
        if (each == root) return true;
    return false;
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
    // Comes after the flag is cleared, so that this form no longer counts as one lying over the
    // field.
    _giveCaretBack();
    if (!_isLayoutVisible()) return;
    Settle(*m_pFrame);
    if (!animate) return _doClose();
    m_pFrame->GetRoot()->runAction(sequence({Swell(kClosingSwell), call([this] { _doClose(); })}));
}

void FormBase::_doClose() {
    // The shade is shared, so it stays while the frame manager still reports a pop as shown.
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
    // A priority of -5 is asked before a canvas child's -4, so the image gets its touch ahead of
    // the shade.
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

void ReturnTo(FormBase* owner) {
    if (owner && !g_bDoShowFrame) owner->ShowFrame(0);
}

D_Control* OverShade(D_Control* control) {
    if (control) control->SetEvtPriority(TouchPriority::kButton);
    return control;
}
