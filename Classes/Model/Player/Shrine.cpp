// The hero shrine's level and power, as the role record tells them.
#include "Model/Player.h"
#include "Model/Player/Jewelry.h"

void Player::SetHeroShrineLevel(int level) {
    m_jewelry->shrineLevel = level;
}

void Player::SetHeroShrinePower(int power) {
    m_jewelry->shrinePower = power;
}

int Player::GetHeroShrineLevel() const {
    return m_jewelry->shrineLevel;
}

int Player::GetHeroShrinePower() const {
    return m_jewelry->shrinePower;
}
