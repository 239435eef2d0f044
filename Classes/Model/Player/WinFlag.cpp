#include "Model/Player.h"

namespace {

constexpr uint8_t kMainBuildingFell = 0x80;

}  // namespace

WinFlag Player::GetWinFlag(uint8_t result) {
    const int percent = result & ~kMainBuildingFell;
    int stars = (result & kMainBuildingFell) ? 2 : 1;
    if (percent >= 100) stars = 3;
    else if (percent > 89) stars = 2;
    else if (percent < 50) stars = 0;
    return {percent, stars};
}
