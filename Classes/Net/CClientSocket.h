// The client's end of a TCP connection: connects with a time-out and hands received bytes to a sink.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "Net/CSocket.h"

namespace net {

class IClientSocketEvent {
public:
    static constexpr int kDropEverything = -1;

    virtual ~IClientSocketEvent() = default;

    // Answers how many of the buffered bytes it has used: 0 to wait for more, or kDropEverything.
    virtual int OnRcvMsg(std::span<const uint8_t> bytes) = 0;
    virtual void OnEstablishSck() = 0;
    virtual void OnCloseSck() = 0;
};

class IClientSocket {
public:
    virtual ~IClientSocket() = default;

    virtual bool SendMsg(std::span<const uint8_t> bytes) = 0;
    // One receive step.
    virtual void Process() = 0;
    virtual void Close() = 0;
};

class CClientSocket final : public IClientSocket {
public:
    explicit CClientSocket(IClientSocketEvent& sink) : m_sink(sink) {}

    bool Init(const std::string& host, uint16_t port, int timeoutSeconds);

    bool SendMsg(std::span<const uint8_t> bytes) override;
    void Process() override;
    void Close() override;

private:
    IClientSocketEvent& m_sink;
    std::unique_ptr<CSocket> m_socket;
};

// Null when the connection cannot be made.
std::unique_ptr<IClientSocket> ClientSocketCreate(IClientSocketEvent& sink, const std::string& host, uint16_t port,
                                                  int timeoutSeconds);

}  // namespace net
