// How screens show a price, or a need that the player may fall short of.
#pragma once

#include "UIKit/Controls.h"

// White, or red when the player cannot pay it or holds too little.
constexpr engine::Color3 PriceColor(bool affordable) {
    return affordable ? engine::kWhite : engine::kRed;
}

inline void ShowPrice(Controls view, std::string_view label, int price, bool affordable) {
    view.SetNumber(label, price);
    view.SetColor(label, PriceColor(affordable));
}
