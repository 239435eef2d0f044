/*
 * Carries framed messages over non-blocking sockets, with a buffer in each direction. Received
 * bytes gather in m_received until PeekFrame() finds a complete frame to hand out; outgoing bytes
 * wait in m_unsent until flush() gets them into the socket. A connection that fails closes itself,
 * which callers notice through isOpen(). The listener makes such connections from newcomers and
 * keeps a spare descriptor for when the process runs out.
 */
#include "Server/Sockets.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "Server/Log.h"

namespace server {
namespace {

constexpr size_t kMostUnsentBytes = 4 << 20;
constexpr int kOn = 1;
constexpr auto kAcceptRest = std::chrono::milliseconds(100);

// Reads errno, so it must directly follow the failed call.
bool mayRetry() {
    return errno == EAGAIN || errno == EINTR;
}

int openSpare() {
    return ::open("/dev/null", O_RDONLY | O_CLOEXEC);
}

}  // namespace

std::optional<MessageBuffer> Connection::receive() {
    read();
    return takeReceived();
}

std::optional<MessageBuffer> Connection::takeReceived() {
    const StreamFrame frame = PeekFrame(m_received);
    if (frame.state == FrameState::Corrupt) close();
    if (frame.state != FrameState::Complete) return std::nullopt;

    const MessageBuffer message{std::span(m_received).first(frame.length)};
    m_received.erase(m_received.begin(), m_received.begin() + frame.length);
    return message;
}

bool Connection::hasMessageWaiting() const {
    return PeekFrame(m_received).state != FrameState::Incomplete;
}

bool Connection::holdsPartOfMessage() const {
    return !m_received.empty() && PeekFrame(m_received).state == FrameState::Incomplete;
}

bool Connection::read() {
    // Not reading while a message waits bounds the buffer: it holds an incomplete frame plus one
    // read at most, and the rest stays with the kernel.
    if (!isOpen() || hasMessageWaiting()) return false;
    uint8_t bytes[kMaxMessageSize];
    const ssize_t count = ::recv(m_descriptor, bytes, sizeof bytes, 0);
    if (count > 0) {
        m_received.insert(m_received.end(), bytes, bytes + count);
        return true;
    }
    if (count == 0 || !mayRetry()) close();
    return false;
}

void Connection::send(std::span<const uint8_t> message) {
    queue(message);
    flush();
}

void Connection::queue(std::span<const uint8_t> message) {
    if (!isOpen()) return;
    m_unsent.insert(m_unsent.end(), message.begin(), message.end());
    // Checked after appending: exactly 4 MiB may wait, one byte more closes the connection.
    if (m_unsent.size() > kMostUnsentBytes) close();
}

void Connection::flush() {
    if (m_unsent.empty()) return;
    // MSG_NOSIGNAL turns a write to a peer that is gone into an error instead of a SIGPIPE, which
    // by default ends the process. A partial send keeps the rest for the next flush.
    const ssize_t count = ::send(m_descriptor, m_unsent.data(), m_unsent.size(), MSG_NOSIGNAL);
    if (count >= 0) {
        m_unsent.erase(m_unsent.begin(), m_unsent.begin() + count);
    } else if (!mayRetry()) {
        close();
    }
}

// What waits to be sent is offered once more, so that the answers before a peer's fault reach it.
void Connection::close() {
    if (isOpen() && !m_unsent.empty()) (void)::send(m_descriptor, m_unsent.data(), m_unsent.size(), MSG_NOSIGNAL);
    m_received.clear();
    m_unsent.clear();
    // The -1 makes a second close(), such as the destructor's, do nothing, so a reused descriptor
    // number is not closed by mistake.
    if (isOpen()) ::close(std::exchange(m_descriptor, -1));
}

Listener::Listener(uint16_t port) : m_socket(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    setsockopt(descriptor(), SOL_SOCKET, SO_REUSEADDR, &kOn, sizeof kOn);
    // getsockname() tells which port the system chose for port 0. If a step fails, m_socket is
    // already constructed and closes its descriptor as the exception leaves.
    if (bind(descriptor(), generic, size) != 0 || listen(descriptor(), SOMAXCONN) != 0 ||
        getsockname(descriptor(), generic, &size) != 0) {
        throw std::system_error(errno, std::generic_category(), "cannot listen on port " + std::to_string(port));
    }
    m_port = ntohs(address.sin_port);
    m_spare = openSpare();
}

Listener::~Listener() {
    if (m_spare >= 0) ::close(m_spare);
}

int Listener::watchedDescriptor() const {
    return std::chrono::steady_clock::now() < m_restsUntil ? -1 : descriptor();
}

void Listener::rest() {
    m_restsUntil = std::chrono::steady_clock::now() + kAcceptRest;
}

std::shared_ptr<Connection> Listener::accept() {
    if (watchedDescriptor() < 0) return nullptr;
    for (;;) {
        const int accepted = accept4(descriptor(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (accepted >= 0) {
            m_turningAway = false;
            setsockopt(accepted, IPPROTO_TCP, TCP_NODELAY, &kOn, sizeof kOn);
            return std::make_shared<Connection>(accepted);
        }
        const int error = errno;
        if (error == EINTR || error == ECONNABORTED) continue;
        if (error == EAGAIN) return nullptr;
        // Logged once per spell of failures; the next accepted connection resets it.
        if (!std::exchange(m_turningAway, true)) log(std::string("turning newcomers away: ") + std::strerror(error));
        if ((error != EMFILE && error != ENFILE) || m_spare < 0) {
            rest();
            return nullptr;
        }
        ::close(std::exchange(m_spare, -1));
        // Closing the spare has freed one descriptor, enough to take the newcomer and hang up on
        // it. If the spare cannot be reopened it stays -1, and the next shortage goes to rest().
        const int refused = accept4(descriptor(), nullptr, nullptr, SOCK_CLOEXEC);
        if (refused >= 0) ::close(refused);
        m_spare = openSpare();
        if (refused < 0) {
            rest();
            return nullptr;
        }
    }
}

}  // namespace server
