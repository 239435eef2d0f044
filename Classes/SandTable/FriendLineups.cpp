// The line-ups of friends that the world boss may be fought with, kept as the server sent them.
#include "App/GameLogic.h"
#include "SandTable/PuzzlePlayer.h"
#include "UI/Hero/HeroTeamFrame.h"
#include "UI/SandTable/ST_BossFrame.h"
#include "UIKit/FormBase.h"

void PuzzlePlayer::Server_RespBossFriendLineUp(const MSG_RESP_SANDTABLEINVITEFRIENDLINEUPINFO& msg) {
    m_friendLines.insert_or_assign(msg.friendId, msg);
    if (GameLogic::Instance()->GetState() != E_Game_State::SandTableMap || !IsShown(ST_BossFrame::m_pThis)) return;
    HeroTeamFrame::Instance()->ShowFriendTeam(msg.friendId, ST_BossFrame::m_pThis);
}

const MSG_RESP_SANDTABLEINVITEFRIENDLINEUPINFO* PuzzlePlayer::GetFrdLine(int64_t friendId) const {
    const auto found = m_friendLines.find(friendId);
    return found == m_friendLines.end() ? nullptr : &found->second;
}
