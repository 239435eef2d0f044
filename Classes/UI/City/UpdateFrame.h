// The screen that downloads and unpacks a resource package, and then starts the login again.
#pragma once

#include <memory>
#include <string>

#include "App/AssetsManagerEx.h"
#include "UI/City/TitleScreen.h"

class UpdateFrame : public TitleScreen, public AssetsManagerExDelegateProtocol {
public:
    static UpdateFrame* Instance();
    static UpdateFrame* m_pThis;

    UpdateFrame();

    // Lets downloaded files win over packaged ones.
    void Init();
    void InitPackageUrl(const std::string& packageUrl, const std::string& packageVersion,
                        const std::string& versionUrl);
    void ReLoad() { _initData(); }
    // Throws every downloaded file away.
    void reset();

    void SetProgressMax(int maximum) { m_maximum = maximum; }
    void ModifyProgressMax(int difference) { m_maximum += difference; }
    // Of the current phase; the bar shows both phases as one.
    void SetProgressCur(int current);
    void ModifyProgressCur(int difference) { SetProgressCur(m_current + difference); }

    void onError(AssetsManagerEx::ErrorCode code) override;
    void onProgress(int percent) override { SetProgressCur(percent); }
    void onSuccess() override;
    void onUpdateStatus(AssetsManagerEx::UpdateStatus status) override;

private:
    void _initData() override;

    int m_maximum = 100;
    int m_current = 0;
    bool m_unpacking = false;
    std::string m_packageUrl;
    std::string m_packageVersion;
    std::string m_versionUrl;
    std::unique_ptr<AssetsManagerEx> m_updater;
};
