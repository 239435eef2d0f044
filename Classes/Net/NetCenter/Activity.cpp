/*
 * Turns the activity, invitation and returning-player calls into one network message each, and
 * hands the answers that come back to the main player. A request function keeps nothing and reads
 * no reply; the matching handler in the lower half runs separately when its message arrives.
 * Handlers either forward every message or first test its result field and forward only success.
 * They live in an unnamed namespace, so kRows is their only way out, and kActivityAnswers
 * publishes that table. A new answer therefore needs both a handler and a row.
 */
#include "Net/NetCenter/Activity.h"

#include "Model/Player.h"
#include "Net/HandlerTable.h"
#include "Net/Messages/Activity.h"
#include "Net/NetCenter/Request.h"
#include "UIKit/MsgInfoFrame.h"

void RequestActiveInfo() {
    SendRequest(MSG_REQUEST_ACTIVEINFO{});
}

// The braces forbid narrowing, so each parameter type has to fit its message field. Widening
// activityId here without changing the field would stop the build rather than cut the value
// silently.
void RequestActiveReward(uint32_t activityId) {
    SendRequest(MSG_REQUEST_ACTIVEREWARD{.activityId = activityId});
}

void RequestCheckLuckbingo(int activityId, int cell) {
    SendRequest(MSG_REQUEST_CHECKLUCKBINGO{.activityId = activityId, .cell = cell});
}

void RequestGetrewardLuckbingo(int activityId, int position) {
    SendRequest(MSG_REQUEST_GETREWARDLUCKBINGO{.activityId = activityId, .position = position});
}

void RequestLampWishGetReward(int activityId) {
    SendRequest(MSG_REQUEST_LAMPWISHGETREWARD{.activityId = activityId});
}

void RequestLampWish(int activityId) {
    SendRequest(MSG_REQUEST_LAMPWISH{.activityId = activityId});
}

void RequestLampWishRecord(int activityId, int page) {
    SendRequest(MSG_REQUEST_LAMPWISHRECORD{.activityId = activityId, .page = page});
}

// The code is sent without any check of its form. A refusal shows up only later, in
// RespInputInviteCode.
void RequestInputInviteCode(std::string_view code) {
    SendRequest(MSG_REQUEST_INPUTINVITECODE{.code = code});
}

void RequestInviteInfo() {
    SendRequest(MSG_REQUEST_INVITEINFO{});
}

void RequestGetInviteReward(uint8_t taskKind, int threshold) {
    SendRequest(MSG_REQUEST_GETINVITEREWARD{.taskKind = taskKind, .threshold = threshold});
}

void RequestInviteCode() {
    SendRequest(MSG_REQUEST_INVITECODE{});
}

void RequestInviteActiveInfo() {
    SendRequest(MSG_REQUEST_INVITEACTIVEINFO{});
}

void RequestRegressionInfo() {
    SendRequest(MSG_REQUEST_REGRESSIONINFO{});
}

void RequestGetRegressionReward() {
    SendRequest(MSG_REQUEST_GETREGRESSIONREWARD{});
}

// The count is the caller's and goes out as given; the 10 in the name sets no value here. A call
// with 5 sends 5.
void RequestLampWish10(int activityId, int count) {
    SendRequest(MSG_REQUEST_LAMPWISH10{.activityId = activityId, .count = count});
}

// ---- Answers

namespace {

// Shown for every invite code result other than kAccepted, so the player gets the same text
// whatever the cause.
constexpr TextId kBadInviteCode = 872;

void RespActiveInfo(const MSG_RESP_ACTIVE_INFO& msg) {
    GetMainPlayer()->Server_RespActiveInfo(msg);
}

void RespActiveUserInfo(const MSG_RESP_ACTIVEUSERINFO& msg) {
    GetMainPlayer()->Server_RespActiveUserInfo(msg);
}

// Only kGiven reaches the player. With any other result the message ends here, without a toast or
// a change to the model, so code that needs to react to a refusal has to be added in this handler.
void RespActiveReward(const MSG_RESP_ACTIVE_REWARD& msg) {
    if (msg.result == MSG_RESP_ACTIVE_REWARD::kGiven) GetMainPlayer()->Server_RespActiveReward(msg);
}

// Forwards without testing a result, unlike the reward handler above, so the player's method
// receives every answer of this type.
void RespCheckLuckbingo(const MSG_RESP_CHECK_LUCKBINGO& msg) {
    GetMainPlayer()->Server_RespCheckLuckbingo(msg);
}

void RespGetrewardLuckbingo(const MSG_RESP_GETREWARD_LUCKBINGO& msg) {
    GetMainPlayer()->Server_RespGetrewardLuckbingo(msg);
}

void RespUpdateLuckbingo(const MSG_RESP_UPDATE_LUCKBINGO& msg) {
    GetMainPlayer()->Server_RespUpdateLuckbingo(msg);
}

void RespLampWishUpdateUserInfo(const MSG_RESP_UPDATE_LAMPWISH& msg) {
    GetMainPlayer()->Server_RespLampWishUpdateUserInfo(msg);
}

void RespLampWishGetReward(const MSG_RESP_GETREWARD_LAMPWISH& msg) {
    if (msg.result == MSG_RESP_GETREWARD_LAMPWISH::kGiven) GetMainPlayer()->Server_RespLampWishGetReward(msg);
}

void RespLampWish(const MSG_RESP_LAMP_WISH& msg) {
    if (msg.result == MSG_RESP_LAMP_WISH::kWished) GetMainPlayer()->Server_RespLampWish(msg);
}

// Only an answer marked kPageFollows is passed on, so asking for a page that yields another result
// leaves the player's records untouched by this handler.
void RespLampWishRecord(const MSG_RESP_LAMPWISH_RECORD& msg) {
    if (msg.result == MSG_RESP_LAMPWISH_RECORD::kPageFollows) GetMainPlayer()->Server_RespLampWishRecord(msg);
}

void RespLuckbingoUserinfo(const MSG_RESP_LUCKBINGO_USERINFO& msg) {
    GetMainPlayer()->Server_RespLuckbingoUserinfo(msg);
}

void RespLampWishUserInfo(const MSG_RESP_LAMPWISH_USERINFO& msg) {
    GetMainPlayer()->Server_RespLampWishUserInfo(msg);
}

// The one handler here that tells the player about a refusal. The model is called only on
// acceptance, so a rejected code changes nothing in it.
void RespInputInviteCode(const MSG_RESP_INPUT_INVITE_CODE& msg) {
    if (msg.result == MSG_RESP_INPUT_INVITE_CODE::kAccepted) {
        GetMainPlayer()->Server_RespInputInviteCode(msg);
    } else {
        Toast(kBadInviteCode);
    }
}

void RespInviteInfo(const MSG_RESP_INVITE_INFO& msg) {
    GetMainPlayer()->Server_RespInviteInfo(msg);
}

void RespGetInviteReward(const MSG_RESP_GET_INVITE_REWARD& msg) {
    if (msg.result == MSG_RESP_GET_INVITE_REWARD::kGiven) GetMainPlayer()->Server_RespGetInviteReward(msg);
}

void RespInviteCode(const MSG_RESP_INVITE_CODE& msg) {
    GetMainPlayer()->Server_RespInviteCode(msg);
}

void RespInviteActiveInfo(const MSG_RESP_INVITE_ACTIVE_INFO& msg) {
    GetMainPlayer()->Server_RespInviteActiveInfo(msg);
}

void RespRegressionInfo(const MSG_RESP_REGRESSIONINFO& msg) {
    GetMainPlayer()->Server_RespRegressionInfo(msg);
}

void RespGetRegressionReward(const MSG_RESP_GET_REGRESSION_REWARD& msg) {
    if (msg.result == MSG_RESP_GET_REGRESSION_REWARD::kGiven) GetMainPlayer()->Server_RespGetRegressionReward(msg);
}

void RespLampWish10(const MSG_RESP_LAMP_WISH_MULTI& msg) {
    if (msg.result == MSG_RESP_LAMP_WISH_MULTI::kWished) GetMainPlayer()->Server_RespLampWish10(msg);
}

// Each handler above appears once. One left out would still compile but could not be reached,
// because nothing else in this file refers to it.
constexpr MsgHandlerEntry kRows[] = {
    Row<RespActiveInfo>(),
    Row<RespActiveUserInfo>(),
    Row<RespActiveReward>(),
    Row<RespCheckLuckbingo>(),
    Row<RespGetrewardLuckbingo>(),
    Row<RespUpdateLuckbingo>(),
    Row<RespLampWishUpdateUserInfo>(),
    Row<RespLampWishGetReward>(),
    Row<RespLampWish>(),
    Row<RespLampWishRecord>(),
    Row<RespLuckbingoUserinfo>(),
    Row<RespLampWishUserInfo>(),
    Row<RespInputInviteCode>(),
    Row<RespInviteInfo>(),
    Row<RespGetInviteReward>(),
    Row<RespInviteCode>(),
    Row<RespInviteActiveInfo>(),
    Row<RespRegressionInfo>(),
    Row<RespGetRegressionReward>(),
    Row<RespLampWish10>(),
};

}  // namespace

const HandlerRows kActivityAnswers = kRows;
