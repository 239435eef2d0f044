/*
 * Turns a stream of bytes into a queue of messages. PickMsg drives the receiving side: it lets the
 * socket run one step, which may call OnRcvMsg or OnCloseSck to append to m_received, and then
 * hands out the oldest entry.
 */
#include "Net/CNetClient.h"

#include "Net/Messages/Login.h"

std::unique_ptr<INetClient> CNetClient::CreateNew() {
    return std::make_unique<CNetClient>();
}

void CNetClient::SetHost(const std::string& host, uint16_t port) {
    if (host.empty() || port == 0) return;
    m_host = host;
    m_port = port;
}

bool CNetClient::Connect(int timeoutSeconds) {
    if (!m_socket) m_socket = net::ClientSocketCreate(*this, m_host, m_port, timeoutSeconds);
    return m_socket != nullptr;
}

void CNetClient::DisConnect() {
    // Destroying the socket closes it without a call to OnCloseSck, so no close message is queued
    // and the status is set here.
    m_socket.reset();
    m_status = Status::Closed;
}

std::optional<net::CMsg> CNetClient::PickMsg() {
    if (m_socket) m_socket->Process();
    if (m_received.empty()) return std::nullopt;
    const net::CMsg oldest = m_received.front();
    m_received.pop_front();
    return oldest;
}

bool CNetClient::SendMsg(std::span<const uint8_t> message) {
    return m_socket && m_socket->SendMsg(message);
}

int CNetClient::OnRcvMsg(std::span<const uint8_t> bytes) {
    const StreamFrame frame = PeekFrame(bytes);
    if (frame.state == FrameState::Corrupt) return kDropEverything;
    if (frame.state == FrameState::Incomplete) return 0;

    // A frame without an id is skipped, so that it does not block those behind it.
    const net::CMsg message(bytes.first(frame.length));
    if (message.id() != 0) m_received.push_back(message);
    return static_cast<int>(frame.length);
}

void CNetClient::OnEstablishSck() {
    m_status = Status::Connected;
}

void CNetClient::OnCloseSck() {
    m_status = Status::Closed;
    OnRcvOnCloseMsg();
}

void CNetClient::OnRcvOnCloseMsg() {
    // Queued behind the messages already received, so those are picked first.
    m_received.emplace_back(BytesOf(Stamped<MSG_RESP_CONNECTCLOSE>()));
}
