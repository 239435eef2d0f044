#include "Model/Player.h"

void Player::SetGuildMoney(int) {}
void Player::Server_RespConsortiaProclaim(const MSG_RESP_CONSORTIAPROCLAIM&) {}
void Player::Server_RespCreateConsortia(const MSG_RESP_CREATECONSORTIA&) {}
void Player::Server_RespConsortiaMember(const MSG_RESP_CONSORTIAMEMBER&) {}
void Player::Server_RespEditConsortia(const MSG_RESP_EDITCONSORTIA&) {}
void Player::Server_RespConsortiaDelMember(const MSG_RESP_CONSORTIADELMEMBER&) {}
void Player::Server_RespConsortiaSetJob(const MSG_RESP_CONSORTIASETJOB&) {}
void Player::Server_RespJoinConsortia(const MSG_RESP_JOINCONSORTIA&) {}
void Player::Server_RespRankConsortia(const MSG_RESP_RANKCONSORTIA&) {}
void Player::Server_RespConsortiaChatBro(const MSG_RESP_CONSORTIACHATBRO&) {}
void Player::Server_RespConsortiaVoteInfo(const MSG_RESP_CONSORTIAVOTEINFO&) {}
void Player::Server_RespConsortiaVote(const MSG_RESP_CONSORTIAVOTE&) {}
void Player::Server_RespConsortiaBossInfo(const MSG_RESP_CONSORTIABOSSINFO&) {}
void Player::Server_RespEnterConsortiaBoss(const MSG_RESP_ENTERCONSORTIABOSS&) {}
void Player::Server_RespConsortiaAuthUser(const MSG_RESP_CONSORTIAAUTHUSER&) {}
void Player::Server_RespDealConsortiaAuthUser(const MSG_RESP_DEALCONSORTIAAUTHUSER&) {}
void Player::Server_RespConsortiaError(const MSG_RESP_CONSORTIAERROR&) {}
void Player::Server_RespConsortiaBossSelfInfo(const MSG_RESP_CONSORTIABOSSINFO_SELF&) {}
void Player::Server_RespConsortiaBossSetTime(const MSG_RESP_CONSORTIABOSSSETTIME&) {}
void Player::Server_RespConsortiaShopInfo(const MSG_RESP_CONSORTIA_SHOP_INFO&) {}
void Player::Server_RespConsortiaShopBuyItem(const MSG_RESP_CONSORTIA_SHOP_BUY_ITEM&) {}
void Player::Server_RespConsortiaShopRefreshItem(const MSG_RESP_CONSORTIASHOPREFRESHITEM&) {}
void Player::Server_RespCaravanSync(const MSG_RESP_CARAVAN_SYNC&) {}
void Player::Server_RespGetStorgeMoney(const MSG_RESP_GET_STORGE_MONEY&) {}
void Player::Server_RespStorgeMoney(const MSG_RESP_STORGE_MONEY&) {}
void Player::Server_RespConsortiaRename(const MSG_RESP_CONSORTIARENAME&) {}
void Player::SetConsortiaMySelf(const MSG_RESP_CONSORTIAMYSELF& msg) {
    PlayerBase::SetConsortiaMySelf(msg);
}
void Player::_requestGuildShopWhenDue() {}
int Player::GetCaravanLeftRefreshTime() const {
    return {};
}
float Player::GetJoinConsortiaCoolTime() const {
    return {};
}
void Player::SetJoinConsortiaCoolTime(float) {}
void Player::SetConsortiaName(std::string_view) {}
void Player::SetConsortiaProclamation(std::string_view) {}
void Player::SetConsortiaLeaderName(std::string_view) {}
void Player::_leaveConsortia() {}
void Player::_moveChargesToOwnedLevels() {}
