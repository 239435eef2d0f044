// The environment that a child program starts with.
#include <gtest/gtest.h>

#include <cstdlib>

#include "Support/Program.h"
#include "Support/Sanitizers.h"

// Only a Java program gets the sanitizers' runtime, which some tools, a debugger among them, cannot start under. Both
// keep the rest of this process's environment.
TEST(Program, OnlyAJavaProgramGetsTheSanitizersRuntime) {
    setenv("EMBERHOLD_PROGRAM_TEST", "kept", 1);
    const auto shown = [](Program::Kind kind) {
        return Program({"sh", "-c", R"(echo "shown: [$LD_PRELOAD] $EMBERHOLD_PROGRAM_TEST")"}, {}, kind)
            .readLine("shown: ");
    };
    EXPECT_EQ(shown(Program::Kind::Native), "[] kept");
    EXPECT_EQ(shown(Program::Kind::Java), "[" + SanitizerRuntime() + "] kept");
}
