// One connected, non-blocking socket with its receive buffer and what waits to be sent.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace net {

// Whether the last system call failed for good, rather than asking to be repeated.
bool hasError();

class CSocket {
public:
    static constexpr size_t kBufferSize = 8192;
    static constexpr size_t kMaxSendSize = 65535;
    static constexpr size_t kMostUnsentBytes = 1 << 20;

    // Takes the descriptor over.
    explicit CSocket(int descriptor) : m_descriptor(descriptor) {}
    CSocket(const CSocket&) = delete;
    CSocket& operator=(const CSocket&) = delete;
    ~CSocket() { Close(); }

    bool IsOpen() const { return m_descriptor >= 0; }
    int Descriptor() const { return m_descriptor; }

    // What the system does not take at once waits, in order, for the next Flush: a burst of requests, or a slow
    // machine that has not yet passed the last ones on, does not end the link. False when the socket closed: on an
    // error, or when more waits than kMostUnsentBytes (a link that takes nothing for so long is lost).
    bool Send(std::span<const uint8_t> bytes);
    // Offers what waits once more; false when the socket closed.
    bool Flush();
    bool HasUnsent() const { return !m_unsent.empty(); }

    // Reads what has arrived and answers everything buffered; nothing once the link has ended.
    std::optional<std::span<const uint8_t>> Recv();

    // Drops bytes from the front of the buffer.
    void ClrPacket(size_t count);
    void Close();

private:
    int m_descriptor;
    size_t m_count = 0;
    std::array<uint8_t, kBufferSize> m_buffer;
    std::vector<uint8_t> m_unsent;
};

}  // namespace net
