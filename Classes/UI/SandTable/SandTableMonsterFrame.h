// The team of a sand-table monster on its 3 x 3 grid, with the attack for action points and the VIP's fast attack
// that clears the monster without a battle.
#pragma once

#include "UIKit/FormBase.h"

class D_Control;

class SandTableMonsterFrame : public FormBase {
public:
    static SandTableMonsterFrame* Instance();
    static SandTableMonsterFrame* m_pThis;

    SandTableMonsterFrame();

    // The player model calls it when the VIP level or the VIP's sand-table times change.
    void UpdateFastAttactBtn();
    bool onBackMenuClick() override;

    // The team that the preview shows, set before it is shown.
    void SetMonsterTeamId(int teamId) { m_teamId = teamId; }
    int GetMonsterTeamId() const { return m_teamId; }

private:
    void _initUI() override;
    void _setText() override;
    void _initData() override;

    void _showTeam();
    void _showCosts();
    void _btnClickEvt(D_Control* button);
    // The team and action-point checks of both attacks: false when the attack may not go ahead.
    bool _mayAttack();

    int m_teamId = 0;
    int m_spCost = 1;
    bool m_fastGrey = true;
};
