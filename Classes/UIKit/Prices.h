// How screens show a price.
#pragma once

#include "UIKit/Controls.h"

// White, or red when the player cannot pay it.
inline void ShowPrice(Controls view, std::string_view label, int price, bool affordable) {
    view.SetNumber(label, price);
    view.SetColor(label, affordable ? engine::kWhite : engine::kRed);
}
