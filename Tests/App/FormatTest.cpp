#include "App/Format.h"

#include <gtest/gtest.h>

TEST(Format, MatchingConversionsGivePrintfsResult) {
    EXPECT_EQ(Format("%s has %02d:%-3d| %.1f%%", std::string("Ada"), uint8_t{7}, 5, 2.25f), "Ada has 07:5  | 2.2%");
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
    EXPECT_EQ(reports, 6);
    engine::observeMissing({});
}

// A count that a text's pattern holds as "%d" is grouped in thousands, keeping the pattern's sign and width.
TEST(Format, GroupedCountsFillWholeNumberAndTextConversions) {
    EXPECT_EQ(Format("You are %d gold short.", Grouped{19743}), "You are 19,743 gold short.");
    EXPECT_EQ(Format("%s and %2$i", Grouped{1000}, Grouped{-25000}), "1,000 and -25,000");
    EXPECT_EQ(Format("[%+7d] [%-7d] [%.2d] %d", Grouped{5700}, Grouped{5700}, Grouped{5700}, Grouped{999}),
              "[ +5,700] [5,700  ] [5,700] 999");
    int reports = 0;
    engine::observeMissing([&](auto, auto) { ++reports; });
    EXPECT_EQ(Format("%x %.1f", Grouped{5700}, Grouped{5700}), "%x %.1f");
    EXPECT_EQ(reports, 2);
    engine::observeMissing({});
}
