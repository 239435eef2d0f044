#include "Server/Sockets.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace server {
namespace {

constexpr size_t kMostUnsentBytes = 4 << 20;
constexpr int kOn = 1;

bool mayRetry() {
    return errno == EAGAIN || errno == EINTR;
}

}  // namespace

std::optional<MessageBuffer> Connection::receive() {
    if (isOpen() && PeekFrame(m_received).state == FrameState::Incomplete) read();
    const StreamFrame frame = PeekFrame(m_received);
    if (frame.state == FrameState::Corrupt) close();
    if (frame.state != FrameState::Complete) return std::nullopt;

    const MessageBuffer message{std::span(m_received).first(frame.length)};
    m_received.erase(m_received.begin(), m_received.begin() + frame.length);
    return message;
}

void Connection::read() {
    uint8_t bytes[kMaxMessageSize];
    const ssize_t count = ::recv(m_descriptor, bytes, sizeof bytes, 0);
    if (count > 0) {
        m_received.insert(m_received.end(), bytes, bytes + count);
    } else if (count == 0 || !mayRetry()) {
        close();
    }
}

void Connection::send(std::span<const uint8_t> message) {
    if (!isOpen()) return;
    m_unsent.insert(m_unsent.end(), message.begin(), message.end());
    flush();
    if (m_unsent.size() > kMostUnsentBytes) close();
}

void Connection::flush() {
    if (m_unsent.empty()) return;
    const ssize_t count = ::send(m_descriptor, m_unsent.data(), m_unsent.size(), MSG_NOSIGNAL);
    if (count >= 0) {
        m_unsent.erase(m_unsent.begin(), m_unsent.begin() + count);
    } else if (!mayRetry()) {
        close();
    }
}

void Connection::close() {
    m_received.clear();
    m_unsent.clear();
    if (isOpen()) ::close(std::exchange(m_descriptor, -1));
}

Listener::Listener(uint16_t port) : m_socket(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    setsockopt(descriptor(), SOL_SOCKET, SO_REUSEADDR, &kOn, sizeof kOn);
    if (bind(descriptor(), generic, size) != 0 || listen(descriptor(), SOMAXCONN) != 0 ||
        getsockname(descriptor(), generic, &size) != 0) {
        throw std::system_error(errno, std::generic_category(), "cannot listen on port " + std::to_string(port));
    }
    m_port = ntohs(address.sin_port);
}

std::shared_ptr<Connection> Listener::accept() {
    const int accepted = accept4(descriptor(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (accepted < 0) return nullptr;
    setsockopt(accepted, IPPROTO_TCP, TCP_NODELAY, &kOn, sizeof kOn);
    return std::make_shared<Connection>(accepted);
}

}  // namespace server
