/*
 * Exposes the friend list held in m_friends, the one piece of state read here. Friend replies,
 * invitations and reward calls return without changing it, and the yes-or-no checks do not consult
 * it.
 */
#include "Model/Player.h"

void Player::SetGiftsAcceptedToday(uint8_t) {}
void Player::Server_RespFriendList(const MSG_RESP_FRIENDLIST&) {}
void Player::Server_RespFriendStatus(const MSG_RESP_FRIENDSTATUS&) {}
void Player::Server_RespAddFriendEX(const MSG_RESP_ADDFRIENDEX&) {}
void Player::Server_RespGetApplyFriendList(const MSG_RESP_GETAPPLYFRDLIST&) {}
#include "Model/Player/Friends.h"
// Returns a reference into m_friends, which must not be null. A caller that keeps it sees later
// changes, and its iterators can go stale when the vector grows.
const std::vector<FriendChatUserInfo>& Player::GetFriendList() const {
    return m_friends->friends;
}
// False for each id, even one that is in GetFriendList.
bool Player::IsFriend(int64_t) const {
    return {};
}
bool Player::FriendSizeIsMax() const {
    return {};
}
// Returns 0 for any arguments and adds nothing to m_friends.
int Player::Addfriend(int, int64_t) {
    return {};
}
int Player::RespDeleteFriend(int64_t) {
    return {};
}
void Player::InviteTeamDefend(int64_t) {}
void Player::InviteTeamDungeon(int64_t) {}
void Player::GainCashReward(uint8_t) {}
void Player::CompletedCashReward(uint8_t) {}
