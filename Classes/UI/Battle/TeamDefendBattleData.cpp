// The members' parts of a team-defence city, kept by the room from the burst before the battle for the battle's set-up.
#include "UI/Battle/TeamDefendFrame.h"

void TeamDefendFrame::Server_RespTeamDefendBattlePlayer(const MSG_RESP_TEAMDEFENDBATTLEPLAYER& msg) {
    m_membersBattleData.push_back(msg);  // with its received length, which bounds what is read of it
}
