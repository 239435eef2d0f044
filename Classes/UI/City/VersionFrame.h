// The panel that mirrors the version check and the download of an update.
#pragma once

#include "UIKit/BaseFrame.h"

class VersionFrame : public BaseFrame {
public:
    static VersionFrame* Instance();
    static VersionFrame* m_pThis;

    void Fresh();
};
