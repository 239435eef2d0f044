/*
 * Drops charge replies and month card times, so no payment message changes the player here.
 */
#include "Model/Player.h"

void Player::SetMonthCardOverTime(uint32_t) {}
void Player::SetMonthLastClaimTime(uint32_t) {}
void Player::Server_RespChargeserverAmazon(const MSG_CHARGESERVER_AMAZON&) {}
void Player::Server_RespChargeSucceedToPlayer(const MSG_RESP_CHARGESUCCEEDTOPLAYER&) {}
void Player::Server_RespUpdateMonthCardStatus(const MSG_RESP_UPDATE_MONTHCARD&) {}
// Gives 0 days, whatever SetMonthCardOverTime was passed.
int Player::GetMonthCardLeftDays() const {
    return {};
}
