/*
 * Sends chat lines, guild invitations and the world chat request, and forwards incoming lines,
 * voice messages and notices to the main player. The same message type serves for a line sent and
 * a line received, so a change to MSG_REQUEST_CHAT affects both directions. Nothing is filtered or
 * stored here.
 */
#include "Net/NetCenter/Chat.h"

#include "Model/Player.h"
#include "Net/HandlerTable.h"
#include "Net/Messages/Chat.h"
#include "Net/Messages/Guild.h"
#include "Net/NetCenter/Request.h"

// Outside the private channel the target is forced to 0, so a leftover partnerId of 77 cannot turn
// a public line into an addressed one. The message is kept in a variable because its text is read
// back after sending.
std::string RequestChat(int channel, std::string_view text, int64_t partnerId) {
    const MSG_REQUEST_CHAT line{.target = channel == kPrivateChatChannel ? partnerId : 0,
                                .guildId = kNoGuild,
                                .channel = channel,
                                .text = text};
    SendRequest(line);
    return line.text.str();
}

// Unlike an ordinary line, which carries kNoGuild, this one names the inviting guild and leaves
// the target at its default.
void RequestInvite(int guildId, std::string_view text) {
    SendRequest(MSG_REQUEST_CHAT{.guildId = guildId, .channel = kGuildInviteChannel, .text = text});
}

void RequestGetWorldChat() {
    SendRequest(MSG_REQUEST_GETWORLDCHAT{});
}

// ---- Answers

namespace {

void RespGmBulletin(const MSG_CHARGESERVER_GMBULLETIN& msg) {
    GetMainPlayer()->Server_RespGmBulletin(msg);
}

void RespChat(const MSG_REQUEST_CHAT& msg) {
    GetMainPlayer()->Server_RespRespChat(msg);
}

void RespGetWorldChat(const MSG_RESP_GETWORLDCHAT& msg) {
    GetMainPlayer()->Server_RespGetWorldChat(msg);
}

void RespVoiceChat(const MSG_REQUEST_VOICECHAT& msg) {
    GetMainPlayer()->Server_RespVoiceChat(msg);
}

void RespVoiceChatEx(const MSG_RESP_VOICECHATEX& msg) {
    GetMainPlayer()->Server_RespVoiceChatEx(msg);
}

void RespUpdateWorldChat(const MSG_RESP_UPDATE_WORLDCHAT& msg) {
    GetMainPlayer()->Server_RespWorldChatInfo(msg);
}

void RespNotice(const MSG_BRASK_DO_SEND_NOTICE_REQ& msg) {
    GetMainPlayer()->Server_RespNotice(msg);
}

void RespDelNotice(const MSG_BRASK_DO_DEL_NOTICE_REQ& msg) {
    GetMainPlayer()->Server_RespDelNotice(msg);
}

constexpr MsgHandlerEntry kRows[] = {
    Row<RespGmBulletin>(), Row<RespChat>(),        Row<RespGetWorldChat>(),
    Row<RespVoiceChat>(),  Row<RespVoiceChatEx>(), Row<RespUpdateWorldChat>(),
    Row<RespNotice>(),     Row<RespDelNotice>(),
};

}  // namespace

const HandlerRows kChatAnswers = kRows;
