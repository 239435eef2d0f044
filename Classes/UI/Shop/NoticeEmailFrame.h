// The operator's notices, one at a time, each deleted on the server as it is shown; OK moves on to the next.
#pragma once

#include "UIKit/FormBase.h"

class NoticeEmailFrame : public FormBase {
public:
    static NoticeEmailFrame* Instance();
    static NoticeEmailFrame* m_pThis;

    NoticeEmailFrame();

    // Only in the home city, with notices queued, no tutorial running.
    void Show() override;

private:
    void _initUI() override;
    void _initData() override;
    void _setText() override;
    void _showContent();
    void _clickEvt(D_Control* sender);
};
