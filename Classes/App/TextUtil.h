// Splitting, replacing and reading numbers in texts; versions; addresses.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Read like atoi and strtod: leading blanks are skipped, and a text without digits is 0. Integers saturate.
int ToInt(std::string_view text);
int64_t ToInt64(std::string_view text);
float ToFloat(std::string_view text);

// Empty pieces are kept, so an empty text gives one piece. An empty separator gives none.
// The search goes on one character after each match: this is for one-character separators.
std::vector<std::string> SplitStdString(std::string_view text, std::string_view separator);
// SplitStdString, with each piece read by ToInt.
std::vector<int> SplitInts(std::string_view text, std::string_view separator);

// Also replaces the occurrences that a replacement forms, unless the replacement contains the searched text.
std::string& Replace_all(std::string& text, std::string_view searched, std::string_view replacement);

// 1234567 gives "1,234,567". Arabic always uses the comma.
std::string FormatThousandsSeparator(int64_t value, char separator = ',');
// A count shown to the player (gold, a price, a power, a reward, loot, wealth), written one way wherever its screen
// leaves the form open, as the city's bar writes the player's gold: 1003 gives "1,003" in either language.
std::string FormatCount(int64_t count);

// The form that a noun counted by `count` takes in Arabic, by the count's last two figures: one and two have their own
// (two says the noun alone, in its dual), 3 to 10 the plural, 11 to 99 the singular in the accusative, and 0 and
// the hundreds the singular.
enum class CountForm { One, Two, Few, Many, Other };
CountForm ArabicCountForm(int64_t count);

// Of four texts for a count, the one that the player's language takes for it: Arabic chooses by `ArabicCountForm`;
// other languages say one with `one` and every other count with `other`.
struct CountedTexts {
    int32_t one, two, few, other;  // text ids; "many" is written as "other"
};
int32_t TextForCount(const CountedTexts& texts, int64_t count);

// A comparable number for a version "a.b.c": "2.3.5" gives 2300500.
int Version_StrToInt(std::string_view version);

// Percent-encodes a query value; a space becomes "+".
std::string UrlEncode(std::string_view value);
// Fills in "name=%s", or appends the parameter when the address has none of that name. The value is encoded.
void UrlAddQueryParam(std::string& url, std::string_view name, std::string_view value);
