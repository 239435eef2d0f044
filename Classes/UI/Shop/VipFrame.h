// The VIP levels: the player's level and the way to the next, the privileges of each level, the rules, and the ways to
// the month card, the refill packs and the gems.
#pragma once

#include "UIKit/FormBase.h"

class Controls;

class VipFrame : public FormBase {
public:
    static VipFrame* Instance();
    static VipFrame* m_pThis;

    VipFrame();

    void Refresh();
    bool onBackMenuClick() override;

    // One privilege a row: its name, the level's allowance, and the month card's bonus in its colour.
    static void FillPrivileges(Controls list, int level, bool darkGround);

protected:
    void _initUI() override;
    void _initData() override;
    void _setText() override;

private:
    void _loadLevel(int level);
    void _updateProg();
    void _loadPrivilegeList(int level);
    void _updatePreNexBtnStatus();
    void _showRules(bool rules);
    void _clickedEvt(D_Control* sender);
    void _preLvEvt(D_Control* sender);
    void _nexLvEvt(D_Control* sender);

    int m_level = 0;
};
