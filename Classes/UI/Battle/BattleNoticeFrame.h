// The attacks on the city while the player was away: who, with what battle power, and how long ago.
#pragma once

#include "UIKit/FormBase.h"

class BattleNoticeFrame : public FormBase {
public:
    static BattleNoticeFrame* Instance();
    static BattleNoticeFrame* m_pThis;

    BattleNoticeFrame();

    // Only at home, outside the tutorial, and with a notice pending.
    void Show() override;
    // Seeing the list clears the notices.
    void Close(bool animate = true) override;
    // Leaving the city hides the list and keeps the notices.
    void DoHide();

protected:
    void _initUI() override;
    void _initData() override;
    void _setText() override;

private:
    void _clickEvt();

    int m_effect = -1;
};
