/*
 * Runs the gateway and the web service over one World, with one mutex between them. The web
 * service's threads enter through serveWeb(), while the owner calls poll(), which advances the
 * clock, does what is due and then serves the gateway. Changes from web requests, from withWorld()
 * and from the passing of time go through World::transact() under the mutex.
 */
#include "Server/Server.h"

#include <poll.h>

#include <ctime>
#include <mutex>

#include "Server/Files.h"
#include "Server/Gateway.h"
#include "Server/Log.h"
#include "Server/Messengers.h"
#include "Server/Registry.h"
#include "Server/WebService.h"

namespace server {
namespace {

constexpr int kInternalError = 500;
constexpr size_t kAccountsCaughtUpPerTurn = 16;  // of the once-a-second pass, so that no turn is long

std::string webUrlAt(uint16_t port) {
    return std::string("http://") + kLoopback + ":" + std::to_string(port);
}

const WebRoute* findRoute(const std::string& path) {
    // Backwards, so that the longest match wins.
    for (const auto& [served, route] : std::views::reverse(registry().routes)) {
        // A route ending in a slash also serves what lies below it: with /a/ and /a/b/ served,
        // /a/b/c matches both, and the reversed order meets /a/b/ first.
        if (path == served || (served.ends_with('/') && path.starts_with(served))) return &route;
    }
    return nullptr;
}

}  // namespace

struct Server::Parts {
    explicit Parts(const Options& options) : world(options), gateway(world, options.port) {
        // The web service answers from its own threads as soon as it is built, so the lock makes
        // an early request wait until the ports are set.
        const std::lock_guard lock(mutex);
        world.setTime(options.startTime.value_or(std::time(nullptr)));
        web.emplace(options.webPort, std::bind_front(&Parts::serveWeb, this));
        world.setPorts(gateway.port(), web->port());
    }

    WebResponse serveWeb(const WebRequest& request) {
        const WebRoute* route = findRoute(request.path);
        if (!route) return {.status = kHttpNotFound};
        const std::lock_guard lock(mutex);
        WebResponse response;
        // An abandoned transaction drops whatever the route had already put into the response.
        if (!world.transact([&] { response = (*route)(world, request); })) return {.status = kInternalError};
        return response;
    }

    void passTime() {
        if (!world.options().startTime) world.setTime(std::time(nullptr));
        // Runs when the second has changed; after a jump of ten seconds it runs once, not ten
        // times. The initial -1 makes the first call run it.
        if (std::exchange(lastTick, world.now()) != world.now()) world.transact([this] { world.passTime(); });
        if (world.hasDueAccounts()) world.transact([this] { world.catchUpSome(kAccountsCaughtUpPerTurn); });
    }

    std::mutex mutex;  // the web service's threads take turns with poll()
    World world;
    Gateway gateway;
    Time lastTick = -1;
    std::optional<WebService> web;  // last, so that it stops first
};

Server::Server(Options options) : m_parts(std::make_unique<Parts>(options)) {}

Server::~Server() = default;

uint16_t Server::port() const {
    return m_parts->gateway.port();
}

std::string Server::webUrl() const {
    return webUrlAt(m_parts->web->port());
}

void Server::writeConfig(const std::filesystem::path& file) const {
    std::string config = readFile(m_parts->world.options().resources / "config.xml");
    const std::string shipped = webUrlAt(kDefaultWebPort);
    const std::string own = webUrl();
    // The search resumes behind the inserted address, since an own address equal to the shipped
    // one would otherwise be found again without end.
    for (size_t at = config.find(shipped); at != std::string::npos; at = config.find(shipped, at + own.size())) {
        config.replace(at, shipped.size(), own);
    }
    replaceFile(file, config);
}

void Server::poll(std::chrono::milliseconds patience) {
    std::unique_lock lock(m_parts->mutex);
    if (patience.count() > 0 && !m_parts->gateway.hasBacklog() && !m_parts->world.hasDueAccounts()) {
        pollfd ready{m_parts->gateway.descriptor(), POLLIN, 0};
        // Web requests need the mutex, so it is not held during the wait, which is skipped when
        // work is left over.
        lock.unlock();
        ::poll(&ready, 1, static_cast<int>(patience.count()));
        lock.lock();
    }
    m_parts->passTime();
    m_parts->gateway.poll();
}

int64_t Server::now() const {
    const std::lock_guard lock(m_parts->mutex);
    return m_parts->world.now();
}

void Server::setTime(int64_t now) {
    const std::lock_guard lock(m_parts->mutex);
    m_parts->world.setTime(now);
}

std::string Server::signInToMessenger(uint8_t loginType, const std::string& openId) {
    const std::lock_guard lock(m_parts->mutex);
    return m_parts->world.transient<Messengers>().signIn(loginType, openId);
}

bool Server::withWorld(const std::function<void(World&)>& change) {
    const std::lock_guard lock(m_parts->mutex);
    return m_parts->world.transact([&] { change(m_parts->world); });
}

}  // namespace server
