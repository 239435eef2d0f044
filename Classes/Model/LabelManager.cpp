/*
 * Lends labels from two free lists, one for each font mode, and makes a new one only when the
 * chosen list is empty. A lent label moves into a map keyed by its raw pointer, which holds the
 * reference until Destory moves it back. FloatGain runs that whole cycle itself: it borrows,
 * dresses and animates a label, then returns it from a timer.
 */
#include "Model/LabelManager.h"

#include "App/Format.h"
#include "App/ScreenUtil.h"
#include "Engine/Actions.h"
#include "Scene/Nodes/INode.h"
#include "Scene/Nodes/WorldMarks.h"
#include "UIKit/D_Label.h"

using namespace engine::actions;

namespace {

constexpr int kLabelWidth = 300;
constexpr int kLabelHeight = 80;
constexpr float kGainFontSize = 56;
constexpr float kFloatSeconds = 1;
constexpr float kFloatHeight = 10;

}  // namespace

LabelManager::LabelManager() = default;

LabelManager* LabelManager::Instance() {
    static auto* instance = new LabelManager;
    return instance;
}

D_Label* LabelManager::Create(bool ownBitmapFont) {
    std::deque<engine::Ref<D_Label>>& free = ownBitmapFont ? m_freeOwnFont : m_free;
    if (free.empty()) free.push_back(engine::makeRef<D_Label>(kLabelWidth, kLabelHeight));
    const engine::Ref<D_Label> label = std::move(free.front());
    free.pop_front();
    // A recycled label still carries its last user's look, so whatever a user may have changed is
    // reset here, before it is lent again.
    label->SetIgnorGlobalFont(ownBitmapFont);
    label->SetGrowsToFit(false);
    label->ResetSize(kLabelWidth, kLabelHeight);
    label->setScale(1);
    label->setTag(engine::kNoTag);
    label->SetBmpFont("font_1.fnt");
    label->SetText("");
    label->StopFadeOut();
    label->SetAlpha(1);
    label->SetBorderVisible(false);
    return m_lent[label] = label;
}

void LabelManager::Destory(D_Label* label) {
    if (!label) return;
    // The extracted entry keeps its reference, so the label outlives its removal from the parent.
    // A second return finds no entry and so can't queue the label twice.
    auto lent = m_lent.extract(label);
    label->removeFromParent();
    if (lent) (label->IsBmpFont() ? m_freeOwnFont : m_free).push_back(std::move(lent.mapped()));
}

void LabelManager::FloatGain(INode* node, int amount, engine::Color3 color, std::function<void()> onEnd) {
    D_Label* label = Create();
    label->SetFontSize(kGainFontSize);
    label->SetColor(color);
    setLabelBoarder(label);
    label->SetText(Format("+%d", amount), true);
    label->setTag(WorldMark::kGain);
    node->AddTip(label);
    label->FadeOut(kFloatSeconds);
    label->runAction(moveBy(kFloatSeconds, {0, kFloatHeight}));
    // On the pool's own clock, so that it ends even if the node leaves the map meanwhile.
    scheduleOnce(std::to_string(++m_gainsShown), kFloatSeconds, [this, label, onEnd = std::move(onEnd)](float) {
        Destory(label);
        if (onEnd) onEnd();
    });
}
