// One connected, non-blocking socket with its receive buffer.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace net {

// Whether the last system call failed for good, rather than asking to be repeated.
bool hasError();

class CSocket {
public:
    static constexpr size_t kBufferSize = 8192;
    static constexpr size_t kMaxSendSize = 65535;

    // Takes the descriptor over.
    explicit CSocket(int descriptor) : m_descriptor(descriptor) {}
    CSocket(const CSocket&) = delete;
    CSocket& operator=(const CSocket&) = delete;
    ~CSocket() { Close(); }

    bool IsOpen() const { return m_descriptor >= 0; }
    int Descriptor() const { return m_descriptor; }

    // All or nothing: a send that the system does not take whole closes the socket.
    bool Send(std::span<const uint8_t> bytes);

    // Reads what has arrived and answers everything buffered; nothing once the link has ended.
    std::optional<std::span<const uint8_t>> Recv();

    // Drops bytes from the front of the buffer.
    void ClrPacket(size_t count);
    void Close();

private:
    int m_descriptor;
    size_t m_count = 0;
    std::array<uint8_t, kBufferSize> m_buffer;
};

}  // namespace net
