// Where lines of text sit in their box.
#pragma once

namespace engine {

enum class HAlign { Left = 0, Center = 1, Right = 2 };
enum class VAlign { Top = 0, Center = 1, Bottom = 2 };

// The share of the spare room that goes to the left of, or above, the text.
constexpr float leadingShare(HAlign align) {
    return static_cast<float>(align) / 2;
}
constexpr float leadingShare(VAlign align) {
    return static_cast<float>(align) / 2;
}

}  // namespace engine
