// The HUD of the sand table's battles (a monster, the holder of a special-resource field, the world boss): the heroes
// step in, a short preparation and the battle count down, the battle ends by time or by the button, and the report
// opens with the server's result.
#pragma once

#include "App/CMyTimer.h"
#include "Net/Messages/SandTable.h"
#include "UIKit/PlayerInfoFrame.h"

class INode;

// -1 before the first change.
enum E_SandTableMonsterBattleStatus { E_STMBS_None = -1, E_STMBS_WaitHero = 0, E_STMBS_Prepare = 1, E_STMBS_Battle = 2, E_STMBS_End = 3 };

class SandTableMonsterBattleFrame : public PlayerInfoFrame {
public:
    static SandTableMonsterBattleFrame* Instance();
    static SandTableMonsterBattleFrame* m_pThis;

    SandTableMonsterBattleFrame();

    // The battle's end with the server's result: the report opens.
    void ShowBattleReport(const MSG_RESP_SAND_TABLE_BATTLE_RESULT& result);
    // A paid pass: the monsters are struck down and the report opens after them.
    void ShowBattleSnatchReport(const MSG_RESP_SAND_TABLE_BATTLE_RESULT& result);
    // From the opponent model's update while shown, with the seconds since the last one.
    void Update(float dt);
    void ChangeStatus(E_SandTableMonsterBattleStatus status);
    E_SandTableMonsterBattleStatus GetStatus() const { return m_status; }
    float GetTime() const { return m_time; }

private:
    void _initUI() override;
    void _setText() override;
    void _initData() override;

    void _sendHero();
    void _showTime();
    void _endBattle();
    void _btnClick();
    // The strike of the paid pass on one opponent's figure; false when it cannot be played.
    bool _strike(INode* unit);

    E_SandTableMonsterBattleStatus m_status = E_STMBS_None;
    float m_time = 0;
    CMyTimer m_reportTimer;
    MSG_RESP_SAND_TABLE_BATTLE_RESULT m_result = Stamped<MSG_RESP_SAND_TABLE_BATTLE_RESULT>();
};
