#include "Model/Player.h"

void Player::SetLeagueAttempts(uint8_t) {}
void Player::SetLeagueHonor(int) {}
void Player::ClearBattleObj() {}
void Player::Server_RespBattlePlayer(const MSG_RESP_BATTLEPLAYER&) {}
void Player::Server_RespFinishBattle(const MSG_RESP_FINISHBATTLE&) {}
void Player::Server_RespLeaguePlayer(const MSG_RESP_LEAGUEPLAYER&) {}
