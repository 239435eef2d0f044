// One connection to a server, as a queue of whole messages. It is never reused: a new attempt makes a new client.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "Net/CClientSocket.h"
#include "Net/Messages/Wire.h"

namespace net {
// A received message, copied out of the socket's buffer.
using CMsg = MessageBuffer;
}  // namespace net

class INetClient {
public:
    enum class Status { NeverConnected = 0, Connected = 1, Closed = 2 };

    virtual ~INetClient() = default;

    virtual void SetHost(const std::string& host, uint16_t port) = 0;
    virtual bool Connect(int timeoutSeconds) = 0;
    virtual void DisConnect() = 0;
    virtual Status GetStatus() const = 0;
    // The next message, if one has arrived. The end of the link arrives as MSG_RESP_CONNECTCLOSE.
    virtual std::optional<net::CMsg> PickMsg() = 0;
    virtual bool SendMsg(std::span<const uint8_t> message) = 0;
};

class CNetClient final : public INetClient, private net::IClientSocketEvent {
public:
    static std::unique_ptr<INetClient> CreateNew();

    void SetHost(const std::string& host, uint16_t port) override;
    bool Connect(int timeoutSeconds) override;
    void DisConnect() override;
    Status GetStatus() const override { return m_status; }
    std::optional<net::CMsg> PickMsg() override;
    bool SendMsg(std::span<const uint8_t> message) override;

private:
    int OnRcvMsg(std::span<const uint8_t> bytes) override;
    void OnEstablishSck() override;
    void OnCloseSck() override;
    void OnRcvOnCloseMsg();

    std::unique_ptr<net::IClientSocket> m_socket;
    std::string m_host;
    uint16_t m_port = 0;
    std::deque<net::CMsg> m_received;
    Status m_status = Status::NeverConnected;
};
