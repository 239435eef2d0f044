#include "Model/Player.h"

void Player::Server_RespLeaguePlayer(const MSG_RESP_LEAGUEPLAYER&) {}
int Player::GetLeagueRewardHonor() const {
    return 0;
}
int Player::GetLeagueRewardIntegral() const {
    return 0;
}
int Player::LeagueCheckSendHero(int) const {
    return 0;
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
int Player::GetFortifiedBossDamage() const {
    return 0;
}
int Player::GetRacingRank() const {
    return 0;
}
