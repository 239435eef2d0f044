// The real Java host in a real window, on a virtual display, with the probe in the game's place.
#include <gmock/gmock.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "Support/Paths.h"
#include "Support/Sanitizers.h"

namespace {

// A program that lives no longer than this object, and whose output can be read.
class Program {
public:
    explicit Program(std::vector<std::string> words) {
        std::vector<char*> arguments;
        for (std::string& word : words) arguments.push_back(word.data());
        arguments.push_back(nullptr);
        int ends[2];
        if (pipe(ends) != 0 || (m_id = fork()) < 0) throw std::runtime_error("cannot start " + words[0]);
        if (m_id == 0) {
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            PrepareJavaChild();
            dup2(ends[1], STDOUT_FILENO);
            dup2(ends[1], STDERR_FILENO);
            execvp(arguments[0], arguments.data());
            _exit(EXIT_FAILURE);
        }
        close(ends[1]);
        m_output = ends[0];
    }
    Program(const Program&) = delete;
    ~Program() {
        if (m_id > 0) {
            kill(m_id, SIGTERM);
            wait();
        }
        close(m_output);
    }

    // The rest of the next line that starts like this; empty once the output has ended.
    std::string readLine(std::string_view start = "") {
        std::string line;
        for (char letter; read(m_output, &letter, 1) == 1;) {
            if (letter != '\n') {
                line += letter;
            } else if (line.starts_with(start)) {
                return line.substr(start.size());
            } else {
                line.clear();
            }
        }
        return "";
    }

    int wait() {
        int status = -1;
        waitpid(std::exchange(m_id, 0), &status, 0);
        return status;
    }

private:
    pid_t m_id = 0;
    int m_output = -1;
};

Program StartHost() {
    return Program({JavaHome() / "bin/java", "-Djava.library.path=" + (BuildDir() / "probe").string(), "-cp",
                    BuildDir() / "lib/host.jar", "com.DesktopHost", "--data", ScratchDir(), "--size", "640x480"});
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
