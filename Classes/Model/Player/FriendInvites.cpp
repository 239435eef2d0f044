// The friend-invitation programme: the player's own code, the friends it brought, and the rewards for their progress.
#include <algorithm>
#include <span>

#include "App/Format.h"
#include "Data/Text.h"
#include "Model/Player.h"
#include "Model/Player/Invitations.h"
#include "Net/Messages/Activity.h"
#include "Net/Messages/Item.h"
#include "UI/City/GameFrame.h"
#include "UI/Shop/FriendInvitationFrame.h"
#include "UI/Shop/GetRewardFrame.h"
#include "UIKit/MsgInfoFrame.h"

namespace {

constexpr TextId kCreditReceived{31707};
constexpr TextId kCreditName{1601};
// An upper limit for GetNewInvitedRewardInfo, however many rewards are stored.
constexpr int kShownNewRewards = 5;

// Credit arrives as a kind and not as an item. Giving it an item id lets readers of the stored
// rewards treat it like the others. A template, because new rewards and task rewards are different
// types.
template <class Reward>
void MarkCredit(Reward& reward) {
    if (reward.kind == kInviteCreditKind) reward.itemId = kInviteCreditItem;
}

void ShowInvitationRewards(const std::vector<ItemInfo>& items) {
    GetRewardFrame::Instance()->GoShowFriendInviteItems(items);
}

}  // namespace

void Player::GetFriendInviteInfo() {}

const std::string& Player::GetInviteCode() const {
    return m_invitations->inviteCode;
}

int Player::GetInvitePlayerNumber() const {
    return m_invitations->invitedPlayers;
}

bool Player::IsGetInvitedReward() const {
    return m_invitations->invitedRewardTaken;
}

int64_t Player::GetFriendInvitionTime() const {
    return m_invitations->invitationTime;
}

// Null if no entry has this kind. The pointer leads into the stored schedule, so it must not be
// kept past the next Server_RespInviteInfo, which refills that vector.
const InviteScheduleInfo* Player::GetInviteScheduleInfo(uint8_t kind) const {
    const auto& schedule = m_invitations->schedule;
    const auto found = std::ranges::find(schedule, kind, &InviteScheduleInfo::kind);
    return found == schedule.end() ? nullptr : &*found;
}

// The first task of kind 0 ends the list: kinds 3, 5, 0, 0 give the first two. Without such a task
// all are returned. The result is a copy, so later messages do not touch it.
std::vector<InviteActiveInfo> Player::GetInvitedScheduleRewardInfo() const {
    const auto& tasks = m_invitations->tasks;
    return {tasks.begin(), std::ranges::find(tasks, uint8_t{0}, &InviteActiveInfo::kind)};
}

// With 3 rewards stored, index 3 gives null; with 8 stored, index 5 does. The pointer holds only
// until the next Server_RespInviteActiveInfo.
const InviteNewReward* Player::GetNewInvitedRewardInfo(int index) const {
    const auto& rewards = m_invitations->newRewards;
    if (index < 0 || index >= std::min<int>(kShownNewRewards, std::ssize(rewards))) return nullptr;
    return &rewards[static_cast<size_t>(index)];
}

void Player::Server_RespInviteInfo(const MSG_RESP_INVITE_INFO& msg) {
    m_invitations->invitedPlayers = msg.invitedPlayers;
    // Either of the two marks is enough for the reward to count as taken.
    m_invitations->invitedRewardTaken = msg.rewardTaken[0] != 0 || msg.rewardTaken[1] != 0;
    const auto schedule = Received(msg, msg.schedule);
    m_invitations->schedule.assign(schedule.begin(), schedule.end());
    FriendInvitationFrame::Instance()->Refresh();
    if (GameFrame* home = GameFrame::m_pThis) home->UpdateFriendInvitationTipVisible();
}

void Player::Server_RespInviteCode(const MSG_RESP_INVITE_CODE& msg) {
    m_invitations->inviteCode = msg.code.str();
}

// Credit is marked in the stored copies, after the assignment, since the message itself is const.
// The task rewards are nested, so each task's own list is gone through.
void Player::Server_RespInviteActiveInfo(const MSG_RESP_INVITE_ACTIVE_INFO& msg) {
    m_invitations->invitationTime = msg.invitationTime;
    const auto newRewards = Received(msg, msg.newRewards);
    m_invitations->newRewards.assign(newRewards.begin(), newRewards.end());
    for (InviteNewReward& reward : m_invitations->newRewards) MarkCredit(reward);
    const auto tasks = Received(msg, msg.tasks);
    m_invitations->tasks.assign(tasks.begin(), tasks.end());
    for (InviteActiveInfo& task : m_invitations->tasks)
        for (InviteTaskReward& reward : task.rewards) MarkCredit(reward);
}

// An item id of 0 ends the list, so nothing after it is read. If no item came before it, no window
// is shown.
void Player::Server_RespInputInviteCode(const MSG_RESP_INPUT_INVITE_CODE& msg) {
    std::vector<ItemInfo> items;
    for (const InviteGainedItem& item : Received(msg, msg.items)) {
        if (item.itemId == 0) break;
        items.push_back({item.itemId, item.count});
    }
    if (!items.empty()) ShowInvitationRewards(items);
}

// Credit is added up and items are collected, and one of the two is announced. Credit of 100 and
// 50 without items gives a message for 150; with at least one item the reward window is shown
// instead. An empty place is skipped here and does not end the list.
void Player::Server_RespGetInviteReward(const MSG_RESP_GET_INVITE_REWARD& msg) {
    int credit = 0;
    std::vector<ItemInfo> items;
    for (const InviteNewReward& reward : Received(msg, msg.rewards)) {
        if (reward.kind == kInviteCreditKind) {
            credit += reward.count;
        } else if (reward.itemId != 0 && reward.count != 0) {
            items.push_back({reward.itemId, reward.count});
        }
    }
    if (!items.empty()) return ShowInvitationRewards(items);
    if (credit > 0) Toast(kCreditReceived, credit, GetTextInfo(kCreditName));
}
