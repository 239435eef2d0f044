#include "Model/Player.h"

void Player::SetLeavedDay(int) {}
void Player::Server_RespActiveInfo(const MSG_RESP_ACTIVE_INFO&) {}
void Player::Server_RespActiveUserInfo(const MSG_RESP_ACTIVEUSERINFO&) {}
void Player::Server_RespActiveReward(const MSG_RESP_ACTIVE_REWARD&) {}
void Player::Server_RespCheckLuckbingo(const MSG_RESP_CHECK_LUCKBINGO&) {}
void Player::Server_RespGetrewardLuckbingo(const MSG_RESP_GETREWARD_LUCKBINGO&) {}
void Player::Server_RespUpdateLuckbingo(const MSG_RESP_UPDATE_LUCKBINGO&) {}
void Player::Server_RespLampWishUpdateUserInfo(const MSG_RESP_UPDATE_LAMPWISH&) {}
void Player::Server_RespLampWishGetReward(const MSG_RESP_GETREWARD_LAMPWISH&) {}
void Player::Server_RespLampWish(const MSG_RESP_LAMP_WISH&) {}
void Player::Server_RespLampWishRecord(const MSG_RESP_LAMPWISH_RECORD&) {}
void Player::Server_RespLuckbingoUserinfo(const MSG_RESP_LUCKBINGO_USERINFO&) {}
void Player::Server_RespLampWishUserInfo(const MSG_RESP_LAMPWISH_USERINFO&) {}
void Player::Server_RespInputInviteCode(const MSG_RESP_INPUT_INVITE_CODE&) {}
void Player::Server_RespInviteInfo(const MSG_RESP_INVITE_INFO&) {}
void Player::Server_RespGetInviteReward(const MSG_RESP_GET_INVITE_REWARD&) {}
void Player::Server_RespInviteCode(const MSG_RESP_INVITE_CODE&) {}
void Player::Server_RespInviteActiveInfo(const MSG_RESP_INVITE_ACTIVE_INFO&) {}
void Player::Server_RespRegressionInfo(const MSG_RESP_REGRESSIONINFO&) {}
void Player::Server_RespGetRegressionReward(const MSG_RESP_GET_REGRESSION_REWARD&) {}
void Player::Server_RespLampWish10(const MSG_RESP_LAMP_WISH_MULTI&) {}
void Player::ClearActiveInfo() {}
bool Player::HasRegressionInfo() const {
    return {};
}
