/*
 * Fills a printf-style pattern from typed values. FormatList() walks from one "%" to the next,
 * ReadConversion() splits off the conversion found there, and the Convert() overload for the
 * value's type passes a rebuilt pattern to fmt, or returns nullopt when kind and type disagree.
 * Braces right after a filled conversion go to CountedNoun(), whose result replaces both the
 * figure and the block. Whatever cannot be filled is reported and copied as it stands, and the
 * walk goes on behind it.
 */
#include "App/Format.h"

#include <fmt/printf.h>

#include <optional>
#include <vector>

#include "App/TextUtil.h"

namespace {

// "0" has to stay first: ReadConversion() drops it with substr(1) to get the digits that may name
// a position.
constexpr std::string_view kDigits = "0123456789";
// Longer widths and precisions are refused, so that a pattern cannot ask for gigabytes.
constexpr size_t kMaxDigits = 3;
// A counted noun's forms, right after its count's conversion.
constexpr char kNounOpens = '{', kNounCloses = '}';

// `text` is a view into the pattern and lives no longer than that; `style` is a copy, since it is
// pieced together from several runs.
struct Conversion {
    std::string_view text;  // all of it, from the "%" on
    // Counted from zero, so "%2$s" holds 1; empty when the pattern names no position.
    std::optional<size_t> position;
    std::string style;  // flags, width and precision
    char kind = 0;      // 0 when the text is no conversion
};

bool IsOneOf(char character, std::string_view set) {
    return set.find(character) != std::string_view::npos;
}

// Cuts the leading run of characters from `set`, at most `limit` of them, off `rest` and returns
// it. If all of `rest` belongs to the set, the search gives npos and substr() stops at the end.
std::string_view Take(std::string_view& rest, std::string_view set, size_t limit = std::string_view::npos) {
    const std::string_view run = rest.substr(0, std::min(rest.find_first_not_of(set), limit));
    rest.remove_prefix(run.size());
    return run;
}

// `from` must begin with "%". For example, "%2$-5.1f gems" gives position 1, style "-5.1", kind
// 'f' and text "%2$-5.1f".
Conversion ReadConversion(std::string_view from) {
    Conversion conversion;
    std::string_view rest = from.substr(1);
    // A position is a single digit from 1 to 9. In "%10$s" the "10" is read as a width, the "$" is
    // then no kind, and the conversion is refused.
    if (rest.size() >= 2 && rest[1] == '$' && IsOneOf(rest[0], kDigits.substr(1))) {
        conversion.position = rest[0] - '1';
        rest.remove_prefix(2);
    }
    conversion.style += Take(rest, "-+ #0");
    // A fourth digit is left in `rest`, where it is no valid kind, so "%1234d" is refused as a
    // whole.
    conversion.style += Take(rest, kDigits, kMaxDigits);
    if (!Take(rest, ".", 1).empty()) (conversion.style += '.') += Take(rest, kDigits, kMaxDigits);
    // Length modifiers are dropped because the argument knows its own width; Convert() adds "ll"
    // for integers itself.
    Take(rest, "hlqjzL", 2);
    // Only the "%" is taken as text, so the caller copies it and reads what follows as ordinary
    // characters.
    if (rest.empty() || !IsOneOf(rest[0], "diuxXocfFeEgGs")) return {.text = from.substr(0, 1)};
    conversion.kind = rest[0];
    conversion.text = from.substr(0, from.size() - rest.size() + 1);
    return conversion;
}

std::optional<std::string> Convert(const Conversion& conversion, FormatArg::Integer number) {
    const std::string pattern = "%" + conversion.style + "ll" + conversion.kind;
    if (conversion.kind == 'c') return std::string(1, static_cast<char>(number.bits));
    if (IsOneOf(conversion.kind, "di")) {
        // A narrow value is cut to 32 bits first, as printf would: an unsigned 4000000000 under
        // "%d" prints -294967296.
        return fmt::sprintf(pattern, number.wide ? number.bits : int64_t{static_cast<int32_t>(number.bits)});
    }
    if (!IsOneOf(conversion.kind, "uxXo")) return std::nullopt;
    const auto bits = static_cast<uint64_t>(number.bits);
    // Without the cut to 32 bits, an int of -1 under "%x" would print sixteen f's instead of
    // eight.
    return fmt::sprintf(pattern, number.wide ? bits : uint64_t{static_cast<uint32_t>(bits)});
}

std::optional<std::string> Convert(const Conversion& conversion, double number) {
    if (!IsOneOf(conversion.kind, "fFeEgG")) return std::nullopt;
    return fmt::sprintf("%" + conversion.style + conversion.kind, number);
}

std::optional<std::string> Convert(const Conversion& conversion, std::string_view text) {
    if (conversion.kind != 's') return std::nullopt;
    // The view need not end in a zero byte, so it is copied before c_str() is taken.
    return fmt::sprintf("%" + conversion.style + "s", std::string(text).c_str());
}

// A grouped count keeps the conversion's sign flag, alignment and width; a precision means nothing for it.
std::optional<std::string> Convert(const Conversion& conversion, Grouped count) {
    if (!IsOneOf(conversion.kind, "dis")) return std::nullopt;
    std::string_view style = conversion.style;
    // Reads the style back in the order in which ReadConversion() built it. The figure is written
    // as text, so of the flags only "-" and "+" count; zero padding is ignored.
    const std::string_view flags = Take(style, "-+ #0");
    const std::string width(Take(style, kDigits));
    const std::string sign = IsOneOf('+', flags) && count.count >= 0 ? "+" : "";
    const std::string align = IsOneOf('-', flags) ? "-" : "";
    return fmt::sprintf("%" + align + width + "s", (sign + FormatCount(count.count)).c_str());
}

// The type held in the variant picks the overload. A new alternative needs an overload of its own,
// or its value could turn back into a FormatArg and land here again. A style that fmt rejects by
// throwing counts as a mismatch.
std::optional<std::string> Convert(const Conversion& conversion, const FormatArg& arg) try {
    return std::visit([&](auto value) { return Convert(conversion, value); }, arg.value);
} catch (const fmt::format_error&) {
    return std::nullopt;
}

// The count that a conversion wrote, when its argument was a number.
std::optional<int64_t> CountOf(const FormatArg& arg) {
    if (const auto* number = std::get_if<FormatArg::Integer>(&arg.value)) return number->bits;
    if (const auto* count = std::get_if<Grouped>(&arg.value)) return count->count;
    return std::nullopt;
}

// Two forms are one and every other count; five are Arabic's, in the order of `CountForm`.
std::optional<size_t> FormFor(int64_t count, size_t forms) {
    constexpr size_t kOneAndOther = 2, kArabic = 5;
    if (forms == kOneAndOther) return count == 1 ? 0 : 1;
    // The result indexes the forms unchecked, so the values of the enumeration must run from 0 to
    // 4.
    if (forms == kArabic) return static_cast<size_t>(ArabicCountForm(count));
    return std::nullopt;
}

// The noun counted by a conversion, in the form that the count takes, with the figure where the form has its "#".
std::optional<std::string> CountedNoun(std::string_view block, const std::string& figure,
                                       std::optional<int64_t> count) {
    if (!count) return std::nullopt;
    const std::vector<std::string> forms = SplitStdString(block, ";");
    const std::optional<size_t> chosen = FormFor(*count, forms.size());
    if (!chosen) return std::nullopt;
    std::string noun = forms[*chosen];
    return Replace_all(noun, "#", figure);
}

}  // namespace

std::string FormatList(std::string_view pattern, std::span<const FormatArg> args) {
    std::string result;
    size_t nextArg = 0;
    std::string_view rest = pattern;
    for (size_t percent; (percent = rest.find('%')) != std::string_view::npos;) {
        result += rest.substr(0, percent);
        rest.remove_prefix(percent);
        if (rest.starts_with("%%")) {
            result += '%';
            rest.remove_prefix(2);
            continue;
        }
        const Conversion conversion = ReadConversion(rest);
        rest.remove_prefix(conversion.text.size());
        std::optional<std::string> filled;
        if (conversion.kind) {
            // A named position does not move nextArg: "%2$s %s" takes the second argument, then
            // the first. A conversion that fails still uses up its argument, so with 7 and 8 "%s
            // %d" gives "%s 8".
            const size_t index = conversion.position ? *conversion.position : nextArg++;
            if (index < args.size()) filled = Convert(conversion, args[index]);
        }
        if (!filled) engine::reportMissing("format", pattern);
        // Being filled also proves that the index was in range, which the use of args[index] below
        // relies on.
        if (filled && rest.starts_with(kNounOpens) && rest.find(kNounCloses) != std::string_view::npos) {
            const size_t closes = rest.find(kNounCloses);
            const size_t index = conversion.position ? *conversion.position : nextArg - 1;
            const std::optional<std::string> noun =
                CountedNoun(rest.substr(1, closes - 1), *filled, CountOf(args[index]));
            if (noun) {
                result += *noun;
                rest.remove_prefix(closes + 1);
                continue;
            }
            // The block stays in `rest` and is walked as ordinary text, so a block of three forms
            // after a count of 4 appears in full behind the "4".
            engine::reportMissing("format", pattern);
        }
        result += filled ? *filled : conversion.text;
    }
    return result += rest;
}
