/*
 * Sends friend and ranking requests and distributes the answers. Friend data goes to the main
 * player, while ranking answers go straight to the frames that show them and are not stored in the
 * player here. The handlers are reached through kFriendAnswers.
 */
#include "Net/NetCenter/Friend.h"

#include "App/Globals.h"
#include "Model/Player.h"
#include "Net/HandlerTable.h"
#include "Net/Messages/Friend.h"
#include "Net/NetCenter/Request.h"
#include "UI/Battle/LeagueFrame.h"
#include "UI/Social/RankFrame.h"
#include "UI/Social/SocialFrame.h"

// Page stays a signed int all the way into the message, which lets the special value -1 through
// unchanged.
void RequestPlayerRank(int page, int kind) {
    SendRequest(MSG_REQUEST_PLAYERRANK{.userId = OwnUserId(), .kind = kind, .page = page});
}

// Sends nothing when the login type is 0, so no answer will follow and a caller must not wait for
// one. Otherwise the open id and access token are read from the player at the moment of sending.
// Page is cut to 8 bits: 255 is the highest that fits, and 256 would go out as 0.
void RequestHalvexFriendRank(int page) {
    if (g_btHalvexLoginType == 0) return;
    SendRequest(MSG_REQUEST_HALVEXFRIENDRANK{.userId = OwnUserId(),
                                             .openId = GetMainPlayer()->GetHalvexOpenID(),
                                             .accessToken = GetMainPlayer()->GetHalvexAccessToken(),
                                             .loginType = g_btHalvexLoginType,
                                             .page = static_cast<uint8_t>(page)});
}

void RequestFriendStatus() {
    SendRequest(MSG_REQUEST_FRIENDSTATUS{});
}

void RequestAddFriendPraise(int64_t friendId) {
    SendRequest(MSG_REQUEST_ADDFRIENDPRAISE{.userId = OwnUserId(), .friendId = friendId});
}

void RequestHalvexFriendInfo(int64_t friendId) {
    SendRequest(MSG_REQUEST_HALVEXFRIENDINFO{.friendId = friendId});
}

void RequestAddfriend(int mode, int64_t friendId) {
    SendRequest(MSG_REQUEST_ADDFRIEND{.mode = mode, .friendId = friendId});
}

void RequestDealAddFriendEXAuth(int choice, int64_t applicantId) {
    SendRequest(MSG_REQUEST_DEALADDFRIENDEXAUTH{.choice = choice, .applicantId = applicantId});
}

void RequestGetApplyFriendList() {
    SendRequest(MSG_REQUEST_GETAPPLYFRIENDLIST{});
}

// ---- Answers

namespace {

// One message type serves several rankings, and kind decides who gets it. The league kind goes to
// LeagueFrame; any other kind goes to the rank frame, or is dropped if that frame does not exist,
// as when it was closed before the answer came.
void RespPlayerRankInfo(const MSG_RESP_RANKINFO& msg) {
    if (msg.kind == kLeagueRankKind) {
        LeagueFrame::Instance()->AppendItem(msg);
    } else if (g_pRankFrame) {
        g_pRankFrame->AppendItem(msg);
    }
}

// Passes the entries to the social frame directly, without touching the player's own friend list.
void RespHalvexFriendRank(const MSG_RESP_FRIENDRANK& msg) {
    SocialFrame::Instance()->AppendItemHalvexFriend(msg);
}

void RespFriendList(const MSG_RESP_FRIENDLIST& msg) {
    GetMainPlayer()->Server_RespFriendList(msg);
}

void RespFriendStatus(const MSG_RESP_FRIENDSTATUS& msg) {
    GetMainPlayer()->Server_RespFriendStatus(msg);
}

void RespHalvexFriendInfo(const MSG_RESP_HALVEXFRIENDINFO& msg) {
    GetMainPlayer()->Server_RespHalvexFriendInfo(msg);
}

void RespAddFriendEX(const MSG_RESP_ADDFRIENDEX& msg) {
    GetMainPlayer()->Server_RespAddFriendEX(msg);
}

void RespDealAddFriendEXAuth(const MSG_RESP_DEALADDFRIENDEXAUTH& msg) {
    GetMainPlayer()->Server_RespDealAddFriendEXAuth(msg);
}

void RespGetApplyFriendList(const MSG_RESP_GETAPPLYFRDLIST& msg) {
    GetMainPlayer()->Server_RespGetApplyFriendList(msg);
}

// Holds the only references to the handlers above, so an answer without a row here would never be
// delivered to its function.
constexpr MsgHandlerEntry kRows[] = {
    Row<RespPlayerRankInfo>(),      Row<RespHalvexFriendRank>(),   Row<RespFriendList>(),
    Row<RespFriendStatus>(),        Row<RespHalvexFriendInfo>(),   Row<RespAddFriendEX>(),
    Row<RespDealAddFriendEXAuth>(), Row<RespGetApplyFriendList>(),
};

}  // namespace

const HandlerRows kFriendAnswers = kRows;
