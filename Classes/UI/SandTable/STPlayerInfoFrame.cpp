/*
 * Shows the player's essence amounts, either at once or by counting towards them.
 * UpdatePlayerInfoData picks the bar, then has _showStill write the amount, or sets the bar's step
 * and starts a schedule, keyed by the canvas name, that runs _tick until the figure arrives. The
 * label's tag holds the number now on display, so it is the starting point of a count. A non-zero
 * step means that the bar's schedule is running.
 */
#include "UI/SandTable/STPlayerInfoFrame.h"

#include <algorithm>

#include "App/Format.h"
#include "App/TextUtil.h"
#include "Engine/Actions.h"
#include "Model/Player.h"
#include "UIKit/Controls.h"
#include "UIKit/D_Frame.h"
#include "UIKit/DrawnTouches.h"
#include "UIKit/Ticks.h"

using namespace engine::actions;

namespace {

constexpr float kTickSeconds = 0.02f;
constexpr int kSteps = 50;
constexpr float kPulse = 1.3f;
constexpr float kPulseSeconds = 0.2f;

}  // namespace

Controls STPlayerInfoFrame::_bar(const Bar& bar) const {
    return ui().In(bar.canvas);
}

uint32_t STPlayerInfoFrame::_value(const Bar& bar) {
    const Player* player = GetMainPlayer();
    // The maximum doubles as the mark of the blue bar, so changing m_blue's maximum means changing
    // this test too.
    return bar.maximum == 10'000'000 ? player->GetBlueEssence() : player->GetRedEssence();
}

void STPlayerInfoFrame::_initUI() {
    BaseFrame::_initUI();
    // A display over the table: a tap on its bars, plates and figures is never a tap on the field beneath them.
    KeepTouchesOnWhatIsDrawn(*ui().Root());
}

void STPlayerInfoFrame::_initData() {
    BaseFrame::_initData();
    for (Bar* bar : {&m_blue, &m_red}) {
        unschedule(bar->canvas);
        bar->step = 0;
    }
}

void STPlayerInfoFrame::_setText() {
    BaseFrame::_setText();
}

void STPlayerInfoFrame::UpdatePlayerInfoData(E_UpdatePlayerType kind, bool animate) {
    if (!m_pFrame) return;
    Bar* bar = kind == E_UpdatePlayerType::BlueEssence ? &m_blue : kind == E_UpdatePlayerType::RedEssence ? &m_red : nullptr;
    if (!bar) return;
    D_Control* canvas = ui().Find(bar->canvas);
    if (!animate || !IsShow() || !canvas || !canvas->IsVisibleEx()) return _showStill(*bar);
    const Controls view = _bar(*bar);
    // An update during a count keeps the running schedule and only replaces the step below.
    if (bar->step == 0) {
        schedule(bar->canvas, kTickSeconds, [this, bar, ticks = Ticks(kTickSeconds)](float elapsed) mutable {
            if (const int passed = ticks.Passed(elapsed)) _tick(*bar, passed);
        });
    }
    if (D_Control* icon = view.Find("Image")) {
        icon->stopAllActions();
        icon->setScale(1);
        icon->setOpacity(255);
        icon->runAction(repeatForever(sequence({scaleTo(kPulseSeconds, kPulse), scaleTo(kPulseSeconds, 1)})));
    }
    const int64_t shown = view.Find<D_Label>("Label") ? view.Find<D_Label>("Label")->getTag() : 0;
    const int64_t target = _value(*bar);
    // From 1000 to 1500 the step is 500 / 50 = 10, which takes 50 ticks or about a second. A gap
    // under 50 divides to 0 and becomes 1 or -1, so that the count still moves.
    int step = static_cast<int>((target - shown) / kSteps);
    if (step == 0) step = target > shown ? 1 : -1;
    bar->step = step;
}

void STPlayerInfoFrame::_showValue(const Bar& bar, int64_t value) {
    const Controls view = _bar(bar);
    view.SetText("Label", FormatThousandsSeparator(value));
    view.SetTag("Label", static_cast<int>(value));
    view.SetProgress("Pro", static_cast<int>(value), bar.maximum);
}

void STPlayerInfoFrame::_showStill(Bar& bar) {
    _showValue(bar, _value(bar));
    _bar(bar).SetText("MaxLabel", Format("Max:%d", bar.maximum));
}

void STPlayerInfoFrame::_tick(Bar& bar, int ticks) {
    const Controls view = _bar(bar);
    auto* label = view.Find<D_Label>("Label");
    const int64_t target = _value(bar);
    if (!label || label->getTag() == target) {
        bar.step = 0;
        unschedule(bar.canvas);
        if (D_Control* icon = view.Find("Image")) {
            icon->stopAllActions();
            icon->setScale(1);
            icon->setOpacity(255);
            icon->runAction(scaleTo(0.1f, 1));
        }
        return;
    }
    int64_t shown = label->getTag() + int64_t{bar.step} * ticks;
    // The end test in _tick is equality, so the figure must land exactly on the target: 1495 plus
    // two ticks of 10 gives 1515, cut back to 1500.
    shown = bar.step < 0 ? std::max(shown, target) : std::min(shown, target);
    _showValue(bar, shown);
}
