#include "UI/City/UpdateFrame.h"

#include <algorithm>
#include <filesystem>

#include "App/GameLogic.h"
#include "App/Storage.h"
#include "App/VersionManager.h"
#include "Engine/FileUtils.h"
#include "UIKit/AlertFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/FrameManager.h"

namespace {

constexpr TextId kDownloading{556};
constexpr TextId kUnpacking{557};
constexpr int kPercent = 100;
constexpr float kDownloadShare = 0.7f;
constexpr unsigned kConnectTimeoutSeconds = 3;

std::string FolderName() {
    return "RUD_Res_Dir_" + VersionManager::Instance()->GetVersion();
}

std::string DownloadFolder() {
    return GetWritablePath() + FolderName();
}

}  // namespace

UpdateFrame* UpdateFrame::m_pThis = nullptr;

UpdateFrame* UpdateFrame::Instance() {
    return GlobalFrame(m_pThis);
}

UpdateFrame::UpdateFrame() : TitleScreen("update.xml") {}

void UpdateFrame::Init() {
    CreateFolder(FolderName());
    std::vector<std::string> paths = engine::FileUtils::instance().searchPaths();
    std::erase(paths, DownloadFolder());
    paths.insert(paths.begin(), DownloadFolder());
    engine::FileUtils::instance().setSearchPaths(std::move(paths));
}

void UpdateFrame::InitPackageUrl(const std::string& packageUrl, const std::string& packageVersion,
                                 const std::string& versionUrl) {
    m_packageUrl = packageUrl;
    m_packageVersion = packageVersion;
    m_versionUrl = versionUrl;
}

void UpdateFrame::reset() {
    std::error_code ignored;
    std::filesystem::remove_all(DownloadFolder(), ignored);
    AssetsManagerEx::deleteVersion();
    CreateFolder(FolderName());
}

// The updater is made anew each time, since the server may have named a newer package.
void UpdateFrame::_initData() {
    onUpdateStatus(AssetsManagerEx::UpdateStatus::Downloading);
    m_updater.reset();
    m_updater = std::make_unique<AssetsManagerEx>(m_packageUrl, m_packageVersion, m_versionUrl, DownloadFolder());
    m_updater->setDelegate(this);
    m_updater->setConnectionTimeout(kConnectTimeoutSeconds);
    m_updater->update();
}

void UpdateFrame::SetProgressCur(int current) {
    m_current = current;
    if (!IsShow() || m_maximum <= 0) return;
    const float ofPhase = static_cast<float>(current) / static_cast<float>(m_maximum);
    const float ratio =
        std::min(1.0f, m_unpacking ? kDownloadShare + (1 - kDownloadShare) * ofPhase : kDownloadShare * ofPhase);
    m_current = static_cast<int>(ratio * kPercent);
    _updateProgreass(ratio);
    ui().SetImage("BackgroundImg", "ui/res/load_bk.png");
}

void UpdateFrame::onUpdateStatus(AssetsManagerEx::UpdateStatus status) {
    m_unpacking = status == AssetsManagerEx::UpdateStatus::Unzipping;
    ui().SetTextId("LoadCanvs.TipLabel", m_unpacking ? kUnpacking : kDownloading);
    SetProgressMax(kPercent);
    SetProgressCur(0);
}

void UpdateFrame::onSuccess() {
    Close();
    GameLogic* game = GameLogic::Instance();
    game->SetGameState(E_Game_State::Login);
    game->ReloadGame();
    game->RestartLogin();
}

void UpdateFrame::onError(AssetsManagerEx::ErrorCode) {
    AlertFrame::Instance()->Show(E_AlertType::ReloadForUpdate);
}
