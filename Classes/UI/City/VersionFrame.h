// The panel that mirrors the version check and the download of an update.
#pragma once

#include "UIKit/BaseFrame.h"

class VersionFrame : public BaseFrame {
public:
    static VersionFrame* Instance();
    static VersionFrame* m_pThis;

    VersionFrame();

    void Fresh();

private:
    void _initUI() override;
    void _initData() override { Fresh(); }
    void _showStatus(const char* text, bool offersDownload = false);
    void _showExtraction();
    void _tipClicked();
};
