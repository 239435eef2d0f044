// The real Java host in a real window, on a virtual display, with the probe in the game's place.
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include <optional>
#include <string>
#include <vector>

#include "Support/Paths.h"
#include "Support/Program.h"

namespace {

Program StartHost(const std::vector<std::string>& more = {}) {
    std::vector<std::string> words{(JavaHome() / "bin/java").string(),
                                   "-Djava.library.path=" + (BuildDir() / "probe").string(),
                                   "-cp",
                                   (BuildDir() / "lib/host.jar").string(),
                                   "com.DesktopHost",
                                   "--data",
                                   ScratchDir().string(),
                                   "--size",
                                   "640x480"};
    words.insert(words.end(), more.begin(), more.end());
    return Program(words, {}, Program::Kind::Java);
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
    for (const char* step : {"DoInit", "launch"}) ASSERT_EQ(next(), step);
    ASSERT_THAT(next(), testing::StartsWith("language "));
    for (const char* step : {"PavskInited", "running"}) ASSERT_EQ(next(), step);

    // The window fills the display, whose y points down.
    ASSERT_EQ(Program({"xdotool", "mousemove", "100", "80", "click", "1", "click", "4"}).wait(), 0);
    EXPECT_EQ(next(), "began 100 400");
    EXPECT_EQ(next(), "ended 100 400");
    EXPECT_EQ(next(), "wheel up");
    // A press held a while and a quick click each reach the game as one touch that begins and ends once: the release
    // begins nothing, so it cannot land on whatever the press's answer uncovered.
    ASSERT_EQ(Program({"xdotool", "mousemove", "300", "200", "mousedown", "1", "sleep", "0.4", "mouseup", "1", "click",
                       "1", "click", "5"})
                  .wait(),
              0);
    for (const char* step : {"began 300 280", "ended 300 280", "began 300 280", "ended 300 280", "wheel down"})
        EXPECT_EQ(next(), step);
}

// The game asks the host for the desktop's language, which the locale variables name even where that locale is not
// installed: a new player whose desktop speaks Arabic meets the game in Arabic. The user's list of preferred languages
// comes first, but not over a plain C locale, and a language named at the start comes before all.
TEST(DesktopHost, TellsTheLanguageThatTheLocaleVariablesName) {
    Program display({"sh", "-c", "exec Xvfb -displayfd 1 -screen 0 640x480x24 -nolisten tcp 2>/dev/null"});
    const std::string number = display.readLine();
    ASSERT_NE(number, "");
    setenv("DISPLAY", (":" + number).c_str(), true);
    setenv("SDL_VIDEODRIVER", "x11", true);
    struct Case {
        const char *preferred, *all, *messages, *lang, *named, *told;
    };
    const char* const names[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    std::vector<std::optional<std::string>> saved;
    for (const char* name : names)
        saved.push_back(getenv(name) ? std::optional<std::string>(getenv(name)) : std::nullopt);
    for (const Case& row :
         {Case{"", "", "", "ar_EG.UTF-8", nullptr, "ar"}, Case{"", "", "tr_TR", "ar_EG.UTF-8", nullptr, "tr"},
          Case{"", "en_GB.UTF-8", "", "ar_EG.UTF-8", nullptr, "en"}, Case{"", "C", "", "ar_EG.UTF-8", nullptr, "en"},
          Case{"ar:en", "", "", "en_US.UTF-8", nullptr, "ar"}, Case{":fr_FR:ar", "", "", "en_US.UTF-8", nullptr, "fr"},
          Case{"ar", "C", "", "", nullptr, "en"}, Case{"", "", "", "en_US.UTF-8", "ar", "ar"},
          Case{"en", "", "", "en_US.UTF-8", "AR", "ar"}}) {
        setenv("LANGUAGE", row.preferred, true);
        setenv("LC_ALL", row.all, true);
        setenv("LC_MESSAGES", row.messages, true);
        setenv("LANG", row.lang, true);
        Program host = row.named ? StartHost({"--language", row.named}) : StartHost();
        EXPECT_EQ(host.readLine("probe: language "), row.told)
            << row.preferred << " " << row.all << " " << row.messages << " " << row.lang << " "
            << (row.named ? row.named : "");
    }
    for (size_t i = 0; i < saved.size(); ++i) {
        if (saved[i])
            setenv(names[i], saved[i]->c_str(), true);
        else
            unsetenv(names[i]);
    }
}

// A desktop without a browser, or whose opener fails, tells the game so, which tells the player; an opener that
// works is handed the page and nothing is told.
TEST(DesktopHost, APageThatNoBrowserOpensIsToldToTheGame) {
    Program display({"sh", "-c", "exec Xvfb -displayfd 1 -screen 0 640x480x24 -nolisten tcp 2>/dev/null"});
    const std::string number = display.readLine();
    ASSERT_NE(number, "");
    setenv("DISPLAY", (":" + number).c_str(), true);
    setenv("SDL_VIDEODRIVER", "x11", true);
    const std::string path = getenv("PATH") ? getenv("PATH") : "";
    const std::filesystem::path openers = ScratchDir() / "openers";
    const std::string page = "https://emberhold.example/forum?key=k";
    setenv("EMBERHOLD_PROBE_PAGE", page.c_str(), true);
    struct Case {
        const char* name;
        const char* opener;  // the script of the desktop's xdg-open, or none
        bool told;
    };
    for (const Case& row : {Case{"missing", nullptr, true}, Case{"failing", "exit 4", true},
                            Case{"working", "echo \"$1\" > \"${0%/*}/opened\"", false}}) {
        std::filesystem::remove_all(openers);
        std::filesystem::create_directories(openers);
        if (row.opener) {
            WriteFile(openers / "xdg-open", std::string("#!/bin/sh\n") + row.opener + "\n");
            std::filesystem::permissions(openers / "xdg-open", std::filesystem::perms::owner_all);
        }
        setenv("PATH", openers.c_str(), true);
        Program host = StartHost();
        setenv("PATH", path.c_str(), true);
        if (row.told) {
            EXPECT_EQ(host.readLine("probe: page not opened "), page) << row.name;
        } else {
            for (int wait = 0; wait < 100 && !std::filesystem::exists(openers / "opened"); ++wait) usleep(50'000);
            EXPECT_EQ(ReadFile(openers / "opened"), page + "\n") << row.name;
        }
    }
    unsetenv("EMBERHOLD_PROBE_PAGE");
}

TEST(DesktopHost, WithoutADisplaySaysSoAndFails) {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(name);
    Program host = StartHost();
    std::string last;
    for (std::string line; !(line = host.readLine()).empty() && line != "probe: running";) last = line;
    ASSERT_THAT(last, testing::HasSubstr("display"));
    EXPECT_EQ(WEXITSTATUS(host.wait()), 1);
}
