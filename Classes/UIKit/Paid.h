// How a result window lists what a battle or a round paid.
#pragma once

#include <cstdint>
#include <string_view>

#include "UIKit/Controls.h"

// A reward's line, whose figure is `label` in `line`: the amount grouped as every count is, and the line left out when
// none of it was paid, so that a result lists only what it paid and no "0" stands among its rewards. It never shows a
// line that its screen hid. Whether any was paid.
inline bool ShowPaid(const Controls& line, std::string_view label, int64_t amount) {
    line.SetCount(label, amount);
    if (amount == 0) line.SetVisible("", false);
    return amount != 0;
}
