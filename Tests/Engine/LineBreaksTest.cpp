#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Backend/LineBreaks.h"

namespace engine {
namespace {

// Every character one unit wide.
std::vector<std::u32string> Lines(std::u32string_view text, float width) {
    const std::vector<float> advances(text.size(), 1);
    std::vector<std::u32string> lines;
    for (const std::u32string_view line : breakLines(text, advances, width, WordBreak::WhenTooWide))
        lines.emplace_back(line);
    return lines;
}

// A figure keeps to the word that it counts, rather than stand alone at the head of the next line: in Arabic "raise the
// keep to level 2." left "2." alone on the card's second line.
TEST(LineBreaks, AFigureStaysWithTheWordBeforeIt) {
    const struct {
        std::u32string text;
        float width;
        std::vector<std::u32string> lines;
    } kCases[] = {
        {U"raise it to level 2.", 18, {U"raise it to", U"level 2."}},
        {U"\u0625\u0644\u0649 \u0627\u0644\u0645\u0633\u062A\u0648\u0649 2.",
         10,
         {U"\u0625\u0644\u0649", U"\u0627\u0644\u0645\u0633\u062A\u0648\u0649 2."}},
        {U"costs 1,500 gold", 12, {U"costs 1,500", U"gold"}},
        // Figures side by side still break between them, and a word after a figure breaks as any word does.
        {U"10 20 30", 5, {U"10 20", U"30"}},
        {U"12? 2", 3, {U"12?", U"2"}},
        {U"level 2 keep", 8, {U"level 2", U"keep"}},
        // Where the word and its figure are wider than the line, the figure goes on alone.
        {U"a levelled 2", 8, {U"a", U"levelled", U"2"}},
    };
    for (const auto& each : kCases) EXPECT_EQ(Lines(each.text, each.width), each.lines);
}

}  // namespace
}  // namespace engine
