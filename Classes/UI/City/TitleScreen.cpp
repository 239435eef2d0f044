/*
 * Fills the parts common to the title screens and moves the progress bar, mirrored for Arabic.
 * Set-up and texts run through the BaseFrame overrides, while _updateProgreass can be called
 * repeatedly, as it works everything out from the ratio alone.
 */
#include "UI/City/TitleScreen.h"

#include "App/Format.h"
#include "App/Globals.h"
#include "App/PlatformImpl.h"
#include "App/VersionManager.h"
#include "UIKit/Controls.h"

namespace {

constexpr TextId kVersion{10};
constexpr TextId kSupport{724};
constexpr float kGlowMargin = 0.05f;  // of the bar, at each end
constexpr int kPercent = 100;

}  // namespace

void TitleScreen::_initUI() {
    BaseFrame::_initUI();
    ui().OnClick("ChatCanvas", this, &TitleScreen::_supportClicked);
    if (g_Lang == kLangTurkish) ui().SetImage("LogoImg", "ui/res/logo_tr.png");
}

void TitleScreen::_setText() {
    BaseFrame::_setText();
    ui().SetTextId("ChatCanvas.Label", kSupport);
    _showVersion();
}

void TitleScreen::_showVersion() {
    ui().SetText("LoadCanvs.VersionLabel",
                 Format("%s %s", GetTextInfo(kVersion), VersionManager::Instance()->GetVersion()));
}

void TitleScreen::_updateProgreass(float ratio) {
    ui().SetText("LoadCanvs.LoadPreLabel", Format("%d%%", static_cast<int>(ratio * kPercent)));
    auto* bar = ui().Find<D_Image>("LoadCanvs.LoadProImg");
    D_Control* glow = ui().Find("LoadCanvs.GuangImg");
    if (!bar || !glow) return;
    const float filled = ratio * bar->Width();
    // With a bar 400 wide and a ratio of 0.25, 100 is filled: the tip lies at 100, or at 300 in
    // Arabic, where the rectangle starts at the tip and runs to the right end.
    const float tip = IsArial() ? bar->Width() - filled : filled;
    bar->SetImageRect({IsArial() ? tip : 0, 0, filled, bar->Height()});
    glow->setPositionX(bar->getPositionX() + tip - glow->Width() / 2.0f);
    glow->setVisible(ratio > kGlowMargin && ratio < 1 - kGlowMargin);
}

void TitleScreen::_supportClicked() {
    PlatformImpl::getInstance()->BrowserToJump(g_strSubmitBugUrl);
}
