// The end of a fight for a territory stronghold: the winning guild's flag and name, won or lost for the player's
// guild, and the way back to the war map.
#pragma once

#include "UIKit/FormBase.h"

class JuDianBattleReportFrame : public FormBase {
public:
    static JuDianBattleReportFrame* Instance();
    static JuDianBattleReportFrame* m_pThis;

    JuDianBattleReportFrame();

    void Show() override;
    void ShowFrame(int kind = 0) override;
    bool onBackMenuClick() override { return IsShow(); }

    bool IsWin() const { return m_won; }

private:
    void _initUI() override;
    void _initData() override;
    void _setText() override;
    void _doClose() override;
    void _exitClick();

    bool m_won = true;
    int m_effect = -1;
};
