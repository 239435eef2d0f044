/*
 * Accepts chat, voice and notice traffic without queuing it, so the lookups that would read it
 * back find nothing. Sending is equally quiet: DoChat and SendVoiceChat return without a request.
 */
#include "Model/Player.h"

void Player::SetWorldChatFreeNum(int) {}
void Player::SetWorldChatCashNum(int) {}
void Player::Server_RespGmBulletin(const MSG_CHARGESERVER_GMBULLETIN&) {}
void Player::Server_RespRespChat(const MSG_REQUEST_CHAT&) {}
void Player::Server_RespGetWorldChat(const MSG_RESP_GETWORLDCHAT&) {}
void Player::Server_RespVoiceChat(const MSG_REQUEST_VOICECHAT&) {}
void Player::Server_RespVoiceChatEx(const MSG_RESP_VOICECHATEX&) {}
void Player::Server_RespWorldChatInfo(const MSG_RESP_UPDATE_WORLDCHAT&) {}
void Player::Server_RespNotice(const MSG_BRASK_DO_SEND_NOTICE_REQ&) {}
void Player::Server_RespDelNotice(const MSG_BRASK_DO_DEL_NOTICE_REQ&) {}
void Player::SendVoiceChat(std::span<const uint8_t>, int) {}
void Player::_chatUpdate(float seconds) {}
void Player::_noticeUpdate() {}
void Player::ClearWorldChatInfo() {}
void Player::DoChat(int, const std::string&, int64_t) {}
void Player::GetWorldChat() {}
// Null for every user id, so callers must test the pointer before walking the list.
const T_USER_VOICECHAT_LIST* Player::GetUserVoiceMsg(int64_t) const {
    return {};
}
// The result is null and not an empty list, so a range loop over it needs a check first.
const std::list<MSG_REQUEST_VOICECHAT>* Player::GetVoiceMsg(uint32_t) const {
    return {};
}
void Player::DelVoiceMsg(uint32_t) {}
// The second parameter is the output and is left as it came in, so the caller must not rely on it
// being filled.
void Player::MsgVoiceChatExConvert(const MSG_RESP_VOICECHATEX&, MSG_REQUEST_VOICECHAT&) {}
void Player::NoticeInfoPlayDel(int) {}
// Empty braces give false, and the notice is not read, so a null one gives false too.
bool Player::_noticeCheckTime(const NoticeInfo*) const {
    return {};
}
