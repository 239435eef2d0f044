/*
 * Reports no consortia magic and a fixed boss magic level, and ignores use and reset calls.
 */
#include "Model/Player.h"

const std::map<int, int>& Player::GetConsortiaMagics() const {
    // Static because the method returns a reference; a plain local map would be gone by the time
    // the caller read it.
    static const std::map<int, int> none;
    return none;
}
// The argument plays no part: 0 and 255 both give level 1.
int Player::GetBossMagicLevel(uint8_t) const {
    return 1;
}
void Player::ResetConsortiaMagicNum() {}
void Player::UsingConsortiaMagic(int) {}
