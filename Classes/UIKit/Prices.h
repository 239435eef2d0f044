// How screens show a price, or a need that the player may fall short of.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "UIKit/Controls.h"

// White, or red when the player cannot pay it or holds too little.
constexpr engine::Color3 PriceColor(bool affordable) {
    return affordable ? engine::kWhite : engine::kRed;
}

// A price, grouped in thousands as every count is (`FormatCount`): "30,000" on the button under a line that says
// "12,000".
inline void ShowPrice(Controls view, std::string_view label, int price, bool affordable) {
    view.SetCount(label, price);
    view.SetColor(label, PriceColor(affordable));
}
// A price already written, where its screen writes it otherwise.
inline void ShowPrice(Controls view, std::string_view label, const std::string& price, bool affordable) {
    view.SetText(label, price);
    view.SetColor(label, PriceColor(affordable));
}

// A need against what the player holds: red when too little is held, else the screen's colour for a met need.
constexpr engine::Color3 NeedColor(int64_t needed, int64_t held, engine::Color3 met = engine::kYellow) {
    return held < needed ? engine::kRed : met;
}

// Writes the need in its colour, grouped as every count is; whether enough is held.
inline bool ShowNeed(Controls view, std::string_view label, int needed, int64_t held,
                     engine::Color3 met = engine::kYellow) {
    view.SetCount(label, needed);
    view.SetColor(label, NeedColor(needed, held, met));
    return held >= needed;
}
