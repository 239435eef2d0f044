// Non-blocking TCP on the loopback address, in whole messages.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "Net/Messages/Wire.h"

namespace server {

class Connection {
public:
    explicit Connection(int descriptor) : m_descriptor(descriptor) {}
    Connection(const Connection&) = delete;
    ~Connection() { close(); }

    int descriptor() const { return m_descriptor; }
    bool isOpen() const { return m_descriptor >= 0; }
    bool hasUnsent() const { return !m_unsent.empty(); }

    // Takes in what has arrived, unless a whole message of the peer still waits; true when some bytes came. The end
    // of the stream closes the connection.
    bool read();
    // The next whole message of those read. Bytes that are no message close the connection.
    std::optional<MessageBuffer> takeReceived();
    // The same, reading first if need be.
    std::optional<MessageBuffer> receive();
    // A whole message waits, or bytes that are none, which the next receive closes the connection for.
    bool hasMessageWaiting() const;
    // Part of a message has come, and not the rest.
    bool holdsPartOfMessage() const;

    // A peer that reads nothing is dropped once too much waits for it.
    void send(std::span<const uint8_t> message);
    // The same, leaving it to flush(), so that many messages go out in one call.
    void queue(std::span<const uint8_t> message);
    void flush();
    void close();

private:
    int m_descriptor;
    std::vector<uint8_t> m_received;
    std::vector<uint8_t> m_unsent;
};

class Listener {
public:
    // Port 0 takes any free one. Throws when the port is in use.
    explicit Listener(uint16_t port);
    Listener(const Listener&) = delete;
    ~Listener();

    int descriptor() const { return m_socket.descriptor(); }
    uint16_t port() const { return m_port; }

    // What to wait on for a newcomer: -1, which waits on nothing, while accepting rests.
    int watchedDescriptor() const;

    // Null when nobody is waiting. Out of descriptors, it turns the newcomer away at once with the one it keeps in
    // reserve, so that nobody waits for a login that cannot come and the listener does not stay ready; without even
    // that one it rests a moment.
    std::shared_ptr<Connection> accept();

private:
    void rest();

    Connection m_socket;
    uint16_t m_port;
    int m_spare = -1;
    bool m_turningAway = false;
    std::chrono::steady_clock::time_point m_restsUntil;
};

}  // namespace server
