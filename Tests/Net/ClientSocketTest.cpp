// The client's end of a connection: a signal during the connect does not end it, nor a burst that the system cannot
// take at once.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <pthread.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <utility>
#include <vector>

#include "Net/CClientSocket.h"

namespace {

using namespace std::chrono_literals;

struct CountingSink final : net::IClientSocketEvent {
    int OnRcvMsg(std::span<const uint8_t>) override { return 0; }
    void OnEstablishSck() override { ++established; }
    void OnCloseSck() override { ++closed; }
    int established = 0;
    int closed = 0;
};

void wakeOnly(int) {}

// A listener on a free port of the loopback, and the port.
std::pair<int, uint16_t> Listen(int backlog) {
    const int listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    bind(listener, reinterpret_cast<sockaddr*>(&address), size);
    listen(listener, backlog);
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
    return {listener, ntohs(address.sin_port)};
}

TEST(ClientSocket, ConnectsThroughSignalsWithTheTimeLeft) {
    // A listener with a full queue drops a new connection's opening packet, which the system sends again a second
    // later: the connect waits that long, and the signals fall into the wait.
    const int listener = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
    ASSERT_EQ(listen(listener, 0), 0);
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
    const int filler = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_EQ(connect(filler, reinterpret_cast<sockaddr*>(&address), size), 0);

    struct sigaction wake {};
    wake.sa_handler = wakeOnly;  // without SA_RESTART, as a host's handlers may be
    struct sigaction previous {};
    sigaction(SIGUSR1, &wake, &previous);

    const pthread_t connecting = pthread_self();
    std::atomic<bool> done = false;
    std::thread signaller([&] {
        for (int tick = 0; !done; ++tick) {
            std::this_thread::sleep_for(50ms);
            pthread_kill(connecting, SIGUSR1);
            // Room in the queue, once the connect has been interrupted a few times.
            if (tick == 4) close(accept(listener, nullptr, nullptr));
        }
    });

    CountingSink sink;
    const auto client = net::ClientSocketCreate(sink, "127.0.0.1", ntohs(address.sin_port), 3);
    done = true;
    signaller.join();
    sigaction(SIGUSR1, &previous, nullptr);
    close(filler);
    close(listener);

    EXPECT_NE(client, nullptr);
    EXPECT_EQ(sink.established, 1);
}

TEST(ClientSocket, ABurstThatTheSystemCannotTakeAtOnceWaitsAndArrivesWholeAndInOrder) {
    const auto [listener, port] = Listen(1);
    CountingSink sink;
    const auto client = net::ClientSocketCreate(sink, "127.0.0.1", port, 3);
    ASSERT_NE(client, nullptr);
    const int server = accept(listener, nullptr, nullptr);

    // Far more than the system buffers between two sockets, sent while the other end reads nothing.
    constexpr size_t kBurst = 400 * 1024;
    std::vector<uint8_t> sent(kBurst);
    for (size_t i = 0; i < kBurst; ++i) sent[i] = static_cast<uint8_t>(i % 251);
    for (size_t at = 0; at < kBurst; at += 1000)
        ASSERT_TRUE(client->SendMsg(std::span(sent).subspan(at, std::min<size_t>(1000, kBurst - at)))) << at;

    std::vector<uint8_t> received;
    const auto giveUpAt = std::chrono::steady_clock::now() + 20s;
    while (received.size() < kBurst && std::chrono::steady_clock::now() < giveUpAt) {
        client->Process();
        uint8_t bytes[8192];
        const ssize_t count = recv(server, bytes, sizeof bytes, MSG_DONTWAIT);
        if (count > 0) received.insert(received.end(), bytes, bytes + count);
    }
    EXPECT_EQ(sink.closed, 0);
    EXPECT_TRUE(received == sent) << received.size() << " of " << kBurst << " bytes, or not in order";

    // A link that takes nothing for a megabyte and more is given up.
    bool open = true;
    for (size_t total = 0; open && total < 8 * net::CSocket::kMostUnsentBytes; total += 1000)
        open = client->SendMsg(std::span(sent).first(1000));
    EXPECT_FALSE(open);
    EXPECT_EQ(sink.closed, 1);
    close(server);
    close(listener);
}

}  // namespace
