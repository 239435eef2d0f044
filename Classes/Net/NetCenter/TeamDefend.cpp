/*
 * Sends the requests of a team-defence room, from creating or joining it through changing the
 * layout to readiness and rewards, and routes the answers. Room and battle messages go to the
 * TeamDefendFrame singleton, an invitation goes to the main player, and the battle result goes to
 * the report frame that team dungeons also use. No room state is kept here: a request goes out as
 * called, and the screen moves on when the matching answer is forwarded to it.
 */
#include "Net/NetCenter/TeamDefend.h"

#include "Model/CItemMgr.h"
#include "Model/Player.h"
#include "Net/HandlerTable.h"
#include "Net/Messages/TeamDefend.h"
#include "Net/NetCenter/Request.h"
#include "Scene/Scenes/SceneManager.h"
#include "Scene/Scenes/SelfScene.h"
#include "UI/Battle/TeamDefendFrame.h"
#include "UI/Battle/TeamDungeonBattleReportFrame.h"

void RequestTeamDefendJoinRoom(int dungeonId, const TeamDefendBuilding& layout) {
    // Narrowing an int inside braces does not compile without the cast. It keeps the low 16 bits:
    // 12 stays 12, but 65537 would go out as 1.
    SendRequest(MSG_REQUEST_TEAMDEFENDJOINROOM{.dungeonId = static_cast<uint16_t>(dungeonId), .layout = layout});
}

void RequestTeamDefendCancelJoinRoom() {
    SendRequest(MSG_REQUEST_TEAMDEFENDCANCELJOINROOM{});
}

void RequestTeamDefendChangeBuilding(const TeamDefendBuilding& layout) {
    // Sends the layout as a whole, not a difference, and adds the own user id, which the join and
    // create requests do not set.
    SendRequest(MSG_REQUEST_TEAMDEFENDCHANGEBUILDING{.userId = OwnUserId(), .layout = layout});
}

void RequestTeamDefendChangePosition(int area) {
    // Cast to 8 bits, so the value has to lie in 0 to 255: 256 would be sent as 0 and -1 as 255.
    SendRequest(MSG_REQUEST_TEAMDEFENDCHANGEPOSITION{.area = static_cast<uint8_t>(area)});
}

void RequestTeamDefendChangeRatate(int rotation) {
    SendRequest(MSG_REQUEST_TEAMDEFENDCHANGERATATE{.rotation = static_cast<uint8_t>(rotation)});
}

void RequestTeamDefendExitRoom() {
    SendRequest(MSG_REQUEST_TEAMDEFENDEXITROOM{});
}

void RequestTeamDefendCreateRoom(int dungeonId, const TeamDefendBuilding& layout) {
    SendRequest(MSG_REQUEST_TEAMDEFENDCREATEROOM{.dungeonId = static_cast<uint16_t>(dungeonId), .layout = layout});
}

void RequestTeamDefendInvitePlayer(uint32_t power) {
    SendRequest(MSG_REQUEST_TEAMDEFENDINVITEPLAYER{.power = power});
}

void RequestTeamDefendAgreeInvitePlayer(int roomId, int dungeonId, const TeamDefendBuilding& layout) {
    SendRequest(MSG_REQUEST_TEAMDEFENDAGREEINVITEPLAYER{
        .roomId = roomId, .dungeonId = static_cast<uint16_t>(dungeonId), .layout = layout});
}

void RequestTeamDefendKickPlayer(int64_t memberId) {
    SendRequest(MSG_REQUEST_TEAMDEFENDKICKPLAYER{.memberId = memberId});
}

void RequestTeamDefendRoomReady() {
    SendRequest(MSG_REQUEST_TEAMDEFENDROOMREADY{});
}

void RequestTeamDefendReady() {
    // Builds the same message as RequestTeamDefendRoomReady, so the receiver cannot tell the two
    // calls apart.
    SendRequest(MSG_REQUEST_TEAMDEFENDROOMREADY{});
}

void RequestTeamDefendReward() {
    SendRequest(MSG_REQUEST_TEAMDEFENDREWARD{});
}

void RequestTeamDefendBuildingLevelUp(int baseId) {
    SendRequest(MSG_REQUEST_TEAMDEFENDBUILDINGLEVELUP{.baseId = static_cast<uint8_t>(baseId)});
}

void RequestTeamDefendBuildingLevelUpSpeedUp() {
    SendRequest(MSG_REQUEST_TEAMDEFENDBUILDINGLEVELUPSPEEDUP{});
}

// ---- Answers

namespace {

// Item id handed to CloseUseItemAlertFrame in RespTeamDefendNum. TeamDungeon.cpp has a constant of
// the same name with the value 67; the unnamed namespaces keep them apart.
constexpr int kEntryTicketItem = 87;

void RespTeamDefendJoinRoom(const MSG_RESP_TEAM_DEFEND_JOIN_ROOM& msg) {
    TeamDefendFrame::Instance()->Server_RespTeamDefendJoinRoom(msg);
}

void RespTeamDefendEnterRoom(const MSG_RESP_TEAMDEFENDENTERROOM& msg) {
    TeamDefendFrame::Instance()->Server_RespTeamDefendEnterRoom(msg);
}

void RespTeamDefendOtherPlayer(const MSG_RESP_TEAMDEFENDOTHERPLAYER& msg) {
    TeamDefendFrame::Instance()->Server_RespTeamDefendOtherPlayer(msg);
}

void RespTeamDefendChangeBuilding(const MSG_RESP_TEAMDEFENDCHANGEBUILDING& msg) {
    TeamDefendFrame::Instance()->Server_RespTeamDefendChangeBuilding(msg);
}

void RespTeamDefendChangePosition(const MSG_RESP_TEAMDEFENDCHANGEPOSITION& msg) {
    TeamDefendFrame::Instance()->Server_RespTeamDefendChangePosition(msg);
}

void RespTeamDefendChangeRatate(const MSG_RESP_TEAMDEFENDCHANGERATATE& msg) {
    TeamDefendFrame::Instance()->Server_RespTeamDefendChangeRatate(msg);
}

void RespTeamDefendExitRoom(const MSG_RESP_TEAMDEFENDEXITROOM& msg) {
    TeamDefendFrame::Instance()->Server_RespTeamDefendExitRoom(msg);
}

void RespTeamDefendCreateRoom(const MSG_RESP_TEAMDEFENDCREATEROOM& msg) {
    TeamDefendFrame::Instance()->Server_RespTeamDefendCreateRoom(msg);
}

void RespTeamDefendInvitePlayer(const MSG_RESP_TEAMDEFENDINVITEPLAYER& msg) {
    TeamDefendFrame::Instance()->Server_RespTeamDefendInvitePlayer(msg);
}

void RespTeamDefendInvitation(const MSG_RESP_TEAM_DEFEND_INVITATION& msg) {
    // An invitation is handled by the player object, not by TeamDefendFrame like the room messages
    // around it.
    GetMainPlayer()->Server_RespTeamDefendInvitation(msg);
}

void RespTeamDefendAgreeInvitePlayer(const MSG_RESP_TEAMDEFENDAGREEINVITEPLAYER& msg) {
    TeamDefendFrame::Instance()->Server_RespTeamDefendAgreeInvitePlayer(msg);
}

void RespTeamDefendKickPlayer(const MSG_RESP_TEAMDEFENDKICKPLAYER& msg) {
    TeamDefendFrame::Instance()->Server_RespTeamDefendKickPlayer(msg);
}

void RespTeamDefendRoomReady(const MSG_RESP_TEAMDEFENDROOMREADY& msg) {
    TeamDefendFrame::Instance()->Server_RespTeamDefendRoomReady(msg);
}

void RespTeamDefendStart(const MSG_RESP_TEAMDEFENDSTART& msg) {
    TeamDefendFrame::Instance()->Server_RespTeamDefendStart(msg);
}

void RespTeamDefendBattle(const MSG_RESP_TEAM_DEFEND_BATTLE& msg) {
    // A battle arrives in separate messages for the battle, its players, its soldiers and its
    // heroes. They are forwarded as they come; nothing here collects them or enforces an order.
    TeamDefendFrame::Instance()->Server_RespTeamDefendBattle(msg);
}

void RespTeamDefendBattlePlayer(const MSG_RESP_TEAMDEFENDBATTLEPLAYER& msg) {
    TeamDefendFrame::Instance()->Server_RespTeamDefendBattlePlayer(msg);
}

void RespTeamDefendBattleSoldier(const MSG_RESP_TEAMDEFENDBATTLESOLDIER& msg) {
    TeamDefendFrame::Instance()->Server_RespTeamDefendBattleSoldier(msg);
}

void RespTeamDefendBattleHero(const MSG_RESP_TEAMDEFENDBATTLEHERO& msg) {
    TeamDefendFrame::Instance()->Server_RespTeamDefendBattleHero(msg);
}

void RespTeamDefendResult(const MSG_RESP_TEAM_DEFEND_RESULT& msg) {
    TeamDungeonBattleReportFrame::Instance()->ShowRespTeamDefendResult(msg);
}

// What it brings arrives in messages of its own.
void RespTeamDefendReward(const MSG_RESP_TEAMDEFENDREWARD&) {}

void RespTeamDefendNum(const MSG_RESP_TEAMDEFENDNUM& msg) {
    TeamDefendFrame* screen = TeamDefendFrame::Instance();
    // Both numbers are set before the tip and the frame are refreshed, so that Update(0) runs with
    // the new values in place. With entriesLeft 2 and refreshSeconds 90 the frame gets 2 and
    // 90.0f, and the alert is left alone.
    screen->SetTeamDefendEnterNum(msg.entriesLeft);
    screen->SetTeamDefendRefreshTime(static_cast<float>(msg.refreshSeconds));
    // RespTeamDungeonEnterNum calls the same tip method. The scene pointer is used directly, so a
    // self scene has to exist when the message arrives.
    SceneManager::GetInstance()->GetSelfScene()->UpdateTeamDungeonTip();
    screen->Update(0);
    // Tests the number from the message, not the float copy. The value 0 closes the alert for the
    // ticket item, whatever entriesLeft says.
    if (msg.refreshSeconds == 0) CItemMgr::Instance()->CloseUseItemAlertFrame(kEntryTicketItem);
}

void RespTeamDefendBuildingLevelUp(const MSG_RESP_TEAMDEFENDBUILDINGLEVELUP& msg) {
    TeamDefendFrame::Instance()->Server_RespTeamDefendBuildingLevelUp(msg);
}

void RespTeamDefendBuildingLevelUpSpeedUp(const MSG_RESP_TEAMDEFENDBUILDINGLEVELUPSPEEDUP& msg) {
    TeamDefendFrame::Instance()->Server_RespTeamDefendBuildingLevelUpSpeedUp(msg);
}

void RespTeamDefendBuildingLevelUpComplete(const MSG_RESP_TEAMDEFENDBUILDINGLEVELUPCOMPLETE& msg) {
    TeamDefendFrame::Instance()->Server_RespTeamDefendBuildingLevelUpComplete(msg);
}

// A handler needs a row here to be reached, as its name is not visible outside this file.
// RespTeamDefendReward has one although its body is empty.
constexpr MsgHandlerEntry kRows[] = {
    Row<RespTeamDefendJoinRoom>(),
    Row<RespTeamDefendEnterRoom>(),
    Row<RespTeamDefendOtherPlayer>(),
    Row<RespTeamDefendChangeBuilding>(),
    Row<RespTeamDefendChangePosition>(),
    Row<RespTeamDefendChangeRatate>(),
    Row<RespTeamDefendExitRoom>(),
    Row<RespTeamDefendCreateRoom>(),
    Row<RespTeamDefendInvitePlayer>(),
    Row<RespTeamDefendInvitation>(),
    Row<RespTeamDefendAgreeInvitePlayer>(),
    Row<RespTeamDefendKickPlayer>(),
    Row<RespTeamDefendRoomReady>(),
    Row<RespTeamDefendStart>(),
    Row<RespTeamDefendBattle>(),
    Row<RespTeamDefendBattlePlayer>(),
    Row<RespTeamDefendBattleSoldier>(),
    Row<RespTeamDefendBattleHero>(),
    Row<RespTeamDefendResult>(),
    Row<RespTeamDefendReward>(),
    Row<RespTeamDefendNum>(),
    Row<RespTeamDefendBuildingLevelUp>(),
    Row<RespTeamDefendBuildingLevelUpSpeedUp>(),
    Row<RespTeamDefendBuildingLevelUpComplete>(),
};

}  // namespace

const HandlerRows kTeamDefendAnswers = kRows;
