// The team dungeons and their room.
#pragma once

#include "Net/Messages/Fwd.h"
#include "UI/Battle/ITeamChat.h"

class TeamDungeonFrame : public ITeamChat {
public:
    static TeamDungeonFrame* Instance();
    static TeamDungeonFrame* m_pThis;

    bool IsJion(int64_t userId) const override;
    bool IsRoomMaster() const override;
    bool InviteEnable() const override;

    void Update(float seconds);
    void Server_RespJoinRoom(const MSG_RESP_ROOM_JOIN_ROOM& msg);
    void Server_RespEnterRoom(const MSG_RESP_ROOM_ENTER_ROOM& msg);
    void Server_RespRoomPlayerLineup(const MSG_RESP_ROOM_PLAYER_LINEUP& msg);
    void Server_RespRoomChangeLineup(const MSG_RESP_ROOM_CHANGE_LINEUP& msg);
    void Server_RespTeamDungeonChangePos(const MSG_RESP_ROOM_CHANGE_POSITION& msg);
    void Server_RespTeamExitRoom(const MSG_RESP_ROOM_EXIT_ROOM& msg);
    void Server_RespCreateRoom(const MSG_RESP_ROOM_CREATE_ROOM& msg);
    void Server_RespTeamDungeonInvitePlayer(const MSG_RESP_ROOM_INVITE_PLAYER& msg);
    void Server_RespTeamDungeonAgreeInvite(const MSG_RESP_ROOM_AGREE_INVITE& msg);
    void Server_RespRoomKickPlayer(const MSG_RESP_ROOM_KICK_PLAYER& msg);
    void Server_RespTeamDungeonRoomReady(const MSG_RESP_ROOM_READY& msg);
    void Server_RespTeamDungeonStart(const MSG_RESP_ROOM_START& msg);
    void RefreshInviteButton();
    // After the team-dungeon team changed.
    void RefreshDungeonUIButton();
};
