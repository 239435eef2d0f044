/*
 * Reports a stamp count of 0, since empty braces make a zero int.
 */
#include "Model/Player.h"

int Player::GetLuckbingoStampCount() const {
    return {};
}
