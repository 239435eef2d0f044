#include "Model/Player.h"

void Player::SetGiftsAcceptedToday(uint8_t) {}
void Player::Server_RespFriendList(const MSG_RESP_FRIENDLIST&) {}
void Player::Server_RespFriendStatus(const MSG_RESP_FRIENDSTATUS&) {}
void Player::Server_RespAddFriendEX(const MSG_RESP_ADDFRIENDEX&) {}
void Player::Server_RespGetApplyFriendList(const MSG_RESP_GETAPPLYFRDLIST&) {}
