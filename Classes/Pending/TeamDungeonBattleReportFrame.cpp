/*
 * Takes results of two modes, room dungeon and team defence, through separate calls and keeps
 * neither, so Update() has nothing to advance.
 */
#include "UI/Battle/TeamDungeonBattleReportFrame.h"

#include "UIKit/FrameManager.h"

TeamDungeonBattleReportFrame* TeamDungeonBattleReportFrame::m_pThis = nullptr;

TeamDungeonBattleReportFrame* TeamDungeonBattleReportFrame::Instance() {
    return GlobalFrame(m_pThis);
}

void TeamDungeonBattleReportFrame::Show(const MSG_RESP_ROOM_DUNGEON_RESULT&) {}

void TeamDungeonBattleReportFrame::ShowRespTeamDefendResult(const MSG_RESP_TEAM_DEFEND_RESULT&) {}

void TeamDungeonBattleReportFrame::Update(float dt) {}
