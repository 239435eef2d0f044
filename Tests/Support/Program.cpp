#include "Support/Program.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <string_view>
#include <thread>
#include <utility>

#include "Support/Sanitizers.h"

namespace {

using Variables = std::vector<std::pair<std::string, std::string>>;

// The environment of this process, with these variables set.
std::vector<std::string> EnvironmentWith(const Variables& variables) {
    std::vector<std::string> environment;
    for (char** entry = environ; *entry; ++entry) {
        const std::string_view text(*entry);
        const bool replaced = std::ranges::any_of(
            variables, [&](const auto& variable) { return text.starts_with(variable.first + "="); });
        if (!replaced) environment.emplace_back(text);
    }
    for (const auto& [name, value] : variables) environment.push_back(name + "=" + value);
    return environment;
}

std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

Program::Program(std::vector<std::string> words, const std::filesystem::path& log, Kind kind) {
    // Everything is made ready before the fork: the child of a process with threads may only make system calls until
    // it runs the program, since a lock that another thread held at the fork stays held in the child for good.
    std::vector<std::string> environment = EnvironmentWith(kind == Kind::Java ? JavaChildVariables() : Variables{});
    const std::vector<char*> arguments = Pointers(words);
    const std::vector<char*> variables = Pointers(environment);
    int ends[2] = {-1, -1};  // read, write
    const bool opened = log.empty() ? pipe(ends) == 0
                                    : (ends[1] = open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600)) >= 0;
    if (!opened || (m_id = fork()) < 0) throw std::runtime_error("cannot start " + words[0]);
    if (m_id == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        dup2(ends[1], STDOUT_FILENO);
        dup2(ends[1], STDERR_FILENO);
        if (ends[0] >= 0) close(ends[0]);
        close(ends[1]);
        execvpe(arguments[0], arguments.data(), variables.data());
        _exit(EXIT_FAILURE);
    }
    close(ends[1]);
    m_output = ends[0];
}

// A program stuck in its own ending is killed, so that a hang shows as a failed test and not as one that never ends.
Program::~Program() {
    if (m_id > 0) {
        kill(m_id, SIGTERM);
        constexpr auto kGrace = std::chrono::seconds(10);
        for (const auto until = std::chrono::steady_clock::now() + kGrace; isRunning();) {
            if (std::chrono::steady_clock::now() > until) {
                kill(m_id, SIGKILL);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        wait();
    }
    if (m_output >= 0) close(m_output);
}

std::string Program::readLine(std::string_view start) {
    std::string line;
    if (m_output < 0) return line;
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

int Program::wait() {
    if (m_id > 0) waitpid(std::exchange(m_id, 0), &m_status, 0);
    return m_status;
}

bool Program::isRunning() {
    if (m_id > 0 && waitpid(m_id, &m_status, WNOHANG) == m_id) m_id = 0;
    return m_id > 0;
}
