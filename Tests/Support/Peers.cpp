#include "Support/Peers.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <thread>

#include "Server/Server.h"
#include "Support/Driver.h"
#include "Support/Paths.h"

using namespace std::chrono_literals;

namespace {

constexpr int64_t kStartTime = 1'800'000'000;  // as every journey starts
constexpr unsigned kServerSeed = 1;

std::filesystem::path SignalFile(const std::string& what) {
    std::string name;
    for (const char letter : what) name += std::isalnum(static_cast<unsigned char>(letter)) ? letter : '_';
    return ScratchDir() / "peer-signals" / name;
}

std::filesystem::path NotesFile(const std::string& peer) {
    return ScratchDir() / "peer-notes" / peer;
}

// Whether every other thread of this process is asleep: none can then be inside the allocator.
bool OtherThreadsAsleep() {
    const std::string self = std::to_string(gettid());
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        if (task.path().filename() == self) continue;
        const std::string stat = ReadFile(task.path() / "stat");
        const size_t name = stat.rfind(')');  // the state follows the thread's name, which may hold anything
        if (name == std::string::npos || name + 2 >= stat.size() || stat[name + 2] != 'S') return false;
    }
    return true;
}

// A forked game inherits the locks of the server's threads as they stood. The plain allocator takes its own locks
// around a fork, but the sanitizers' does not, so a web thread caught allocating (as it starts, or as it answers)
// would leave the game's allocator locked for good. The games are forked only while those threads wait.
void AwaitQuietThreads() {
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!OtherThreadsAsleep() && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(1ms);
}

// A counter that the games, forked from this process, share with it.
std::atomic<int64_t>* SharedCounter() {
    void* memory = mmap(nullptr, sizeof(std::atomic<int64_t>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) throw std::runtime_error("no shared memory for the peers' clock");
    static_assert(std::atomic<int64_t>::is_always_lock_free);
    return new (memory) std::atomic<int64_t>(0);
}

void FreeSharedCounter(std::atomic<int64_t>* counter) {
    munmap(counter, sizeof(*counter));
}

}  // namespace

double PeerLink::now() const {
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - epoch;
    return static_cast<double>(startTime) + speed * elapsed.count() + leaps();
}

double PeerLink::leaps() const {
    return leapt ? static_cast<double>(leapt->load()) / 1e6 : 0;
}

void Peer::signal(const std::string& what, const std::string& text) {
    // Written whole under another name first, so that nobody reads half of it.
    const std::filesystem::path file = SignalFile(what);
    WriteFile(file.string() + ".part", text);
    std::filesystem::rename(file.string() + ".part", file);
}

void Peer::await(Driver& game, const std::string& what, double seconds) {
    const std::filesystem::path file = SignalFile(what);
    game.waitUntil([&] { return std::filesystem::exists(file); }, seconds);
}

void Peer::leap(Driver& game, double seconds) {
    if (seconds <= 0) return;  // the clock never goes back
    m_link.leapt->fetch_add(static_cast<int64_t>(seconds * 1e6));
    game.waitUntil([&] { return m_link.owed() <= 0; }, seconds + 60);
}

void Peer::note(const std::string& line) {
    std::filesystem::create_directories(NotesFile(m_name).parent_path());
    std::ofstream(NotesFile(m_name), std::ios::app) << line << '\n';
}

Peers::Peers(double speed, const std::function<void(server::Options&)>& adjust)
    : m_leapt(SharedCounter(), FreeSharedCounter) {
    std::filesystem::create_directories(ScratchDir() / "server");
    server::Options options{.resources = ResourcesDir(),
                            .data = ScratchDir() / "server",
                            .startTime = kStartTime,
                            .seed = kServerSeed,
                            .onUnknownRequest = [](uint16_t id) { ADD_FAILURE() << "the server does not know request " << id; },
                            .tutorialFinished = true};
    options.activities = false;  // as a single journey's server: no screen of theirs opens at login
    options.news = false;        // nor the events' news
    options.rivalChatSeconds = 0;  // nor the rivals' talk in the world chat
    if (adjust) adjust(options);
    m_server = std::make_unique<server::Server>(std::move(options));
    m_link.config = ScratchDir() / "peers-config.xml";
    m_server->writeConfig(m_link.config);
    m_link.startTime = kStartTime;
    m_link.speed = speed;
    m_link.leapt = m_leapt.get();
    m_link.epoch = std::chrono::steady_clock::now();
}

Peers::~Peers() {
    for (const auto& [name, game] : m_games) {
        if (game == 0) continue;
        kill(game, SIGKILL);
        waitpid(game, nullptr, 0);
    }
}

void Peers::play(const std::string& name, const std::function<void(Driver&, Peer&)>& life) {
    play(name, life, DriverOptions{});
}

void Peers::play(const std::string& name, const std::function<void(Driver&, Peer&)>& life, DriverOptions options) {
    options.device = "peer-" + name;
    options.peer = &m_link;
    std::fflush(nullptr);
    AwaitQuietThreads();
    const pid_t game = fork();
    if (game == 0) {
        try {
            Driver driver(options);
            Peer peer(name, m_link);
            life(driver, peer);
        } catch (const std::exception& error) {
            ADD_FAILURE() << name << ": " << error.what();
        }
        std::fflush(nullptr);
        _exit(testing::Test::HasFailure() ? 1 : 0);
    }
    m_games.emplace_back(name, game);
}

void Peers::onSignal(const std::string& what, SignalHook change) {
    m_hooks.emplace_back(what, std::move(change));
}

void Peers::serve() {
    for (auto hook = m_hooks.begin(); hook != m_hooks.end();) {
        const std::filesystem::path file = SignalFile(hook->first);
        if (!std::filesystem::exists(file)) {
            ++hook;
            continue;
        }
        const std::string text = ReadFile(file);
        EXPECT_TRUE(m_server->withWorld([&](server::World& world) { hook->second(world, text); })) << hook->first;
        hook = m_hooks.erase(hook);
    }
    m_server->setTime(static_cast<int64_t>(m_link.now()));
    m_server->poll(1ms);
}

void Peers::finish(double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    for (bool running = true; running;) {
        serve();
        running = false;
        for (auto& [name, game] : m_games) {
            if (game == 0) continue;
            int status = -1;
            if (waitpid(game, &status, WNOHANG) == 0) {
                running = true;
                continue;
            }
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the game of " << name << " failed";
            game = 0;
        }
        if (running && std::chrono::steady_clock::now() > deadline) {
            ADD_FAILURE() << "the games did not end in time";
            return;
        }
    }
}

bool Peers::withWorld(const std::function<void(server::World&)>& change) {
    return m_server->withWorld(change);
}

std::vector<std::string> Peers::notes(const std::string& name) const {
    std::vector<std::string> lines;
    std::istringstream text(ReadFile(NotesFile(name)));
    for (std::string line; std::getline(text, line);) lines.push_back(line);
    return lines;
}
