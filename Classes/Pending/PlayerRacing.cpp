/*
 * Receives racing and fight replies, rank data and friend lists and discards them, with no timer
 * running in _racingUpdate. Readers get fixed answers, so neither setters nor replies show up in
 * them.
 */
#include "Model/Player.h"
#include "Net/Messages/Racing.h"

void Player::SetRacingNum(int) {}
void Player::SetFreeRacingRefreshes(uint8_t) {}
void Player::Server_RespRacingBattle(const MSG_RESP_RACINGBATTLE&) {}
void Player::Server_RespRacingAward(const MSG_RESP_RACINGAWARD&) {}
void Player::Server_RespAddRacingNum(const MSG_RESP_ADDRACINGNUM&) {}
void Player::Server_RespRacinRank(const MSG_RESP_RACINRANK&) {}
void Player::InitRacingSNSFriends(const MSG_RESP_RACINGSNSFRIEND&) {}
void Player::Server_RespBroadCastRacingTimes(const MSG_RESP_BROADCASTRACINGTIME&) {}
void Player::Server_RespRacingInfo(const MSG_RESP_RACINGINFO3&) {}
void Player::Server_RespRacingHero(const MSG_RESP_RACINGHERO3&) {}
void Player::Server_RespFriendRacingInfo(const MSG_RESP_FRIENDRACINGINFO3&) {}
void Player::Server_RespFightInit(const MSG_RESP_FIGHTINIT&) {}
void Player::Server_RespFightSection(const MSG_RESP_FIGHTSECTION&) {}
void Player::_racingUpdate(float seconds) {}
// The empty braces give 0; SetRacingNum(5) followed by this call still returns 0.
int Player::GetRacingNum() const {
    return {};
}
// Returns a fresh struct by value, built from empty braces, so the caller's copy is its own to
// change.
RacingEnemyInfo3 Player::GetFriendRacingEnemy() const {
    return {};
}
