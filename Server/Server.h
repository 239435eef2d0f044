// The local stand-in for the login, game and web services, on the loopback address only.
// Its program and the tests drive it the same way: by calling poll().
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "Server/Options.h"

namespace server {

class World;

class Server {
public:
    // Throws std::runtime_error when a port is in use or the database cannot be read.
    explicit Server(Options options);
    ~Server();

    uint16_t port() const;
    std::string webUrl() const;

    // Writes the shipped config.xml with this server's addresses in it.
    void writeConfig(const std::filesystem::path& file) const;

    // Serves what has arrived and what has fallen due, waiting up to `patience` for something to arrive.
    void poll(std::chrono::milliseconds patience = {});

    // The clock, in seconds since 1970. Setting it needs Options::startTime.
    int64_t now() const;
    void setTime(int64_t now);

    // What the regional edition's messenger app does on the device: signs its player in and gives the token that the
    // game brings to its login (empty for a login type of no messenger).
    std::string signInToMessenger(uint8_t loginType, const std::string& openId);

    // Looks at or changes the world from outside, as one transaction: false when it was abandoned.
    bool withWorld(const std::function<void(World&)>& change);

private:
    struct Parts;
    std::unique_ptr<Parts> m_parts;
};

}  // namespace server
