// emberhold-server: serves until it is interrupted.
#include <charconv>
#include <csignal>
#include <iostream>
#include <span>
#include <stdexcept>

#include "Server/Server.h"

namespace {

constexpr const char* kUsage =
    "usage: emberhold-server --resources DIR --data DIR [--port N] [--web-port N] [--write-config FILE] [--tutorial finished]\n"
    "Port 0 takes any free one. --write-config writes a config.xml that points the game at this server.\n"
    "--tutorial finished starts new accounts past the tutorial.";
// Handed to each poll(); the main loop looks at g_stopping between two polls.
constexpr std::chrono::milliseconds kPollPatience{200};

// A signal handler may portably write little else than a volatile sig_atomic_t, so it sets this
// flag and the main loop does the rest.
volatile std::sig_atomic_t g_stopping = 0;

struct Arguments {
    server::Options options{.port = server::kDefaultPort, .webPort = server::kDefaultWebPort};
    // Stays empty without --write-config, and then no file is written.
    std::filesystem::path config;
};

uint16_t toPort(std::string_view text) {
    uint16_t port = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), port);
    // The whole text must be a number that fits 16 bits: "70000" is out of range, "80a" stops
    // early and "" has no digits, so all three end in the usage text.
    if (error != std::errc() || end != text.end()) throw std::invalid_argument(kUsage);
    return port;
}

Arguments readArguments(std::span<char*> words) {
    Arguments arguments;
    // Takes words in pairs. A lone last word or an unknown name leaves `words` non-empty, which
    // the check after the loop turns into the usage error.
    for (; words.size() >= 2; words = words.subspan(2)) {
        const std::string_view name = words[0];
        const std::string_view value = words[1];
        if (name == "--resources") {
            arguments.options.resources = value;
        } else if (name == "--data") {
            arguments.options.data = value;
        } else if (name == "--port") {
            arguments.options.port = toPort(value);
        } else if (name == "--web-port") {
            arguments.options.webPort = toPort(value);
        } else if (name == "--tutorial" && value == "finished") {
            arguments.options.tutorialFinished = true;
        } else if (name == "--write-config") {
            arguments.config = value;
        } else {
            break;
        }
    }
    if (!words.empty() || arguments.options.resources.empty() || arguments.options.data.empty()) {
        throw std::invalid_argument(kUsage);
    }
    return arguments;
}

}  // namespace

int main(int count, char** words) try {
    const Arguments arguments = readArguments(std::span(words, count).subspan(1));
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { g_stopping = 1; });

    server::Server running(arguments.options);
    // Follows the server's construction, because with port 0 the real port is not known before.
    if (!arguments.config.empty()) running.writeConfig(arguments.config);
    // endl flushes, so a program reading this through a pipe gets the ports at once.
    std::cout << "login " << server::kLoopback << ':' << running.port() << "\nweb " << running.webUrl() << std::endl;
    while (!g_stopping) running.poll(kPollPatience);
    return 0;
} catch (const std::exception& error) {
    std::cerr << "emberhold-server: " << error.what() << '\n';
    return 1;
}
