// The titles of nobility: the current and the next title with their awards and the claim, the whole title table, a
// description, and the choice of which battle power the city shows.
#pragma once

#include "UIKit/FormBase.h"

enum class E_NobilityFrameTab { Current = 1, Table = 2, About = 3 };

class NobilityFrame : public FormBase {
public:
    static NobilityFrame* Instance();
    static NobilityFrame* m_pThis;

    NobilityFrame();

    // The claim button touchable, or grey and untouchable.
    void SetRecieveEnable(bool enable);

protected:
    void _initUI() override;
    void _initData() override;
    void _setText() override;

private:
    void _btnClick(D_Control* sender);
    void _onSwitchBattlePower(D_Control* sender);
    void _setFrameTab(E_NobilityFrameTab tab);
    void _refreshNobilityButton();
    void _updateNobilityButton(const char* button, int index, int own);
    void _refreshNobilityRewardInfo(int index);
    void _appendNobilityLevelInfo();
    void _showSwitches(bool current);

    E_NobilityFrameTab m_tab = E_NobilityFrameTab::Current;
};
