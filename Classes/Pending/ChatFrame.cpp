/*
 * Chat, voice and friend messages pass through without being stored or displayed. The queries
 * return fixed values, so no earlier call affects them.
 */
#include "UI/Social/ChatFrame.h"

#include "UIKit/FrameManager.h"

ChatFrame* ChatFrame::m_pThis = nullptr;

ChatFrame* ChatFrame::Instance() {
    return GlobalFrame(m_pThis);
}

void ChatFrame::SetVoiceVolume(int) {}
void ChatFrame::PlayVoiceEndCallback() {}
void ChatFrame::updateWorldChat() {}

void ChatFrame::Clear() {}

void ChatFrame::deleteFriend() {}

void ChatFrame::ClearSocialLabelText() {}

// Stays false even after DoExpand(true, channel).
bool ChatFrame::IsExpanded() const {
    return {};
}

void ChatFrame::DoExpand(bool expand, int channel) {}

void ChatFrame::SendWorldMsg() {}

void ChatFrame::Update(float) {}
void ChatFrame::Server_RespChat(const MSG_REQUEST_CHAT&) {}
void ChatFrame::RespGetWorldChat(const MSG_RESP_GETWORLDCHAT&) {}
void ChatFrame::SetVoiceErr(int) {}
// False for every id, so no user counts as disabled.
bool ChatFrame::IsDisableUser(int64_t) const {
    return {};
}
void ChatFrame::Server_RespVoiceChat(int, const MSG_REQUEST_VOICECHAT*) {}
void ChatFrame::Server_ConsortiaChatBro(const MSG_RESP_CONSORTIACHATBRO&) {}
void ChatFrame::AppendFriendItem(const FriendChatUserInfo&) {}
void ChatFrame::Server_RespFriendStatus(const MSG_RESP_FRIENDSTATUS&) {}
void ChatFrame::Server_RespAddFriendEX(const MSG_RESP_ADDFRIENDEX&) {}
void ChatFrame::Server_RespDealAddFriendEXAuth(const MSG_RESP_DEALADDFRIENDEXAUTH&) {}
// The channel is 0 here, whereas the private user id below is -1, so the two need different
// checks.
uint8_t ChatFrame::GetVoiceChannel() const {
    return {};
}
int64_t ChatFrame::GetPrivateUserId() const {
    return -1;
}
