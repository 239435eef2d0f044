/*
 * Sends the guild battle requests, each marked with the player's own id, and passes the answers
 * unchanged to the main player. Requests only send; results show up once the matching handler has
 * been reached through kGuildBattleAnswers.
 */
#include "Net/NetCenter/GuildBattle.h"

#include "Model/Player.h"
#include "Net/HandlerTable.h"
#include "Net/Messages/GuildBattle.h"
#include "Net/NetCenter/Request.h"

void RequestConsortiaBattleTime() {
    SendRequest(MSG_REQUEST_CONSORTIABATTLETIME{.userId = OwnUserId()});
}

void RequestConsortiaBattleInfo() {
    SendRequest(MSG_REQUEST_CONSORTIABATTLEINFO{.userId = OwnUserId()});
}

// The page is a single byte, so the header's special page 255 is also the highest value that fits.
// A caller passing -1 gets the same page, because -1 converts to 255.
void RequestConsortiaBattleRank(uint32_t guildId, uint8_t page) {
    SendRequest(MSG_REQUEST_CONSORTIABATTLERANK{.userId = OwnUserId(), .guildId = guildId, .page = page});
}

void RequestConsortiaBattleMember(uint32_t guildId) {
    SendRequest(MSG_REQUEST_CONSORTIABATTLEMEMBER{.userId = OwnUserId(), .guildId = guildId});
}

// Names the opponent by a 64-bit id, unlike the 32-bit guild ids in the rank and member requests.
void RequestConsortiaBattle(int64_t targetId) {
    SendRequest(MSG_REQUEST_CONSORTIABATTLE{.userId = OwnUserId(), .targetId = targetId});
}

void RequestConsortiaBattleReward() {
    SendRequest(MSG_REQUEST_CONSORTIABATTLEREWARD{.userId = OwnUserId()});
}

void RequestConsortiaBattleInfoInactive() {
    SendRequest(MSG_REQUEST_CONSORTIABATTLEINFOINACTIVE{.userId = OwnUserId()});
}

// Has the same fields as RequestConsortiaBattleRank but its own message type. The answer also has
// its own handler and player method, so active and inactive rankings stay apart from sending to
// storing.
void RequestConsortiaBattleRankInactive(uint32_t guildId, uint8_t page) {
    SendRequest(MSG_REQUEST_CONSORTIABATTLERANKINACTIVE{.userId = OwnUserId(), .guildId = guildId, .page = page});
}

// ---- Answers

namespace {

void RespConsortiaBattleTime(const MSG_RESP_CONSORTIA_BATTLE_TIME& msg) {
    GetMainPlayer()->Server_RespConsortiaBattleTime(msg);
}

void RespConsortiaBattleInfo(const MSG_RESP_CONSORTIA_BATTLE_INFO& msg) {
    GetMainPlayer()->Server_RespConsortiaBattleInfo(msg);
}

void RespConsortiaBattleRank(const MSG_RESP_CONSORTIA_BATTLE_RANK& msg) {
    GetMainPlayer()->Server_RespConsortiaBattleRank(msg);
}

void RespConsortiaBattleMember(const MSG_RESP_CONSORTIA_BATTLE_MEMBER& msg) {
    GetMainPlayer()->Server_RespConsortiaBattleMember(msg);
}

void RespConsortiaBattle(const MSG_RESP_CONSORTIA_BATTLE& msg) {
    GetMainPlayer()->Server_RespConsortiaBattle(msg);
}

// Handled apart from RespConsortiaBattle: the battle's result is a message of its own, and no
// request in this file is named for it.
void RespConsortiaBattleResult(const MSG_RESP_CONSORTIA_BATTLE_RESULT& msg) {
    GetMainPlayer()->Server_RespConsortiaBattleResult(msg);
}

void RespConsortiaBattleReward(const MSG_RESP_CONSORTIA_BATTLE_REWARD& msg) {
    GetMainPlayer()->Server_RespConsortiaBattleReward(msg);
}

void RespConsortiaBattleInfoInactive(const MSG_RESP_CONSORTIA_BATTLE_INFO_INACTIVE& msg) {
    GetMainPlayer()->Server_RespConsortiaBattleInfoInactive(msg);
}

void RespConsortiaBattleRankInactive(const MSG_RESP_CONSORTIA_BATTLE_RANK_INACTIVE& msg) {
    GetMainPlayer()->Server_RespConsortiaBattleRankInactive(msg);
}

// Each message type appears once, so each answer leads to one handler. Add a row together with
// every new handler.
constexpr MsgHandlerEntry kRows[] = {
    Row<RespConsortiaBattleTime>(),
    Row<RespConsortiaBattleInfo>(),
    Row<RespConsortiaBattleRank>(),
    Row<RespConsortiaBattleMember>(),
    Row<RespConsortiaBattle>(),
    Row<RespConsortiaBattleResult>(),
    Row<RespConsortiaBattleReward>(),
    Row<RespConsortiaBattleInfoInactive>(),
    Row<RespConsortiaBattleRankInactive>(),
};

}  // namespace

const HandlerRows kGuildBattleAnswers = kRows;
