// The help centre: on four tabs, short advice on growing stronger, most with a button that leads to the screen
// concerned.
#pragma once

#include "UIKit/FormBase.h"

enum class E_HelpFrameTab { Growth = 1, Defence = 2, Heroes = 3, Resources = 4 };

class HelpFrame : public FormBase {
public:
    static HelpFrame* Instance();
    static HelpFrame* m_pThis;

    HelpFrame();

    void Show() override;
    // Opens on a tab of `E_HelpFrameTab`.
    void ShowTab(int tab);

    E_HelpFrameTab GetTab() const { return m_tab; }
    // The lines of shut ways say what opens them with the player's figures as they stand now, as the HUD beside them.
    void UpdateWays() { _showWays(); }

private:
    void _initUI() override;
    void _setText() override;
    void _setFrameTab(E_HelpFrameTab tab);
    // Each button whose way is shut is grey and says what opens it.
    void _showWays();
    void _tabBtnClick(D_Control* sender);
    void _goBtnClickEvt(D_Control* sender);
    void _go(int tab, int tag);
    void _hallows();

    E_HelpFrameTab m_tab = E_HelpFrameTab::Growth;
};
