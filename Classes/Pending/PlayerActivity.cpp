/*
 * Takes the invitation replies and drops them, so an entered code, its reward and the invite
 * details leave the player unchanged.
 */
#include "Model/Player.h"

void Player::Server_RespInputInviteCode(const MSG_RESP_INPUT_INVITE_CODE&) {}
void Player::Server_RespInviteInfo(const MSG_RESP_INVITE_INFO&) {}
void Player::Server_RespGetInviteReward(const MSG_RESP_GET_INVITE_REWARD&) {}
void Player::Server_RespInviteCode(const MSG_RESP_INVITE_CODE&) {}
void Player::Server_RespInviteActiveInfo(const MSG_RESP_INVITE_ACTIVE_INFO&) {}
