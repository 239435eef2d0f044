/*
 * Shows a figure over a unit for one second and then gives its label back. PlayNumber takes a
 * label from the shared pool, dresses it, hangs it on the unit, starts its fade and drift, and
 * queues it with its remaining time. The update counts the queue down and returns spent labels
 * from the front.
 */
#include "Battle/Presentation/FloatingNumbers.h"

#include "App/Format.h"
#include "App/GameLogic.h"
#include "App/Globals.h"
#include "Engine/Actions.h"
#include "Model/LabelManager.h"
#include "Scene/Nodes/Scatter.h"
#include "UIKit/D_Label.h"

using namespace engine::actions;

namespace {

constexpr float kSeconds = 1;
constexpr float kFontSize = 56;
constexpr float kRestScale = 0.5f;
constexpr float kSwellSeconds = 0.2f;
constexpr float kSettleSeconds = 0.4f;
constexpr float kLift = 20;
constexpr engine::Point kDrift{20, 10};

// A miss outranks the value, and a heal outranks the kind of hit: a value of 35 with a critical
// kind still gets the healing font.
const char* FontOf(int value, HitKind kind) {
    if (kind == HitKind::Miss) return "font_1.fnt";
    if (value > 0) return "cure.fnt";
    return kind == HitKind::Normal ? "hurt.fnt" : "crit.fnt";
}

std::string TextOf(int value, HitKind kind) {
    return kind == HitKind::Miss ? "MISS" : Format(value > 0 ? "+%d" : "%d", value);
}

}  // namespace

FloatingNumbers* FloatingNumbers::GetInstance() {
    static auto* instance = new FloatingNumbers;
    return instance;
}

FloatingNumbers::FloatingNumbers() {
    scheduleUpdate();
}

void FloatingNumbers::PlayNumber(INode* node, int value, HitKind kind) {
    if (g_bLowConfig && GameLogic::Instance()->GetState() == E_Game_State::TeamDefendBattle) return;
    D_Label* label = LabelManager::Instance()->Create(true);  // the fonts carry the colours
    label->SetBmpFont(FontOf(value, kind));
    label->SetFontSize(kFontSize);
    label->SetColor(engine::kWhite);
    label->SetText(TextOf(value, kind), true);
    node->AddTip(label);

    const float fullScale = label->getScale();
    label->setScale(fullScale * kRestScale);
    label->setPositionY(label->getPositionY() + kLift);
    label->FadeOut(kSeconds);
    label->runAction(moveBy(kSeconds, {scatter::signedUnit() * kDrift.x, scatter::signedUnit() * kDrift.y}));
    // Other kinds swell from half to full scale in 0.2 seconds and are back at half by 0.6, before
    // the label goes at 1.
    if (kind != HitKind::Normal) {
        label->runAction(
            sequence({scaleTo(kSwellSeconds, fullScale), scaleTo(kSettleSeconds, fullScale * kRestScale)}));
    }
    m_shown.push_back({label, kSeconds});
}

void FloatingNumbers::update(float dt) {
    // Labels start with the same time and lose the same dt, so the oldest runs out first and the
    // loop can stop at the first with time left.
    for (Number& number : m_shown) number.secondsLeft -= dt;
    for (; !m_shown.empty() && m_shown.front().secondsLeft <= 0; m_shown.pop_front()) {
        OnPlayNumberEnd(m_shown.front().label);
    }
}

void FloatingNumbers::OnPlayNumberEnd(D_Label* label) {
    LabelManager::Instance()->Destory(label);
}
