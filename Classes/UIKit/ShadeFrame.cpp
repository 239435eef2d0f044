#include "UIKit/ShadeFrame.h"

#include <algorithm>

#include "Engine/Actions.h"
#include "UIKit/Controls.h"
#include "UIKit/D_Frame.h"
#include "UIKit/FrameManager.h"

using namespace engine::actions;

namespace {

constexpr float kFadeSeconds = 0.1f;
constexpr uint8_t kOpaque = 255;

}  // namespace

ShadeFrame* g_pShadeFrame = nullptr;

ShadeFrame* ShadeFrame::Instance() {
    return GlobalFrame(g_pShadeFrame);
}

ShadeFrame::ShadeFrame() : BaseFrame("shade.xml") {}

void ShadeFrame::_initUI() {
    BaseFrame::_initUI();
    m_pImage = ui().OnClick("ImgBkg", this, &ShadeFrame::_btnClick);
    if (!m_pImage) return;
    m_pImage->SetReleaseTexture(false);
    m_pImage->SetZoomEnable(false);
    SetClickCallback(m_onTap, m_priority);
}

void ShadeFrame::Show() {
    BaseFrame::Show();
    if (!m_pImage) return;
    m_pImage->stopAllActions();
    m_pImage->setVisible(true);
    m_pImage->setOpacity(kOpaque);
}

void ShadeFrame::FadeAway() {
    if (!m_pImage) return;
    m_pImage->stopAllActions();
    m_pImage->runAction(sequence({fadeOut(kFadeSeconds), call([this] { Close(); })}));
}

void ShadeFrame::SetClickCallback(const D_Callback& onTap, int priority) {
    m_onTap = onTap;
    m_priority = priority;
    if (m_pImage && priority != 0) m_pImage->SetEvtPriority(priority);
}

void ShadeFrame::_btnClick(D_Control* sender) {
    if (m_onTap) m_onTap(sender);
}

bool IsUnderSharedShade(const engine::Node& node) {
    if (!IsShown(g_pShadeFrame) || !g_pShadeFrame->GetFrame()) return false;
    const engine::Node* shade = g_pShadeFrame->GetFrame()->GetRoot();
    const engine::Node* layer = shade->getParent();
    if (!layer) return false;
    const engine::Node* root = &node;
    while (root && root->getParent() != layer) root = root->getParent();
    if (!root || root == shade) return false;
    if (root->getZOrder() != shade->getZOrder()) return root->getZOrder() < shade->getZOrder();
    // Equal z-orders draw in attach order.
    const auto& screens = layer->getChildren();
    return std::ranges::find(screens, root) < std::ranges::find(screens, shade);
}
