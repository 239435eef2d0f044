/*
 * Shows the shade, fades it out and passes its taps to a callback. _initUI fetches the picture
 * that the other methods work on; without it they show no veil and start no fade.
 */
#include "UIKit/ShadeFrame.h"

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
    // A priority given before the picture existed was only stored, so it is applied now.
    SetClickCallback(m_onTap, m_priority);
}

void ShadeFrame::Show() {
    BaseFrame::Show();
    if (!m_pImage) return;
    // Cancels a fade under way, whose last step would close the shade just shown.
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
