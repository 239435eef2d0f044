#include "Model/Player.h"

void Player::Init() {}
void Player::Update(float) {}
void Player::CheckNotify() {}

Player* GetMainPlayer() {
    static Player instance;
    return &instance;
}
