// The friend list and its requests, the room invitations sent to friends, and the reward centre's state.
#include "Model/Player/Friends.h"

#include <algorithm>

#include "App/CmdMgr.h"
#include "Data/Records/Reward.h"
#include "Data/Records/Task.h"
#include "Data/StaticDB.h"
#include "Model/Player.h"
#include "Model/Player/Tasks.h"
#include "Net/Messages/TeamDefend.h"
#include "Net/Messages/TeamDungeon.h"
#include "Net/NetCenter/Friend.h"
#include "Net/NetCenter/Request.h"
#include "Net/NetCenter/Task.h"
#include "UI/Battle/TeamDefendFrame.h"
#include "UI/City/GameFrame.h"
#include "UI/Shop/CashRewardFrame.h"
#include "UI/Shop/FirstTopupFrame.h"
#include "UI/Shop/GetRewardFrame.h"
#include "UI/Social/ChatFrame.h"
#include "UI/Social/InvitationNotifysFrame.h"
#include "UIKit/MsgInfoFrame.h"

namespace {

constexpr TextId kAlreadyFriends{34118};
constexpr TextId kFriendListFull{34119};
constexpr TextId kFriendAdded{34411};
constexpr int kAddFriend = 0;
// The reward word holds two bits per kind: bit kind for claimable and bit kind + 16 for claimed.
// Kind 2 uses bits 2 and 18.
constexpr int kClaimedBitsFrom = 16;
constexpr uint8_t kFirstTopUpReward = 2;
constexpr int32_t kMainTaskKind = 1;
// Activity tasks of these kinds have a badge of their own.
constexpr uint8_t kTasksBadgedElsewhere[] = {10, 13};
// Cash rewards of these kinds are not counted on the reward centre's badge.
constexpr uint8_t kRewardsBadgedElsewhere[] = {3, 4, 10};

bool Contains(std::span<const uint8_t> kinds, uint8_t kind) {
    return std::ranges::find(kinds, kind) != kinds.end();
}

bool Claimable(const AchievementTask& task) {
    return task.finished != 0 && task.claimed == 0;
}

// Reads the state as it is now, so it must be called after the change has been stored.
void RecountRewardBadge() {
    if (GameFrame::m_pThis) GameFrame::m_pThis->ReflashTip(E_GameFrame_TipType::CashReward, -1);
}

}  // namespace

// ---- Friends

const std::vector<FriendChatUserInfo>& Player::GetFriendList() const {
    return m_friends->friends;
}

bool Player::IsFriend(int64_t userId) const {
    return std::ranges::any_of(m_friends->friends,
                               [&](const FriendChatUserInfo& entry) { return entry.userId == userId; });
}

// Not a mere query: when the list is full it also tells the player, so a caller need not show a
// message of its own.
bool Player::FriendSizeIsMax() const {
    if (m_friends->friends.size() < FriendState::kMaxFriends) return false;
    Toast(kFriendListFull);
    return true;
}

// Any mode other than kAddFriend deletes. The friend is then taken off the local list at once,
// without waiting for the server's answer. Returns 1 if a request was sent and 0 if adding was
// refused.
int Player::Addfriend(int mode, int64_t userId) {
    if (mode != kAddFriend) {
        RespDeleteFriend(userId);
    } else if (IsFriend(userId)) {
        Toast(kAlreadyFriends);
        return 0;
    } else if (FriendSizeIsMax()) {
        return 0;
    }
    RequestAddfriend(mode, userId);
    return 1;
}

int Player::RespDeleteFriend(int64_t userId) {
    auto& friends = m_friends->friends;
    const auto found = std::ranges::find(friends, userId, &FriendChatUserInfo::userId);
    // An id that is not in the list is no error; the result is 1 either way.
    if (found != friends.end()) friends.erase(found);
    return 1;
}

// Entries are appended and the list is not cleared first, so one message can bring a single new
// friend or a further part of the list.
void Player::Server_RespFriendList(const MSG_RESP_FRIENDLIST& msg) {
    const auto entries = Received(msg, msg.entries, msg.count);
    const auto statuses = Received(msg, msg.status);
    for (size_t i = 0; i < entries.size(); ++i) {
        const FriendChatUserInfo& entry = entries[i];
        m_friends->friends.push_back(entry);
        // Only a friend just added is announced and put into the chat window; the other kinds fill
        // the list silently.
        if (msg.kind == kFriendsJustAdded) {
            Toast(kFriendAdded);
            ChatFrame::Instance()->AppendFriendItem(entry);
        }
        // There may be fewer statuses than entries; a friend without one gets 0.
        m_friends->status[entry.userId] = i < statuses.size() ? statuses[i] : 0;
    }
}

void Player::Server_RespFriendStatus(const MSG_RESP_FRIENDSTATUS& msg) {
    ChatFrame::Instance()->Server_RespFriendStatus(msg);
}

void Player::Server_RespAddFriendEX(const MSG_RESP_ADDFRIENDEX& msg) {
    ChatFrame::Instance()->Server_RespAddFriendEX(msg);
}

void Player::Server_RespDealAddFriendEXAuth(const MSG_RESP_DEALADDFRIENDEXAUTH& msg) {
    ChatFrame::Instance()->Server_RespDealAddFriendEXAuth(msg);
}

void Player::Server_RespGetApplyFriendList(const MSG_RESP_GETAPPLYFRDLIST& msg) {
    InvitationNotifysFrame::Instance()->Server_RespGetApplyFriendList(msg);
}

void Player::SetGiftsAcceptedToday(uint8_t count) {
    m_friends->giftsAcceptedToday = count;
}

// ---- Room invitations

void Player::InviteTeamDefend(int64_t userId) {
    // The power sent with the invitation is the inviting player's own, as the room window has it,
    // not that of the friend invited.
    TeamDefendFrame* room = TeamDefendFrame::Instance();
    SendRequest(MSG_REQUEST_TEAMDEFEND_INVITE_FRIEND{
        .userId = userId, .power = static_cast<uint32_t>(room->GetTeamDefendPowerByUserId(GetUserId()))});
}

void Player::InviteTeamDungeon(int64_t userId) {
    SendRequest(MSG_REQUEST_ROOM_INVITE_FRIEND{.userId = userId});
}

// ---- The reward centre

void Player::GainCashReward(uint8_t kind) {
    RequesGainCashAward(kind, 1);
}

void Player::CompletedCashReward(uint8_t kind) {
    RequesGainCashAward(kind, 0);
}

void Player::Server_RespGainDailyAward(const MSG_RESP_GAINDAILYAWARD& msg) {
    // Stored before the page and the badge are refreshed. The notice goes out last, so whoever
    // hears it finds the new state in place.
    SetDailyLogin(msg.loginDays, msg.claimedToday);
    CashRewardFrame::Instance()->RefreshPage2();
    RecountRewardBadge();
    if (msg.claimedToday == 1) NC::Notify(NC::Cmd::DailyAwardTaken);
}

namespace {

// The first purchase's chest, once claimed, is revealed as every bought reward is: it says what went into the bag.
void RevealFirstPurchaseReward() {
    constexpr uint16_t kGemsItem = 3001;
    const T_CashRewardInfo* reward = StaticDB::Instance()->GetCashRewardInfo(kFirstTopUpReward);
    // Without a record for the reward there is nothing to show, and the claim itself is not
    // affected.
    if (!reward) return;
    std::vector<ItemInfo> given;
    // ItemInfo is filled with 16-bit values, hence the upper limit: an id of 70000 would wrap to
    // 4464 and show a wrong item. Such a value is left out of the reveal.
    if (reward->ItemId > 0 && reward->ItemId <= UINT16_MAX) given.push_back({static_cast<uint16_t>(reward->ItemId), 1});
    // Gems are shown as an item whose count is the amount, so the same 16-bit limit applies to the
    // amount.
    if (reward->Gem > 0 && reward->Gem <= UINT16_MAX) given.push_back({kGemsItem, static_cast<uint16_t>(reward->Gem)});
    if (!given.empty()) GetRewardFrame::Instance()->GoShowItems(given, GetRewardShowType::Plain, nullptr);
}

}  // namespace

void Player::SetCashReward(uint32_t bits) {
    // Read before the loop overwrites it. The reveal depends on seeing the change from claimable
    // to claimed; a reward that is already claimed when the first word arrives was not claimable
    // before and reveals nothing.
    const bool firstWasClaimable = GetRewardStatus(kFirstTopUpReward) == CASHREWARD_CLAIMABLE;
    for (const T_CashRewardInfo& reward : StaticDB::Instance()->GetCashRewards()) {
        const int kind = reward.ID;
        // Shifting a 32-bit value by 32 or more is undefined, so such bits count as 0. Kind 20
        // would have its claimed bit at 36 and thus never reads as claimed.
        const auto bit = [&](int number) { return number < 32 && (bits >> number & 1u) != 0; };
        // Claimed is tested first and wins when both bits are set: 0x00040004 makes kind 2
        // claimed.
        m_friends->cashRewards[reward.ID] = bit(kind + kClaimedBitsFrom) ? CASHREWARD_CLAIMED
                                            : bit(kind)                  ? CASHREWARD_CLAIMABLE
                                                                         : CASHREWARD_NOT_EARNED;
    }
    if (IsShown(CashRewardFrame::m_pThis)) CashRewardFrame::m_pThis->Refresh();
    const bool firstClaimed = GetRewardStatus(kFirstTopUpReward) == CASHREWARD_CLAIMED;
    if (IsShown(g_pFirstTopupFrame) && firstClaimed) g_pFirstTopupFrame->Close();
    if (firstWasClaimable && firstClaimed) RevealFirstPurchaseReward();
    RecountRewardBadge();
}

// A kind that no reward word has covered yet counts as not earned.
int Player::GetRewardStatus(uint8_t kind) const {
    const auto found = m_friends->cashRewards.find(kind);
    return found == m_friends->cashRewards.end() ? CASHREWARD_NOT_EARNED : found->second;
}

// The number for the reward centre's badge, added up from the main task, the activity tasks, the
// cash rewards and the month card. Kinds with a badge elsewhere are left out, so they are not
// counted twice.
int Player::GetRewardUncClaimedNum() const {
    StaticDB& data = *StaticDB::Instance();
    int count = 0;
    const AchievementTask& main = m_tasks->mainTask;
    if (Claimable(main))
        if (const ExtendTaskInfo* info = data.GetTaskInfo(main.id); info && info->KindID == kMainTaskKind) ++count;
    for (const auto& [id, task] : m_tasks->activeTasks) {
        // The task's kind is in its comment entry, not in the task. A claimable task without such
        // an entry is not counted, as its kind cannot be checked.
        const auto comment = m_tasks->comments.find(id);
        if (Claimable(task) && comment != m_tasks->comments.end() &&
            !Contains(kTasksBadgedElsewhere, comment->second.mark))
            ++count;
    }
    for (const auto& [kind, status] : m_friends->cashRewards)
        if (status == CASHREWARD_CLAIMABLE && !Contains(kRewardsBadgedElsewhere, kind)) ++count;
    if (CainClaimMonthCardAward()) ++count;
    return count;
}
