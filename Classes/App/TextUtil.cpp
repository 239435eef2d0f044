/*
 * Reads numbers out of text, splits and replaces, turns versions into numbers, encodes query
 * values and picks wordings by count. The readers build on one another: ToInt narrows ToInt64,
 * SplitInts feeds its pieces to ToInt, and Version_StrToInt starts from SplitInts, so a part
 * without digits turns up as 0 and not as an error. IsArial switches both the thousands mark and
 * the choice of a counted text. No state is kept between calls; Replace_all and UrlAddQueryParam
 * change the string they are given.
 */
#include "App/TextUtil.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <locale>
#include <sstream>

#include "App/Arithmetic.h"
#include "App/Format.h"
#include "App/Globals.h"

namespace {

constexpr size_t kNotFound = std::string::npos;

// Minor and patch numbers compare like decimals: 3 counts as 300 and 12 as 120.
int64_t ScaledToThreeDigits(int64_t part) {
    if (part < 10) return part * 100;
    return part < 100 ? part * 10 : part;
}

bool IsUnreserved(unsigned char c) {
    return (c < 0x80 && std::isalnum(c)) || c == '-' || c == '.' || c == '_' || c == '~';
}

}  // namespace

int64_t ToInt64(std::string_view text) {
    return std::strtoll(std::string(text).c_str(), nullptr, 10);
}

int ToInt(std::string_view text) {
    // The detour through double costs nothing here: it is exact up to 2^53, far beyond int's
    // range, and larger values end at a limit anyway.
    return SaturatingCast<int>(static_cast<double>(ToInt64(text)));
}

float ToFloat(std::string_view text) {
    // Not strtod: the Java host sets the user's locale, whose decimal mark may be a comma.
    std::istringstream stream{std::string(text)};
    stream.imbue(std::locale::classic());
    float value = 0;
    stream >> value;
    return value;
}

std::vector<std::string> SplitStdString(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    if (separator.empty()) return pieces;
    for (size_t match; (match = text.find(separator)) != kNotFound; text.remove_prefix(match + 1)) {
        pieces.emplace_back(text.substr(0, match));
    }
    pieces.emplace_back(text);
    return pieces;
}

std::vector<int> SplitInts(std::string_view text, std::string_view separator) {
    std::vector<int> numbers;
    for (const std::string& piece : SplitStdString(text, separator)) numbers.push_back(ToInt(piece));
    return numbers;
}

std::string& Replace_all(std::string& text, std::string_view searched, std::string_view replacement) {
    if (searched.empty()) return text;
    const bool wouldNeverEnd = replacement.find(searched) != kNotFound;
    size_t from = 0;
    for (size_t match; (match = text.find(searched, from)) != kNotFound;) {
        // With two spaces replaced by one, the search steps back after each match, so a run of
        // four shrinks to three, two and one. With "a" replaced by "aa" it must step past the
        // insertion, or it would match for ever.
        text.replace(match, searched.size(), replacement);
        // A new occurrence must overlap what was just inserted.
        from = wouldNeverEnd ? match + replacement.size() : match - std::min(match, searched.size() - 1);
    }
    return text;
}

std::string FormatThousandsSeparator(int64_t value, char separator) {
    constexpr size_t kGroup = 3;
    std::string text = std::to_string(value);
    const size_t signLength = value < 0 ? 1 : 0;
    // Works from the right, so an insertion never shifts the digits still to be grouped. The sign
    // is not counted as a digit: -123 stays whole, and -1234 becomes -1,234.
    for (size_t end = text.size(); end > signLength + kGroup; end -= kGroup) {
        text.insert(end - kGroup, 1, IsArial() ? ',' : separator);
    }
    return text;
}

std::string FormatCount(int64_t count) {
    return FormatThousandsSeparator(count);
}

int Version_StrToInt(std::string_view version) {
    std::vector<int> parts = SplitInts(version, ".");
    // Missing parts become 0 and a fourth is dropped. "2.12" gives 2120000, below the 2300000 of
    // "2.3".
    parts.resize(3);
    const int64_t number =
        parts[0] * int64_t{1'000'000} + ScaledToThreeDigits(parts[1]) * 1'000 + ScaledToThreeDigits(parts[2]);
    return SaturatingCast<int>(static_cast<double>(number));
}

std::string UrlEncode(std::string_view value) {
    std::string encoded;
    for (const unsigned char c : value) {
        if (IsUnreserved(c)) {
            encoded += static_cast<char>(c);
        } else {
            encoded += c == ' ' ? "+" : Format("%%%02X", static_cast<unsigned>(c));
        }
    }
    return encoded;
}

void UrlAddQueryParam(std::string& url, std::string_view name, std::string_view value) {
    const std::string key = std::string(name) + "=";
    const std::string placeholder = key + "%s";
    // Looked for before the bare name, because "name=%s" also contains "name=" and would otherwise
    // be left unfilled.
    if (const size_t slot = url.find(placeholder); slot != kNotFound) {
        url.replace(slot, placeholder.size(), key + UrlEncode(value));
        return;
    }
    if (url.find(key) != kNotFound) return;

    if (url.find('?') == kNotFound) {
        url += '?';
    } else if (!url.ends_with('&')) {
        url += '&';
    }
    url += key + UrlEncode(value);
}

CountForm ArabicCountForm(int64_t count) {
    constexpr int64_t kHundred = 100;
    constexpr int64_t kLastFew = 10;
    if (count == 1) return CountForm::One;
    if (count == 2) return CountForm::Two;
    // 1 and 2 were tested on the whole count, so 101 and 102 fall through to Other. 103 gives Few,
    // 111 Many and 200 Other.
    const int64_t tail = (count < 0 ? -count : count) % kHundred;
    if (tail >= 3 && tail <= kLastFew) return CountForm::Few;
    if (tail > kLastFew) return CountForm::Many;
    return CountForm::Other;
}

int32_t TextForCount(const CountedTexts& texts, int64_t count) {
    if (!IsArial()) return count == 1 ? texts.one : texts.other;
    switch (ArabicCountForm(count)) {
        case CountForm::One: return texts.one;
        case CountForm::Two: return texts.two;
        case CountForm::Few: return texts.few;
        case CountForm::Many:
        case CountForm::Other: return texts.other;
    }
    return texts.other;
}
