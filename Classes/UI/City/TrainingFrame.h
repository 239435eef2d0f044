// The drill yard: raises the level of a kind of soldier, one kind at a time for the whole army.
#pragma once

#include <map>

#include "UIKit/FormBase.h"

class TrainingFrame : public FormBase {
public:
    static TrainingFrame* Instance();
    TrainingFrame();

    void Show() override;
    void Refresh();
    void Update(float dt);
    void ShowSoldierInfo(int soldierId);
    bool onBackMenuClick() override;

private:
    void _initUI() override;
    void _initData() override;
    void _setText() override;
    void _closeClickEvt(D_Control* sender) override;

    void _setNeedTime(float seconds);
    void _reflashSoldierInfo();
    // Where the text runs from the right: a figure stands just before its name.
    static void setLabelX1(class Controls row);
    void _stopEffects();
    bool _isInfoShown() const;

    void _kindClickEvt(D_Control* canvas);
    void _upgradeClickEvt(D_Control* sender);
    void _btnClick(D_Control* sender);
    void _typeClickEvt(D_Control* picture);

    int m_shownId = -1;
    int m_upgradingId = -1;  // at the last fill
    int m_upgradeMax = 0;    // seconds of the running upgrade
    std::map<int, D_Control*> m_kinds;
    std::map<int, int> m_ratios;
    int m_effects[2] = {-1, -1};
};

extern TrainingFrame* g_pTrainingFrame;
