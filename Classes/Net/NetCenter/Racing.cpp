/*
 * Sends the arena ladder's requests and routes its answers. A request packs its arguments into a
 * message and leaves through SendRequest with the default Queued delivery, so a weak-network
 * episode may drop it. Answers arrive separately through kRows and are handed to the main player.
 * The start of a race is also passed on to the arena window.
 */
#include "Net/NetCenter/Racing.h"

#include "Model/Player.h"
#include "Net/HandlerTable.h"
#include "Net/Messages/Racing.h"
#include "Net/NetCenter/Request.h"
#include "UI/Battle/ArenaFrame.h"

void RequestRacingBattle(int64_t opponentId) {
    SendRequest(MSG_REQUEST_RACINGBATTLE{.opponentId = opponentId});
}

void RequestRacingAward() {
    SendRequest(MSG_REQUEST_RACINGAWARD{});
}

void RequestReplayInfo(uint32_t replayId, int kind, int part) {
    SendRequest(MSG_REQUEST_REPLAYINFO{.replayId = replayId, .kind = kind, .part = part});
}

void RequestRacingBattleEnd(int8_t result) {
    SendRequest(MSG_REQUEST_RACINGBATTLEEND{.result = result});
}

void RequestBlagRacingNum(int64_t friendId, uint16_t count) {
    // The caller names just the friend; the player's own id is read when the request is built, so
    // the main player must already carry it.
    SendRequest(MSG_REQUEST_BLAGRACINGNUM{.userId = OwnUserId(), .friendId = friendId, .count = count});
}

void RequestAcceptRacingNum(int64_t friendId, uint16_t count) {
    SendRequest(MSG_REQUEST_ACCEPTRACINGNUM{.userId = OwnUserId(), .friendId = friendId, .count = count});
}

void RequestNotifyFriendRacingTime(int64_t friendId, std::string_view title, std::string_view text, uint8_t kind) {
    SendRequest(MSG_REQUEST_NOTIFYFRIENDRACINGTIME{.friendId = friendId, .title = title, .text = text, .kind = kind});
}

void RequestRacingInfo(int refresh) {
    SendRequest(MSG_REQUEST_RACINGINFO{.userId = OwnUserId(), .refresh = refresh});
}

// The caller supplies the fields of this message; just the head is stamped on the way out.
void RequestUpdateRacingHero(const MSG_REQUEST_UPDATERACINGHERO3& request) {
    SendRequest(request);
}

void RequestFriendRacingInfo(int64_t friendId) {
    SendRequest(MSG_REQUEST_FRIENDRACINGINFO{.userId = OwnUserId(), .friendId = friendId});
}

// ---- Answers

namespace {

void RespRacingBattle(const MSG_RESP_RACINGBATTLE& msg) {
    GetMainPlayer()->Server_RespRacingBattle(msg);
}

void RespRacingAward(const MSG_RESP_RACINGAWARD& msg) {
    GetMainPlayer()->Server_RespRacingAward(msg);
}

void RespAddRacingNum(const MSG_RESP_ADDRACINGNUM& msg) {
    GetMainPlayer()->Server_RespAddRacingNum(msg);
}

void RespRacinRank(const MSG_RESP_RACINRANK& msg) {
    GetMainPlayer()->Server_RespRacinRank(msg);
}

void RespRacingFriends(const MSG_RESP_RACINGSNSFRIEND& msg) {
    GetMainPlayer()->InitRacingSNSFriends(msg);
}

void RespBroadCastRacingTimes(const MSG_RESP_BROADCASTRACINGTIME& msg) {
    GetMainPlayer()->Server_RespBroadCastRacingTimes(msg);
}

void RespRacingBegin(const MSG_RESP_RACINGBEGIN& msg) {
    GetMainPlayer()->Server_RespRacingBegin(msg);
    // The arena window may not exist, so it is told only if it is there, after the model. It gets
    // a plain yes or no: kBegun gives true, and every other result gives false.
    if (g_pArenaFrame) g_pArenaFrame->RespRacingBegin(msg.result == MSG_RESP_RACINGBEGIN::kBegun);
}

void RespRacingInfo(const MSG_RESP_RACINGINFO3& msg) {
    GetMainPlayer()->Server_RespRacingInfo(msg);
}

void RespRacingHero(const MSG_RESP_RACINGHERO3& msg) {
    GetMainPlayer()->Server_RespRacingHero(msg);
}

void RespFriendRacingInfo(const MSG_RESP_FRIENDRACINGINFO3& msg) {
    GetMainPlayer()->Server_RespFriendRacingInfo(msg);
}

void RespFightInit(const MSG_RESP_FIGHTINIT& msg) {
    GetMainPlayer()->Server_RespFightInit(msg);
}

void RespFightSection(const MSG_RESP_FIGHTSECTION& msg) {
    GetMainPlayer()->Server_RespFightSection(msg);
}

// The handlers above have internal linkage and are named nowhere else, so one left out of this
// table would never be called.
constexpr MsgHandlerEntry kRows[] = {
    Row<RespRacingBattle>(),  Row<RespRacingAward>(),          Row<RespAddRacingNum>(), Row<RespRacinRank>(),
    Row<RespRacingFriends>(), Row<RespBroadCastRacingTimes>(), Row<RespRacingBegin>(),  Row<RespRacingInfo>(),
    Row<RespRacingHero>(),    Row<RespFriendRacingInfo>(),     Row<RespFightInit>(),    Row<RespFightSection>(),
};

}  // namespace

const HandlerRows kRacingAnswers = kRows;
