// The chat panel that slides in from the right edge of the city: a list for each channel (world, private, guild,
// room), the friends, the input row with its costs, voice clips and translation, and the blocked users.
#pragma once

#include <cstdint>
#include <list>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Net/Messages/Chat.h"
#include "UIKit/BaseFrame.h"

class D_Canvas;
class D_Control;
class D_EditBox;
class D_Label;
class D_ListBox;
class D_TextField;
class ITeamChat;
struct FriendChatUserInfo;
struct MSG_RESP_ADDFRIENDEX;
struct MSG_RESP_DEALADDFRIENDEXAUTH;
struct MSG_RESP_CONSORTIACHATBRO;
struct MSG_RESP_FRIENDSTATUS;

// The tab and the list it shows; 0 lets the panel choose by unread lines.
enum E_ChatFrameTab : int {
    ChatTabNone = 0,
    ChatTabWorld = 1,
    ChatTabPrivate = 2,
    ChatTabFriends = 3,
    ChatTabGuild = 4,
    ChatTabRoom = 5,
};

// What a world message is: one of the three preset kinds, or typed.
enum E_WorldChatType : int {
    WorldChatGreeting = 1,
    WorldChatSeekFriends = 2,
    WorldChatRecruit = 3,
    WorldChatTyped = 4,
};

// The input row's mode.
enum E_ChatType : int { ChatTypeNone = 0, ChatTypeText = 1, ChatTypeVoice = 2 };

// The voice tip's state.
enum E_ChatVoiceTip : int { VoiceTipHidden = 0, VoiceTipRecording = 1, VoiceTipCancel = 2, VoiceTipError = 3 };

// What the panel knows of a friend: here, and in the player's open room.
struct T_ChatFriendStatus {
    uint8_t online = 0;
    uint8_t joined = 0;
};

class ChatFrame : public BaseFrame {
public:
    static ChatFrame* Instance();
    static ChatFrame* m_pThis;

    ChatFrame();

    bool IsOverlay() const override { return true; }
    void Close(bool animate = true) override;
    void LoadFrame() override;
    bool onBackMenuClick() override;

    bool IsExpanded() const { return m_expanded; }
    void DoExpand(bool expand, int tab);
    int GetCurrentTab() const { return m_tab; }
    void Update(float seconds);
    void Clear();

    // ---- Lines
    void RespGetWorldChat(const MSG_RESP_GETWORLDCHAT& msg);
    void Server_RespChat(const MSG_REQUEST_CHAT& msg);
    void Server_ConsortiaChatBro(const MSG_RESP_CONSORTIACHATBRO& msg);
    // The first piece of a voice message that the player model now keeps under `voiceId`.
    void Server_RespVoiceChat(int voiceId, const MSG_REQUEST_VOICECHAT* piece);

    // ---- Sending
    void updateWorldChat();
    void SendWorldMsg();
    void ClearSocialLabelText();
    void PrivateChatUser(int64_t userId, std::string name);
    int GetChatTime() const { return m_coolDown; }
    void SetChatTime(int seconds) { m_coolDown = seconds; }
    // The private partner; negative without one.
    int64_t GetPrivateUserId() const { return m_partnerId; }

    // ---- Voice
    void SetVoiceVolume(int level);
    void PlayVoiceEndCallback();
    // -1 too short, -2 too long.
    void SetVoiceErr(int error);
    // The channel that the next recorded clip goes to (E_VoiceChannel).
    uint8_t GetVoiceChannel() const { return m_voiceChannel; }

    // ---- Friends and blocked users
    bool IsDisableUser(int64_t userId) const;
    T_ChatFriendStatus* GetFriendStatus(int64_t userId);
    void ReflashFriendList(bool askAgain);
    void AppendFriendItem(const FriendChatUserInfo& info);
    void deleteFriend();
    void Server_RespFriendStatus(const MSG_RESP_FRIENDSTATUS& msg);
    void Server_RespAddFriendEX(const MSG_RESP_ADDFRIENDEX& msg);
    void Server_RespDealAddFriendEXAuth(const MSG_RESP_DEALADDFRIENDEXAUTH& msg);

private:
    void _initUI() override;
    void _initData() override;
    void _setText() override;

    // ---- The panel
    void _tipBtnClick();
    void _tabChangeClick(D_Control* tab);
    void _setFrameTab(int tab);
    void _pauseBtnClick();
    void _setPaused(bool paused);
    void _listClick();
    void _hidePopMenus();
    void _clearSelected();
    void _setNewChatNum(int count, int kind);
    void _showUnreadBadge();
    void _bumpUnread(int tab);
    bool _isRoomMode() const;
    D_ListBox* _list(int tab) const;

    // ---- Rows
    D_Control* _appendItem(int64_t senderId, const std::string& name, uint32_t time, const std::string& text, int tab,
                           bool voice);
    void _appendInvitation(const MSG_REQUEST_CHAT& msg);
    // The guild calls' Join buttons say anew whether joining is open.
    void _showJoinWays();
    void _layoutRow(D_Control* item, bool own, int tab, bool voice);
    // Removes the oldest rows past `most`, and everything the panel keeps of them.
    void _capList(D_ListBox* list, int most);
    void _forgetRow(D_Canvas* row);
    void _emptyList(D_ListBox* list);
    void _showQuietGuild();
    void _itemClick(D_Control* item);
    void _menuBtnClick(D_Control* button);
    void _jionClick(D_Control* button);
    void _lookConsortiaClick(D_Control* button);
    void _showMenu(D_Control* menu, D_Control* row, float downShare);

    // ---- Preset codes
    // A preset code turned into the text it names, in this player's language.
    static std::string _parseSocialChatMsg(const std::string& code);
    // Whether the text is a preset code: "#" and the id of a preset text, then its arguments after "#".
    static bool _checkSocialChatStr(const std::string& text);
    // The code's text id; 0 for a text that is no code.
    static int _getContentTextId(const std::string& text);

    // ---- Sending
    void _sendBtnClick(D_Control* button);
    int _checkSendWorldChat(D_EditBox* box);
    void _updateWorldButton(int kind);
    // The hint in the empty world box: what the box is for, or, for an account that may not post yet, what it lacks.
    void _showWorldHint();
    void onTextChangedHandler(D_TextField* field);
    void _socialChatClick();
    void _msgChoosePopMenuItemClick(D_Control* item);
    void _privateChatUser(int64_t userId, const std::string& name);
    // The partner chosen from a menu or a friend's row, with the caret in the box for the first word.
    void _openPrivateLine(int64_t userId, const std::string& name);
    void _fitPartnerLabel(D_Label& label);
    // "@name" (with its colon while a partner is chosen) in the window's reading order, whatever the name's letters.
    static std::string _partnerPrefix(const std::string& name, bool colon);
    void _sendWorld(bool fromDialog);
    void _afterWorldSend(bool sent);
    void _restartCoolDown();
    void _resetInput();
    int _getWorldChatFreeCount() const;
    int _getWorldChatLimitTime() const;
    // The price of the next paid message, in gems or else in crystal.
    int _getWorldChatCashCost(bool& inGems) const;
    std::vector<int> _offeredPresetKinds() const;
    D_EditBox* _box(int tab) const;

    // ---- Voice and translation
    void _changeChatType(int type);
    void _changeChatTypeClick(D_Control* toggle);
    void _recordBtnDown();
    void _recordBtnUp();
    void _recordBtnUpOut();
    void _recordBtnMoveOut();
    void _recordBtnMoveIn();
    void _setVoiceTip(int state, int text = 0);
    void _voiceErrTip();
    void _setRecordStart(bool recording);
    // A received or sent voice line's row, on its channel's tab; null when the tab takes no row.
    D_Control* _appendVoiceChat(int voiceId, const MSG_REQUEST_VOICECHAT& piece, int tab);
    void _voiceBtnPlay(D_Control* button);
    void _setVoicePlayBtn(D_Control* button, int seconds);
    void _btnTranslate(D_Control* button);
    void _onFinishTranslate(const std::string& source, const std::string& translation);
    void _onTranslateFailed(const std::string& source);
    void _removeTranslateCanvas(D_Control* item);

    // ---- Friends
    void _initFriendList();
    void _friendItemClick(D_Control* item);
    void _friendSendBtnClick(D_Control* button);
    void _friendVisitBtnClick(D_Control* button);
    void _disableUserClick(D_Control* button);
    // A row of a blocked sender stays, faded, with the sign that lets the player see the sender's lines again.
    void _showSenderBlocked(D_Control* item, bool blocked) const;
    void _setInviteState(D_Control* view, int state);
    int _inviteStateOf(int64_t userId) const;
    bool _roomIsMaster() const;
    bool _roomInviteEnable() const;

    int m_tab = ChatTabNone;
    bool m_expanded = false;
    bool m_paused = false;
    int m_unreadPrivate = 0;
    int m_unreadGuild = 0;
    int m_unreadRoom = 0;
    int m_unreadTotal = 0;
    std::map<const D_Control*, int64_t> m_rowUsers;  // a row's "CanvasItem" to its sender
    std::list<WorldChatRecord> m_pending;            // world records to show, one a tick
    int64_t m_selectedId = -1;
    std::string m_selectedName;
    int64_t m_lastPrivateId = -1;
    std::string m_lastPrivateName;
    int64_t m_partnerId = -1;
    std::string m_partnerName;

    // Sending
    std::string m_presetCode;
    std::string m_presetText;
    std::list<std::string> m_sentTexts;  // oldest first
    int m_coolDown = 0;                  // seconds
    float m_coolDownElapsed = 0;
    bool m_firstPaidWarning = true;
    bool m_checkCost = true;

    // Voice and translation
    uint8_t m_voiceChannel = VoicePrivate;
    bool m_recording = false;
    D_Control* m_playingButton = nullptr;
    std::map<const D_Label*, std::string> m_untranslated;
    std::list<D_Control*> m_waitingTranslation;  // rows' "CanvasItem"

    // Friends and blocked users
    std::vector<int64_t> m_blocked;
    std::map<int64_t, T_ChatFriendStatus> m_friendStatus;
    // Friends invited to the room since the list was last shown: a refresh of the friends' states keeps their
    // buttons greyed, however late its answer comes.
    std::set<int64_t> m_invitedWhileShown;
    int64_t m_removingId = -1;
    ITeamChat* m_room = nullptr;

    float m_tipY = 0;
    float m_badgeY = 0;
};
