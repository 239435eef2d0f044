// Plays the real game, headless, against the real local server, on one virtual clock and with strict resources.
//
//     Driver game;
//     game.enterCity();
//     game.tap(GameFrame::Instance(), "ShopCanvs");
//     game.waitUntil([] { return IsShown(ShopFrame::m_pThis); });
//     game.screenshot("shop");
//
// A step that cannot be taken throws, which ends and fails the test. The game's singletons allow one Driver in a
// process: see InNewProcess for a restart.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <source_location>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "Engine/Geometry.h"
#include "Net/Messages/Wire.h"
#include "Server/Server.h"
#include "Support/FakeHost.h"
#include "Support/StrictResources.h"

class BaseFrame;
class D_Control;
struct PeerLink;
namespace server {
class Account;
}

struct DriverOptions {
    int width = 1024;
    int height = 768;
    std::string language = "en";  // as the device reports it
    std::string device = "test-device";
    int64_t secondsLater = 0;  // than the moment at which every journey starts
    // May change the text of config.xml before the game reads it.
    std::function<void(std::string&)> editConfig;
    uint16_t battleReportMode = 0;  // of the local server
    int64_t rivalRaidSeconds = 0;   // of the local server: how often rivals raid the city while away, 0 never
    // May change the local server's other settings, such as how often its rival guilds move.
    std::function<void(server::Options&)> editServer;
    // A new account meets the tutorial, as a stranger would; otherwise it starts with it finished.
    bool tutorial = false;
    // The server runs its time-limited activities, whose screen opens by itself at login.
    bool activities = false;
    // Plays against the server of another process's Driver, whose config.xml lies in the shared scratch folder, rather
    // than a server of its own (see SecondGame).
    bool joinsSharedServer = false;
    // Plays against the server that the test's own process keeps for several games (see Peers), on its clock.
    const PeerLink* peer = nullptr;

    // Such as "en_1024": tells apart the screenshots of one journey run in several windows.
    std::string shotSuffix() const { return language + "_" + std::to_string(width); }
};

class Driver {
public:
    using Place = std::source_location;

    explicit Driver(DriverOptions options = {});
    ~Driver();

    // ---- Time

    void frame();
    void run(double seconds);
    void waitUntil(const std::function<bool()>& done, double seconds = 30, Place place = Place::current());

    // Logs in and waits for the city. A new player has no name until something asks for one.
    void enterCity();
    // Answers the form that asks for it.
    void giveName(const std::string& name);

    // ---- The player's hands. Touches go through the dispatcher, so a covered or hidden control gets none.

    void tap(const BaseFrame* screen, std::string_view path, Place place = Place::current());
    void tap(const D_Control* control, Place place = Place::current());
    void tapAt(engine::Point point);
    void holdAt(engine::Point point, double seconds);
    void drag(engine::Point from, engine::Point to, double seconds = 0.4);
    // Turns the mouse wheel at a point of the window: up is positive.
    void wheel(engine::Point at, float notches);
    // Holds the device tilted, in units of gravity (x grows as the right edge dips, y as the top edge dips), from the
    // next frame until the next tilt; tilt(0, 0) lays it flat.
    void tilt(float x, float y);
    void type(const std::string& text);
    void pressBack();

    // ---- The player's eyes

    static D_Control* find(const BaseFrame* screen, std::string_view path, Place place = Place::current());
    static engine::Point centerOf(const D_Control* control);
    static std::string text(const BaseFrame* screen, std::string_view path);
    // A count as the screens write it, grouped in thousands, read back as a number.
    static int count(const BaseFrame* screen, std::string_view path);
    static std::string toast();
    // Saved as build/shots/<name>.png.
    void screenshot(const std::string& name);

    // ---- Behind the scenes

    // Throws in a game that joins a shared server.
    server::Server& server();
    // Looks at or changes the player's account on the server.
    void withAccount(const std::function<void(server::Account&)>& change);
    // What the game sends because of `deed`. The server never sees it, so nothing is answered.
    std::vector<MessageBuffer> requestsOf(const std::function<void()>& deed);
    // A paused server takes and sends nothing, though its sockets stay open.
    void pauseServer(bool paused) { m_serverPaused = paused; }
    FakeHost& host() { return m_host; }
    StrictResources& resources() { return m_resources; }

private:
    void awaitTransfers();
    bool intercept(std::span<const uint8_t> request);

    const PeerLink* m_peer = nullptr;
    StrictResources m_resources;
    FakeHost m_host;
    std::unique_ptr<server::Server> m_server;
    bool m_serverPaused = false;
    std::optional<std::vector<MessageBuffer>> m_intercepted;
};

// Runs one life of game and server in a process of its own, on this test's saved files. Use it before any Driver.
void InNewProcess(const std::function<void()>& life);

// Runs `life` so, and then the bytes of each of `kept` come back to this process as the life left them.
void InNewProcessKeeping(const std::function<void()>& life, std::span<const std::span<std::byte>> kept);

// The same, and the values that the life leaves in `kept` come back to this process: plain values, such as the ids of
// what it changed, for the next life to look for in what the store and the server kept.
template <class... Kept>
requires(sizeof...(Kept) > 0 && (std::is_trivially_copyable_v<Kept> &&
                                 ...)) void InNewProcess(const std::function<void()>& life, Kept&... kept) {
    const std::span<std::byte> bytes[] = {std::as_writable_bytes(std::span(&kept, 1))...};
    InNewProcessKeeping(life, bytes);
}
