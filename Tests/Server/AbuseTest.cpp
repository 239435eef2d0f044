// Clients that flood, pipeline, stall or come when no descriptor is left: the server keeps serving the others.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

#include "Server/Server.h"
#include "Support/Hex.h"
#include "Support/WireClient.h"

namespace server {
namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

// The log text expected below spells this id out as 9999, so the two change together.
constexpr uint16_t kUnknownId = 9999;

class ServerAbuse : public testing::Test {
protected:
    // Logs in and drains the login's messages, so that what a test later finds in the inbox comes
    // from its own requests.
    void SetUp() override {
        player.logInAsGuest();
        player.settle();
        player.inbox.clear();
    }

    // Moves the server's clock instead of waiting, then polls once so that whatever falls due by
    // the new time is handled before the test goes on.
    void pass(int64_t seconds) {
        server.setTime(server.now() + seconds);
        server.poll();
    }

    // Members are built in this order and destroyed in reverse: the client needs a live server for
    // as long as it exists, so the server stays first.
    Server server{LocalServerOptions()};
    WireClient player{server};
};

int countOf(const std::string& text, const std::string& part) {
    int count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

TEST_F(ServerAbuse, LogsAnUnknownRequestOnceAndEndsASessionThatSendsTooMany) {
    testing::internal::CaptureStderr();
    for (int sent = 0; sent < 50; ++sent) player.send(MSG_REQUEST_ACTIVE{}, kUnknownId);
    EXPECT_NO_THROW(player.settle());
    pass(60);  // a new minute counts afresh
    for (int sent = 0; sent < 50; ++sent) player.send(MSG_REQUEST_ACTIVE{}, kUnknownId);
    EXPECT_NO_THROW(player.settle());
    EXPECT_THAT(player.inboxIds(), Not(Contains(kUnknownId)));

    // This is the 51st since the clock moved. Had the first fifty still counted, the session would
    // have ended within the second fifty.
    player.send(MSG_REQUEST_ACTIVE{}, kUnknownId);
    EXPECT_NO_THROW(player.await<MSG_RESP_CONNECTCLOSE>());
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(countOf(log, "unknown request 9999"), 1) << log;
    EXPECT_THAT(log, HasSubstr("51 unknown requests within a minute"));

    // The account is not barred: it logs in again.
    EXPECT_NO_THROW(player.logIn());
}

TEST_F(ServerAbuse, ServesClientsInTurnsAndAPipelineInOrder) {
    WireClient calm(server);
    calm.logInAsGuest("calm");
    calm.settle();
    calm.inbox.clear();

    constexpr uint64_t kRequests = 40;
    // The answer repeats the flags, so the numbers 0 to 39 show at the end whether the order was
    // kept.
    for (uint64_t flags = 0; flags < kRequests; ++flags) player.send(MSG_REQUEST_UPDATENOTIFYCONFIG{.flags = flags});
    calm.send(MSG_REQUEST_ACTIVE{});
    // One poll with forty requests waiting from one client and one from the other: the calm client
    // must already have its answer, and the flooder may have at most eight messages back.
    server.poll();
    calm.pickArrived();
    player.pickArrived();
    EXPECT_THAT(calm.inboxIds(), Contains(MSG_RESP_ACTIVE::kId));
    EXPECT_LE(player.inbox.size(), 8u);

    for (uint64_t flags = 0; flags < kRequests; ++flags)
        EXPECT_EQ(player.await<MSG_RESP_UPDATENOTIFYCONFIG>().flags, flags);
}

TEST_F(ServerAbuse, ClosesAConnectionThatStopsInTheMiddleOfAMessage) {
    const MessageBuffer whole = player.sealed(MSG_REQUEST_UPDATENOTIFYCONFIG{.flags = 7});
    // Both parts are views into whole, which has to live until the second one is sent.
    const auto [front, back] = std::pair(whole.bytes().first(5), whole.bytes().subspan(5));

    // Slow is not gone: the rest may come a while later.
    player.sendPlain(front);
    // The server reads the first five bytes before the clock moves, so its wait starts now and not
    // 29 seconds later.
    server.poll();
    pass(29);
    player.sendPlain(back);
    EXPECT_EQ(player.await<MSG_RESP_UPDATENOTIFYCONFIG>().flags, 7u);

    // Three bytes whose rest never comes. The connection is still open after 29 seconds and closed
    // after 29 + 2 = 31, so the limit lies between.
    player.sendPlain(player.sealed(MSG_REQUEST_ACTIVE{}).bytes().first(3));
    server.poll();
    pass(29);
    player.pickArrived();
    EXPECT_THAT(player.inboxIds(), Not(Contains(MSG_RESP_CONNECTCLOSE::kId)));
    pass(2);
    EXPECT_NO_THROW(player.await<MSG_RESP_CONNECTCLOSE>());
}

// A newcomer's connection, made with the last free descriptor.
int connectRaw(uint16_t port) {
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    EXPECT_EQ(::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    return socket;
}

TEST_F(ServerAbuse, TurnsANewcomerAwayWhenOutOfDescriptorsAndRestsMeanwhile) {
    testing::internal::CaptureStderr();
    rlimit limit{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &limit), 0);
    const rlimit original = limit;
    const int probe = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    // open gives the lowest free descriptor, so probe marks where the free ones begin. With probe
    // at 20 the limit is 36, descriptor 35 is the highest allowed, and at most sixteen files fill
    // the gap.
    limit.rlim_cur = probe + 16;
    ::close(probe);
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &limit), 0);
    std::vector<int> fillers;
    // Opens files until the limit refuses one, then gives the last back. The newcomer's socket
    // takes that single free descriptor, and none is left for accepting it.
    for (int filler; (filler = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;) fillers.push_back(filler);
    ::close(fillers.back());
    fillers.pop_back();
    const int newcomer = connectRaw(server.port());

    server.poll();
    pollfd closed{newcomer, POLLIN, 0};
    ASSERT_EQ(::poll(&closed, 1, 5000), 1);
    char byte = 0;
    // An orderly close gives 0 and a reset gives -1; either way the newcomer was turned away.
    EXPECT_LE(::recv(newcomer, &byte, 1, 0), 0);
    // Nothing is left to accept, so a wait is a wait.
    const auto start = std::chrono::steady_clock::now();
    server.poll(100ms);
    EXPECT_GE(std::chrono::steady_clock::now() - start, 90ms);

    ::close(newcomer);
    for (const int filler : fillers) ::close(filler);
    // The limit holds for the whole process, so it is restored before the later client needs a
    // descriptor and before other tests run.
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &original), 0);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("turning newcomers away"));
    EXPECT_NO_THROW(player.settle());
    WireClient later(server);
    EXPECT_NO_THROW(later.logInAsGuest("later"));
}

}  // namespace
}  // namespace server
