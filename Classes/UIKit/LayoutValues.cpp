/*
 * Parses the short texts of layout attributes by splitting them and checking the number of parts.
 * A text with the wrong number gives no value, which leaves the fallback to the caller.
 */
#include "UIKit/LayoutValues.h"

#include "App/TextUtil.h"

void SplitStr(std::string_view text, std::string_view separator, std::vector<std::string>& parts) {
    parts.clear();
    // An empty separator would be found at 0 for ever, so it skips the loop and the whole text
    // becomes one part.
    for (size_t end; !separator.empty() && (end = text.find(separator)) != text.npos;) {
        parts.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    parts.emplace_back(text);
}

bool SplitWithForm(std::string_view text, std::vector<std::string>& parts) {
    parts.clear();
    const size_t open = text.find('{');
    const size_t close = text.find('}');
    // A missing "{" is caught here too, since npos is larger than any position. Text outside the
    // braces is ignored: "x{3,a}y" reads as "3" and "a".
    if (close == text.npos || open > close) return false;
    const std::string_view inner = text.substr(open + 1, close - open - 1);
    if (inner.find('{') != inner.npos) return false;
    SplitStr(inner, ",", parts);
    return parts.size() == 2 && !parts[0].empty() && !parts[1].empty();
}

std::optional<D_ImageValue> ParseImageValue(std::string_view text) {
    std::vector<std::string> parts;
    if (!SplitWithForm(text, parts)) return std::nullopt;
    return D_ImageValue{static_cast<D_CtrlImgType>(ToInt(parts[0])), parts[1]};
}

std::optional<engine::Color3> ParseColorValue(std::string_view text) {
    const std::vector<int> numbers = SplitInts(text, ",");
    if (numbers.size() != 3) return std::nullopt;
    return engine::Color3(numbers[0], numbers[1], numbers[2]);
}

std::optional<engine::Rect> ParseRectValue(std::string_view text) {
    const std::vector<int> numbers = SplitInts(text, ",");
    if (numbers.size() != 4) return std::nullopt;
    return engine::Rect(numbers[0], numbers[1], numbers[2], numbers[3]);
}
