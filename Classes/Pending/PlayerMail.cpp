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

#include <list>
#include <map>
#include <vector>

#include "Net/Messages/Mail.h"

void Player::RequestEmail() {}
const std::vector<MSG_RESP_EMAILINFO_TEMP>& Player::GetEmailList() const {
    static const std::vector<MSG_RESP_EMAILINFO_TEMP> none;
    return none;
}
const MSG_RESP_EMAILINFO_TEMP* Player::GetEmailInfo(int) const {
    return nullptr;
}
const MSG_RESP_GOODSEMAILINFO_TEMP* Player::GetGoodsEmailInfo(int) const {
    return nullptr;
}
const std::map<int, MSG_RESP_GOODSEMAILINFO_TEMP>& Player::GetGoodsEmails() const {
    static const std::map<int, MSG_RESP_GOODSEMAILINFO_TEMP> none;
    return none;
}
std::list<MSG_RESP_NOTICEEMAIL_TEMP>& Player::GetNoticeEmails() {
    static std::list<MSG_RESP_NOTICEEMAIL_TEMP> none;
    return none;
}
const std::vector<BattleNotice>& Player::GetBattleNotices() const {
    static const std::vector<BattleNotice> none;
    return none;
}
void Player::ClearBattleNotices() {}
