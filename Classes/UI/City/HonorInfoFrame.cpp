/*
 * Fills the pop-up about honour from fixed tables of text ids, the earning side on the left and
 * the spending side on the right. Show with an owner keeps the form to go back to, and
 * _closeClickEvt hands it to ReturnTo once the base class has handled the close.
 */
#include "UI/City/HonorInfoFrame.h"

#include "App/AudioManager.h"
#include "UIKit/Controls.h"
#include "UIKit/FrameManager.h"

namespace {

constexpr TextId kTitle{23};
constexpr TextId kEarning{786};
constexpr TextId kEarningAbout{788};
// A way to earn or spend honour, in its canvas.
struct Way {
    const char* canvas;
    TextId text;
};

constexpr Way kEarningWays[] = {{"CanvasMethod_1", 789}, {"CanvasMethod_2", 790}, {"CanvasMethod_3", 791}};
constexpr TextId kSpending{787};
constexpr TextId kSpendingAbout{792};
constexpr Way kSpendingWays[] = {{"CanvasMethod_1", 793}, {"CanvasMethod_2", 794}};

}  // namespace

HonorInfoFrame* HonorInfoFrame::m_pThis = nullptr;

HonorInfoFrame* HonorInfoFrame::Instance() {
    return GlobalFrame(m_pThis);
}

HonorInfoFrame::HonorInfoFrame() : FormBase("HonorInfo.xml", {.centered = true, .mutex = true}) {}

void HonorInfoFrame::Show(FormBase* owner) {
    m_owner = owner;
    Show();
}

void HonorInfoFrame::_initUI() {
    FormBase::_initUI();
    if (m_pCloseImg) OverShade(m_pCloseImg);
}

void HonorInfoFrame::_setText() {
    FormBase::_setText();
    SetTitle(kTitle);
    const Controls left = ui().In("LeftCanvas");
    left.SetTextId("LabelGetWay", kEarning);
    left.SetTextId("LabelMethod", kEarningAbout);
    // The same canvas names are looked up on both sides, so each search has to start from its own
    // side: text 789 goes to CanvasMethod_1 under LeftCanvas, text 793 to the one under
    // RightCanvas.
    for (const Way& way : kEarningWays) left.In(way.canvas).SetTextId("LabelMethod", way.text);
    const Controls right = ui().In("RightCanvas");
    right.SetTextId("LabelGetWay", kSpending);
    right.SetTextId("LabelMethod", kSpendingAbout);
    for (const Way& way : kSpendingWays) right.In(way.canvas).SetTextId("LabelMethod", way.text);
}

void HonorInfoFrame::_closeClickEvt(D_Control* sender) {
    FormBase::_closeClickEvt(sender);
    // Empties m_owner as it passes it on, so a later plain Show does not return to an old form.
    ReturnTo(std::exchange(m_owner, nullptr));
}
