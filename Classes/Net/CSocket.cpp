/*
 * Buffers both directions of a non-blocking socket. Send appends to m_unsent and Flush passes on
 * as much as the system takes; Recv adds to m_buffer, and ClrPacket removes what the caller has
 * used. A lasting error in either direction ends in Close, which empties both.
 */
#include "Net/CSocket.h"

#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include "Net/Messages/Wire.h"

namespace net {

bool hasError() {
    // Reads errno, so it has to be called straight after the failed call, before another can
    // change it.
    return errno != EINPROGRESS && errno != EAGAIN && errno != EINTR;
}

bool CSocket::Send(std::span<const uint8_t> bytes) {
    if (bytes.empty() || bytes.size() > kMaxSendSize || !IsOpen()) return false;
    if (m_unsent.size() + bytes.size() > kMostUnsentBytes) {
        Close();
        return false;
    }
    m_unsent.insert(m_unsent.end(), bytes.begin(), bytes.end());
    return Flush();
}

bool CSocket::Flush() {
    while (IsOpen() && !m_unsent.empty()) {
        const ssize_t sent = ::send(m_descriptor, m_unsent.data(), m_unsent.size(), MSG_NOSIGNAL);
        if (sent > 0) {
            m_unsent.erase(m_unsent.begin(), m_unsent.begin() + sent);
        } else if (sent < 0 && errno == EINTR) {
            continue;
        } else if (sent < 0 && errno == EAGAIN) {
            break;
        } else {
            Close();
        }
    }
    return IsOpen();
}

std::optional<std::span<const uint8_t>> CSocket::Recv() {
    // While a whole message waits nothing more is read. So a burst cannot overflow the buffer, and the end of the
    // stream is noticed only after the messages before it have been handed over.
    if (PeekFrame(std::span(m_buffer).first(m_count)).state == FrameState::Incomplete) {
        const ssize_t received = ::recv(m_descriptor, m_buffer.data() + m_count, kBufferSize - m_count, 0);
        if (received == 0 || (received < 0 && hasError())) {
            Close();
            return std::nullopt;
        }
        if (received > 0) m_count += received;
    }
    return std::span(m_buffer).first(m_count);
}

void CSocket::ClrPacket(size_t count) {
    count = std::min(count, m_count);
    m_count -= count;
    // The two ranges may overlap, which memcpy does not allow. With 100 bytes held and 40 dropped,
    // 60 move to the front.
    std::memmove(m_buffer.data(), m_buffer.data() + count, m_count);
}

void CSocket::Close() {
    m_count = 0;
    m_unsent.clear();
    // The descriptor becomes -1 in the same step, so a second Close does not close it again.
    if (IsOpen()) ::close(std::exchange(m_descriptor, -1));
}

}  // namespace net
