/*
 * Sends the torch war requests and passes the answers to the main player, which holds the
 * resulting state. Requests go out through SendRequest without waiting, and the answers come back
 * later through the kFlameAnswers table. Nothing is checked or stored on the way.
 */
#include "Net/NetCenter/Flame.h"

#include "Model/Player.h"
#include "Net/HandlerTable.h"
#include "Net/Messages/Flame.h"
#include "Net/NetCenter/Request.h"

void RequestFlameInfo() {
    SendRequest(MSG_REQUEST_FLAMEINFO{});
}

// Narrows kind to 8 bits and page to 16, so kind must lie in 0 to 255 and page in 0 to 65535. Page
// 65536 would go out as 0, and page -1 as 65535.
void RequestFlameRank(int page, int kind) {
    SendRequest(MSG_REQUEST_FLAMERANK{.kind = static_cast<uint8_t>(kind), .page = static_cast<uint16_t>(page)});
}

void RequestFlameGrabHero(int guildId) {
    SendRequest(MSG_REQUEST_FLAMEGRABHERO{.guildId = guildId});
}

void RequestFlameGrab(int heroId, int guildId) {
    SendRequest(MSG_REQUEST_FLAMEGRAB{.heroId = heroId, .guildId = guildId});
}

void RequestFlameDefendList(int page) {
    SendRequest(MSG_REQUEST_FLAMEDEFENDLIST{.page = static_cast<uint16_t>(page)});
}

void RequestFlameDefendHero() {
    SendRequest(MSG_REQUEST_FLAMEDEFENDHERO{});
}

// The runner is named by a 64-bit id, while the hero and the run use plain int. Don't pass
// runnerId through an int on the way here, or large ids lose their upper bits.
void RequestFlameDefend(int heroId, int64_t runnerId, int runId) {
    SendRequest(MSG_REQUEST_FLAMEDEFEND{.heroId = heroId, .runnerId = runnerId, .runId = runId});
}

void RequestFlameDefendResult(int8_t won) {
    SendRequest(MSG_REQUEST_FLAMEDEFENDRESULT{.won = won});
}

void RequestFlameReward() {
    SendRequest(MSG_REQUEST_FLAMEREWARD{});
}

// The only request in this file that carries the player's own id; the others send just their
// arguments or no values at all.
void RequestFlameCount() {
    SendRequest(MSG_REQUEST_FLAMECOUNT{.userId = OwnUserId()});
}

// ---- Answers

namespace {

void RespFlameInfo(const MSG_RESP_FLAME_INFO& msg) {
    GetMainPlayer()->Server_RespFlameInfo(msg);
}

void RespFlameRank(const MSG_RESP_FLAME_RANK& msg) {
    GetMainPlayer()->Server_RespFlameRank(msg);
}

void RespFlameGrabHero(const MSG_RESP_FLAME_GRAB_HERO& msg) {
    GetMainPlayer()->Server_RespFlameGrabHero(msg);
}

void RespFlameGrab(const MSG_RESP_FLAME_GRAB& msg) {
    GetMainPlayer()->Server_RespFlameGrab(msg);
}

void RespFlameDefendList(const MSG_RESP_FLAME_DEFEND_LIST& msg) {
    GetMainPlayer()->Server_RespFlameDefendList(msg);
}

void RespFlameDefendHero(const MSG_RESP_FLAME_DEFEND_HERO& msg) {
    GetMainPlayer()->Server_RespFlameDefendHero(msg);
}

void RespFlameDefend(const MSG_RESP_FLAME_DEFEND& msg) {
    GetMainPlayer()->Server_RespFlameDefend(msg);
}

void RespFlameReward(const MSG_RESP_FLAME_REWARD& msg) {
    GetMainPlayer()->Server_RespFlameReward(msg);
}

void ResqFlameCount(const MSG_RESP_FLAME_COUNT& msg) {
    GetMainPlayer()->Server_ResqFlameCount(msg);
}

// Rows refer to the functions themselves, so the differing prefix of ResqFlameCount has no effect
// on which message it receives.
constexpr MsgHandlerEntry kRows[] = {
    Row<RespFlameInfo>(),   Row<RespFlameRank>(),       Row<RespFlameGrabHero>(),
    Row<RespFlameGrab>(),   Row<RespFlameDefendList>(), Row<RespFlameDefendHero>(),
    Row<RespFlameDefend>(), Row<RespFlameReward>(),     Row<ResqFlameCount>(),
};

}  // namespace

const HandlerRows kFlameAnswers = kRows;
