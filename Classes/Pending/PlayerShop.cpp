#include "Model/Player.h"

void Player::SetMonthCardOverTime(uint32_t) {}
void Player::SetMonthLastClaimTime(uint32_t) {}
void Player::Server_RespChargeserverAmazon(const MSG_CHARGESERVER_AMAZON&) {}
void Player::Server_RespChargeSucceedToPlayer(const MSG_RESP_CHARGESUCCEEDTOPLAYER&) {}
void Player::Server_RespUpdateMonthCardStatus(const MSG_RESP_UPDATE_MONTHCARD&) {}
void Player::Server_RespRefillpacksInfo(const MSG_RESP_REFILL_PACKS_INFO&) {}
void Player::Server_RespRefillpacksBuyInfo(const MSG_RESP_UPDATE_PACKS_BUYTIMES&) {}
void Player::Server_RespRefillpacksConfig(const MSG_RESP_REFILL_CONFIG&) {}
void Player::Server_RespDoGetGift(const MSG_BRASK_DO_GETGIFT_REQ&) {}
int Player::GetMonthCardLeftDays() const {
    return {};
}
