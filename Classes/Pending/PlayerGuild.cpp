#include "Model/Player.h"

void Player::Server_RespConsortiaShopInfo(const MSG_RESP_CONSORTIA_SHOP_INFO&) {}
void Player::Server_RespConsortiaShopBuyItem(const MSG_RESP_CONSORTIA_SHOP_BUY_ITEM&) {}
void Player::Server_RespConsortiaShopRefreshItem(const MSG_RESP_CONSORTIASHOPREFRESHITEM&) {}
void Player::Server_RespCaravanSync(const MSG_RESP_CARAVAN_SYNC&) {}
void Player::Server_RespGetStorgeMoney(const MSG_RESP_GET_STORGE_MONEY&) {}
void Player::Server_RespStorgeMoney(const MSG_RESP_STORGE_MONEY&) {}
void Player::_requestGuildShopWhenDue() {}
int Player::GetCaravanLeftRefreshTime() const {
    return {};
}
