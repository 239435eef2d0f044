// The result of a sand-table battle: a victory with its item, resources and experience; a defeat with the offer to
// pass the monster for gems; the outcome of a battle for a special-resource field.
#pragma once

#include <vector>

#include "Net/Messages/SandTable.h"
#include "UIKit/FormBase.h"

class D_Control;

class SandTableMonsterBattleReportFrame : public FormBase {
public:
    static SandTableMonsterBattleReportFrame* Instance();
    static SandTableMonsterBattleReportFrame* m_pThis;

    SandTableMonsterBattleReportFrame();

    void Show(const MSG_RESP_SAND_TABLE_BATTLE_RESULT& result);
    void ShowFrame(int mode = 0) override;
    bool IsVictory() const { return m_result == 1; }

private:
    void _initUI() override;
    void _setText() override;
    void _doClose() override;

    void _showRewards(const MSG_RESP_SAND_TABLE_BATTLE_RESULT& result);
    int _passPrice() const;
    void _playEffect(int id, const char* on);
    void _stopEffects();
    void _buttonClick(D_Control* button);

    int m_result = 0;
    int m_teamId = 0;
    int m_lastEffect = 0;
    std::vector<int> m_effects;
};
