/*
 * Carries the best-of-three mode between client and server: lineups, opponents, ranking, rewards
 * and battles. Requests that name the player take the id from OwnUserId() rather than from the
 * caller, so they cannot be sent on behalf of another user. Every answer goes unfiltered to a main
 * player method, which has to deal with any failure result itself. No state is kept between a
 * request and its answer.
 */
#include "Net/NetCenter/Best3.h"

#include "Model/Player.h"
#include "Net/HandlerTable.h"
#include "Net/Messages/Best3.h"
#include "Net/NetCenter/Request.h"

void RequestBest3RemainTime() {
    SendRequest(MSG_REQUEST_BEST3REMAINTIME{});
}

void RequestBest3Info() {
    SendRequest(MSG_REQUEST_BEST3INFO{.userId = OwnUserId()});
}

void RequestBest3GetLineup() {
    SendRequest(MSG_REQUEST_BEST3GETLINEUP{.userId = OwnUserId()});
}

// Sends the lineup without a user id, unlike RequestBest3GetLineup. The lineup is not checked
// here, so the caller has to pass a finished one.
void RequestBest3SetLineup(const Best3Lineup& lineup) {
    SendRequest(MSG_REQUEST_BEST3SETLINEUP{.lineup = lineup});
}

// Both ids are 64-bit and would compile if swapped: userId is the asking player, opponentId the
// one whose lineup is wanted.
void RequestBest3OpponentLineup(int64_t opponentId) {
    SendRequest(MSG_REQUEST_BEST3OPPONENTLINEUP{.userId = OwnUserId(), .opponentId = opponentId});
}

void RequestBest3Refresh() {
    SendRequest(MSG_REQUEST_BEST3REFRESH{});
}

void RequestBest3Ranking(uint32_t page) {
    SendRequest(MSG_REQUEST_BEST3RANKING{.page = page});
}

void RequestBest3Reward() {
    SendRequest(MSG_REQUEST_BEST3REWARD{.userId = OwnUserId()});
}

// The lineup travels with the battle request itself, so the one fought with is whatever the caller
// passes, not necessarily the one last sent through RequestBest3SetLineup.
void RequestBest3Battle(int64_t opponentId, const Best3Lineup& lineup) {
    SendRequest(MSG_REQUEST_BEST3BATTLE{.userId = OwnUserId(), .opponentId = opponentId, .lineup = lineup});
}

void RequestRefreshBest3ShopItem() {}

// ---- Answers

namespace {

void RespBest3RemainTime(const MSG_RESP_BEST3_REMAIN_TIME& msg) {
    GetMainPlayer()->Server_RespBest3RemainTime(msg);
}

void RespBest3Info(const MSG_RESP_BEST3_INFO& msg) {
    GetMainPlayer()->Server_RespBest3Info(msg);
}

void RespBest3GetLineup(const MSG_RESP_BEST3_GET_LINEUP& msg) {
    GetMainPlayer()->Server_RespBest3GetLineup(msg);
}

void RespBest3SetLineup(const MSG_RESP_BEST3_SET_LINEUP& msg) {
    GetMainPlayer()->Server_RespBest3SetLineup(msg);
}

void RespBest3OpponentLineup(const MSG_RESP_BEST3_OPPONENT_LINEUP& msg) {
    GetMainPlayer()->Server_RespBest3OpponentLineup(msg);
}

void RespBest3Refresh(const MSG_RESP_BEST3_REFRESH& msg) {
    GetMainPlayer()->Server_RespBest3Refresh(msg);
}

void RespBest3Ranking(const MSG_RESP_BEST3_RANKING& msg) {
    GetMainPlayer()->Server_RespBest3Ranking(msg);
}

void RespBest3BattleOpponent(const MSG_RESP_BEST3_BATTLE_OPPONENT& msg) {
    GetMainPlayer()->Server_RespBest3BattleOpponent(msg);
}

// Rounds, the opponent and the final result are separate message types. Nothing here collects them
// or checks their order, so the player's methods have to put a battle together.
void RespBest3BattleRound(const MSG_RESP_BEST3_BATTLE_ROUND& msg) {
    GetMainPlayer()->Server_RespBest3BattleRound(msg);
}

void RespBest3BattleResult(const MSG_RESP_BEST3_BATTLE_RESULT& msg) {
    GetMainPlayer()->Server_RespBest3BattleResult(msg);
}

void RespBest3WinRefresh(const MSG_RESP_BEST3_WIN_REFRESH& msg) {
    GetMainPlayer()->Server_RespBest3WinRefresh(msg);
}

void RespBest3Reward(const MSG_RESP_BEST3_REWARD& msg) {
    GetMainPlayer()->Server_RespBest3Reward(msg);
}

void RespBest3Battle(const MSG_RESP_BEST3_BATTLE_WITH_LINEUP& msg) {
    GetMainPlayer()->Server_RespBest3Battle(msg);
}

// Named without the 3, like the player method it calls, though the message belongs to this mode.
void RespBestSynNumber(const MSG_RESP_BEST3_SYN_NUMBER& msg) {
    GetMainPlayer()->Server_RespBestSynNumber(msg);
}

// The same table name is used by the neighbouring .cpp files; the unnamed namespace keeps them
// from clashing.
constexpr MsgHandlerEntry kRows[] = {
    Row<RespBest3RemainTime>(),   Row<RespBest3Info>(),           Row<RespBest3GetLineup>(),
    Row<RespBest3SetLineup>(),    Row<RespBest3OpponentLineup>(), Row<RespBest3Refresh>(),
    Row<RespBest3Ranking>(),      Row<RespBest3BattleOpponent>(), Row<RespBest3BattleRound>(),
    Row<RespBest3BattleResult>(), Row<RespBest3WinRefresh>(),     Row<RespBest3Reward>(),
    Row<RespBest3Battle>(),       Row<RespBestSynNumber>(),
};

}  // namespace

const HandlerRows kBest3Answers = kRows;
