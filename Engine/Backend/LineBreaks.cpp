#include "Engine/Backend/LineBreaks.h"

#include <algorithm>

namespace engine {
namespace {

constexpr size_t kNone = std::u32string_view::npos;

bool isDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}

// Whether the word after the space at `space` is a figure alone, such as the "2." that ends "to level 2.", and the
// word before it is not: a line does not break there, so that the figure stays with the word that it counts.
bool figureFollows(std::u32string_view text, size_t space) {
    const size_t before = text.rfind(U' ', space - 1);
    const size_t from = before == kNone ? 0 : before + 1;
    const std::u32string_view previous = text.substr(from, space - from);
    if (previous.empty() || std::ranges::any_of(previous, isDigit)) return false;
    const size_t end = std::min(text.find(U' ', space + 1), text.size());
    const std::u32string_view word = text.substr(space + 1, end - space - 1);
    return std::ranges::any_of(word, isDigit) && std::ranges::all_of(word, [](char32_t c) {
               return isDigit(c) || c == U'.' || c == U',' || c == U':' || c == U'%' || c == U'/' || c == U'!' ||
                      c == U'?' || c == U')' || c == U'(' || c == U'-' || c == U'+' || c == U'\u060C' || c == U'\u061F';
           });
}

// Where the line that begins at `start` ends; always after it.
size_t endOfLine(std::u32string_view text, std::span<const float> advances, size_t start, float width,
                 WordBreak words) {
    size_t lastBreak = kNone;
    float used = 0;
    for (size_t i = start; i < text.size(); ++i) {
        used += advances[i];
        if (i == start) continue;
        if (text[i] == U' ') {
            if (text[i - 1] != U' ' && !figureFollows(text, i)) lastBreak = i;
        } else if (used > width && advances[i] > 0) {
            if (words != WordBreak::Anywhere && lastBreak != kNone) return lastBreak;
            if (words != WordBreak::Never) return i;
        }
    }
    return text.size();
}

}  // namespace

std::vector<std::u32string_view> splitParagraphs(std::u32string_view text) {
    std::vector<std::u32string_view> paragraphs;
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find(U'\n', start), text.size());
        paragraphs.push_back(text.substr(start, end - start));
        if (paragraphs.back().ends_with(U'\r')) paragraphs.back().remove_suffix(1);
        start = end + 1;
    }
    return paragraphs;
}

std::vector<std::u32string_view> breakLines(std::u32string_view paragraph, std::span<const float> advances,
                                            float lineWidth, WordBreak words) {
    std::vector<std::u32string_view> lines;
    for (size_t start = 0; start != kNone;) {
        const size_t end = endOfLine(paragraph, advances, start, lineWidth, words);
        std::u32string_view line = paragraph.substr(start, end - start);
        while (end < paragraph.size() && line.ends_with(U' ')) line.remove_suffix(1);
        lines.push_back(line);
        start = paragraph.find_first_not_of(U' ', end);
    }
    return lines;
}

}  // namespace engine
