/*
 * Keeps the player's mail in step with the server and the screens, and fetches the pictures of
 * messenger friends. Reports arrive page by page: each accepted page asks for the next until the
 * server's total is reached, while a notice of new mail drops the list so that it is paged in
 * anew. Mails with goods are kept by id until the server confirms that the goods were taken. Faces
 * go through a queue that fetches one at a time, and each finished fetch, good or bad, starts the
 * next.
 */
#include "Model/Player/Mail.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <utility>

#include "App/CurlClient.h"
#include "App/Format.h"
#include "App/GameLogic.h"
#include "App/Globals.h"
#include "App/Storage.h"
#include "Model/Player.h"
#include "Net/NetCenter/Friend.h"
#include "Net/NetCenter/Mail.h"
#include "UI/Battle/BattleFrame.h"
#include "UI/Battle/BattleReportFrame.h"
#include "UI/City/GameFrame.h"
#include "UI/Shop/NoticeEmailFrame.h"
#include "UI/Social/EmailFrame.h"
#include "UI/Social/SocialFrame.h"
#include "UIKit/FrameManager.h"
#include "UIKit/MsgInfoFrame.h"

namespace {

constexpr TextId kBagFull{91003};
constexpr TextId kTakenLastOfKind{34241};

void reflashMailBadge() {
    if (GameFrame::m_pThis) GameFrame::m_pThis->ReflashTip(E_GameFrame_TipType::Email);
}

}  // namespace

int Player::GetUnreadEmailCount() const {
    return m_mail->unread;
}

int Player::GetGoodsMailCount() const {
    return m_mail->goodsCount;
}

void Player::SetGoodsMailCount(uint8_t count) {
    m_mail->goodsCount = count;
}

const std::vector<MSG_RESP_EMAILINFO_TEMP>& Player::GetEmailList() const {
    return m_mail->mails;
}

// Searches the list from the front and returns null for an unknown id. The pointer leads into a
// vector, so it is good only until the next page is added or the list is cleared; don't keep it.
const MSG_RESP_EMAILINFO_TEMP* Player::GetEmailInfo(int mailId) const {
    const auto found =
        std::ranges::find_if(m_mail->mails, [mailId](const MSG_RESP_EMAILINFO_TEMP& mail) { return mail.mailId == mailId; });
    return found == m_mail->mails.end() ? nullptr : &*found;
}

// Null for an unknown id. Unlike a report, the entry sits in a map, so the pointer survives the
// arrival of other mails and ends only when this one is erased or the map is emptied.
const MSG_RESP_GOODSEMAILINFO_TEMP* Player::GetGoodsEmailInfo(int mailId) const {
    const auto found = m_mail->goods.find(mailId);
    return found == m_mail->goods.end() ? nullptr : &found->second;
}

const std::map<int, MSG_RESP_GOODSEMAILINFO_TEMP>& Player::GetGoodsEmails() const {
    return m_mail->goods;
}

// Handed out for change, so the caller can take notices off the list; nothing in the mail handlers
// here removes them.
std::list<MSG_RESP_NOTICEEMAIL_TEMP>& Player::GetNoticeEmails() {
    return m_mail->notices;
}

void Player::RequestEmail() {
    RequestEmailInfo(m_mail->page);
}

// With the page back at 0, the next RequestEmail starts from the beginning. The unread count and
// the notices are left as they are.
void Player::ClearEmail() {
    m_mail->mails.clear();
    m_mail->page = 0;
    m_mail->goodsCount = 0;
    m_mail->goods.clear();
    if (g_pEmailFrame) g_pEmailFrame->ResetAll();
}

void Player::Server_RespNewEmailNotice(const MSG_RESP_NEWEMAILNOTICE& msg) {
    // The server counts in unsigned 32 bits. The cap keeps a count such as 3,000,000,000 from
    // turning negative; it becomes 2,147,483,647.
    m_mail->unread = static_cast<int>(std::min<uint32_t>(msg.count, INT32_MAX));
    // The reports already paged in are asked for only once; when the server counts new ones, they have been filed
    // since, and the list is paged in anew so that the badge leads to them.
    if (!m_mail->mails.empty() && m_mail->unread > 0) {
        m_mail->mails.clear();
        m_mail->page = 0;
        if (g_pEmailFrame) g_pEmailFrame->ForgetReports();
    }
    reflashMailBadge();
}

void Player::Server_RespEmailInfo(const MSG_RESP_EMAILINFO& msg) {
    // Drops an answer for any page but the awaited one, such as a late one that was asked for
    // before the list was started anew.
    if (msg.page != m_mail->page) return;
    const auto entries = Received(msg, msg.entries, msg.count);
    // The next page is asked for before this one is taken in.
    if (m_mail->mails.size() + entries.size() < msg.total) {
        // With a total of 45 and pages of 20, the first page gives 20 and asks for page 1, the
        // second gives 40 and asks for page 2, and the third reaches 45 and asks for nothing.
        ++m_mail->page;
        RequestEmailInfo(m_mail->page);
    }
    for (const MSG_RESP_EMAILINFO_TEMP& mail : entries) {
        // The screen gets the mail as the server sent it, so it can still tell a new report from a
        // read one; only the copy kept in the list is marked read below.
        if (g_pEmailFrame) g_pEmailFrame->AppendItem(mail);
        if (mail.read == 0) --m_mail->unread;
        // Taken into the list, a report is no longer new, as the server counts it from now on.
        m_mail->mails.push_back(mail);
        m_mail->mails.back().read = 1;
    }
    // More unread reports can come in than the last notice counted: 1 counted and 3 received gives
    // -2, which would upset the badge.
    m_mail->unread = std::max(m_mail->unread, 0);
    reflashMailBadge();
}

// A mail that is already held keeps its first entry, as try_emplace does not overwrite. The count
// is the server's own and may be larger than the number of entries received so far.
void Player::Server_RespGoodsEmailInfo(const MSG_RESP_GOODSEMAILINFO& msg) {
    for (const MSG_RESP_GOODSEMAILINFO_TEMP& goods : Received(msg, msg.entries, msg.count))
        m_mail->goods.try_emplace(goods.mailId, goods);
    m_mail->goodsCount = msg.goodsMailCount;
    reflashMailBadge();
    if (g_pEmailFrame) g_pEmailFrame->ReflashGoodsItems();
}

// With a full bag the mail stays in the list, so the player can try again; other results that do
// not mean taken are ignored.
void Player::Server_RespGoodsEmail(const MSG_RESP_EMAILGOODS& msg) {
    if (msg.result == MSG_RESP_EMAILGOODS::kBagFull) return Toast(kBagFull);
    if (msg.result != MSG_RESP_EMAILGOODS::kTaken && msg.result != MSG_RESP_EMAILGOODS::kTakenLastOfKind) return;
    const int mailId = static_cast<int>(msg.mailId);
    // Zero when the mail is not held, for instance when the same answer comes twice; count, screen
    // and badge then stay as they are. From here on the count is the number of entries held, no
    // longer the server's figure.
    if (m_mail->goods.erase(mailId) > 0) {
        m_mail->goodsCount = static_cast<int>(m_mail->goods.size());
        if (g_pEmailFrame) g_pEmailFrame->RemoveGoodsItem(mailId);
        reflashMailBadge();
    }
    if (msg.result == MSG_RESP_EMAILGOODS::kTakenLastOfKind) Toast(kTakenLastOfKind);
}

// Notices are stored in any case; the window opens only at home with no pop-up in the way.
// Otherwise they wait in the list.
void Player::Server_RespNoticeEmail(const MSG_RESP_NOTICEEMAIL& msg) {
    for (const MSG_RESP_NOTICEEMAIL_TEMP& notice : Received(msg, msg.entries, msg.count))
        m_mail->notices.push_back(notice);
    if (IsAtHome() && !FrameManager::Instance()->IsShowPop())
        NoticeEmailFrame::Instance()->Show();
}

void Player::Server_RespReadEmail(const MSG_RESP_READEMAIL& msg) {
    // The server has marked it read; so is the report kept here, which the new-mail count is weighed against.
    for (MSG_RESP_EMAILINFO_TEMP& mail : m_mail->mails)
        if (mail.mailId == static_cast<int32_t>(msg.mailId)) mail.read = 1;
    if (!g_pEmailFrame) return;
    // During a replay the battle screen is closed first and the report is shown even though the
    // mail screen may be hidden. In other states a hidden mail screen means the player has moved
    // on, and the report does not open.
    if (GameLogic::Instance()->GetState() == E_Game_State::Replay) {
        if (g_pBattleFrame) g_pBattleFrame->Close(false);
    } else if (!IsShown(g_pEmailFrame)) {
        return;
    }
    BattleReportFrame::Instance()->Show(msg);
}

// ---- Messenger friends of the regional edition, and their faces

namespace {

constexpr int kFaceTimeoutSeconds = 3;
constexpr const char* kFaceFolder = "Face/";
// Must cover the endings that faceKind can return, each with its dot; a picture saved under an
// ending not listed here would count as missing and be fetched again.
constexpr const char* kFaceKinds[] = {".jpg", ".png", ".bmp", ".gif"};
constexpr size_t kKindBytes = 10;

// By the first bytes of the picture.
const char* faceKind(std::string_view bytes) {
    std::string start;
    for (char byte : bytes.substr(0, kKindBytes))
        if (byte != '\0') start += byte;
    if (start.find("png") != std::string::npos || start.find("PNG") != std::string::npos) return "png";
    if (bytes.size() >= 2 && static_cast<uint8_t>(bytes[0]) == 0xFF && static_cast<uint8_t>(bytes[1]) == 0xD8)
        return "jpg";
    if (start.find("GIF") != std::string::npos) return "gif";
    return "bmp";
}

}  // namespace

// The Zub messenger hands out faces of 40 points, the others of 46.
std::string HalvexFaceFile(int64_t userId) {
    // The size is part of the name, so the two sizes never share a file: user 7 gives Face/7_46_46
    // under the writable path. The cast is there because %lld wants a long long, which int64_t is
    // not on every platform.
    return Format(LoggedInByZub() ? "%s%s%lld_40_40" : "%s%s%lld_46_46", GetWritablePath(), kFaceFolder,
                  static_cast<long long>(userId));
}

// Null means not known yet, not that there is no such friend: the miss itself sends the request,
// and the answer lands in Server_RespHalvexFriendInfo. Callers should expect to be refreshed
// later.
const MSG_RESP_HALVEXFRIENDINFO* Player::GetHalvexFriendInfo(int64_t userId) {
    const auto found = m_mail->friends.find(userId);
    if (found != m_mail->friends.end()) return &found->second;
    RequestHalvexFriendInfo(userId);
    return nullptr;
}

void Player::Server_RespHalvexFriendInfo(const MSG_RESP_HALVEXFRIENDINFO& msg) {
    const MSG_RESP_HALVEXFRIENDINFO& info = m_mail->friends[msg.userId] = msg;
    if (std::ranges::find(m_mail->faceQueue, msg.userId) != m_mail->faceQueue.end()) return;
    const std::string name = HalvexFaceFile(msg.userId);
    const bool cached = std::ranges::any_of(kFaceKinds, [&](const char* kind) {
        // Takes the error here instead of letting exists throw; a path that cannot be checked
        // counts as not cached.
        std::error_code ignored;
        return std::filesystem::exists(name + kind, ignored);
    });
    if (!cached) {
        m_mail->faceQueue.push_back(msg.userId);
        _downFriendFace_HV();
    }
    if (IsShown(g_pEmailFrame)) g_pEmailFrame->ReflashHalvexFriendInfo(&info);
}

void Player::_downFriendFace_HV() {
    // One fetch at a time: faceFetching holds the id under way, and 0 means idle. Calling this
    // while a fetch runs is harmless, as the end of that fetch calls it again.
    if (m_mail->faceFetching != 0 || m_mail->faceQueue.empty()) return;
    const int64_t userId = m_mail->faceQueue.front();
    m_mail->faceQueue.pop_front();
    const MSG_RESP_HALVEXFRIENDINFO* info = GetHalvexFriendInfo(userId);
    if (!info) return;
    m_mail->faceFetching = userId;
    CurlRequest request{.url = info->faceUrl.str() + (LoggedInByZub() ? "/40" : "/46"),
                        .kind = CurlRequest::Kind::Get,
                        .timeoutSeconds = kFaceTimeoutSeconds,
                        .onResponse = [](const CurlResponse& response) {
                            GetMainPlayer()->_downCompleteFriendFace_HV(response);
                        }};
    CurlClient::getInstance()->send(std::move(request));
}

void Player::_downCompleteFriendFace_HV(const CurlResponse& response) {
    // Cleared before anything else; if it stayed set, the call at the end would take the fetch for
    // still running and the queue would stand still.
    const int64_t userId = std::exchange(m_mail->faceFetching, 0);
    if (!response.succeeded) {
        engine::log("response failed");
    } else if (!response.body.empty() && CreateFolder("Face")) {
        const std::string file = HalvexFaceFile(userId) + "." + faceKind(response.body);
        std::ofstream(file, std::ios::binary).write(response.body.data(), static_cast<std::streamsize>(response.body.size()));
        const auto info = m_mail->friends.find(userId);
        if (info != m_mail->friends.end() && IsShown(g_pEmailFrame)) g_pEmailFrame->ReflashHalvexFriendFace(&info->second);
        if (info != m_mail->friends.end() && IsShown(SocialFrame::m_pThis))
            SocialFrame::m_pThis->ReflashHalvexFriendFace(info->second);
    }
    // Reached after a failure too, so one picture that cannot be had does not hold up the rest.
    // The failed id is not put back in the queue.
    _downFriendFace_HV();
}
