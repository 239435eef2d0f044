/*
 * Shows the player's waiting notices one at a time. _showContent takes the front one off the
 * player's queue, shows it and asks for its deletion; the button calls it again until the queue is
 * empty and then closes the frame.
 */
#include "UI/Shop/NoticeEmailFrame.h"

#include "App/GameLogic.h"
#include "Guide/StepManager.h"
#include "Model/Player.h"
#include "Net/Messages/Mail.h"
#include "Net/NetCenter/Mail.h"
#include "UIKit/ClickSound.h"
#include "UIKit/Controls.h"
#include "UIKit/FrameManager.h"

namespace {

constexpr TextId kTitle{31657};
constexpr TextId kNext{31658};
constexpr TextId kOk{1};
constexpr const char* kContent = "CanvasMain.CanvsTop.InfoCanvs.ContentLabel";
constexpr const char* kOkButton = "CanvasMain.OkBtn";

std::list<MSG_RESP_NOTICEEMAIL_TEMP>& Queue() {
    return GetMainPlayer()->GetNoticeEmails();
}

}  // namespace

NoticeEmailFrame* NoticeEmailFrame::m_pThis = nullptr;

NoticeEmailFrame* NoticeEmailFrame::Instance() {
    return GlobalFrame(m_pThis);
}

NoticeEmailFrame::NoticeEmailFrame() : FormBase("NoticeEmail.xml", {.centered = true, .mutex = true}) {}

void NoticeEmailFrame::Show() {
    // A refusal leaves the queue untouched, so the notices wait for a later Show.
    if (Queue().empty() || StepManager::Instance()->IsGuiding()) return;
    if (GameLogic::Instance()->GetState() != E_Game_State::Home) return;
    FormBase::Show();
}

void NoticeEmailFrame::_initUI() {
    FormBase::_initUI();
    if (m_pCloseImg) m_pCloseImg->setVisible(false);
    OverShade(ui().OnClick(kOkButton, this, &NoticeEmailFrame::_clickEvt));
}

void NoticeEmailFrame::_setText() {
    FormBase::_setText();
    SetTitle(kTitle);
}

void NoticeEmailFrame::_initData() {
    FormBase::_initData();
    _showContent();
}

void NoticeEmailFrame::_showContent() {
    if (Queue().empty()) return;
    // A copy, because pop_front destroys the element while its text and id are still needed.
    const MSG_RESP_NOTICEEMAIL_TEMP notice = Queue().front();
    Queue().pop_front();
    ui().SetText(kContent, notice.text.str());
    RequestDeleteEmailInfo(notice.noticeId);
    // Read after the pop, so it tells what is left: of two notices the first shows kNext and the
    // second kOk.
    ui().SetTextId(std::string(kOkButton) + ".Label", Queue().empty() ? kOk : kNext);
}

void NoticeEmailFrame::_clickEvt(D_Control*) {
    PlayClick();
    // The queue is asked again, so a notice that came in since the label was set is shown before
    // the frame closes.
    if (!Queue().empty()) return _showContent();
    Close(true);
}
