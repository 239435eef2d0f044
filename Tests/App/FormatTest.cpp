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
