/*
 * Presents a dungeon room that stays empty: the server responses are dropped, and the membership
 * queries give false before and after them. Instance() reaches the frame through GlobalFrame and
 * m_pThis.
 */
#include "UI/Battle/TeamDungeonFrame.h"

#include "UIKit/FrameManager.h"

TeamDungeonFrame* TeamDungeonFrame::m_pThis = nullptr;

TeamDungeonFrame* TeamDungeonFrame::Instance() {
    return GlobalFrame(m_pThis);
}

void TeamDungeonFrame::Update(float) {}

void TeamDungeonFrame::RefreshDungeonUIButton() {}

// The handlers from here on store nothing, so a create, join or kick message does not show up in
// IsJion() or IsRoomMaster().
void TeamDungeonFrame::Server_RespJoinRoom(const MSG_RESP_ROOM_JOIN_ROOM&) {}

void TeamDungeonFrame::Server_RespEnterRoom(const MSG_RESP_ROOM_ENTER_ROOM&) {}

void TeamDungeonFrame::Server_RespRoomPlayerLineup(const MSG_RESP_ROOM_PLAYER_LINEUP&) {}

void TeamDungeonFrame::Server_RespRoomChangeLineup(const MSG_RESP_ROOM_CHANGE_LINEUP&) {}

void TeamDungeonFrame::Server_RespTeamDungeonChangePos(const MSG_RESP_ROOM_CHANGE_POSITION&) {}

void TeamDungeonFrame::Server_RespTeamExitRoom(const MSG_RESP_ROOM_EXIT_ROOM&) {}

void TeamDungeonFrame::Server_RespCreateRoom(const MSG_RESP_ROOM_CREATE_ROOM&) {}

void TeamDungeonFrame::Server_RespTeamDungeonInvitePlayer(const MSG_RESP_ROOM_INVITE_PLAYER&) {}

void TeamDungeonFrame::Server_RespTeamDungeonAgreeInvite(const MSG_RESP_ROOM_AGREE_INVITE&) {}

void TeamDungeonFrame::Server_RespRoomKickPlayer(const MSG_RESP_ROOM_KICK_PLAYER&) {}

void TeamDungeonFrame::Server_RespTeamDungeonRoomReady(const MSG_RESP_ROOM_READY&) {}

void TeamDungeonFrame::Server_RespTeamDungeonStart(const MSG_RESP_ROOM_START&) {}

void TeamDungeonFrame::RefreshInviteButton() {}

// False for each id, including that of a player whose join was just reported.
bool TeamDungeonFrame::IsJion(int64_t) const {
    return false;
}

bool TeamDungeonFrame::IsRoomMaster() const {
    return false;
}

// Agrees with IsRoomMaster(): with no master there is nobody to invite.
bool TeamDungeonFrame::InviteEnable() const {
    return false;
}
