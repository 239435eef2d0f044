// The result of a team dungeon.
#pragma once

#include "Net/Messages/Fwd.h"
#include "UIKit/FormBase.h"

class TeamDungeonBattleReportFrame : public FormBase {
public:
    static TeamDungeonBattleReportFrame* Instance();
    static TeamDungeonBattleReportFrame* m_pThis;

    using FormBase::Show;
    void Show(const MSG_RESP_ROOM_DUNGEON_RESULT& msg);
    void ShowRespTeamDefendResult(const MSG_RESP_TEAM_DEFEND_RESULT& msg);
    void Update(float dt);
};
