// The team dungeons and their room: the choice of a dungeon, the room on its map with up to four members, and a
// member's line-up.
#pragma once

#include <array>
#include <map>
#include <string>

#include "Net/Messages/Fwd.h"
#include "UI/Battle/ITeamChat.h"
#include "UI/Battle/TeamRoom.h"

// Forward declarations are enough for these two types, since the header names them only through
// pointers; a member or parameter held by value would need the full definition.
class D_Control;
struct T_TeamDungeonInfo;

enum E_TeamDungeonFrameTab { E_TeamDungeonFrameTab_Select = 0, E_TeamDungeonFrameTab_Room = 1, E_TeamDungeonFrameTab_Look = 2 };

// One member of the room.
struct TeamDungeonPlayerInfo {
    // 0 stands for no user, the same value that TeamRoom keeps in an empty slot.
    int64_t userId = 0;
    std::string name;
    int cell = 0;  // 0 to 35
    uint32_t leaderHero = 0;
    uint32_t level = 0;
    uint32_t battlePower = 0;
};

// Room state is held in two places that have to agree: m_room keeps the member ids in slot order,
// and m_members keeps the details of each member under the same id. A change of membership
// therefore concerns both. Server answers come in through the Server_Resp methods, one for each
// message type, and other code asks about the room through the ITeamChat overrides.
class TeamDungeonFrame : public ITeamChat {
public:
    static TeamDungeonFrame* Instance();
    static TeamDungeonFrame* m_pThis;

    TeamDungeonFrame();

    bool IsJion(int64_t userId) const override;
    bool IsRoomMaster() const override;
    bool InviteEnable() const override;
    bool onBackMenuClick() override;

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

    void ChangeTab(E_TeamDungeonFrameTab tab);
    E_TeamDungeonFrameTab GetTab() const { return m_tab; }
    void SetQueueStatus(bool queued);
    const TeamDungeonPlayerInfo* GetPlayerInfo(int64_t userId) const;
    // Hands out the live room, not a copy, so a kept reference sees later changes. Being const, it
    // cannot be given to StartRoomCountDown or ShowRoomCountDown, which change the count down.
    const TeamRoom& Room() const { return m_room; }
    int GetSelectedDungeonId() const { return m_selectedDungeonId; }
    int GetCurrentGroup() const { return m_group; }
    int64_t GetLookedAtMember() const { return m_lookedAt; }

private:
    // Private overrides can still be called through the base class, where these are virtual, but
    // not from outside on a TeamDungeonFrame.
    void _initUI() override;
    void _initData() override;
    void _setText() override;
    void _doClose() override;

    // ---- The choice
    void _showGroup(int group);
    void _refreshCarousel();
    void _refreshDungeonName();
    void _refreshChangeGroupBtn();
    void _refreshWaitingPerson(int persons);
    void _updateDungeonRefreshTime();
    void _dungeonClick(D_Control* sender);
    void _groupClick(D_Control* sender);
    void _swipe(D_Control* sender);
    void _createOrJoin(bool create);
    void _onClose();
    bool _refused(uint8_t result);

    // ---- The room
    void _enterRoomOK(int roomId);
    void _refreshRoom();
    void _refreshAttackCell();
    void _refreshPlayerHead();
    void _refreshPlayerTeamBattlePower();
    void _refreshDungeonRoomButton();
    void _updateReadyTime(float seconds);
    void _addPlayer(const TeamDungeonPlayerInfo& info);
    void _leaveRoom();
    void _cellClick(D_Control* sender);
    void _headClick(D_Control* sender);
    void _roomButtonClick(D_Control* sender);
    void _lookButtonClick(D_Control* sender);
    void _back();
    void _buttonClick(D_Control* sender);
    const T_TeamDungeonInfo* _roomDungeon() const;

    E_TeamDungeonFrameTab m_tab = E_TeamDungeonFrameTab_Select;
    TeamRoom m_room;
    // Keyed by user id, so a user has at most one entry. Iteration runs in order of id, not of
    // slot; the order of the slots comes from m_room.
    std::map<int64_t, TeamDungeonPlayerInfo> m_members;
    int m_group = 0;
    int m_rememberedGroup = 0;  // survives closing, for the same user
    // -1 means no selection, because 0 is a valid index.
    int m_selectedIndex = -1;
    int m_selectedDungeonId = 0;
    // Sized like the carousel, so a place from 0 to kCarousel - 1, such as TurnCarousel returns
    // for a turn, is a valid index. The braces zero the entries.
    std::array<int, TeamRoom::kCarousel> m_carouselDungeons{};
    int64_t m_lookedAt = 0;
    // Without the braces the entries of this array would start with indeterminate values.
    std::array<int, 9> m_lookedAtCells{};
    float m_mapBaseY = 0;
};
