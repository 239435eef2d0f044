#include "Model/Player.h"

void Player::Server_RespConsortiaBattleTime(const MSG_RESP_CONSORTIA_BATTLE_TIME&) {}
void Player::Server_RespConsortiaBattleInfo(const MSG_RESP_CONSORTIA_BATTLE_INFO&) {}
void Player::Server_RespConsortiaBattleRank(const MSG_RESP_CONSORTIA_BATTLE_RANK&) {}
void Player::Server_RespConsortiaBattleMember(const MSG_RESP_CONSORTIA_BATTLE_MEMBER&) {}
void Player::Server_RespConsortiaBattle(const MSG_RESP_CONSORTIA_BATTLE&) {}
void Player::Server_RespConsortiaBattleResult(const MSG_RESP_CONSORTIA_BATTLE_RESULT&) {}
void Player::Server_RespConsortiaBattleReward(const MSG_RESP_CONSORTIA_BATTLE_REWARD&) {}
void Player::Server_RespConsortiaBattleInfoInactive(const MSG_RESP_CONSORTIA_BATTLE_INFO_INACTIVE&) {}
void Player::Server_RespConsortiaBattleRankInactive(const MSG_RESP_CONSORTIA_BATTLE_RANK_INACTIVE&) {}
void Player::_consortiaBattleUpdate(float seconds) {}
void Player::_clearConsortiaBattleInfo() {}
bool Player::HasConsortiaBattleToFight() const {
    return {};
}
void Player::MyRequestConsortiaBattleTime() {}
void Player::MyRequestConsortiaBattleInfo() {}
void Player::MyRequestConsortiaBattleReward() {}
void Player::MyRequestConsortiaBattleInfoInactive() {}
bool Player::IsConsortiaBattleInit() const {
    return {};
}
bool Player::IsConsortiaBattleStart() const {
    return {};
}
bool Player::IsConsortiaBattleNotStart() const {
    return {};
}
bool Player::IsCBClientCoolTime() const {
    return {};
}
bool Player::IsHaveCBQualification() const {
    return {};
}
bool Player::IsConsortiaBattleValid() const {
    return {};
}
bool Player::IsLastSeasonNoRanking() const {
    return {};
}
bool Player::IsLastSeasonHaveCBQualification() const {
    return {};
}
void Player::RecoverConsortiaBattleTime() {}
const MSG_RESP_CONSORTIA_BATTLE_RANK_INACTIVE* Player::GetSelfLastSeasonRankInfo() const {
    return {};
}
const MSG_RESP_CONSORTIA_BATTLE_RANK_INACTIVE* Player::GetLastSeasonRankInfo(int, int) const {
    return {};
}
void Player::_clearConsortiaBattleInactiveInfo() {}
void Player::_handleCBError(int) {}
