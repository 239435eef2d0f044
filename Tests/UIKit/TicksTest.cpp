// A figure moved a step each tick of 0.02 s takes its fifty ticks in a second at any frame rate.
#include <gtest/gtest.h>

#include "UIKit/Ticks.h"

namespace {

TEST(Ticks, ASecondHoldsFiftyTicksOfAFiftiethAtEveryFrameRate) {
    struct Case {
        float framesPerSecond;
        int mostInAFrame;
    };
    for (const Case& rate : {Case{60, 1}, Case{50, 1}, Case{45, 2}, Case{30, 2}, Case{10, 5}, Case{2, 25}}) {
        Ticks ticks(0.02f);
        int total = 0, most = 0;
        for (int frame = 0; frame < static_cast<int>(rate.framesPerSecond); ++frame) {
            const int passed = ticks.Passed(1 / rate.framesPerSecond);
            total += passed;
            most = std::max(most, passed);
        }
        EXPECT_EQ(total, 50) << rate.framesPerSecond << " frames a second";
        EXPECT_EQ(most, rate.mostInAFrame) << rate.framesPerSecond << " frames a second";
    }
}

}  // namespace
