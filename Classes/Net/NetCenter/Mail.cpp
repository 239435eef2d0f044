/*
 * Sends the mail requests and forwards mail answers and notices to the player. Nothing is checked
 * or stored here, so a failed result must be dealt with in the player's methods. The handlers are
 * reached through kRows, published as kMailAnswers.
 */
#include "Net/NetCenter/Mail.h"

#include "Model/Player.h"
#include "Net/HandlerTable.h"
#include "Net/Messages/Mail.h"
#include "Net/NetCenter/Request.h"

// Both views must stay valid until the call returns.
void RequestSendEmail(int64_t receiverId, std::string_view title, std::string_view text) {
    SendRequest(MSG_REQUEST_SENDEMAIL{.receiverId = receiverId, .title = title, .text = text});
}

void RequestEmailInfo(int page) {
    SendRequest(MSG_REQUEST_EMAILINFO{.page = page});
}

// kRows has no row for a delete answer, so no handler here reports its outcome.
void RequestDeleteEmailInfo(int mailId) {
    SendRequest(MSG_REQUEST_DELETEEMAILINFO{.mailId = mailId});
}

void RequestReadEmail(int mailId) {
    SendRequest(MSG_REQUEST_READEMAIL{.mailId = mailId});
}

void RequestEmailGoods(int mailId) {
    SendRequest(MSG_REQUEST_EMAILGOODS{.mailId = mailId});
}

// Takes neither page nor mail id, and its answer has its own handler, apart from that of
// RequestEmailInfo.
void RequestGoodsEmailInfo() {
    SendRequest(MSG_REQUEST_GOODSEMAILINFO{});
}

// ---- Answers

namespace {

void RespEmailInfo(const MSG_RESP_EMAILINFO& msg) {
    GetMainPlayer()->Server_RespEmailInfo(msg);
}

void RespReadEmail(const MSG_RESP_READEMAIL& msg) {
    GetMainPlayer()->Server_RespReadEmail(msg);
}

void RespGoodsEmail(const MSG_RESP_EMAILGOODS& msg) {
    GetMainPlayer()->Server_RespGoodsEmail(msg);
}

void RespNewEmailNotice(const MSG_RESP_NEWEMAILNOTICE& msg) {
    GetMainPlayer()->Server_RespNewEmailNotice(msg);
}

void RespBattleEmailNotice(const MSG_RESP_BATTLEEMAILNOTICE& msg) {
    GetMainPlayer()->Server_RespBattleEmailNotice(msg);
}

void RespNoticeEmail(const MSG_RESP_NOTICEEMAIL& msg) {
    GetMainPlayer()->Server_RespNoticeEmail(msg);
}

void RespGoodsEmailInfo(const MSG_RESP_GOODSEMAILINFO& msg) {
    GetMainPlayer()->Server_RespGoodsEmailInfo(msg);
}

// New-mail, battle and general notices have separate rows because each is a message type of its
// own.
constexpr MsgHandlerEntry kRows[] = {
    Row<RespEmailInfo>(),         Row<RespReadEmail>(),   Row<RespGoodsEmail>(),     Row<RespNewEmailNotice>(),
    Row<RespBattleEmailNotice>(), Row<RespNoticeEmail>(), Row<RespGoodsEmailInfo>(),
};

}  // namespace

const HandlerRows kMailAnswers = kRows;
