/*
 * Sends the sand table's requests and routes the answers. Requests go out with the default Queued
 * delivery and return nothing, so the outcome is known only when an answer reaches one of the
 * handlers below. Most answers belong to the puzzle player, but the battle, boss and opponent
 * answers go to the main player, and the PvP one goes to the DungePlayer. A battle result can
 * reach two of them. No sand table state is kept here.
 */
#include "Net/NetCenter/SandTable.h"

#include "Model/DungePlayer.h"
#include "Model/Player.h"
#include "Net/HandlerTable.h"
#include "Net/Messages/SandTable.h"
#include "Net/NetCenter/Request.h"
#include "SandTable/PuzzlePlayer.h"

void RequestCleanSandMonster() {
    SendRequest(MSG_REQUEST_CLEANSANDMONSTER{});
}

void RequestSandTablePvpField(int8_t afterLevelUp) {
    // The own id is read at the moment of sending, here and in the other requests that carry
    // userId, so the main player must have it by then.
    SendRequest(MSG_REQUEST_SANDTABLEPVPFIELD{.afterLevelUp = afterLevelUp, .userId = OwnUserId()});
}

void RequestCollectPvpField(int64_t holderId) {
    SendRequest(MSG_REQUEST_COLLECTPVPFIELD{.userId = OwnUserId(), .holderId = holderId});
}

void RequestSandTablePlayer(int64_t opponentId) {
    SendRequest(MSG_REQUEST_SANDTABLEPLAYER{.userId = OwnUserId(), .opponentId = opponentId});
}

void RequestAddSpNum() {
    SendRequest(MSG_REQUEST_ADDSPNUM{});
}

void RequestBackToStartPoint() {
    SendRequest(MSG_REQUEST_BACKTOSTARTPOINT{});
}

void RequestGainSandTableBuildRes(int cellId) {
    SendRequest(MSG_REQUEST_GAINSANDTABLEBUILDRES{.cellId = cellId});
}

void RequestSandTableBattle(int monster) {
    // One byte on the wire: monster must lie between 0 and 255, since the cast keeps the low eight
    // bits and 300 would go out as 44.
    SendRequest(MSG_REQUEST_SANDTABLEBATTLE{.monster = static_cast<uint8_t>(monster)});
}

void RequestSandTableBattleSnatch() {
    SendRequest(MSG_REQUEST_SANDTABLEBATTLESNATCH{});
}

void RequestGetSandTableEvent() {
    SendRequest(MSG_REQUEST_GETSANDTABLEEVENT{});
}

void RequestMovePlotPoint(int cellId, uint32_t steps) {
    SendRequest(MSG_REQUEST_MOVEPLOTPOINT{.cellId = cellId, .steps = steps});
}

void RequestUpgradeSandTableBuilding(int cellId) {
    SendRequest(MSG_REQUEST_UPGRADESANDTABLEBUILDING{.cellId = cellId});
}

void RequestSandTableOwnerInfo(int cellId) {
    // This message holds the cell in one byte, so cellId must be 0 to 255; the building requests
    // pass theirs without a cast.
    SendRequest(MSG_REQUEST_SANDTABLEOWNERINFO{.userId = OwnUserId(), .cellId = static_cast<uint8_t>(cellId)});
}

void RequestAdvancedEventTrigger(uint8_t kind, int cellId) {
    // Here the cell has 16 bits, so ids from 0 to 65535 pass unchanged.
    SendRequest(MSG_REQUEST_ADVANCEDEVENTTRIGGER{.kind = kind, .cellId = static_cast<uint16_t>(cellId)});
}

void RequestChestOpen(int box) {
    // The box travels as one byte, with a range of 0 to 255.
    SendRequest(MSG_REQUEST_CHESTOPEN{.box = static_cast<uint8_t>(box)});
}

void RequestRandomShopBuyItem(int slot) {
    SendRequest(MSG_REQUEST_RANDOMSHOPBUYITEM{.slot = slot});
}

void RequestSandTableBossHp(int hp) {
    SendRequest(MSG_REQUEST_SANDTABLEBOSSHP{.hp = hp});
}

void RequestBossInviteFriend() {
    SendRequest(MSG_REQUEST_BOSSINVITEFRIEND{});
}

void RequestSTBossAttack(uint8_t mode, int64_t friendId) {
    SendRequest(MSG_REQUEST_STBOSSATTACK{.mode = mode, .friendId = friendId});
}

void RequestBossFriendLineUp(int64_t friendId) {
    SendRequest(MSG_REQUEST_BOSSFRIENDLINEUP{.friendId = friendId});
}

void RequestSandTableInfo(uint16_t bossDataVersion) {
    SendRequest(MSG_REQUEST_SANDTABLEINFO{.userId = OwnUserId(), .bossDataVersion = bossDataVersion});
}

void RequestSandShopInfo() {
    SendRequest(MSG_REQUEST_SANDSHOPINFO{});
}

// ---- Answers

namespace {

constexpr uint8_t kFieldBattleKind = 2;

void RespSandTablePvpField(const MSG_RESP_SANDTABLEPVPFIELD& msg) {
    GetPuzzlePlayer()->Server_RespSandTablePvpField(msg);
}

void RespCollectPvpField(const MSG_RESP_COLLECTPVPFIELD& msg) {
    GetPuzzlePlayer()->Server_RespCollectPvpField(msg);
}

void RespSandTableOwnerInfo(const MSG_RESP_SANDTABLEOWNERINFO& msg) {
    GetPuzzlePlayer()->Server_RespSandTableOwnerInfo(msg);
}

void RespSandTablePlayer(const MSG_RESP_SANDTABLEPLAYER& msg) {
    GetMainPlayer()->Server_RespSandTablePlayer(msg);
}

void RespFinishPvpField(const MSG_RESP_FINISHPVPFIELD& msg) {
    GetPuzzlePlayer()->Server_RespFinishPvpField(msg);
}

void RespUpdateSandTableeSsence(const MSG_RESP_UPDATESANDTABLEESSENCE& msg) {
    GetPuzzlePlayer()->Server_RespUpdateSandTableeSsence(msg);
}

// The message type is MSG_RESP_SP_INFO, so a search for the handler's name does not lead to it.
void RespSandTableInfo(const MSG_RESP_SP_INFO& msg) {
    GetPuzzlePlayer()->Server_RespSandTableInfo(msg);
}

void RespSandTableBuildInfo(const MSG_RESP_SANDTABLEBUILDINFO& msg) {
    GetPuzzlePlayer()->Server_RespSandTableBuildInfo(msg);
}

void RespSandTableEvent(const MSG_RESP_SANDTABLEVENT& msg) {
    GetPuzzlePlayer()->Server_RespSandTableEvent(msg);
}

void RespSandTableEctype(const MSG_RESP_SANDTABLEECTYPE& msg) {
    GetPuzzlePlayer()->Server_RespSandTableEctype(msg);
}

// The battle, snatch and boss answers are handed to the main player rather than the puzzle player.
void RespSandTableBattle(const MSG_RESP_SAND_TABLE_BATTLE& msg) {
    GetMainPlayer()->Server_RespSandTableBattle(msg);
}

void RespSandTableBattleResult(const MSG_RESP_SAND_TABLE_BATTLE_RESULT& msg) {
    GetMainPlayer()->Server_RespSandTableBattleResult(msg);
    // The main player gets every result, and gets it first. The puzzle player hears only of a won
    // field battle: won 1 with kind 2 reaches both, while won 0 or a kind of 3 stops at the main
    // player.
    if (msg.won == 1 && msg.kind == kFieldBattleKind) GetPuzzlePlayer()->Server_RespSandTableBattleResult(msg);
}

void RespSandTableBattleSnatch(const MSG_RESP_SANDTABLEBATTLESNATCH& msg) {
    GetMainPlayer()->Server_RespSandTableBattleSnatch(msg);
}

void RespGainSandTableBuildRes(const MSG_RESP_GAINSANDTABLEBUILDRES& msg) {
    GetPuzzlePlayer()->Server_RespGainRes(msg);
}

void RespUpgradeResBuild(const MSG_RESP_UPGRADESANDTABLERESBUILD& msg) {
    GetPuzzlePlayer()->Server_RespUpgradeResBuild(msg);
}

// Comes as MSG_RESP_GETCURRENTEVENT and is separate from RespSandTableEvent, which has its own
// message and method.
void RespGetSandTableEvent(const MSG_RESP_GETCURRENTEVENT& msg) {
    GetPuzzlePlayer()->Server_RespGetSandTableEvent(msg);
}

// The one answer that goes to the DungePlayer; neither the puzzle player nor the main player is
// told here.
void RespSandTablePvp(const MSG_RESP_SAND_TABLE_PVP& msg) {
    GetDungePlayer()->Server_RespSandTablePvp(msg);
}

void RespUpdateSandTableOwnerInfo(const MSG_RESP_UPDATESANDTABLEOWNERINFO& msg) {
    GetPuzzlePlayer()->Server_RespUpdateSandTableOwnerInfo(msg);
}

// Advanced events have three answers with a method each: this one initialises,
// RespSTAdvancedEventTrigger takes a trigger and RespUpdateAdvancedEvent an update.
void RespSandTableAdvancedEvent(const MSG_RESP_SANDTABLEADVANCEDEVENT& msg) {
    GetPuzzlePlayer()->Server_RespInitAdvancedEvent(msg);
}

void RespSTAdvancedEventTrigger(const MSG_RESP_SANDTABLEADVANCEDEVENT_TRIGGER& msg) {
    GetPuzzlePlayer()->Server_RespEventTrigger(msg);
}

void RespSTUpdateChestInfo(const MSG_RESP_UPDATECHESTINFO& msg) {
    GetPuzzlePlayer()->Server_RespUpdateChestInfo(msg);
}

void RespUpdateAdvancedEvent(const MSG_RESP_UPDATEADVANCEDEVENT& msg) {
    GetPuzzlePlayer()->Server_RespUpdateAdvancedEvent(msg);
}

// The random shop and the sand shop are kept apart: RespSandShopInfo has its own message and calls
// Server_RespSandShopInfo.
void RespSTUpdateRandomShopInfo(const MSG_RESP_UPDATERANDOMSHOPINFO& msg) {
    GetPuzzlePlayer()->Server_RespUpdateShopInfo(msg);
}

void RespChestOpen(const MSG_RESP_CHESTOPEN& msg) {
    GetPuzzlePlayer()->Server_RespChestOpen(msg);
}

void RespSandTableBoss(const MSG_RESP_SAND_TABLE_BOSS& msg) {
    GetMainPlayer()->Server_RespSandTableBoss(msg);
}

void RespAddAttackBossNum(const MSG_RESP_ADDATTACKBOSSNUM& msg) {
    GetPuzzlePlayer()->Server_RespAttackBossNum(msg);
}

void RespUpdateSandTableBossInfo(const MSG_RESP_UPDATESANDTABLEBOSSINFO& msg) {
    GetPuzzlePlayer()->Server_RespUpdateBossInfo(msg);
}

// Handler and method are both spelled Firend, so search for that form; the request uses Friend.
void RespBossInviteFirend(const MSG_RESP_SANDTABLEBOSSATTACKFRIENDINFO& msg) {
    GetPuzzlePlayer()->Server_RespBossInviteFirend(msg);
}

void RespBossFriendLineUp(const MSG_RESP_SANDTABLEINVITEFRIENDLINEUPINFO& msg) {
    GetPuzzlePlayer()->Server_RespBossFriendLineUp(msg);
}

void RespSandShopInfo(const MSG_RESP_SANDSHOPINFO& msg) {
    GetPuzzlePlayer()->Server_RespSandShopInfo(msg);
}

// A new answer needs both a handler above and a row here, since the handlers have internal linkage
// and nothing else calls them.
constexpr MsgHandlerEntry kRows[] = {
    Row<RespSandTablePvpField>(),      Row<RespCollectPvpField>(),        Row<RespSandTableOwnerInfo>(),
    Row<RespSandTablePlayer>(),        Row<RespFinishPvpField>(),         Row<RespUpdateSandTableeSsence>(),
    Row<RespSandTableInfo>(),          Row<RespSandTableBuildInfo>(),     Row<RespSandTableEvent>(),
    Row<RespSandTableEctype>(),        Row<RespSandTableBattle>(),        Row<RespSandTableBattleResult>(),
    Row<RespSandTableBattleSnatch>(),  Row<RespGainSandTableBuildRes>(),  Row<RespUpgradeResBuild>(),
    Row<RespGetSandTableEvent>(),      Row<RespSandTablePvp>(),           Row<RespUpdateSandTableOwnerInfo>(),
    Row<RespSandTableAdvancedEvent>(), Row<RespSTAdvancedEventTrigger>(), Row<RespSTUpdateChestInfo>(),
    Row<RespUpdateAdvancedEvent>(),    Row<RespSTUpdateRandomShopInfo>(), Row<RespChestOpen>(),
    Row<RespSandTableBoss>(),          Row<RespAddAttackBossNum>(),       Row<RespUpdateSandTableBossInfo>(),
    Row<RespBossInviteFirend>(),       Row<RespBossFriendLineUp>(),       Row<RespSandShopInfo>(),
};

}  // namespace

// A const at namespace scope is internal by default, so other files can reach this name only
// through an extern declaration in a header included above.
const HandlerRows kSandTableAnswers = kRows;
