// Two or more real games, each in a process of its own, against one local server that the test's process keeps:
// the way to play what needs several players, such as a co-operative room or a chat between friends.
//
//     Peers peers;
//     peers.play("ada", [](Driver& game, Peer& peer) { ...; peer.signal("room made"); });
//     peers.play("bo", [](Driver& game, Peer& peer) { peer.await(game, "room made"); ... });
//     peers.finish();  // serves until every game has ended; fails the test if one failed
//     peers.withWorld([](server::World& world) { ... });
//
// Each game's virtual clock is held to the server's, which runs at `speed` times the wall clock, so that what the
// games do by the server's clock (a count-down, a match after a wait) happens to all at once. A game may move that
// clock on for everyone (Peer::leap) rather than play out a long wait frame by frame. A game's life ends when
// its function returns; it may look at the server only through what its screens show, and leave notes for the test's
// process with Peer::note.
#pragma once

#include <sys/types.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Server/Options.h"

class Driver;
struct DriverOptions;
namespace server {
class Server;
class World;
}  // namespace server

// What a game needs to play against the shared server.
struct PeerLink {
    std::filesystem::path config;  // the server's config.xml
    int64_t startTime = 0;         // the server's clock when the wall clock stood at `epoch`
    double speed = 1;
    std::chrono::steady_clock::time_point epoch;
    std::atomic<int64_t>* leapt = nullptr;  // microseconds by which games moved the clock on, shared by every process
    // Seconds of those leaps that this process's game has followed: a second a frame, so that its link to the server
    // sees no pause.
    mutable double followed = 0;

    // The server's clock now.
    double now() const;
    // Seconds by which games have moved the clock on so far, and what this process's game has still to follow.
    double leaps() const;
    double owed() const { return leaps() - followed; }
};

// A game's side of the peers.
class Peer {
public:
    Peer(std::string name, const PeerLink& link) : m_name(std::move(name)), m_link(link) {}

    const std::string& name() const { return m_name; }
    // Tells the other games, and the test's process, that this one has come so far; `text` goes with it.
    void signal(const std::string& what, const std::string& text = {});
    // Plays on until another game has signalled `what`.
    void await(Driver& game, const std::string& what, double seconds = 600);
    // Moves the clock on by `seconds` for the server and every game, and plays until this game has followed. The server
    // jumps at once, each game a second a frame.
    void leap(Driver& game, double seconds);
    // A line for the test's process, which reads them with Peers::notes.
    void note(const std::string& line);

private:
    std::string m_name;
    const PeerLink& m_link;
};

class Peers {
public:
    explicit Peers(double speed = 4, const std::function<void(server::Options&)>& adjust = {});
    ~Peers();

    // Starts a game in a process of its own with these options (device and clock are the peers' own).
    void play(const std::string& name, const std::function<void(Driver&, Peer&)>& life, DriverOptions options);
    void play(const std::string& name, const std::function<void(Driver&, Peer&)>& life);
    // Serves until every game has ended; each must end within `seconds` of the wall clock.
    void finish(double seconds = 600);

    // Runs `change` on the server's world once a game has signalled `what`, before the next request is served.
    using SignalHook = std::function<void(server::World&, const std::string& text)>;
    void onSignal(const std::string& what, SignalHook change);

    server::Server& server() { return *m_server; }
    bool withWorld(const std::function<void(server::World&)>& change);
    // What a game noted, in order.
    std::vector<std::string> notes(const std::string& name) const;

private:
    void serve();

    PeerLink m_link;
    std::unique_ptr<std::atomic<int64_t>, void (*)(std::atomic<int64_t>*)> m_leapt;
    std::unique_ptr<server::Server> m_server;
    std::vector<std::pair<std::string, pid_t>> m_games;
    std::vector<std::pair<std::string, SignalHook>> m_hooks;
};
