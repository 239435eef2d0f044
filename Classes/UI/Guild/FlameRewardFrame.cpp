/*
 * Fills one shared form with the amounts of a torch-war payout and closes it from its OK button.
 */
#include "UI/Guild/FlameRewardFrame.h"

#include "App/Format.h"
#include "Net/Messages/Flame.h"
#include "UIKit/ClickSound.h"
#include "UIKit/Controls.h"
#include "UIKit/FrameManager.h"
#include "UIKit/Paid.h"

namespace {

constexpr TextId kTitle{1517};
constexpr TextId kOk{1};
constexpr int kOverOthers = 101;

}  // namespace

FlameRewardFrame* FlameRewardFrame::m_pThis = nullptr;

FlameRewardFrame* FlameRewardFrame::Instance() {
    return GlobalFrame(m_pThis);
}

FlameRewardFrame::FlameRewardFrame() : FormBase("FlameReward.xml", {.centered = true, .mutex = true}) {
    SetZOrder(kOverOthers);
}

void FlameRewardFrame::_initUI() {
    FormBase::_initUI();
    OverShade(ui().OnClick("CanvasMain.SubMitCanvas", this, &FlameRewardFrame::_okClick));
}

void FlameRewardFrame::_setText() {
    FormBase::_setText();
    SetTitle(kTitle);
    ui().SetTextId("CanvasMain.SubMitCanvas.Label", kOk);
}

// A null message leaves the form as it is. FormBase::Show runs only while the form is hidden, so a
// second payout that arrives before OK is pressed replaces the amounts in the open form.
void FlameRewardFrame::Show(const MSG_RESP_FLAME_REWARD* msg) {
    if (!msg) return;
    if (!IsShow()) FormBase::Show();
    const Controls main = ui().In("CanvasMain");
    // Both rows are switched on again before they are filled, because the same form serves one
    // payout after another.
    for (const char* line : {"HonorCanvas", "HeroClipCanvas"}) main.SetVisible(line, true);
    ShowPaid(main.In("HonorCanvas"), "Label", msg->honour);
    ShowPaid(main.In("HeroClipCanvas"), "Label", msg->heroClips);
    main.SetText("CashCanvas.Label", Format("%d", Grouped{msg->credits}));
    main.SetVisible("CashCanvas", false);
}

void FlameRewardFrame::_okClick() {
    PlayClick();
    Close(true);
}
