#include "UI/City/HonorInfoFrame.h"

#include "App/AudioManager.h"
#include "App/Format.h"
#include "UIKit/Controls.h"
#include "UIKit/FrameManager.h"

namespace {

constexpr TextId kTitle{23};
constexpr TextId kEarning{786};
constexpr TextId kEarningAbout{788};
constexpr TextId kEarningWays[] = {789, 790, 791};
constexpr TextId kSpending{787};
constexpr TextId kSpendingAbout{792};
constexpr TextId kSpendingWays[] = {793, 794};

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
    for (int index = 0; index < std::ssize(kEarningWays); ++index)
        left.SetTextId(Format("CanvasMethod_%d.LabelMethod", index + 1), kEarningWays[index]);
    const Controls right = ui().In("RightCanvas");
    right.SetTextId("LabelGetWay", kSpending);
    right.SetTextId("LabelMethod", kSpendingAbout);
    for (int index = 0; index < std::ssize(kSpendingWays); ++index)
        right.SetTextId(Format("CanvasMethod_%d.LabelMethod", index + 1), kSpendingWays[index]);
}

void HonorInfoFrame::_closeClickEvt(D_Control* sender) {
    FormBase::_closeClickEvt(sender);
    ReturnTo(std::exchange(m_owner, nullptr));
}
