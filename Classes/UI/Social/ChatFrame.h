// The chat panel that slides in from the side of the city.
#pragma once

#include <cstdint>

#include "UIKit/BaseFrame.h"

struct FriendChatUserInfo;
struct MSG_REQUEST_CHAT;
struct MSG_REQUEST_VOICECHAT;
struct MSG_RESP_ADDFRIENDEX;
struct MSG_RESP_DEALADDFRIENDEXAUTH;
struct MSG_RESP_CONSORTIACHATBRO;
struct MSG_RESP_FRIENDSTATUS;
struct MSG_RESP_GETWORLDCHAT;

class ChatFrame : public BaseFrame {
public:
    static ChatFrame* Instance();
    static ChatFrame* m_pThis;

    bool IsOverlay() const override { return true; }

    void updateWorldChat();
    void SetVoiceVolume(int level);
    void PlayVoiceEndCallback();
    void Clear();
    void deleteFriend();
    void ClearSocialLabelText();
    bool IsExpanded() const;
    void DoExpand(bool expand, int channel);
    void SendWorldMsg();

    void Update(float seconds);
    void Server_RespChat(const MSG_REQUEST_CHAT& msg);
    void RespGetWorldChat(const MSG_RESP_GETWORLDCHAT& msg);
    // -1 too short, -2 too long.
    void SetVoiceErr(int error);
    bool IsDisableUser(int64_t userId) const;
    // The first piece of a voice message that the player model now keeps under `voiceId`.
    void Server_RespVoiceChat(int voiceId, const MSG_REQUEST_VOICECHAT* piece);
    void Server_ConsortiaChatBro(const MSG_RESP_CONSORTIACHATBRO& msg);
    void AppendFriendItem(const FriendChatUserInfo& info);
    void Server_RespFriendStatus(const MSG_RESP_FRIENDSTATUS& msg);
    void Server_RespAddFriendEX(const MSG_RESP_ADDFRIENDEX& msg);
    void Server_RespDealAddFriendEXAuth(const MSG_RESP_DEALADDFRIENDEXAUTH& msg);
    // The channel that the next recorded clip goes to (E_VoiceChannel).
    uint8_t GetVoiceChannel() const;
    // The private partner; negative without one.
    int64_t GetPrivateUserId() const;
};
