/*
 * Reports that no consortia battle waits, as empty braces make the bool false.
 */
#include "Model/Player.h"

bool Player::HasConsortiaBattleToFight() const {
    return {};
}
