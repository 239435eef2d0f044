// The client's end of a connection: a signal during the connect does not end it.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <pthread.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "Net/CClientSocket.h"

namespace {

using namespace std::chrono_literals;

struct CountingSink final : net::IClientSocketEvent {
    int OnRcvMsg(std::span<const uint8_t>) override { return 0; }
    void OnEstablishSck() override { ++established; }
    void OnCloseSck() override {}
    int established = 0;
};

void wakeOnly(int) {}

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

}  // namespace
