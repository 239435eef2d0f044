// The splash that is shown until the host's account layer is ready.
#pragma once

#include "UIKit/BaseFrame.h"

class OvkLoginFrame : public BaseFrame {
public:
    static OvkLoginFrame* Instance();

    OvkLoginFrame();

    void Show() override;
    bool IsTimeToClose() const;

private:
    int64_t m_shownAtMs = 0;
};

extern OvkLoginFrame* g_pOvkLoginFrame;
