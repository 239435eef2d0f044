/*
 * Runs a second Driver in a forked child and speaks with it in lines over two pipes. The parent
 * sends "start" once, then "<step> <argument>" for each play, and "quit" at the end; the child
 * answers each step with "ok ..." or "fail ...". The steps themselves reach the child in the
 * fork's copy of memory, so an order names one by its index alone. While either side waits, it
 * goes on drawing its own game's frames.
 */
#include "Support/SecondGame.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <optional>
#include <thread>
#include <stdexcept>

#include "Support/Paths.h"

namespace {

constexpr int kIdleFrameMs = 33;  // the pace of a waiting game: thirty frames a second of the wall clock
constexpr auto kSharedFramePause = std::chrono::milliseconds(10);  // as a game that joins a shared server
constexpr char kStart[] = "start";
constexpr char kQuit[] = "quit";

// One line from the pipe, or nothing yet; `wait` in milliseconds.
std::optional<std::string> ReadLine(int fd, std::string& buffer, int wait) {
    while (true) {
        if (const size_t end = buffer.find('\n'); end != std::string::npos) {
            std::string line = buffer.substr(0, end);
            buffer.erase(0, end + 1);
            return line;
        }
        // Reached only when the buffer holds no whole line. A timeout and a failed poll both read
        // as nothing yet; a `wait` of -1 blocks until something comes.
        pollfd ready{.fd = fd, .events = POLLIN, .revents = 0};
        if (poll(&ready, 1, wait) <= 0) return std::nullopt;
        char bytes[4096];
        const ssize_t count = read(fd, bytes, sizeof bytes);
        // No bytes after a ready poll means that the other end is closed.
        if (count <= 0) throw std::runtime_error("the second game has gone");
        buffer.append(bytes, static_cast<size_t>(count));
        // Later rounds take only what has already come: half a line stays in the caller's buffer
        // for the next call instead of holding the frames up.
        wait = 0;
    }
}

void WriteLine(int fd, std::string line) {
    // A newline ends a message, so one inside it, as in an exception's text, would split it into
    // two.
    for (char& c : line)
        if (c == '\n') c = ' ';
    line += '\n';
    for (size_t done = 0; done < line.size();) {
        // A pipe may take only part of the line, so the rest is offered again from `done`.
        const ssize_t count = write(fd, line.data() + done, line.size() - done);
        if (count <= 0) throw std::runtime_error("the other game's pipe is closed");
        done += static_cast<size_t>(count);
    }
}

}  // namespace

SecondGame::SecondGame(DriverOptions options, std::vector<Step> steps) : m_steps(std::move(steps)) {
    options.joinsSharedServer = true;
    ScratchDir();  // made now, so that both processes share it
    int down[2];
    int up[2];
    if (pipe(down) != 0 || pipe(up) != 0) throw std::runtime_error("no pipes for the second game");
    // Output still buffered at the fork would be copied into the child and printed twice.
    std::fflush(nullptr);
    m_child = fork();
    if (m_child == 0) {
        // Each process closes the ends it does not use. If the child kept the writing end of its
        // own orders, it would never see that pipe close when the parent goes.
        close(down[1]);
        close(up[0]);
        m_toChild = up[1];  // in the child: its answers
        m_fromChild = down[0];  // in the child: its orders
        serve(std::move(options));
    }
    close(down[0]);
    close(up[1]);
    m_toChild = down[1];
    m_fromChild = up[0];
}

SecondGame::~SecondGame() {
    try {
        send(kQuit);
    } catch (const std::exception&) {
    }
    close(m_toChild);
    int status = -1;
    // Waited for before the answers' pipe closes, so that the child can still write while it
    // finishes.
    waitpid(m_child, &status, 0);
    close(m_fromChild);
    EXPECT_EQ(status, 0) << "the second game failed";
}

void SecondGame::send(const std::string& line) {
    WriteLine(m_toChild, line);
}

std::string SecondGame::play(Driver& host, size_t step, const std::string& argument, double seconds) {
    if (!m_started) {
        send(kStart);  // the first game's Driver has written config.xml by now
        m_started = true;
    }
    send(std::to_string(step) + " " + argument);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (true) {
        // At the other game's pace, so that this game's clock does not run away while it only waits.
        host.frame();
        std::this_thread::sleep_for(kSharedFramePause);
        // A wait of 0 keeps the host's frames coming, as the shared server needs them to answer
        // the child.
        if (const std::optional<std::string> line = ReadLine(m_fromChild, m_buffer, 0)) {
            if (line->starts_with("ok ")) return line->substr(3);
            throw std::runtime_error("the second game's step " + std::to_string(step) + " failed: " + line->substr(5));
        }
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error("the second game's step " + std::to_string(step) + " took too long");
    }
}

// Time is taken from the wall clock and each frame is followed by a pause of 33 ms, so one second
// gives about thirty frames of the host at most.
void SecondGame::idle(Driver& host, double seconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < until) {
        host.frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(kIdleFrameMs));
    }
}

void SecondGame::serve(DriverOptions options) {
    int status = 0;
    try {
        std::string buffer;
        // Blocks without drawing until "start" comes; any other line is dropped. The Driver must
        // not be made before that.
        while (ReadLine(m_fromChild, buffer, -1) != std::string(kStart)) {
        }
        Driver game(std::move(options));
        while (true) {
            // The wait for an order is also the frame's pace: after 33 ms with none, one frame is
            // drawn and the wait begins again.
            const std::optional<std::string> order = ReadLine(m_fromChild, buffer, kIdleFrameMs);
            if (!order) {
                game.frame();
                continue;
            }
            if (*order == kQuit) break;
            const size_t space = order->find(' ');
            const size_t step = std::stoul(order->substr(0, space));
            const std::string argument = space == std::string::npos ? std::string() : order->substr(space + 1);
            try {
                if (step >= m_steps.size()) throw std::runtime_error("no such step");
                const std::string answer = m_steps[step](game, argument);
                // The failure flag is not cleared, so after one failed expectation every later
                // step is answered with "fail" too.
                if (testing::Test::HasFailure()) throw std::runtime_error("an expectation failed; see above");
                WriteLine(m_toChild, "ok " + answer);
            } catch (const std::exception& error) {
                WriteLine(m_toChild, std::string("fail ") + error.what());
                // A failed step does not end the child. It goes on taking orders, and the status
                // reaches the parent's destructor at the end.
                status = 1;
            }
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "the second game: %s\n", error.what());
        status = 1;
    }
    std::fflush(nullptr);
    // Leaves without the exit handlers and static destructors that the child copied from the
    // test's process. _exit does not flush stdio either, hence the flush before it.
    _exit(status);
}
