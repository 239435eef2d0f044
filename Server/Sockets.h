// Non-blocking TCP on the loopback address, in whole messages.
#pragma once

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

    // The next whole message. The end of the stream and bytes that are no message close the connection.
    std::optional<MessageBuffer> receive();

    // A peer that reads nothing is dropped once too much waits for it.
    void send(std::span<const uint8_t> message);
    void flush();
    void close();

private:
    void read();

    int m_descriptor;
    std::vector<uint8_t> m_received;
    std::vector<uint8_t> m_unsent;
};

class Listener {
public:
    // Port 0 takes any free one. Throws when the port is in use.
    explicit Listener(uint16_t port);

    int descriptor() const { return m_socket.descriptor(); }
    uint16_t port() const { return m_port; }

    // Null when nobody is waiting.
    std::shared_ptr<Connection> accept();

private:
    Connection m_socket;
    uint16_t m_port;
};

}  // namespace server
