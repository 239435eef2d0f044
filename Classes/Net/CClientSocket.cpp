/*
 * Opens a TCP link within a time limit and then moves bytes between a CSocket and the sink.
 * ClientSocketCreate resolves the host, configures the descriptor and waits for the connection.
 * After that the owner calls Process repeatedly: it first sends what is still waiting, then offers
 * the sink what has been received. The end of the link, found while sending or receiving, reaches
 * the sink as OnCloseSck.
 */
#include "Net/CClientSocket.h"

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <chrono>

#include "App/Format.h"

namespace net {
namespace {

constexpr int kSendBufferSize = 32768;
constexpr int kReceiveBufferSize = 65536;
constexpr size_t kSliceSize = 1024;

using AddressList = std::unique_ptr<addrinfo, decltype(&freeaddrinfo)>;

AddressList resolve(const std::string& host, uint16_t port) {
    const addrinfo hints{
        .ai_flags = AI_PASSIVE, .ai_family = AF_UNSPEC, .ai_socktype = SOCK_STREAM, .ai_protocol = IPPROTO_TCP};
    addrinfo* found = nullptr;
    // After a failure found is not to be relied on, so it is set to null, for which unique_ptr
    // does not call freeaddrinfo.
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) found = nullptr;
    return {found, freeaddrinfo};
}

bool setOption(int descriptor, int level, int option, int value) {
    return setsockopt(descriptor, level, option, &value, sizeof value) == 0;
}

bool configure(int descriptor) {
    // Requests are small and most get no answer: left to be coalesced, each would wait for a delayed acknowledgement.
    setOption(descriptor, IPPROTO_TCP, TCP_NODELAY, 1);
    // Without O_NONBLOCK connect would block and the time limit of connectWithin would not hold.
    return setOption(descriptor, SOL_SOCKET, SO_SNDBUF, kSendBufferSize) &&
           setOption(descriptor, SOL_SOCKET, SO_RCVBUF, kReceiveBufferSize) &&
           fcntl(descriptor, F_SETFL, O_NONBLOCK) == 0;
}

bool connectWithin(int descriptor, const addrinfo& address, int timeoutSeconds) {
    if (connect(descriptor, address.ai_addr, address.ai_addrlen) == 0) return true;
    if (hasError()) return false;

    // A signal cuts the wait short: it goes on with what is left of the time.
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(timeoutSeconds);
    pollfd watched{.fd = descriptor, .events = POLLOUT};
    int ready = 0;
    do {
        // Rounded up, so 0.3 ms left still waits 1 ms; a time already past becomes 0, since poll
        // takes a negative time as no limit.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        ready = poll(&watched, 1, static_cast<int>(std::max<int64_t>(left.count(), 0)));
    } while (ready < 0 && errno == EINTR);
    if (ready <= 0 || !(watched.revents & POLLOUT)) return false;

    // A failed connection can make the descriptor writable too; SO_ERROR tells the two apart.
    int error = 0;
    socklen_t size = sizeof error;
    return getsockopt(descriptor, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
}

}  // namespace

bool CClientSocket::Init(const std::string& host, uint16_t port, int timeoutSeconds) {
    if (host.empty()) return false;
    Log("v6:%s", host);
    const AddressList address = resolve(host, port);
    if (!address) return false;

    auto link = std::make_unique<CSocket>(
        socket(address->ai_family, address->ai_socktype | SOCK_CLOEXEC, address->ai_protocol));
    if (!link->IsOpen() || !configure(link->Descriptor())) return false;
    if (!connectWithin(link->Descriptor(), *address, timeoutSeconds)) return false;

    // Kept only once connected: after a failure above, link closes the descriptor as it goes out
    // of scope.
    m_socket = std::move(link);
    m_sink.OnEstablishSck();
    return true;
}

bool CClientSocket::SendMsg(std::span<const uint8_t> bytes) {
    if (!m_socket) return false;
    while (!bytes.empty()) {
        const auto slice = bytes.first(std::min(bytes.size(), kSliceSize));
        if (!m_socket->Send(slice)) {
            m_sink.OnCloseSck();
            return false;
        }
        bytes = bytes.subspan(slice.size());
    }
    return true;
}

void CClientSocket::Process() {
    if (!m_socket || !m_socket->IsOpen()) return;
    // Flush has closed the socket by then; Close is called to tell the sink, and the IsOpen test
    // above keeps the next Process from telling it again.
    if (!m_socket->Flush()) {
        Close();
        return;
    }
    const auto buffered = m_socket->Recv();
    if (!buffered) {
        Close();
        return;
    }
    if (buffered->empty()) return;
    const int used = m_sink.OnRcvMsg(*buffered);
    // With 30 bytes buffered and 12 used, 18 stay for the next call; a negative answer empties the
    // buffer.
    m_socket->ClrPacket(used < 0 ? buffered->size() : used);
}

void CClientSocket::Close() {
    m_sink.OnCloseSck();
    if (m_socket) m_socket->Close();
}

std::unique_ptr<IClientSocket> ClientSocketCreate(IClientSocketEvent& sink, const std::string& host, uint16_t port,
                                                  int timeoutSeconds) {
    auto client = std::make_unique<CClientSocket>(sink);
    if (!client->Init(host, port, timeoutSeconds)) return nullptr;
    return client;
}

}  // namespace net
