// The game as the player starts it: the local server and the desktop host, headless, from launch to the city's first
// frame; and then what sitting on the city screen costs the machine.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "Bench/Report.h"
#include "Support/Paths.h"
#include "Support/Program.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr auto kSettling = 3s;
constexpr auto kSitting = 10s;

// The processor time that the process and all its threads have taken, in seconds.
double ProcessorSeconds(pid_t process) {
    std::ifstream file("/proc/" + std::to_string(process) + "/stat");
    std::string line;
    std::getline(file, line);
    // The command's name, in brackets, may hold spaces: the fields are counted from after it.
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string field;
    long long user = 0, system = 0;
    for (int index = 3; index <= 15 && fields >> field; ++index) {
        if (index == 14) user = std::stoll(field);
        if (index == 15) system = std::stoll(field);
    }
    return static_cast<double>(user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

TEST(Bench, Start) {
    const std::filesystem::path data = ScratchDir();
    const std::filesystem::path config = data / "config.xml";
    const auto launched = Clock::now();
    Program server({(BuildDir() / "bin/emberhold-server").string(), "--resources", ResourcesDir().string(), "--data",
                    (data / "server").string(), "--port", "0", "--web-port", "0", "--write-config", config.string(),
                    "--tutorial", "finished"},
                   data / "server.log");
    while (!std::filesystem::exists(config) || std::filesystem::file_size(config) == 0) {
        ASSERT_TRUE(server.isRunning()) << ReadFile(data / "server.log");
        ASSERT_LT(Clock::now() - launched, 30s) << "the server did not start";
        std::this_thread::sleep_for(5ms);
    }
    Program game({(BuildDir() / "bin/emberhold").string(), "--size", "1280x720", "--data", (data / "game").string(),
                  "--config", config.string()},
                 {}, Program::Kind::Java);
    ASSERT_EQ(game.readLine("The city is "), "shown.") << "the game ended before the city";
    const std::chrono::duration<double> toFirstFrame = Clock::now() - launched;

    std::this_thread::sleep_for(kSettling);
    ASSERT_TRUE(game.isRunning());
    const double before = ProcessorSeconds(game.id());
    const auto from = Clock::now();
    std::this_thread::sleep_for(kSitting);
    const double taken = ProcessorSeconds(game.id()) - before;
    const std::chrono::duration<double> sat = Clock::now() - from;
    ASSERT_TRUE(game.isRunning());

    Report report;
    report.atMost("city.start_to_first_frame", toFirstFrame.count(), "s", 3);
    report.atMost("city.idle_cpu", 100 * taken / sat.count(), "% core", 25);
    EXPECT_EQ(report.exitCode(), 0);
}

}  // namespace
