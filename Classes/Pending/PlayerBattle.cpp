#include "Model/Player.h"

void Player::SetLeagueAttempts(uint8_t) {}
void Player::SetLeagueHonor(int) {}
void Player::ClearBattleObj() {}
void Player::Server_RespBattlePlayer(const MSG_RESP_BATTLEPLAYER&) {}
void Player::Server_RespFinishBattle(const MSG_RESP_FINISHBATTLE&) {}
void Player::Server_RespLeaguePlayer(const MSG_RESP_LEAGUEPLAYER&) {}
void Player::CheckFinishAttack() {}
bool Player::FinishAttack(uint8_t) {
    return false;
}
void Player::BattleLosing(int, int, int) {}
int Player::GetBattleSoldierLevel(int) const {
    return 1;
}
void Player::BattleByFPS(int) {}
void Player::VisitPlayer(int64_t, E_ChoosePlayerEntrance) {}
void Player::AttackLeague(bool) {}
int Player::GetLeagueRewardHonor() const {
    return 0;
}
int Player::GetLeagueRewardIntegral() const {
    return 0;
}
int Player::LeagueCheckSendHero(int) const {
    return 0;
}
const std::map<uint16_t, T_BattleSoldierInfo>& Player::GetBattleSoldiers() const {
    static const std::map<uint16_t, T_BattleSoldierInfo> none;
    return none;
}
const std::vector<Hero*>& Player::GetBattleHeroes() const {
    static const std::vector<Hero*> none;
    return none;
}
const std::map<int, BattleBuff>& Player::GetBattleBuffs() const {
    static const std::map<int, BattleBuff> none;
    return none;
}
const std::map<int, int>& Player::GetConsortiaMagics() const {
    static const std::map<int, int> none;
    return none;
}
int Player::GetBossMagicLevel(uint8_t) const {
    return 1;
}
void Player::ResetConsortiaMagicNum() {}
void Player::UsingConsortiaMagic(int) {}
void Player::UsingBuff(int) {}
void Player::BattleLayHero(int) {}
void Player::Beginbattle() {}
void Player::SetBattleRequestInFlight(int) {}
int Player::GetFortifiedBossDamage() const {
    return 0;
}
int Player::GetRacingRank() const {
    return 0;
}
