// Chat lines, voice clips and the operator's scrolling notices.
#include "Model/Player/Chat.h"

#include <algorithm>
#include <cstring>

#include "Data/Records/Guild.h"
#include "Data/StaticDB.h"
#include "Model/Player.h"
#include "Net/Messages/Guild.h"
#include "Net/NetCenter/Chat.h"
#include "Net/NetMessage.h"
#include "UI/Guild/MyConsortiaFrame.h"
#include "UI/Social/ChatFrame.h"
#include "UIKit/MsgInfoFrame.h"

namespace {

constexpr TextId kNotAFriend{34118};
// Clip lengths in seconds; both limits are themselves allowed.
constexpr int kShortestClip = 2;
constexpr int kLongestClip = 10;
constexpr int kGuildRecruitsRefresh = 3;
constexpr int kBulletinPlays = 2;

// These two channels use MSG_RESP_VOICECHATEX, which has its own chunk capacity; the others use
// MSG_REQUEST_VOICECHAT.
bool IsRoom(uint8_t channel) {
    return channel == VoiceTeamDungeon || channel == VoiceTeamDefend;
}

// The name, zero-padded to its field, then the clip.
std::vector<uint8_t> VoiceStream(const std::string& name, std::span<const uint8_t> clip) {
    std::vector<uint8_t> stream(kVoiceNameSize, 0);
    // A name longer than the field is cut, so the clip starts at kVoiceNameSize whatever the name.
    std::copy_n(name.begin(), std::min(name.size(), kVoiceNameSize), stream.begin());
    stream.insert(stream.end(), clip.begin(), clip.end());
    return stream;
}

// Fills the fields that both forms share, and the chunk.
template <class Piece>
void FillPiece(Piece& piece, int64_t senderId, int64_t target, uint8_t count, uint8_t number, uint8_t channel,
               uint8_t seconds, std::span<const uint8_t> chunk) {
    piece.senderId = senderId;
    piece.target = target;
    piece.chunkLength = static_cast<uint16_t>(chunk.size());
    piece.pieceCount = count;
    piece.pieceNumber = number;
    piece.channel = channel;
    piece.seconds = seconds;
    // The copy has no limit of its own: the caller must cut the chunk to the capacity of the form
    // it fills.
    std::ranges::copy(chunk, piece.chunk);
}

}  // namespace

// ---- Text chat

std::string Player::DoChat(int channel, const std::string& text, int64_t targetId) {
    return RequestChat(channel, text, targetId);
}

void Player::GetWorldChat() {
    RequestGetWorldChat();
}

void Player::_chatUpdate(float seconds) {
    if (ChatFrame::m_pThis) ChatFrame::m_pThis->Update(seconds);
}

void Player::Server_RespRespChat(const MSG_REQUEST_CHAT& msg) {
    ChatFrame::Instance()->Server_RespChat(msg);
    // Only an invitation from the player's own guild costs that guild money. HasConsortia has to
    // be asked before m_guild is read.
    if (msg.channel != kGuildInviteChannel || !HasConsortia() || msg.guildId != m_guild->guildId) return;
    const int cost = StaticDB::Instance()->GetConsortiaSettings().InviteMoney;
    // Funds stop at 0: with 50 left and a cost of 80 they become 0, not -30.
    m_guild->funds = std::max(0, _sum(m_guild->funds, -cost));
    ChatFrame::Instance()->updateWorldChat();
    if (IsShown(g_pMyConsortiaFrame)) g_pMyConsortiaFrame->Reflash(kGuildRecruitsRefresh);
}

void Player::Server_RespGetWorldChat(const MSG_RESP_GETWORLDCHAT& msg) {
    ChatFrame::Instance()->RespGetWorldChat(msg);
}

void Player::SetWorldChatFreeNum(int count) {
    m_chat->worldChatFree = count;
}

int Player::GetWorldChatFreeNum() const {
    return m_chat->worldChatFree;
}

int Player::GetWorldChatCashNum() const {
    return m_chat->worldChatPaid;
}

void Player::SetWorldChatCashNum(int count) {
    m_chat->worldChatPaid = count;
}

void Player::ClearWorldChatInfo() {
    m_chat->worldChatFree = m_chat->worldChatPaid = 0;
    ChatFrame::Instance()->updateWorldChat();
}

void Player::Server_RespWorldChatInfo(const MSG_RESP_UPDATE_WORLDCHAT& msg) {
    // Any other result leaves both counts as they were.
    if (msg.result != MSG_RESP_UPDATE_WORLDCHAT::kCounted) return;
    SetWorldChatFreeNum(static_cast<int>(msg.freeCount));
    SetWorldChatCashNum(static_cast<int>(msg.paidCount));
    ChatFrame::Instance()->updateWorldChat();
}

void Player::Server_RespGmBulletin(const MSG_CHARGESERVER_GMBULLETIN& msg) {
    if (!MsgInfoFrame::m_pThis) return;
    // A full field has no terminator: the text ends with the field or the message, whichever comes first.
    const size_t arrived = msg.head.length > sizeof(AnswerHead) ? msg.head.length - sizeof(AnswerHead) : 0;
    // The arrived length is 0 for a message no longer than its head, where the unsigned
    // subtraction could otherwise wrap to a huge number. The notice is then empty.
    const std::string_view text = msg.text.view();
    MsgInfoFrame::m_pThis->ShowBulletin(std::string(text.substr(0, std::min(text.size(), arrived))), kBulletinPlays,
                                        0);
}

// ---- Voice clips

void Player::SendVoiceChat(std::span<const uint8_t> voice, int seconds) {
    if (voice.empty()) return;
    ChatFrame* panel = ChatFrame::Instance();
    // The panel tells the two refusals apart by code: -1 for too short, -2 for too long.
    if (seconds < kShortestClip) return panel->SetVoiceErr(-1);
    if (seconds > kLongestClip) return panel->SetVoiceErr(-2);

    const uint8_t channel = panel->GetVoiceChannel();
    // The target depends on the channel: the guild id, the friend's user id, or 0 where the
    // channel alone is enough.
    int64_t target = 0;
    if (channel == VoiceGuild) {
        if (GetConsortiaId() == kNoGuild || !HasConsortia()) return;
        target = GetConsortiaId();
    } else if (channel == VoicePrivate) {
        target = panel->GetPrivateUserId();
        if (target < 0) return;
        if (!IsFriend(target)) return Toast(kNotAFriend);
    }

    const std::vector<uint8_t> stream = VoiceStream(GetName(), voice);
    const size_t capacity = IsRoom(channel) ? MSG_RESP_VOICECHATEX::kChunkCapacity
                                            : MSG_REQUEST_VOICECHAT::kChunkCapacity;
    // Rounds up, so that a remainder gets its own piece: with a capacity of 1000, a stream of 2500
    // bytes makes pieces of 1000, 1000 and 500. Count and number each travel in one byte, so a
    // stream has to fit into 255 pieces.
    const size_t count = (stream.size() + capacity - 1) / capacity;
    NetMessage* net = NetMessage::Instance();
    for (size_t index = 0; index < count; ++index) {
        const auto chunk = std::span(stream).subspan(index * capacity).first(
            std::min(capacity, stream.size() - index * capacity));
        // Numbers start at 1, and the receiving side takes number 1 as the start of a new clip.
        const auto number = static_cast<uint8_t>(index + 1);
        if (IsRoom(channel)) {
            auto piece = Stamped<MSG_RESP_VOICECHATEX>({}, MSG_RESP_VOICECHATEX::kSentId);
            FillPiece(piece, GetUserId(), 0, static_cast<uint8_t>(count), number, channel,
                      static_cast<uint8_t>(seconds), chunk);
            piece.head.sequence = static_cast<uint32_t>(net->GetSeqId(false));
            net->SendNetMessage(piece, false, false);
            // The sender's own clip is stored through the same path as a received one. The echo is
            // a copy because it needs the incoming id, while the sent piece carries kSentId.
            MSG_RESP_VOICECHATEX echo = piece;
            echo.head.id = MSG_RESP_VOICECHATEX::kId;
            Server_RespVoiceChatEx(echo);
        } else {
            auto piece = Stamped<MSG_REQUEST_VOICECHAT>();
            FillPiece(piece, GetUserId(), target, static_cast<uint8_t>(count), number, channel,
                      static_cast<uint8_t>(seconds), chunk);
            piece.head.sequence = static_cast<uint32_t>(net->GetSeqId(false));
            Server_RespVoiceChat(piece);
            net->SendNetMessage(piece, false, false);
        }
    }
}

// Copies everything but the head, which the caller has to stamp. The length is capped at the room
// form's capacity, so that the copy stays inside room.chunk.
void Player::MsgVoiceChatExConvert(const MSG_RESP_VOICECHATEX& room, MSG_REQUEST_VOICECHAT& plain) {
    plain.senderId = room.senderId;
    plain.target = room.target;
    plain.chunkLength = std::min<uint16_t>(room.chunkLength, MSG_RESP_VOICECHATEX::kChunkCapacity);
    plain.pieceCount = room.pieceCount;
    plain.pieceNumber = room.pieceNumber;
    plain.channel = room.channel;
    plain.seconds = room.seconds;
    std::copy_n(room.chunk, plain.chunkLength, plain.chunk);
}

void Player::Server_RespVoiceChatEx(const MSG_RESP_VOICECHATEX& msg) {
    // A piece that claims more than its form holds is not one.
    if (msg.chunkLength > MSG_RESP_VOICECHATEX::kChunkCapacity) return;
    // Both forms end up as one type, so that storing and playing need to know only that one.
    auto plain = Stamped<MSG_REQUEST_VOICECHAT>();
    MsgVoiceChatExConvert(msg, plain);
    Server_RespVoiceChat(plain);
}

void Player::Server_RespVoiceChat(const MSG_REQUEST_VOICECHAT& msg) {
    if (msg.chunkLength > MSG_REQUEST_VOICECHAT::kChunkCapacity) return;
    // The first piece must carry the whole name field, as a reader takes the name from its first
    // kVoiceNameSize bytes.
    if (msg.pieceNumber == 1 && msg.chunkLength < kVoiceNameSize) return;
    ChatFrame* panel = ChatFrame::Instance();
    if (panel->IsDisableUser(msg.senderId)) return;

    // Creates the entry for a sender not heard before, so the list of messages can still be empty
    // further down.
    T_USER_VOICECHAT_LIST& sender = m_chat->voices[msg.senderId];
    sender.userId = msg.senderId;
    if (msg.pieceNumber == 1) {
        auto voice = std::make_unique<T_USER_VOICECHAT>();
        voice->msgId = ++T_USER_VOICECHAT::nCurIndex;
        voice->pieces.push_back(msg);
        // The pointer and the id are taken before the clip is moved into the list. The pointer
        // stays valid while later pieces are appended, because list nodes do not move, but ends
        // when DelVoiceMsg erases the clip.
        const MSG_REQUEST_VOICECHAT* first = &voice->pieces.front();
        const auto id = static_cast<int>(voice->msgId);
        sender.messages.push_back(std::move(voice));
        // The panel learns of the clip at its first piece, when the others may still be on their
        // way.
        panel->Server_RespVoiceChat(id, first);
        return;
    }
    if (sender.messages.empty()) return;
    T_USER_VOICECHAT& newest = *sender.messages.back();
    // Pieces join the sender's newest clip strictly in order: after piece 2 only 3 is taken, while
    // a second 2 or an early 4 is dropped. Once a new clip has begun, an older one can no longer
    // grow.
    if (newest.pieces.empty() || msg.pieceNumber != newest.pieces.back().pieceNumber + 1) return;
    newest.pieces.push_back(msg);
}

const T_USER_VOICECHAT_LIST* Player::GetUserVoiceMsg(int64_t userId) const {
    const auto found = m_chat->voices.find(userId);
    return found == m_chat->voices.end() ? nullptr : &found->second;
}

// Searches all senders, since clip ids come from one counter shared by them. The result points
// into the stored clip and lasts only until that is deleted.
const std::list<MSG_REQUEST_VOICECHAT>* Player::GetVoiceMsg(uint32_t msgId) const {
    for (const auto& [userId, sender] : m_chat->voices)
        for (const auto& voice : sender.messages)
            if (voice->msgId == msgId) return &voice->pieces;
    return nullptr;
}

void Player::DelVoiceMsg(uint32_t msgId) {
    for (auto& [userId, sender] : m_chat->voices) {
        const auto found = std::ranges::find_if(sender.messages, [&](const auto& voice) { return voice->msgId == msgId; });
        // Returning at once matters: the erase ends the iterator, and an id belongs to one clip
        // only. The sender's entry stays, even if it is now empty.
        if (found != sender.messages.end()) return void(sender.messages.erase(found));
    }
}

// ---- Notices

void Player::Server_RespNotice(const MSG_BRASK_DO_SEND_NOTICE_REQ& msg) {
    MsgNoticeInfo notice = msg.notice;
    // Kept terminated, whatever the sender put in the last byte.
    reinterpret_cast<uint8_t*>(&notice)[sizeof notice - 1] = 0;
    // NoticeInfoPlayEnd removes a notice when its plays count down to exactly 0, so one that
    // starts at 0 must not enter the list.
    if (notice.playsLeft == 0 || notice.text.view().empty()) return;
    // 0 marks a notice as never shown, which frees its first showing from the interval.
    notice.lastPicked = 0;
    m_chat->notices.push_back(notice);
    _noticeUpdate();
}

void Player::Server_RespDelNotice(const MSG_BRASK_DO_DEL_NOTICE_REQ& msg) {
    NoticeInfoPlayDel(static_cast<int>(msg.noticeId));
    _noticeUpdate();
}

const NoticeInfo* Player::PickNoticeInfo() {
    const MsgNoticeInfo* current = m_chat->current;
    if (!current) return nullptr;
    m_chat->shown.id = static_cast<int>(current->noticeId);
    m_chat->shown.text = current->text.str();
    // The result is one shared record that the next call overwrites, so a caller that needs it
    // longer must copy it.
    return &m_chat->shown;
}

bool Player::_noticeCheckTime(const NoticeInfo* notice) const {
    if (!notice) return false;
    const auto found = std::ranges::find_if(
        m_chat->notices, [&](const MsgNoticeInfo& queued) { return static_cast<int>(queued.noticeId) == notice->id; });
    if (found == m_chat->notices.end()) return false;
    const int64_t now = GetServerTimeLong();
    if (now < found->startTime || now > found->endTime) return false;
    if (&*found == m_chat->current) return true;
    if (found->lastPicked == 0) return true;
    // Picked at 1000 with an interval of 60, a notice may run again from 1060. The sum is made in
    // 64 bits, so that it cannot wrap.
    return now >= int64_t{found->lastPicked} + found->interval;
}

namespace {

bool Showable(const MsgNoticeInfo& notice, const MsgNoticeInfo* current, int64_t now) {
    if (now < notice.startTime || now > notice.endTime) return false;
    // The running notice is exempt from the interval; otherwise its own fresh lastPicked would
    // stop it straight away.
    if (&notice == current || notice.lastPicked == 0) return true;
    return now >= int64_t{notice.lastPicked} + notice.interval;
}

}  // namespace

void Player::NoticeInfoPlayDel(int noticeId) {
    auto& notices = m_chat->notices;
    const auto found =
        std::ranges::find_if(notices, [&](const MsgNoticeInfo& notice) { return int(notice.noticeId) == noticeId; });
    if (found == notices.end()) return;
    // current points into the list, so it has to be cleared before the erase leaves it dangling.
    if (m_chat->current && int(m_chat->current->noticeId) == noticeId) m_chat->current = nullptr;
    notices.erase(found);
}

void Player::_noticeUpdate() {
    const int64_t now = GetServerTimeLong();
    // A server time of 0 is treated as not known yet, and nothing is chosen by it.
    if (now == 0 || !MsgInfoFrame::m_pThis || m_chat->notices.empty()) return;
    // Only an expired current notice is removed here. Others outside their time stay in the list
    // and are passed over.
    if (const MsgNoticeInfo* current = m_chat->current; current && (now < current->startTime || now > current->endTime))
        NoticeInfoPlayDel(static_cast<int>(current->noticeId));
    if (m_chat->current && Showable(*m_chat->current, m_chat->current, now)) return;
    m_chat->current = nullptr;
    for (MsgNoticeInfo& notice : m_chat->notices) {
        if (!Showable(notice, nullptr, now)) continue;
        // Stamped when picked, not when finished, so the interval runs from the start of a
        // showing. current is set before the strip is told, because PickNoticeInfo reads it.
        notice.lastPicked = static_cast<uint32_t>(now);
        m_chat->current = &notice;
        MsgInfoFrame::m_pThis->ReFlashBulletin();
        return;
    }
}

void Player::NoticeInfoPlayEnd(int noticeId) {
    auto& notices = m_chat->notices;
    const int64_t now = GetServerTimeLong();
    auto next = notices.begin();
    const auto found =
        std::ranges::find_if(notices, [&](const MsgNoticeInfo& notice) { return int(notice.noticeId) == noticeId; });
    if (found != notices.end()) {
        // The follower is remembered before the notice may be erased, as the round continues from
        // there. With an unknown id it stays at the head of the list.
        next = std::next(found);
        if (--found->playsLeft == 0) {
            if (m_chat->current == &*found) m_chat->current = nullptr;
            next = notices.erase(found);
        }
    }
    m_chat->current = nullptr;
    if (notices.empty()) return;
    // Round robin: those after the one that ended, then from the head up to it.
    std::vector<MsgNoticeInfo*> order;
    // With A, B, C in the list and B just ended, the order is C, A, B, or C, A if that was B's
    // last play. Passing null as current below makes B wait for its interval like the rest.
    for (auto it = next; it != notices.end(); ++it) order.push_back(&*it);
    for (auto it = notices.begin(); it != next; ++it) order.push_back(&*it);
    for (MsgNoticeInfo* notice : order) {
        if (!Showable(*notice, nullptr, now)) continue;
        notice->lastPicked = static_cast<uint32_t>(now);
        m_chat->current = notice;
        return;
    }
}
