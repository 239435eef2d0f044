// Splits text into lines, for both kinds of label.
#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace engine {

// The pieces between newlines; at least one.
std::vector<std::u32string_view> splitParagraphs(std::u32string_view text);

enum class WordBreak { Never, WhenTooWide, Anywhere };

// Breaks at spaces, which are dropped, and inside words as `words` allows; never before a figure that stands alone
// after a word, which stays with it.
// `advances` has a width for each character.
std::vector<std::u32string_view> breakLines(std::u32string_view paragraph, std::span<const float> advances,
                                            float lineWidth, WordBreak words);

}  // namespace engine
