#include "Model/Player.h"

void Player::SetLeagueAttempts(uint8_t) {}
void Player::SetLeagueHonor(int) {}
void Player::ClearBattleObj() {}
void Player::Server_RespBattlePlayer(const MSG_RESP_BATTLEPLAYER&) {}
void Player::Server_RespFinishBattle(const MSG_RESP_FINISHBATTLE&) {}
void Player::Server_RespLeaguePlayer(const MSG_RESP_LEAGUEPLAYER&) {}
void Player::CheckFinishAttack() {}
void Player::FinishAttack(uint8_t) {}
int Player::GetBattleSoldierLevel(int) const {
    return 1;
}
void Player::BattleByFPS(int) {}
void Player::VisitPlayer(int64_t, E_ChoosePlayerEntrance) {}
