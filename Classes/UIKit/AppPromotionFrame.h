// Shows the picture of a promoted application.
#pragma once

#include "UIKit/FormBase.h"

namespace engine {
struct HttpResponse;
}

class AppPromotionFrame : public FormBase {
public:
    static AppPromotionFrame* Instance();
    static AppPromotionFrame* m_pThis;

    AppPromotionFrame();

    void Show() override;
    // Shows the promotion by itself, if it is due; true when it did.
    bool AutoShow();
    void SetAutoShow(bool alreadyShown) { m_autoShown = alreadyShown; }
    // Fetches the promotion's picture, unless an earlier run has.
    void DownImg();

private:
    void _initUI() override;
    void _initData() override;
    void _closeClickEvt(D_Control* sender) override;
    void _clickEvt(D_Control* sender);
    static void _downComplete(const engine::HttpResponse& response);

    bool m_autoShown = false;
};
