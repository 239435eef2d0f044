// The real Java host in a real window, on a virtual display, with the probe in the game's place.
#include <gmock/gmock.h>
#include <sys/wait.h>

#include "Support/Paths.h"
#include "Support/Program.h"

namespace {

Program StartHost() {
    return Program({JavaHome() / "bin/java", "-Djava.library.path=" + (BuildDir() / "probe").string(), "-cp",
                    BuildDir() / "lib/host.jar", "com.DesktopHost", "--data", ScratchDir(), "--size", "640x480"},
                   {}, Program::Kind::Java);
}

}  // namespace

TEST(DesktopHost, StartsInOrderAndARealClickReachesANativeNode) {
    Program display({"sh", "-c", "exec Xvfb -displayfd 1 -screen 0 640x480x24 -nolisten tcp 2>/dev/null"});
    const std::string number = display.readLine();
    ASSERT_NE(number, "");
    setenv("DISPLAY", (":" + number).c_str(), true);
    setenv("SDL_VIDEODRIVER", "x11", true);

    Program host = StartHost();
    const auto next = [&host] { return host.readLine("probe: "); };
    for (const char* step : {"DoInit", "launch", "PavskInited", "running"}) ASSERT_EQ(next(), step);

    // The window fills the display, whose y points down.
    ASSERT_EQ(Program({"xdotool", "mousemove", "100", "80", "click", "1", "click", "4"}).wait(), 0);
    EXPECT_EQ(next(), "began 100 400");
    EXPECT_EQ(next(), "ended 100 400");
    EXPECT_EQ(next(), "wheel up");
}

TEST(DesktopHost, WithoutADisplaySaysSoAndFails) {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(name);
    Program host = StartHost();
    std::string last;
    for (std::string line; !(line = host.readLine()).empty() && line != "probe: running";) last = line;
    ASSERT_THAT(last, testing::HasSubstr("display"));
    EXPECT_EQ(WEXITSTATUS(host.wait()), 1);
}
