/*
 * Shows a given text in a small form with one button: Show opens the form and writes the text,
 * _initUI wires the button, and a click on it closes the form.
 */
#include "UI/Shop/OnlineAwardFrame.h"

#include "UIKit/Controls.h"
#include "UIKit/FrameManager.h"

namespace {

constexpr TextId kGotIt{1707};
constexpr const char* kButton = "CanvasMain.StepBtn";

}  // namespace

OnlineAwardFrame* OnlineAwardFrame::m_pThis = nullptr;

OnlineAwardFrame* OnlineAwardFrame::Instance() {
    return GlobalFrame(m_pThis);
}

OnlineAwardFrame::OnlineAwardFrame() : FormBase("OnlineAward.xml") {
    m_animateShow = false;
}

void OnlineAwardFrame::Show(const std::string& text) {
    // The form is opened first, so whatever the base does while opening cannot overwrite the text.
    BaseFrame::Show();
    ui().SetText("CanvasMain.ContentCanvs.TxtLabel", text);
}

// Only the base controls: the notice has no title and no close image.
void OnlineAwardFrame::_initUI() {
    BaseFrame::_initUI();
    OverShade(ui().OnClick(kButton, this, &OnlineAwardFrame::onClick));
}

void OnlineAwardFrame::_setText() {
    BaseFrame::_setText();
    ui().SetTextId(std::string(kButton) + ".Label", kGotIt);
}

void OnlineAwardFrame::onClick(D_Control*) {
    Close(false);
}
