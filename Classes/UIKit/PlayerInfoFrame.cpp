/*
 * Shows the player's resources on the bar and lets money and crystal run up or down to a new
 * amount. UpdatePlayerInfoData() sends each kind of change to its label; an animated one starts a
 * timer that moves the figure step by step until it meets the player's amount. The label's tag
 * carries the figure between ticks, so text, tag and progress are written together in
 * _showFigure().
 */
#include "UIKit/PlayerInfoFrame.h"

#include <algorithm>

#include "App/Format.h"
#include "App/ScreenUtil.h"
#include "App/TextUtil.h"
#include "Engine/Actions.h"
#include "Model/Player.h"
#include "UIKit/Controls.h"
#include "UIKit/DrawnTouches.h"
#include "UIKit/Ticks.h"

using namespace engine::actions;

// A stored resource on the bar. Its label's tag is the figure shown, which trails the amount during a count-up.
struct PlayerInfoFrame::Gauge {
    // Names the gauge's node in the layout and is also the key of its count-up timer, so the two
    // gauges must differ in it.
    const char* canvas;
    const char* bar;
    // Functions rather than values, so that each tick of a count-up reads the player's present
    // amount.
    int (*amount)();
    int (*maximum)();
};

const PlayerInfoFrame::Gauge PlayerInfoFrame::kMoney = {"MoneyCanvs", "ProMoney",
                                                        []() -> int { return GetMainPlayer()->GetMoney(); },
                                                        []() -> int { return GetMainPlayer()->GetMaxMoney(); }};
const PlayerInfoFrame::Gauge PlayerInfoFrame::kCrystal = {"CrystalCanvs", "ProCrystal",
                                                          []() -> int { return GetMainPlayer()->GetCrystal(); },
                                                          []() -> int { return GetMainPlayer()->GetMaxCrystal(); }};

namespace {

constexpr TextId kUnknownAmount{37055};
constexpr TextId kMaximum{76000};  // "Max:%s"
constexpr float kBorderWidth = 2;
constexpr float kCountTickSeconds = 0.02f;
constexpr int kCountTicks = 50;
constexpr float kPulseSeconds = 0.2f;
constexpr float kPulseScale = 1.3f;
constexpr uint8_t kOpaque = 255;

// A negative amount stands for one not known and shows a text in place of a figure.
std::string AmountOrUnknown(int amount) {
    return amount < 0 ? GetTextInfo(kUnknownAmount) : FormatThousandsSeparator(amount);
}

// Ends the pulse wherever it stands and puts back full size and opacity, since stopping an action
// leaves the icon at the scale it had reached.
D_Control* RestingIcon(Controls gauge) {
    D_Control* icon = gauge.Find("Image");
    if (!icon) return nullptr;
    icon->stopAllActions();
    icon->setScale(1);
    icon->setOpacity(kOpaque);
    return icon;
}

}  // namespace

void PlayerInfoFrame::YieldToShade(D_Control* control) {
    // A control at kButton lands on kCanvasChild + 1. That is beyond the check below, so a second
    // call leaves it where it is.
    constexpr int kPastTheShade = TouchPriority::kCanvasChild - TouchPriority::kButton + 1;
    if (control->GetEvtPriority() <= TouchPriority::kCanvasChild)
        control->SetEvtPriority(control->GetEvtPriority() + kPastTheShade);
    if (const auto* canvas = dynamic_cast<D_Canvas*>(control)) {
        // Children carry priorities of their own, so the whole tree is walked.
        for (D_Control* child : canvas->GetControls()) YieldToShade(child);
    }
}

std::string PlayerInfoFrame::_gaugePath(const char* canvas) const {
    return std::string("PlayerBaseInfo.AttrCanvs.") + canvas;
}

// Every access to a gauge goes through the virtual _gaugePath(), so a HUD that keeps its gauges
// elsewhere overrides only that.
Controls PlayerInfoFrame::_gauge(const Gauge& gauge) const {
    return ui().Optional().In(_gaugePath(gauge.canvas));
}

void PlayerInfoFrame::_initUI() {
    BaseFrame::_initUI();
    for (const Gauge* gauge : {&kMoney, &kCrystal}) {
        for (const char* name : {"Label", "MaxLabel"}) {
            D_Label* label = _gauge(*gauge).Find<D_Label>(name);
            if (!label) continue;
            setLabelBoarder(label);
            label->SetBorderWidth(kBorderWidth);
        }
    }
    // A display over the world: a tap on its bars, plates and figures is never a tap on what lies beneath them.
    KeepTouchesOnWhatIsDrawn(*ui().Root());
}

void PlayerInfoFrame::_initData() {
    BaseFrame::_initData();
    // A count-up still running from before ends here, with its timer and its pulse.
    _stopCountUp(kMoney);
    _stopCountUp(kCrystal);
}

void PlayerInfoFrame::UpdatePlayerInfoData(E_UpdatePlayerType kind, bool animate) {
    const Controls bar = ui().Optional().In("PlayerBaseInfo");
    const Player& player = *GetMainPlayer();
    switch (kind) {
        using enum E_UpdatePlayerType;
        case Money: return _showAmount(kMoney, animate);
        case MaxMoney: return _showMaximum(kMoney);
        case Crystal: return _showAmount(kCrystal, animate);
        case MaxCrystal: return _showMaximum(kCrystal);
        case Credit: return bar.SetText("CashCanvs.Label", AmountOrUnknown(player.GetCredit()));
        case RainbowStone: return bar.SetText("RainbowStoneCanvs.Label", AmountOrUnknown(player.GetRainbowStone()));
        case Honor: return bar.SetText("HonorCanvs.Label", FormatThousandsSeparator(player.GetHonorPoint()));
        default: return;
    }
}

void PlayerInfoFrame::_showAmount(const Gauge& gauge, bool animate) {
    const Controls view = _gauge(gauge);
    const D_Control* label = view.Find("Label");
    // Where the count could not be seen, the figure is written at once. If a count-up is running,
    // its next tick finds the tag equal to the amount and stops.
    if (!animate || !IsShow() || !label || !view.Root()->IsVisibleEx()) return _showFigure(gauge, gauge.amount());

    // The icon is brought to rest first, so that a second change during a pulse does not put one
    // pulse on top of another.
    if (D_Control* icon = RestingIcon(view)) {
        icon->runAction(repeatForever(sequence({scaleTo(kPulseSeconds, kPulseScale), scaleTo(kPulseSeconds, 1)})));
    }
    // From 1000 to 6000 the step is 5000 / 50 = 100, which takes 50 ticks or about a second. From
    // 0 to 30 the division gives 0, so the step is raised to 1 and the count takes 30 ticks.
    const int step = std::max(1, std::abs(gauge.amount() - label->getTag()) / kCountTicks);
    // The lambda keeps its Ticks from call to call. It holds the gauge by reference, which is
    // sound because both gauges are static.
    schedule(gauge.canvas, kCountTickSeconds,
             [this, &gauge, step, ticks = Ticks(kCountTickSeconds)](float elapsed) mutable {
                 // When several ticks have passed in one call, their steps are taken together, so
                 // the count keeps its pace at a low frame rate.
                 if (const int passed = ticks.Passed(elapsed)) _countUp(gauge, step * passed);
             });
}

void PlayerInfoFrame::_countUp(const Gauge& gauge, int step) {
    const D_Control* label = _gauge(gauge).Find("Label");
    if (!label || label->getTag() == gauge.amount()) return _stopCountUp(gauge);
    // The clamp works both ways and prevents overshooting: at 5950 of 6000 with a step of 100 it
    // adds 50. If the amount changes midway, the count heads for the new one with the old step.
    _showFigure(gauge, label->getTag() + std::clamp(gauge.amount() - label->getTag(), -step, step));
}

void PlayerInfoFrame::_stopCountUp(const Gauge& gauge) {
    RestingIcon(_gauge(gauge));
    unschedule(gauge.canvas);
}

void PlayerInfoFrame::_showFigure(const Gauge& gauge, int figure) {
    const Controls view = _gauge(gauge);
    view.SetText("Label", FormatThousandsSeparator(figure));
    // The next count-up starts from this tag, so it must match the text just written.
    view.SetTag("Label", figure);
    view.SetProgress(gauge.bar, figure, gauge.maximum());
}

void PlayerInfoFrame::_showMaximum(const Gauge& gauge) {
    const Controls view = _gauge(gauge);
    view.SetText("MaxLabel", Format(GetTextInfo(kMaximum), FormatThousandsSeparator(gauge.maximum())));
    // A new maximum changes how full the bar is, not only the words.
    view.SetProgress(gauge.bar, gauge.amount(), gauge.maximum());
}
