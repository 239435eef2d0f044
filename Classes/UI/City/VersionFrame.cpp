#include "UI/City/VersionFrame.h"

#include "App/Format.h"
#include "App/GameLogic.h"
#include "App/VersionManager.h"
#include "UIKit/Controls.h"
#include "UIKit/FrameManager.h"

VersionFrame* VersionFrame::m_pThis = nullptr;

VersionFrame* VersionFrame::Instance() {
    return GlobalFrame(m_pThis);
}

VersionFrame::VersionFrame() : BaseFrame("Version.xml") {}

void VersionFrame::_initUI() {
    BaseFrame::_initUI();
    ui().OnClick("TipCanvs", this, &VersionFrame::_tipClicked);
}

void VersionFrame::Fresh() {
    const E_VersionState state = VersionManager::Instance()->GetState();
    if (IsOneOf(state, E_VersionState::Valid, E_VersionState::Finished)) {
        Close();
        return GameLogic::Instance()->ConnectGameSrv();
    }
    // Nothing else opens the panel, and without it the player could not start the download.
    if (state != E_VersionState::NoAnswer && !IsShow()) return Show();
    switch (state) {
        using enum E_VersionState;
        case Verifying: return _showStatus("Version Verify...");
        case UpdateNeeded: return _showStatus("Please Download", true);
        case Refused: return _showStatus("Version Error...");
        case Downloading: return _showStatus("Downloading...");
        case DownloadFailed: return _showStatus("Download Error");
        case Extracting: return _showExtraction();
        default: return;
    }
}

void VersionFrame::_showStatus(const char* text, bool offersDownload) {
    D_Control* button = ui().Find("TipCanvs");
    if (!button) return;
    button->setVisible(true);
    button->SetTouchEnable(offersDownload);
    button->SetBackground(D_CtrlImgType::File, offersDownload ? "ui/res/button/btn_green.png.pvr.ccz"
                                                              : "ui/res/button/btn_gray.png.pvr.ccz");
    ui().SetText("TipCanvs.TipLabel", text);
    ui().SetVisible("UpdateCanvs", false);
}

void VersionFrame::_showExtraction() {
    const VersionManager& versions = *VersionManager::Instance();
    ui().SetVisible("TipCanvs", false);
    ui().SetVisible("UpdateCanvs", true);
    ui().SetText("UpdateCanvs.TipLabel",
                 Format("Update...%ld/%ld", versions.GetExtractedCount(), versions.GetFileCount()));
    ui().SetProgress("UpdateCanvs.UpdateProgress", versions.GetExtractedCount(), versions.GetFileCount());
}

void VersionFrame::_tipClicked() {
    VersionManager::Instance()->RequestDownload();
}
