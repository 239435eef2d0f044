/*
 * Sends team-dungeon room requests and routes the answers. Creating, joining and accepting an
 * invitation go through sendWithTeam, which adds the heroes held by CHeroTeamMgr, so that team has
 * to be set up before the call. Answers about the room go to TeamDungeonFrame, the dungeon's
 * contents to GetDungePlayer(), invitations and entry counts to the main player, and the result to
 * the report frame. Only the answer to an accepted invitation is examined for its result code,
 * which picks between a toast and joining.
 */
#include "Net/NetCenter/TeamDungeon.h"

#include "Model/CHeroTeamMgr.h"
#include "Model/CItemMgr.h"
#include "Model/DungePlayer.h"
#include "Model/Player.h"
#include "Net/HandlerTable.h"
#include "Net/Messages/TeamDungeon.h"
#include "Net/NetCenter/Request.h"
#include "Scene/Scenes/SceneManager.h"
#include "Scene/Scenes/SelfScene.h"
#include "UI/Battle/TeamDungeonBattleReportFrame.h"
#include "UI/Battle/TeamDungeonFrame.h"
#include "UIKit/MsgInfoFrame.h"

namespace {

// Works for a message type that has count and heroes fields. The request is taken by value, so
// fields the caller has set, such as dungeonId, stay and the team is filled into this copy.
template <class Request>
void sendWithTeam(Request request) {
    const std::vector<int>& cells = CHeroTeamMgr::Instance()->GetTeamDungeonTeam();
    std::vector<RoomHeroEntry> heroes;
    for (int cell = 0; cell < std::ssize(cells); ++cell) {
        // Values of 0 or below count as cells without a hero. The index travels with the id, so
        // gaps survive: {12, 0, 7} becomes hero 12 in cell 0 and hero 7 in cell 2.
        if (cells[cell] > 0) heroes.push_back({.heroId = cells[cell], .cell = cell});
    }
    // An empty team is not stopped: the request still goes out, with whatever count FillEntries
    // returns for an empty list.
    request.count = FillEntries(request.heroes, heroes);
    SendRequest(request);
}

}  // namespace

void RequestJoinRoom(int dungeonId) {
    sendWithTeam(MSG_REQUEST_JOINROOM{.userId = OwnUserId(), .dungeonId = static_cast<uint16_t>(dungeonId)});
}

void RequestCancelJoinRoom() {
    SendRequest(MSG_REQUEST_CANCELJOINROOM{});
}

void RequesetRoomPlayerLineup(int64_t memberId) {
    SendRequest(MSG_REQUEST_ROOMPLAYERLINEUP{.memberId = memberId});
}

void RequestRoomChangeLineup() {
    // Sends no heroes, since it bypasses sendWithTeam.
    SendRequest(MSG_REQUEST_ROOMCHANGELINEUP{});
}

void RequestTeamDungeonChangePos(int position) {
    SendRequest(MSG_REQUEST_TEAMDUNGEONCHANGEPOS{.userId = OwnUserId(), .position = static_cast<uint8_t>(position)});
}

void RequestTeamDungeonExitRoom() {
    SendRequest(MSG_REQUEST_TEAMDUNGEONEXITROOM{});
}

void RequestCreateRoom(int dungeonId) {
    sendWithTeam(MSG_REQUEST_CREATEROOM{.userId = OwnUserId(), .dungeonId = static_cast<uint16_t>(dungeonId)});
}

void RequestTeamDungeonInvitePlayer() {
    SendRequest(MSG_REQUEST_TEAMDUNGEONINVITEPLAYER{});
}

void RequestTeamDungeonAgreeInvite(int roomId, int dungeonId) {
    // Names the room by roomId and, unlike joining and creating, does not set the own user id.
    sendWithTeam(MSG_REQUEST_TEAMDUNGEONAGREEINVITE{.roomId = roomId, .dungeonId = static_cast<uint16_t>(dungeonId)});
}

void RequestRoomKickPlayer(int64_t memberId) {
    SendRequest(MSG_REQUEST_ROOMKICKPLAYER{.memberId = memberId});
}

void RequestTeamDungeonRoomReady() {
    SendRequest(MSG_REQUEST_TEAMDUNGEONROOMREADY{});
}

void RequestTeamDungeonInfo() {
    SendRequest(MSG_REQUEST_TEAMDUNGEONINFO{});
}

void RequestRoomDungeonReward() {
    SendRequest(MSG_REQUEST_ROOMDUNGEONREWARD{});
}

// ---- Answers

namespace {

constexpr int kEntryTicketItem = 67;

// 0, an empty toast, for a result without a text.
TextId invitationRefusal(uint8_t result) {
    // The text ids do not follow the order of the cases, so each pair has to be kept as written:
    // kNoEntries gives 34311, while kBegun after it gives 34309.
    switch (result) {
        case MSG_RESP_ROOM_AGREE_INVITE::kNoRoom: return 34306;
        case MSG_RESP_ROOM_AGREE_INVITE::kRoomFull: return 34308;
        case MSG_RESP_ROOM_AGREE_INVITE::kNoEntries: return 34311;
        case MSG_RESP_ROOM_AGREE_INVITE::kBegun: return 34309;
        case MSG_RESP_ROOM_AGREE_INVITE::kInARoom: return 34310;
        default: return 0;
    }
}

void RespJoinRoom(const MSG_RESP_ROOM_JOIN_ROOM& msg) {
    TeamDungeonFrame::Instance()->Server_RespJoinRoom(msg);
}

void RespEnterRoom(const MSG_RESP_ROOM_ENTER_ROOM& msg) {
    TeamDungeonFrame::Instance()->Server_RespEnterRoom(msg);
}

void RespRoomPlayerLineup(const MSG_RESP_ROOM_PLAYER_LINEUP& msg) {
    TeamDungeonFrame::Instance()->Server_RespRoomPlayerLineup(msg);
}

void RespRoomChangeLineup(const MSG_RESP_ROOM_CHANGE_LINEUP& msg) {
    TeamDungeonFrame::Instance()->Server_RespRoomChangeLineup(msg);
}

void RespTeamDungeonChangePos(const MSG_RESP_ROOM_CHANGE_POSITION& msg) {
    TeamDungeonFrame::Instance()->Server_RespTeamDungeonChangePos(msg);
}

void RespTeamExitRoom(const MSG_RESP_ROOM_EXIT_ROOM& msg) {
    TeamDungeonFrame::Instance()->Server_RespTeamExitRoom(msg);
}

void RespCreateRoom(const MSG_RESP_ROOM_CREATE_ROOM& msg) {
    TeamDungeonFrame::Instance()->Server_RespCreateRoom(msg);
}

void RespTeamDungeonInvitePlayer(const MSG_RESP_ROOM_INVITE_PLAYER& msg) {
    TeamDungeonFrame::Instance()->Server_RespTeamDungeonInvitePlayer(msg);
}

void RespTeamDungeonInvitetation(const MSG_RESP_ROOM_INVITATION& msg) {
    GetMainPlayer()->Server_RespTeamDungeonInvitetation(msg);
}

void RespTeamDungeonAgreeInvite(const MSG_RESP_ROOM_AGREE_INVITE& msg) {
    // A result other than kJoined ends here: the frame is not told, and this handler does not
    // remove the invitation. kNoRoom, for example, shows text 34306.
    if (msg.result != MSG_RESP_ROOM_AGREE_INVITE::kJoined) {
        Toast(invitationRefusal(msg.result));
        return;
    }
    TeamDungeonFrame::Instance()->Server_RespTeamDungeonAgreeInvite(msg);
    // The invitation is used up once the join has succeeded, so it is removed by the roomId the
    // answer carries.
    GetMainPlayer()->RemoveRoomInvitationById(msg.roomId);
}

void RespRoomKickPlayer(const MSG_RESP_ROOM_KICK_PLAYER& msg) {
    TeamDungeonFrame::Instance()->Server_RespRoomKickPlayer(msg);
}

void RespTeamDungeonRoomReady(const MSG_RESP_ROOM_READY& msg) {
    TeamDungeonFrame::Instance()->Server_RespTeamDungeonRoomReady(msg);
}

void RespTeamDungeonStart(const MSG_RESP_ROOM_START& msg) {
    TeamDungeonFrame::Instance()->Server_RespTeamDungeonStart(msg);
}

void RespTeamDungeonInfo(const MSG_RESP_ROOM_DUNGEON_INFO& msg) {
    // Dungeon info, buildings, soldiers and heroes go to the dungeon player, not to the room
    // screen, and are passed on one by one as they arrive.
    GetDungePlayer()->Server_RespTeamDungeonInfo(msg);
}

void RespTeamDungeonBuilding(const MSG_RESP_ROOM_DUNGEON_BUILDING& msg) {
    GetDungePlayer()->Server_RespTeamDungeonBuilding(msg);
}

void RespTeamDungeonSoldier(const MSG_RESP_ROOM_DUNGEON_SOLDIER& msg) {
    GetDungePlayer()->Server_RespTeamDungeonSoldier(msg);
}

void RespTeamDungeonHero(const MSG_RESP_ROOM_DUNGEON_HERO& msg) {
    GetDungePlayer()->Server_RespTeamDungeonHero(msg);
}

void RespRoomDungeonResult(const MSG_RESP_ROOM_DUNGEON_RESULT& msg) {
    TeamDungeonBattleReportFrame::Instance()->Show(msg);
}

// What it brings arrives in messages of its own.
void RespRoomDungeonReward(const MSG_RESP_ROOMDUNGEONREWARD&) {}

void RespTeamDungeonEnterNum(const MSG_RESP_TEAMDUNGEONENTERNUM& msg) {
    // The player receives these two numbers, whereas team defence gives its own to the frame. They
    // are set before the tip and Update(0), so both refreshes run with the new values in place.
    GetMainPlayer()->SetTeamDungeonEnterNum(msg.entriesLeft);
    GetMainPlayer()->SetTeamDungeonRefreshTime(static_cast<float>(msg.refreshSeconds));
    SceneManager::GetInstance()->GetSelfScene()->UpdateTeamDungeonTip();
    TeamDungeonFrame::Instance()->Update(0);
    // An answer with entriesLeft 5 and refreshSeconds 0 stores 5 and 0.0f, then closes the alert;
    // with refreshSeconds 60 the alert is left alone.
    if (msg.refreshSeconds == 0) CItemMgr::Instance()->CloseUseItemAlertFrame(kEntryTicketItem);
}

constexpr MsgHandlerEntry kRows[] = {
    Row<RespJoinRoom>(),
    Row<RespEnterRoom>(),
    Row<RespRoomPlayerLineup>(),
    Row<RespRoomChangeLineup>(),
    Row<RespTeamDungeonChangePos>(),
    Row<RespTeamExitRoom>(),
    Row<RespCreateRoom>(),
    Row<RespTeamDungeonInvitePlayer>(),
    Row<RespTeamDungeonInvitetation>(),
    Row<RespTeamDungeonAgreeInvite>(),
    Row<RespRoomKickPlayer>(),
    Row<RespTeamDungeonRoomReady>(),
    Row<RespTeamDungeonStart>(),
    Row<RespTeamDungeonInfo>(),
    Row<RespTeamDungeonBuilding>(),
    Row<RespTeamDungeonSoldier>(),
    Row<RespTeamDungeonHero>(),
    Row<RespRoomDungeonResult>(),
    Row<RespRoomDungeonReward>(),
    Row<RespTeamDungeonEnterNum>(),
};

}  // namespace

const HandlerRows kTeamDungeonAnswers = kRows;
