/*
 * Checks how Format() and FormatList() fill a pattern: a conversion that fits its argument is
 * replaced, and one that does not stays as text and is reported. Tests count reports through
 * observeMissing(), which is shared, so they reset it before their local counter ends.
 */
#include "App/Format.h"

#include <gtest/gtest.h>

#include <array>
#include <tuple>

TEST(Format, MatchingConversionsGivePrintfsResult) {
    // 2.25 is exact in binary, so one decimal is a tie, which goes to the even digit: 2.2.
    EXPECT_EQ(Format("%s has %02d:%-3d| %.1f%%", std::string("Ada"), uint8_t{7}, 5, 2.25f), "Ada has 07:5  | 2.2%");
    // An argument keeps its full width even under a plain "%d": 2 to the 40th is not cut to 32
    // bits.
    EXPECT_EQ(Format("%lld %d", int64_t{1} << 40, int64_t{1} << 40), "1099511627776 1099511627776");
    EXPECT_EQ(Format("%u %d %x", -1, 4294967295u, 255), "4294967295 -1 ff");
    EXPECT_EQ(Format("%2$s %1$d", 1, "two"), "two 1");
    EXPECT_EQ(Format("spare", 1), "spare");
}

TEST(Format, AnyOtherConversionStaysLiteralAndIsReported) {
    int reports = 0;
    engine::observeMissing([&](auto, auto) { ++reports; });
    EXPECT_EQ(Format("%s and %d", 1, 2), "%s and 2");
    EXPECT_EQ(Format("%d %d", 1), "1 %d");
    EXPECT_EQ(Format("%n%*d 100%", 1), "%n%*d 100%");
    EXPECT_EQ(Format("%999999999d", 1), "%999999999d");
    // One for "%s" with a number, one for the missing second argument, three for "%n", "%*d" and
    // the final "%", and one for the huge width.
    EXPECT_EQ(reports, 6);
    engine::observeMissing({});
}

// A count that a text's pattern holds as "%d" is grouped in thousands, keeping the pattern's sign and width.
TEST(Format, GroupedCountsFillWholeNumberAndTextConversions) {
    EXPECT_EQ(Format("You are %d gold short.", Grouped{19743}), "You are 19,743 gold short.");
    EXPECT_EQ(Format("%s and %2$i", Grouped{1000}, Grouped{-25000}), "1,000 and -25,000");
    // The separators count towards the width: "+5,700" has six characters and gets one space to
    // make seven.
    EXPECT_EQ(Format("[%+7d] [%-7d] [%.2d] %d", Grouped{5700}, Grouped{5700}, Grouped{5700}, Grouped{999}),
              "[ +5,700] [5,700  ] [5,700] 999");
    int reports = 0;
    engine::observeMissing([&](auto, auto) { ++reports; });
    EXPECT_EQ(Format("%x %.1f", Grouped{5700}, Grouped{5700}), "%x %.1f");
    EXPECT_EQ(reports, 2);
    engine::observeMissing({});
}

// The noun that a count's conversion is followed by takes the form of that count: one and every other with two
// forms, Arabic's five by the count's last two figures; a form without "#" says the count in words.
TEST(Format, ACountedNounTakesTheFormOfItsCount) {
    const std::string_view english = "You got %d{# gem;# gems}.";
    // The forms serve 1, 2, last two figures 03 to 10, 11 to 99, and the rest. So 103 takes the
    // third form, but 1,002 takes the last, as the dual is for exactly 2.
    const std::string_view arabic = "%d{جوهرة واحدة;جوهرتان;# جواهر;# جوهرةً;# جوهرة}";
    const std::tuple<std::string_view, FormatArg, std::string> cases[] = {
        {english, 1, "You got 1 gem."},
        {english, 0, "You got 0 gems."},
        {english, Grouped{2500}, "You got 2,500 gems."},
        {arabic, 1, "جوهرة واحدة"},
        {arabic, 2, "جوهرتان"},
        {arabic, 3, "3 جواهر"},
        {arabic, 10, "10 جواهر"},
        {arabic, 11, "11 جوهرةً"},
        {arabic, 99, "99 جوهرةً"},
        {arabic, 100, "100 جوهرة"},
        {arabic, 0, "0 جوهرة"},
        {arabic, 103, "103 جواهر"},
        {arabic, Grouped{1002}, "1,002 جوهرة"},
        {"%2$s: %1$d{# day;# days} left", 3, "The shield: 3 days left"},
    };
    for (const auto& [pattern, count, expected] : cases) {
        // Both arguments are passed each time; patterns that use one ignore the other.
        const std::array<FormatArg, 2> args{count, FormatArg("The shield")};
        EXPECT_EQ(FormatList(pattern, args), expected) << pattern;
    }
}

TEST(Format, ACountedNounOfNoCountOrOfOtherFormsStaysLiteralAndIsReported) {
    int reports = 0;
    engine::observeMissing([&](auto, auto) { ++reports; });
    EXPECT_EQ(Format("%s{# gem;# gems}", "many"), "many{# gem;# gems}");
    // Three forms match neither the two-form nor the five-form rule, so the count is filled in and
    // the block stays.
    EXPECT_EQ(Format("%d{a;b;c}", 3), "3{a;b;c}");
    EXPECT_EQ(Format("%d{# gem", 3), "3{# gem") << "a block that never closes is plain text";
    // The unclosed block adds no report, unlike the two before it.
    EXPECT_EQ(reports, 2);
    engine::observeMissing({});
}
