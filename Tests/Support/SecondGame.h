// A second player: the real game in a process of its own, against the server of this test's Driver. Journeys that
// need two players drive both by taps; the second game runs the steps it is given, one at a time, on its own clock.
//
//     SecondGame friendly({.device = "friend-device"}, {
//         [](Driver& game, const std::string&) { game.enterCity(); return std::to_string(GetMainPlayer()->GetUserId()); },
//         [](Driver& game, const std::string& line) { ...; return std::string(); },
//     });
//     Driver game;                                // made after the second game has forked
//     const std::string friendId = friendly.play(game, 0);
//
// While it waits for a step, the second game goes on drawing frames at the pace of the wall clock, so that it keeps
// hearing the server. A step that throws or fails an expectation fails the play that asked for it.
#pragma once

#include <functional>
#include <string>
#include <sys/types.h>
#include <vector>

#include "Support/Driver.h"

class SecondGame {
public:
    using Step = std::function<std::string(Driver& game, const std::string& argument)>;

    // Forks at once: make it before this process's Driver. `options.device` must differ from the first game's.
    SecondGame(DriverOptions options, std::vector<Step> steps);
    ~SecondGame();
    SecondGame(const SecondGame&) = delete;
    SecondGame& operator=(const SecondGame&) = delete;

    // Has the second game take a step while `host` keeps the shared server going; returns what the step returned.
    // Throws when the step fails or takes longer than `seconds` of the wall clock.
    std::string play(Driver& host, size_t step, const std::string& argument = {}, double seconds = 120);
    // Lets `host` run while the second game idles, for `seconds` of the first game's clock.
    void idle(Driver& host, double seconds);

private:
    [[noreturn]] void serve(DriverOptions options);
    void send(const std::string& line);
    bool started() const { return m_started; }

    std::vector<Step> m_steps;
    pid_t m_child = -1;
    int m_toChild = -1;
    int m_fromChild = -1;
    bool m_started = false;
    std::string m_buffer;
};
