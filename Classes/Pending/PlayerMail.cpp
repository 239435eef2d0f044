#include "Model/Player.h"

void Player::SetGoodsMailCount(uint8_t) {}
void Player::Server_RespEmailInfo(const MSG_RESP_EMAILINFO&) {}
void Player::Server_RespReadEmail(const MSG_RESP_READEMAIL&) {}
void Player::Server_RespGoodsEmail(const MSG_RESP_EMAILGOODS&) {}
void Player::Server_RespNewEmailNotice(const MSG_RESP_NEWEMAILNOTICE&) {}
void Player::Server_RespBattleEmailNotice(const MSG_RESP_BATTLEEMAILNOTICE&) {}
void Player::Server_RespNoticeEmail(const MSG_RESP_NOTICEEMAIL&) {}
void Player::Server_RespGoodsEmailInfo(const MSG_RESP_GOODSEMAILINFO&) {}
void Player::ClearEmail() {}
